// Sounds that several activities share: the start line of each activity, the pop-up and
// sparkle effects, the expressions, the pencil, pouring and camera sounds.

#include "assets/sounds/SoundTable.h"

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
    });

}  // namespace
}  // namespace assets
