// The spa's sounds that no other activity shares: soap, towel and brush rubbing, the shower
// running, the paste drop, gargling, the mother's hints and the girl's lines, the chimes of a
// finished job. The start line (the mother's), the selection and star sounds are shared ones
// (assets/sounds).

#include <cmath>

#include "assets/sounds/SoundTable.h"
#include "tools/assetgen/kit/Random.h"

namespace assets {
namespace {

using assetgen::Random;
using assetgen::Sound;
using assetgen::Wave;
using std::filesystem::path;

// Multiplies a sound by a pulse of `rate` strokes a second (rubbing, scrubbing, bubbling).
void strokes(Sound& s, double rate, double floor) {
  for (size_t i = 0; i < s.samples.size(); ++i) {
    const double t = static_cast<double>(i) / assetgen::kSampleRate;
    const double pulse =
        floor + (1 - floor) * std::pow(std::fabs(std::sin(3.14159 * rate * t)), 0.8);
    s.samples[i] *= static_cast<float>(pulse);
  }
}

Sound soapRub(const path&) {
  // A wet rub with the squeak of soap and a few bubbles popping.
  Sound s = sfx::rubbing(201, 0.55);
  Random rng(202);
  for (int i = 0; i < 5; ++i) {
    const double f = 1300 + rng.unit() * 900;
    s.mix(assetgen::tone(Wave::Sine, f, f * 1.5, 0.05, 0.002), 0.05 + i * 0.1, 0.35);
  }
  sfx::level(s, 0.6);
  return s;
}

Sound towelRub(const path&) {
  Random rng(203);
  Sound s = assetgen::noiseBand(rng, 900, 0.6, 0.55);
  strokes(s, 4, 0.3);
  assetgen::lowPass(s, 2200);
  s.fadeIn(0.04);
  s.fadeOut(0.1);
  sfx::level(s, 0.55);
  return s;
}

Sound teethBrush(const path&) {
  Random rng(204);
  Sound s = assetgen::noiseBand(rng, 3200, 1.2, 0.55);
  strokes(s, 9, 0.15);
  s.fadeIn(0.02);
  s.fadeOut(0.08);
  sfx::level(s, 0.5);
  return s;
}

// Shower water for a loop: an even hiss with drops, no fade but a few milliseconds at the
// ends, so it runs on without a gap.
Sound showerRun(const path&) {
  Random rng(205);
  Sound s = assetgen::noiseBand(rng, 1800, 0.45, 3.0);
  Sound low = assetgen::noiseBand(rng, 500, 0.7, 3.0);
  s.mix(low, 0, 0.6);
  for (int i = 0; i < 70; ++i) {
    const double f = 600 + rng.unit() * 1400;
    s.mix(assetgen::tone(Wave::Sine, f, f * 1.8, 0.03, 0.002), rng.unit() * 2.9, 0.15);
  }
  s.fadeIn(0.01);
  s.fadeOut(0.01);
  sfx::level(s, 0.5);
  return s;
}

Sound gargling(const path&) {
  // Water bubbling in the throat: a low rumble that wobbles, with blips.
  Random rng(206);
  Sound s = assetgen::noiseBand(rng, 320, 1.4, 2.0);
  strokes(s, 11, 0.2);
  for (int i = 0; i < 40; ++i) {
    const double f = 180 + rng.unit() * 260;
    s.mix(assetgen::tone(Wave::Sine, f, f * 1.4, 0.05, 0.004), rng.unit() * 1.9, 0.3);
  }
  s.fadeIn(0.01);
  s.fadeOut(0.01);
  sfx::level(s, 0.55);
  return s;
}

Sound pasteDrop(const path&) {
  // A soft, squishy plop.
  Sound s = assetgen::tone(Wave::Sine, 620, 170, 0.16, 0.002);
  Random rng(207);
  Sound squish = assetgen::noiseBand(rng, 1200, 1.5, 0.08);
  assetgen::envelopeAD(squish, 0.005, 0.06);
  s.mix(squish, 0, 0.4);
  sfx::level(s, 0.65);
  return s;
}

// A spoken line after a little chime, for a job well done.
Sound chimeAndSay(std::vector<int> notes, Character who, std::string_view line,
                  const path& scratch) {
  Sound s = sfx::chime(notes, 0.07, 0.5);
  s.mix(sfx::say(who, line, scratch), 0.3, 1.0);
  sfx::level(s, 0.85);
  return s;
}

const bool registered = registerSounds(
    "sounds/spa",
    {
        {"sounds/rubbing-sound.mp3", soapRub},
        {"sounds/towelrub.mp3", towelRub},
        {"sounds/teeth-brush.mp3", teethBrush},
        {"sounds/showerrun.mp3", showerRun},
        {"sounds/water-guggling.mp3", gargling},
        {"sounds/mask-drop.mp3", pasteDrop},
        {"sounds/when-scene-replaced.mp3", [](const path&) { return sfx::magicRise(208); }},
        {"sounds/when-come-out-with-towel.mp3", [](const path&) { return sfx::fanfare(); }},
        // The girl asks for the shower in the bathroom, and again from the bath in her bubble.
        spoken("sounds/showerstr.mp3", Character::Girl, "Turn on the shower!"),
        spoken("sounds/towel-use.mp3", Character::Mother, "Now dry off with the towel."),
        spoken("sounds/when-brushng-start.mp3", Character::Mother, "Time to brush your teeth!"),
        spoken("sounds/cloth-needed.mp3", Character::Girl, "My towel, please!"),
        {"sounds/brushing-teeth-done.mp3",
         [](const path& p) {
           return chimeAndSay({76, 79, 84}, Character::Mother, "Now brush!", p);
         },
         kSpokenCost},
        {"sounds/when-face-soap-done.mp3",
         [](const path& p) {
           return chimeAndSay({79, 84, 88}, Character::Girl, "So bubbly!", p);
         },
         kSpokenCost},
        {"sounds/when-2nd-shower-turn-on.mp3",
         [](const path& p) {
           return chimeAndSay({72, 76, 79, 84}, Character::Girl, "All clean!", p);
         },
         kSpokenCost},
    });

}  // namespace
}  // namespace assets
