// Sounds that several activities share: the start line of each activity, the pop-up and
// sparkle effects, the expressions, the pencil, pouring and camera sounds, and the bites.

#include "assets/sounds/SoundTable.h"
#include "tools/assetgen/kit/Random.h"

namespace assets {
namespace {

using assetgen::Sound;
using std::filesystem::path;

Sound popupShow(const path&) {
  Sound s = sfx::pop();
  s.mix(sfx::chime({84, 88, 91}, 0.05, 0.4), 0.05, 0.6);
  sfx::level(s, 0.75);
  return s;
}

Sound wearDress(const path&) {
  Sound s = sfx::whoosh(31, 0.45);
  s.mix(sfx::chime({79, 84, 88}, 0.07, 0.6), 0.3, 0.8);
  sfx::level(s, 0.75);
  return s;
}

// A bite being eaten: crunches of a short noise band with a soft "mm" under them. The
// second is the shortest, for a scene that stops all effects a third of a second after it.
Sound crunch(assetgen::Random& rng, double centre) {
  Sound c = assetgen::noiseBand(rng, centre, 1.3, 0.07);
  assetgen::envelopeAD(c, 0.003, 0.06);
  return c;
}

Sound bite(uint64_t salt, const std::vector<double>& crunches, double centre, bool yum) {
  assetgen::Random rng(salt);
  Sound s;
  for (double at : crunches) s.mix(crunch(rng, centre * (0.85 + 0.3 * rng.unit())), at, 1.0);
  Sound hum = assetgen::tone(assetgen::Wave::Triangle, 210, 190, crunches.back() + 0.12, 0.03);
  assetgen::lowPass(hum, 900);
  s.mix(hum, 0.02, 0.35);
  if (yum) {
    s.mix(assetgen::pluck(assetgen::noteHz(76), 0.3), crunches.back() + 0.1, 0.5);
    s.mix(assetgen::pluck(assetgen::noteHz(81), 0.35), crunches.back() + 0.22, 0.5);
  }
  sfx::level(s, 0.7);
  return s;
}

const bool registered = registerSounds(
    "sounds/shared",
    {
        // The first line of each activity (its start sound), said by whoever leads it.
        spoken("sounds/firststart.mp3", Character::Mother, "Good morning! School day!"),
        spoken("sounds/spastart.mp3", Character::Mother, "Bath time! Let's get clean and fresh."),
        spoken("sounds/gettingstart.mp3", Character::Mother, "Let's get ready for school!"),
        spoken("sounds/itemfindingstart.mp3", Character::Girl,
               "Can you find all the school things?"),
        spoken("sounds/classroomstart.mp3", Character::Teacher,
               "Hello, class! Let's learn and play."),
        spoken("sounds/classroomgamestart.mp3", Character::Teacher, "Game time in the class room!"),
        spoken("sounds/eatingstart.mp3", Character::Teacher, "Lunch time! Let's share yummy food."),
        spoken("sounds/cookingstart.mp3", Character::Mother, "Let's cook a tasty soup together!"),
        spoken("sounds/sleepingstart.mp3", Character::Mother,
               "It's late! Time to get ready for bed."),
        spoken("sounds/lastlevelstart.mp3", Character::Mother,
               "Bedtime! Let's get cozy and sleepy."),
        // The girl's expressions, played now and then at random.
        spoken("sounds/ex_0.mp3", Character::Girl, "Wow!"),
        spoken("sounds/ex_1.mp3", Character::Girl, "Yay!"),
        spoken("sounds/ex_2.mp3", Character::Girl, "Super!"),
        spoken("sounds/ex_3.mp3", Character::Girl, "Hooray!"),
        // Effects.
        {"sounds/popup-show.mp3", popupShow},
        {"sounds/when-star-particles-show.mp3", [](const path&) { return sfx::sparkle(41, 1.2); }},
        {"sounds/star-particles-2.mp3", [](const path&) { return sfx::sparkle(42, 0.8); }},
        {"sounds/wear-dress.mp3", wearDress},
        {"sounds/pouring-liquid.mp3", [](const path&) { return sfx::water(51, 2.0); }},
        {"sounds/PencilSounds.mp3", [](const path&) { return sfx::pencil(61, 2.0); }},
        {"sounds/camera.mp3", [](const path&) { return sfx::shutter(71); }},
        // Bites (the eating and the cooking scenes).
        {"sounds/eat1.mp3",
         [](const path&) {
           return bite(81, {0.0, 0.2, 0.42}, 2000, false);
         }},
        {"sounds/eat2.mp3",
         [](const path&) {
           return bite(82, {0.0, 0.14}, 2400, false);
         }},
        {"sounds/eat3.mp3",
         [](const path&) {
           return bite(83, {0.0, 0.18}, 1500, true);
         }},
    });

}  // namespace
}  // namespace assets
