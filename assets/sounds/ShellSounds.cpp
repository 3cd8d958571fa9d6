// The sounds of the opening scenes, the main menu, the map and the level-complete overlay.

#include "assets/builders/Music.h"
#include "assets/sounds/SoundTable.h"

namespace assets {
namespace {

using assetgen::Sound;
using std::filesystem::path;

// The maker's logo: bells rising to a sparkle, then the girl says the name.
Sound logoSound(const path& scratch) {
  Sound s = sfx::magicRise(21);
  Sound name = sfx::say(Character::Girl, "Qorlin!", scratch);
  s.mix(name, 0.75, 0.9);
  sfx::level(s, 0.85);
  return s;
}

Sound congratulation(const path& scratch) {
  Sound s = sfx::fanfare();
  s.mix(sfx::say(Character::Mother, "Well done! You did it!", scratch), 1.0, 1.0);
  sfx::level(s, 0.85);
  return s;
}

Sound backgroundMusic(const path&) {
  SongSpec song;
  song.bpm = 120;  // 16 bars of 2 s: a 32 s loop
  song.salt = 2024;
  const std::vector<int> C{60, 64, 67}, G{55, 59, 62}, Am{57, 60, 64}, F{53, 57, 60},
      Em{52, 55, 59}, Dm{50, 53, 57};
  song.chords = {C, G, Am, F, C, F, G, C, F, G, Em, Am, Dm, G, C, C};
  Sound s = composeLoop(song);
  return s;
}

const bool registered = registerSounds(
    "sounds/shell",
    {
        {"sounds/allPubSounds/qorlin.mp3", logoSound, kSpokenCost},
        {"sounds/bg.mp3", backgroundMusic, 6},
        spoken("sounds/welcome.mp3", Character::Girl, "Welcome to Tumble berry! Let's play!"),
        {"sounds/selection.mp3", [](const path&) { return sfx::click(); }},
        {"sounds/congradulation.mp3", congratulation, kSpokenCost},
    });

}  // namespace
}  // namespace assets
