// The sounds of the class game that no other activity shares: the teacher's announcement,
// the classmates' lines for each game, the coin found, the fourteen notes of the toy piano,
// the pencil's strokes and rubbing, and the cheer at the end. The start line, the star and
// pencil sounds are shared ones (assets/sounds).

#include <cmath>
#include <numbers>
#include <string>

#include "assets/manifest/ClassGame.h"
#include "assets/sounds/SoundTable.h"

namespace assets {
namespace {

using assetgen::Sound;
using std::filesystem::path;
namespace m = assets::manifest::classgame;

// A toy piano's note: the fundamental almost pure (so the key sounds exactly its pitch), with
// a touch of the second and third harmonics at the strike that die away quickly.
Sound pianoNote(double hz) {
  const double seconds = 1.4;
  Sound s = Sound::silence(seconds);
  const double w = 2 * std::numbers::pi * hz;
  for (size_t i = 0; i < s.samples.size(); ++i) {
    const double t = static_cast<double>(i) / assetgen::kSampleRate;
    const double body = std::exp(-3.2 * t) * std::min(1.0, t / 0.004);
    const double strike = std::exp(-12.0 * t);
    const double v =
        std::sin(w * t) + strike * (0.1 * std::sin(2 * w * t) + 0.03 * std::sin(3 * w * t));
    s.samples[i] = static_cast<float>(body * v);
  }
  s.fadeOut(0.05);
  sfx::level(s, 0.8);
  return s;
}

// Key i of the piano, C4 to B5 on the white keys.
int keyNote(int i) {
  static const int kSteps[7] = {0, 2, 4, 5, 7, 9, 11};
  return 60 + 12 * (i / 7) + kSteps[i % 7];
}

Sound coinFound(const path& scratch) {
  // Two bright pings of a coin, then a classmate's praise.
  Sound s = assetgen::bell(1568, 0.5);
  s.mix(assetgen::bell(2093, 0.7), 0.09, 1.0);
  s.mix(sfx::say(Character::Classmate, "You found it!", scratch), 0.25, 1.4);
  sfx::level(s, 0.85);
  return s;
}

Sound win(const path& scratch) {
  Sound s = sfx::fanfare();
  s.mix(sfx::say(Character::Classmate, "Hooray! What a lovely picture!", scratch), 0.9, 1.6);
  sfx::level(s, 0.85);
  return s;
}

std::vector<SoundEntry> table() {
  std::vector<SoundEntry> t = {
      spoken(m::sound::teacherSpeech, Character::Teacher,
             "Let's play games! Open the door for your friends."),
      spoken(m::sound::coinStart, Character::Classmate, "Watch the glass with the coin!"),
      {m::sound::coinFound, coinFound, kSpokenCost},
      {m::sound::boardStars[1], [](const path&) { return sfx::sparkle(43, 0.9); }},
      spoken(m::sound::pianoStart, Character::Classmate, "Now let's play the piano!"),
      spoken(m::sound::sketchStart, Character::Classmate, "Join the dots with the pencil!"),
      {m::sound::dragPencil, [](const path&) { return sfx::pencil(44, 0.6); }},
      {m::sound::eyeRub, [](const path&) { return sfx::rubbing(45, 0.5); }},
      {m::sound::win, win, kSpokenCost},
  };
  for (int i = 0; i < m::kKeys; ++i) {
    t.push_back({m::sound::pianoKeyFolder + std::to_string(i) + ".mp3",
                 [i](const path&) { return pianoNote(assetgen::noteHz(keyNote(i))); }});
  }
  return t;
}

const bool registered = registerSounds("sounds/classgame", table());

}  // namespace
}  // namespace assets
