// The sounds of the first school day that no other activity shares: the alarm, the mother's
// and the girl's lines, the teacher's hints for the card and the quiz, and the effects of
// dressing, dreaming and winning a star. The activity's start line, the pop-up, sparkle and pencil
// sounds are shared ones (assets/sounds).

#include "assets/sounds/SoundTable.h"
#include "tools/assetgen/kit/Random.h"

namespace assets {
namespace {

using assetgen::Sound;
using std::filesystem::path;

// A wind-up alarm clock: the hammer rattling between two bells, in two bursts.
Sound alarm(const path&) {
  Sound s = Sound::silence(0.1);
  for (int burst = 0; burst < 3; ++burst) {
    for (int i = 0; i < 14; ++i) {
      Sound strike = assetgen::bell(i % 2 ? 2350 : 2620, 0.22);
      s.mix(strike, 0.05 + burst * 0.95 + i * 0.048, 0.55);
    }
  }
  sfx::level(s, 0.8);
  return s;
}

// The voice comes in under the chime's second note: a right answer's praise must be over
// within a second, when the next question sounds.
Sound withChime(Sound voice, std::vector<int> notes) {
  Sound s = sfx::chime(notes, 0.07, 0.5);
  s.mix(voice, 0.12, 1.0);
  sfx::level(s, 0.85);
  return s;
}

Sound dreaming(const path&) {
  // A slow harp-like rise and a soft shimmer.
  Sound s;
  const int notes[] = {60, 64, 67, 71, 72, 76, 79, 83, 84};
  for (int i = 0; i < 9; ++i)
    s.mix(assetgen::pluck(assetgen::noteHz(notes[i]), 1.4), i * 0.11, 0.5);
  s.mix(sfx::sparkle(81, 1.6), 0.4, 0.35);
  sfx::level(s, 0.7);
  return s;
}

Sound applied(const path&) {
  Sound s = sfx::whoosh(83, 0.4);
  s.mix(sfx::sparkle(84, 0.7), 0.15, 0.7);
  s.mix(sfx::chime({76, 83, 88}, 0.06, 0.5), 0.2, 0.6);
  sfx::level(s, 0.75);
  return s;
}

Sound cloth(const path&) {
  Sound s = sfx::rubbing(85, 0.6);
  s.mix(sfx::chime({72, 76, 79, 84}, 0.08, 0.6), 0.35, 0.7);
  sfx::level(s, 0.7);
  return s;
}

Sound cardWorn(const path&) {
  Sound s = sfx::pop();
  s.mix(sfx::chime({79, 83, 86, 91}, 0.07, 0.6), 0.1, 0.8);
  sfx::level(s, 0.75);
  return s;
}

Sound questionOnBoard(const path&) {
  // Two taps of chalk on the board and a little question chime.
  Sound s;
  assetgen::Random rng(86);
  for (int i = 0; i < 2; ++i) {
    Sound tap = assetgen::noiseBand(rng, 2400, 3, 0.06);
    assetgen::envelopeAD(tap, 0.002, 0.05);
    s.mix(tap, i * 0.12, 0.8);
  }
  s.mix(sfx::chime({72, 79}, 0.12, 0.6), 0.3, 0.7);
  sfx::level(s, 0.7);
  return s;
}

const bool registered = registerSounds(
    "sounds/firstschool",
    {
        {"sounds/alarm-sound.mp3", alarm},
        spoken("sounds/1stlevel/popup1.mp3", Character::Mother,
               "Wake up, sweetie! It's school day!"),
        spoken("sounds/1stlevel/popup2.mp3", Character::Girl,
               "I love my new school! It was the best day ever!"),
        {"sounds/when-girl-dreaming.mp3", dreaming},
        {"sounds/wear-dressapply.mp3", applied},
        {"sounds/wear-cloth.mp3", cloth},
        spoken("sounds/id-cardstr.mp3", Character::Teacher, "Now let's make your school I D card!"),
        {"sounds/when-wear-id-card.mp3", cardWorn},
        {"sounds/question-show-on-board.mp3", questionOnBoard},
        spoken("sounds/ri8-answer-10.mp3", Character::Teacher,
               "Five plus five makes ten. Tap the ten!"),
        spoken("sounds/ri8-answer-8.mp3", Character::Teacher,
               "Four plus four makes eight. Tap the eight!"),
        {"sounds/find-ri8-answer.mp3",
         [](const path& p) {
           return withChime(sfx::say(Character::Teacher, "That's right!", p), {72, 76, 79, 84});
         },
         kSpokenCost},
        {"sounds/when-having-stars.mp3",
         [](const path& p) {
           return withChime(sfx::say(Character::Teacher, "You got a shiny star!", p), {79, 84, 88});
         },
         kSpokenCost},
    });

}  // namespace
}  // namespace assets
