// The sounds of getting ready for school that no other activity shares: the glasses breaking
// and being mended, the mother's praise and the girl's delight, the dress, shoes and hair sounds,
// the comb, the perfume spray. The start line, the selection, sparkle and camera sounds are shared
// ones (assets/sounds).

#include "assets/sounds/SoundTable.h"
#include "tools/assetgen/kit/Random.h"

namespace assets {
namespace {

using assetgen::Sound;
using std::filesystem::path;

Sound withChime(Sound voice, std::vector<int> notes) {
  Sound s = sfx::chime(notes, 0.07, 0.5);
  s.mix(voice, 0.25, 1.0);
  sfx::level(s, 0.85);
  return s;
}

// Glass cracking: a sharp snap, tinkling shards falling, a little "oh no" drop in pitch.
Sound glassBroken(const path&) {
  assetgen::Random rng(301);
  Sound s = assetgen::noiseBand(rng, 3200, 1.5, 0.12);
  assetgen::envelopeAD(s, 0.001, 0.1);
  const double pings[] = {3520, 4186, 2960, 3729, 4699, 3136, 3951};
  for (int i = 0; i < 7; ++i) s.mix(assetgen::bell(pings[i], 0.35), 0.05 + i * 0.07, 0.35);
  s.mix(assetgen::tone(assetgen::Wave::Triangle, 660, 330, 0.45), 0.5, 0.35);
  sfx::level(s, 0.8);
  return s;
}

// A piece clicking into place.
Sound joinPieces(const path&) {
  assetgen::Random rng(302);
  Sound s = assetgen::noiseBand(rng, 1800, 4, 0.05);
  assetgen::envelopeAD(s, 0.001, 0.04);
  s.mix(sfx::pop(), 0.03, 0.6);
  s.mix(sfx::chime({84, 91}, 0.06, 0.35), 0.08, 0.5);
  sfx::level(s, 0.75);
  return s;
}

Sound dressPlaced(const path&) {
  Sound s = sfx::whoosh(303, 0.35);
  s.mix(sfx::sparkle(304, 0.8), 0.1, 0.7);
  s.mix(sfx::chime({79, 84, 88, 91}, 0.06, 0.5), 0.2, 0.6);
  sfx::level(s, 0.75);
  return s;
}

Sound colourChanged(const path&) {
  Sound s = sfx::magicRise(305);
  s.mix(sfx::pop(), 0.0, 0.4);
  sfx::level(s, 0.75);
  return s;
}

// A soft swish of hair through the fingers.
Sound touchOnHairs(const path&) {
  Sound s = sfx::whoosh(306, 0.3);
  s.mix(sfx::rubbing(307, 0.25), 0.05, 0.5);
  s.mix(sfx::chime({88}, 0.05, 0.3), 0.15, 0.35);
  sfx::level(s, 0.65);
  return s;
}

// The comb working through the hair, stroke after stroke; it loops seamlessly.
Sound comb(const path&) {
  Sound s = Sound::silence(2.0);
  for (int i = 0; i < 4; ++i) {
    Sound stroke = sfx::rubbing(308 + static_cast<uint64_t>(i), 0.36);
    s.mix(stroke, 0.05 + i * 0.5, 0.8);
  }
  sfx::level(s, 0.6);
  return s;
}

// The spray's hiss, puff after puff; it loops.
Sound perfumeSpray(const path&) {
  assetgen::Random rng(312);
  Sound s = Sound::silence(1.0);
  for (int i = 0; i < 2; ++i) {
    Sound hiss = assetgen::noiseBand(rng, 6000, 1.2, 0.32);
    assetgen::envelopeAD(hiss, 0.02, 0.28);
    s.mix(hiss, 0.05 + i * 0.5, 0.8);
  }
  s.mix(sfx::sparkle(313, 0.6), 0.2, 0.25);
  sfx::level(s, 0.6);
  return s;
}

const bool registered = registerSounds(
    "sounds/gettingready",
    {
        {"sounds/glass-broken.mp3", glassBroken},
        {"sounds/join-pieces.mp3", joinPieces},
        // Praise after each piece, one of four at random.
        spoken("sounds/when-join-pieces0.mp3", Character::Mother, "Great job!"),
        spoken("sounds/when-join-pieces1.mp3", Character::Mother, "Well done!"),
        spoken("sounds/when-join-pieces2.mp3", Character::Mother, "It fits!"),
        spoken("sounds/when-join-pieces3.mp3", Character::Mother, "Super!"),
        {"sounds/shows-dress-placed.mp3", dressPlaced},
        spoken("sounds/expressions/0.mp3", Character::Girl, "Wow, so pretty!"),
        spoken("sounds/thats-okay-2.mp3", Character::Mother, "That looks lovely!"),
        {"sounds/colour-changed.mp3", colourChanged},
        spoken("sounds/making-braidsstr.mp3", Character::Mother,
               "Now let's braid your hair. Tap the hair!"),
        {"sounds/touch-on-hairs.mp3", touchOnHairs},
        {"sounds/comb-automatic-work.mp3", comb},
        {"sounds/when-combing-done.mp3",
         [](const path& p) {
           return withChime(sfx::say(Character::Girl, "Beautiful braids!", p), {76, 81, 84, 88});
         }},
        {"sounds/perfume-sound.mp3", perfumeSpray},
        {"sounds/perfumeend.mp3",
         [](const path& p) {
           return withChime(sfx::say(Character::Mother, "You smell lovely! Ready for school!", p),
                            {72, 76, 79, 84});
         }},
    });

}  // namespace
}  // namespace assets
