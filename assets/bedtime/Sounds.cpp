// The sounds of bedtime that no other activity shares: the sugar, the gulps, the mother's
// story over a music box, the lamp going out, the clock ticking through the night, the
// morning, and the end of the game. The start line, the selection, sparkle, pouring, bite,
// mask and camera sounds are shared ones (assets/sounds).

#include <string>

#include "assets/sounds/SoundTable.h"
#include "tools/assetgen/kit/Random.h"

namespace assets {
namespace {

using assetgen::Sound;
using std::filesystem::path;

// A spoonful of sugar trickling into the glass: fine grains, and a tinkle on the glass.
Sound sugarAdded(const path&) {
  assetgen::Random rng(1001);
  Sound s = Sound::silence(0.42);
  for (int i = 0; i < 9; ++i) {
    Sound grain = assetgen::noiseBand(rng, 7000 + rng.range(-1500, 1500), 3, 0.05);
    assetgen::envelopeAD(grain, 0.002, 0.045);
    s.mix(grain, 0.02 + i * 0.035 + rng.range(0, 0.01), 0.6);
  }
  s.mix(assetgen::bell(assetgen::noteHz(100), 0.25), 0.12, 0.12);
  s.fadeOut(0.08);
  sfx::level(s, 0.6);
  return s;
}

// Three gulps, and the girl's happy "Yummy!".
Sound drink(const path& scratch) {
  Sound s = Sound::silence(0.2);
  for (int i = 0; i < 3; ++i) {
    Sound gulp = assetgen::tone(assetgen::Wave::Sine, 260, 130, 0.16, 0.01);
    assetgen::lowPass(gulp, 900);
    s.mix(gulp, 0.05 + i * 0.3, 0.9);
  }
  s.mix(sfx::say(Character::Girl, "Yummy!", scratch), 0.95, 0.9);
  sfx::level(s, 0.8);
  return s;
}

// The switch clicks and the light goes out with a falling chime.
Sound lampOff(const path&) {
  assetgen::Random rng(1003);
  Sound s = assetgen::noiseBand(rng, 2500, 5, 0.03);
  assetgen::envelopeAD(s, 0.001, 0.025);
  s.mix(sfx::chime({84, 79, 76, 72}, 0.09, 0.6), 0.06, 0.6);
  sfx::level(s, 0.7);
  return s;
}

// Tick, tock: one second that loops seamlessly.
Sound clockTick(const path&) {
  assetgen::Random rng(1004);
  Sound s = Sound::silence(1.0);
  for (int i = 0; i < 2; ++i) {
    Sound click = assetgen::noiseBand(rng, i == 0 ? 3200 : 2300, 6, 0.03);
    assetgen::envelopeAD(click, 0.001, 0.025);
    click.mix(assetgen::tone(assetgen::Wave::Sine, i == 0 ? 1800 : 1300, i == 0 ? 1800 : 1300, 0.04,
                             0.001),
              0, 0.4);
    s.mix(click, 0.1 + i * 0.5, 0.8);
  }
  sfx::level(s, 0.55);
  return s;
}

// The alarm's ring, and the mother: "It's morning!"
Sound itsMorning(const path& scratch) {
  Sound s;
  for (int i = 0; i < 8; ++i)
    s.mix(assetgen::bell(assetgen::noteHz(i % 2 ? 88 : 91), 0.2), i * 0.07, 0.6);
  s.mix(sfx::say(Character::Mother, "It's morning! Tap the clock.", scratch), 0.65, 1.0);
  sfx::level(s, 0.85);
  return s;
}

// The bedtime story: three short sentences the mother reads over a soft music box, the second
// and third as the book's pages turn (4.8 s and 9.8 s after the story starts).
Sound story(const path& scratch) {
  static const char* kSentences[3] = {"Once upon a time, a sleepy moon rose in the sky.",
                                      "The little stars sang a soft song to a bunny.",
                                      "And the bunny fell fast asleep. The end."};
  static constexpr double kAt[3] = {0.3, 4.8, 9.8};
  Sound s = Sound::silence(14.5);
  // The music box: a slow, gentle tune in F major, two bars round and round.
  static const int kTune[] = {77, 81, 84, 81, 79, 76, 77, 72, 74, 77, 81, 79, 77, 76, 74, 72};
  for (int i = 0; i < 40; ++i) {
    Sound note = assetgen::pluck(assetgen::noteHz(kTune[i % 16]), 0.9);
    s.mix(note, 0.1 + i * 0.35, 0.16);
  }
  for (int i = 0; i < 3; ++i) {
    Sound line = sfx::say(Character::Mother, kSentences[i], scratch);
    // Each sentence is done before the next page.
    if (line.seconds() > 4.4) {
      throw assetgen::RecipeError(std::string("the story's sentence is too long: ") +
                                  kSentences[i]);
    }
    s.mix(line, kAt[i], 1.0);
  }
  s.fadeOut(1.2);
  sfx::level(s, 0.85);
  return s;
}

Sound congratulation(const path&) {
  Sound s = sfx::sparkle(1005, 1.0);
  s.mix(sfx::chime({72, 76, 79, 84, 88}, 0.08, 0.7), 0.0, 0.7);
  sfx::level(s, 0.75);
  return s;
}

Sound gameCompleted(const path& scratch) {
  Sound s = sfx::fanfare();
  s.mix(sfx::say(Character::Girl, "Hooray! What a wonderful day!", scratch), 1.2, 1.0);
  sfx::level(s, 0.85);
  return s;
}

const bool registered = registerSounds(
    "sounds/bedtime",
    {
        {"sounds/sugeradd.mp3", sugarAdded},
        {"sounds/drinka.mp3", drink, kSpokenCost},
        spoken("sounds/story-listen.mp3", Character::Mother, "Story time! Tap the book."),
        {"sounds/story.mp3", story, kSpokenCost * 3},
        spoken("sounds/lamp-turn-off.mp3", Character::Mother,
               "Sleepy time! Tap the moon to turn off the light."),
        {"sounds/lamp-turn-offapply.mp3", lampOff},
        {"sounds/clock-tick-sound.mp3", clockTick},
        {"sounds/its-morning.mp3", itsMorning, kSpokenCost},
        spoken("sounds/lastlevel/popup.mp3", Character::Girl,
               "Good morning, Mommy! I slept so well!"),
        {"sounds/congratulation2.mp3", congratulation},
        {"sounds/game-completed.mp3", gameCompleted, kSpokenCost},
    });

}  // namespace
}  // namespace assets
