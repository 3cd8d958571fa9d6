// The sounds of lunch that no other activity shares: the teacher's announcement, each girl
// asking for her food, a spoon scooping up a portion and the portion landing on a tray. The
// start line, the bites and the sparkle are shared sounds (assets/sounds).

#include "assets/sounds/SoundTable.h"
#include "tools/assetgen/kit/Random.h"

namespace assets {
namespace {

using assetgen::Sound;
using std::filesystem::path;

// A serving spoon going into the food and coming up full: a soft slurp and a pop.
Sound scoop(const path&) {
  assetgen::Random rng(701);
  Sound s = assetgen::noiseBand(rng, 520, 1.4, 0.16);
  assetgen::envelopeAD(s, 0.02, 0.12);
  s.mix(assetgen::tone(assetgen::Wave::Sine, 240, 520, 0.14, 0.004), 0.04, 0.7);
  s.mix(sfx::pop(), 0.15, 0.6);
  sfx::level(s, 0.75);
  return s;
}

// The portion dropping onto the plate: a plop and a bright little chime.
Sound onPlate(const path&) {
  assetgen::Random rng(702);
  Sound s = assetgen::tone(assetgen::Wave::Sine, 420, 140, 0.14, 0.002);
  Sound thud = assetgen::noiseBand(rng, 300, 1.0, 0.08);
  assetgen::envelopeAD(thud, 0.002, 0.06);
  s.mix(thud, 0, 0.6);
  s.mix(sfx::chime({79, 84, 88}, 0.06, 0.45), 0.1, 0.55);
  sfx::level(s, 0.75);
  return s;
}

const bool registered = registerSounds(
    "sounds/eating",
    {
        spoken("sounds/cantenescene/popup.mp3", Character::Teacher,
               "Lunch time! Let's help my friends get their food."),
        spoken("sounds/cantenescene/girl1.mp3", Character::Classmate, "Rice, broccoli, pasta!"),
        spoken("sounds/cantenescene/girl2.mp3", Character::Classmate, "Carrots, broccoli, pasta!"),
        spoken("sounds/cantenescene/girl3.mp3", Character::Classmate, "Rice, corn, broccoli!"),
        {"sounds/foot-item-picked.mp3", scoop},
        {"sounds/food-item-dragged-to-plate.mp3", onPlate},
    });

}  // namespace
}  // namespace assets
