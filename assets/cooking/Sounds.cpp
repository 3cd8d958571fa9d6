// The sounds of cooking that no other activity shares: the mother's lines that lead the
// cooking, the knife on the board, things going into the pot, the shakers, the stove, a plate
// put down, a sip of soup, and the girls' four happy words while they eat. The start line,
// the pouring water, the star sound and the bite are shared ones (assets/sounds).

#include "assets/manifest/Cooking.h"
#include "assets/sounds/SoundTable.h"
#include "tools/assetgen/kit/Random.h"

namespace assets {
namespace {

using assetgen::Sound;
using std::filesystem::path;
namespace m = assets::manifest::cooking;

// Two seconds of chopping, the knife striking the board at 0.2, 0.7, 1.2 and 1.7 s: in step with
// the knife, which strikes every half second from 0.2 s after the sound starts, until all
// effects are stopped two seconds later (so the loop never comes round).
Sound chop(const path&) {
  assetgen::Random rng(861);
  Sound s = Sound::silence(2.0);
  for (int i = 0; i < 4; ++i) {
    Sound thud = assetgen::noiseBand(rng, 850 + 60 * i, 1.2, 0.09);
    assetgen::envelopeAD(thud, 0.002, 0.07);
    Sound knock = assetgen::tone(assetgen::Wave::Triangle, 260, 140, 0.08, 0.002);
    s.mix(thud, 0.2 + 0.5 * i, 0.9);
    s.mix(knock, 0.2 + 0.5 * i, 0.6);
  }
  sfx::level(s, 0.7);
  return s;
}

// Something dropped into a pot: a low plop and a splash.
Sound plop(const path&) {
  assetgen::Random rng(862);
  Sound s = assetgen::tone(assetgen::Wave::Sine, 420, 160, 0.18, 0.003);
  Sound splash = assetgen::noiseBand(rng, 2600, 1.0, 0.35);
  assetgen::envelopeAD(splash, 0.01, 0.3);
  s.mix(splash, 0.05, 0.5);
  sfx::level(s, 0.7);
  return s;
}

// A shaker: a second of grains rattling, seamless when looped.
Sound rattle(const path&) {
  assetgen::Random rng(863);
  Sound s = Sound::silence(1.0);
  for (int i = 0; i < 8; ++i) {
    Sound shake = assetgen::noiseBand(rng, 5200 + 600 * (i % 3), 1.4, 0.11);
    assetgen::envelopeAD(shake, 0.01, 0.09);
    s.mix(shake, i * 0.125, 0.8);
  }
  sfx::level(s, 0.6);
  return s;
}

// The switch clicks, the gas catches with a soft whoosh and the flame hisses; it fades by the
// time the scene stops every effect, 4.6666 s later.
Sound stove(const path&) {
  assetgen::Random rng(864);
  Sound click = assetgen::noiseBand(rng, 3000, 2.0, 0.03);
  assetgen::envelopeAD(click, 0.001, 0.025);
  Sound s;
  s.mix(click, 0.0, 0.9);
  s.mix(sfx::whoosh(865, 0.5), 0.15, 0.8);
  Sound hiss = assetgen::noiseBand(rng, 1400, 0.7, 4.2);
  assetgen::envelopeADSR(hiss, 0.3, 0.5, 0.6, 1.2);
  lowPass(hiss, 2200);
  s.mix(hiss, 0.3, 0.5);
  sfx::level(s, 0.6);
  return s;
}

// A plate put down on the table: a soft clink and a happy chime.
Sound plateDown(const path&) {
  Sound s = assetgen::bell(assetgen::noteHz(88), 0.3);
  s.gain(0.5);
  s.mix(sfx::chime({79, 84, 88}, 0.06, 0.5), 0.05, 0.7);
  sfx::level(s, 0.7);
  return s;
}

// A sip: a short slurp rising, and a happy "ah" tone after it.
Sound sip(const path&) {
  assetgen::Random rng(866);
  Sound slurp = assetgen::noiseBand(rng, 900, 1.5, 0.4);
  assetgen::envelopeADSR(slurp, 0.05, 0.1, 0.7, 0.15);
  Sound s;
  s.mix(slurp, 0.0, 0.9);
  s.mix(assetgen::tone(assetgen::Wave::Sine, 500, 900, 0.25, 0.02), 0.05, 0.25);
  s.mix(assetgen::pluck(assetgen::noteHz(76), 0.3), 0.45, 0.4);
  sfx::level(s, 0.7);
  return s;
}

const bool registered = registerSounds(
    "sounds/cooking",
    {
        spoken(m::sound::mommySpeech, Character::Mother,
               "Let's make a yummy vegetable soup! First, we cut the pepper."),
        spoken(m::sound::cuttingVegetables, Character::Mother, "Tap the knife!"),
        spoken(m::sound::saltAdded, Character::Mother, "Now some salt!"),
        spoken(m::sound::addWater, Character::Mother, "Now pour in the water!"),
        spoken(m::sound::serveToKids, Character::Mother, "Soup's ready! Let's serve it."),
        spoken(m::sound::whileEating[0], Character::Classmate, "Yummy!"),
        spoken(m::sound::whileEating[1], Character::Classmate, "Mmm!"),
        spoken(m::sound::whileEating[2], Character::Classmate, "So good!"),
        spoken(m::sound::whileEating[3], Character::Classmate, "Tasty!"),
        {m::sound::knifeCut, chop},
        {m::sound::putIn, plop},
        {m::sound::saltPouring, rattle},
        {m::sound::stove, stove},
        {m::sound::plateDown, plateDown},
        {m::sound::drink, sip},
    });

}  // namespace
}  // namespace assets
