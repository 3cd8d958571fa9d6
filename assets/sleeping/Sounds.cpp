// The sounds of the evening that no other activity shares: the phone's keys and the call with
// her friend, the powder puff, the mother's words between the stages, the girl's delight at
// her night wear, and the music box's three lullabies (background music, composed like the
// menu's tune but slow, soft, without drums and with a music box's bells). The start line and
// the dress, selection and sparkle sounds are shared ones (assets/sounds).

#include "assets/builders/Music.h"
#include "assets/sounds/SoundTable.h"
#include "tools/assetgen/kit/Random.h"

namespace assets {
namespace {

using assetgen::Sound;
using std::filesystem::path;

// A phone's key: the two tones of a keypad with a soft click.
Sound keyBeep(const path&) {
  Sound s = assetgen::tone(assetgen::Wave::Sine, 770, 770, 0.18, 0.004);
  s.mix(assetgen::tone(assetgen::Wave::Sine, 1336, 1336, 0.18, 0.004), 0.0, 0.8);
  assetgen::envelopeADSR(s, 0.004, 0.03, 0.7, 0.05);
  s.mix(sfx::click(), 0.0, 0.4);
  sfx::level(s, 0.6);
  return s;
}

// Two cheerful trills of a ringing phone, then the mother's reminder.
Sound phoneCall(const path& scratch) {
  Sound s = Sound::silence(0.1);
  for (int ring = 0; ring < 2; ++ring) {
    for (int i = 0; i < 6; ++i) {
      Sound t = assetgen::tone(assetgen::Wave::Sine, i % 2 ? 1320 : 1100, i % 2 ? 1320 : 1100, 0.05,
                               0.003);
      s.mix(t, ring * 0.4 + i * 0.05, 0.35);
    }
  }
  s.mix(sfx::say(Character::Mother, "Call your friend to say good night!", scratch), 0.8, 1.0);
  sfx::level(s, 0.85);
  return s;
}

// The puff patting powder on: a soft, muffled dab with a faint glint.
Sound powderDab(const path&) {
  assetgen::Random rng(901);
  Sound s = assetgen::noiseBand(rng, 900, 1.2, 0.28);
  assetgen::envelopeAD(s, 0.01, 0.12);
  assetgen::lowPass(s, 2400);
  s.mix(sfx::chime({96}, 0.0, 0.25), 0.05, 0.18);
  sfx::level(s, 0.55);
  return s;
}

// Lullabies: slow, no drums, a music box's bells doubling the tune; eight bars each.
Sound lullaby(double bpm, uint64_t salt, std::vector<std::vector<int>> chords, int low, int high) {
  SongSpec song;
  song.bpm = bpm;
  song.salt = salt;
  song.chords = std::move(chords);
  song.melodyLow = low;
  song.melodyHigh = high;
  song.drums = 0;
  song.bells = 0.4;
  Sound s = composeLoop(song);
  s.gain(0.6);  // softer than the menu's tune
  return s;
}

const std::vector<int> C{60, 64, 67}, F{53, 57, 60}, G{55, 59, 62}, Am{57, 60, 64}, Dm{50, 53, 57},
    Em{52, 55, 59};

const bool registered = registerSounds(
    "sounds/sleeping",
    {
        {"sounds/cell-phone-use.mp3", phoneCall, kSpokenCost},
        {"sounds/buttons-pressed.mp3", keyBeep},
        spoken("sounds/preparingtosleep/popup1.mp3", Character::Girl,
               "Hi! It's me. I'm going to bed now."),
        spoken("sounds/preparingtosleep/popup2.mp3", Character::Classmate,
               "Good night! Sweet dreams!"),
        {"sounds/face-powder-apply.mp3", powderDab},
        spoken("sounds/night-dress-wear.mp3", Character::Mother, "Now pick a cozy night dress!"),
        spoken("sounds/sleepdress0.mp3", Character::Girl, "So cozy!"),
        spoken("sounds/sleepdress1.mp3", Character::Girl, "I love it!"),
        spoken("sounds/sleepdress2.mp3", Character::Girl, "So soft and pretty!"),
        spoken("sounds/night-cap.mp3", Character::Mother, "Now choose a night cap!"),
        spoken("sounds/play-musicstr.mp3", Character::Mother, "Let's play a sleepy song!"),
        {"sounds/sleepingMobile/bg1.mp3",
         [](const path&) {
           return lullaby(66, 901, {C, F, C, G, C, F, G, C}, 64, 76);
         },
         4},
        {"sounds/sleepingMobile/bg2.mp3",
         [](const path&) {
           return lullaby(60, 902, {Am, F, C, G, F, C, Dm, G}, 62, 74);
         },
         4},
        {"sounds/sleepingMobile/bg3.mp3",
         [](const path&) {
           return lullaby(72, 903, {C, Am, F, G, C, Em, F, C}, 67, 79);
         },
         4},
    });

}  // namespace
}  // namespace assets
