// The sounds of item finding that no other activity shares: the girl naming each school thing
// she wants, the two sounds of a thing dropping into the bag, her seven glad words after it,
// and the mother's praise at the end. The start line and the star sound are shared ones
// (assets/sounds).

#include "assets/itemfinding/ItemFinding.h"
#include "assets/sounds/SoundTable.h"
#include "tools/assetgen/kit/Random.h"

namespace assets {
namespace {

using assetgen::Sound;
using std::filesystem::path;
namespace m = assets::manifest::itemfinding;

// A thing falls into the bag: a short swish and a soft thump, with a chime over it. The two
// differ in their chime; both are over well within the second before all effects stop.
Sound dropSound(uint64_t salt, std::vector<int> chime) {
  Sound s = sfx::whoosh(salt, 0.22);
  assetgen::Random rng(salt + 1);
  Sound thump = assetgen::noiseBand(rng, 180, 1.5, 0.12);
  assetgen::envelopeAD(thump, 0.004, 0.1);
  s.mix(thump, 0.18, 0.9);
  s.mix(sfx::chime(chime, 0.06, 0.45), 0.2, 0.55);
  sfx::level(s, 0.75);
  return s;
}

std::vector<SoundEntry> table() {
  std::vector<SoundEntry> t = {
      {m::sound::drops[0],
       [](const path&) {
         return dropSound(401, {72, 79, 84});
       }},
      {m::sound::drops[1],
       [](const path&) {
         return dropSound(402, {76, 81, 88});
       }},
      spoken(m::sound::reactions[0], Character::Girl, "Yay! Got it!"),
      spoken(m::sound::reactions[1], Character::Girl, "Thank you!"),
      spoken(m::sound::reactions[2], Character::Girl, "In the bag!"),
      spoken(m::sound::reactions[3], Character::Girl, "Well done!"),
      spoken(m::sound::reactions[4], Character::Girl, "Super!"),
      spoken(m::sound::reactions[5], Character::Girl, "You found it!"),
      spoken(m::sound::reactions[6], Character::Girl, "Hooray!"),
      spoken(m::sound::mommySpeech, Character::Mother, "All packed! Well done!"),
  };
  for (int i = 0; i < m::kItemCount; ++i) {
    t.push_back(
        spoken(m::sound::requests[i], Character::Girl, itemfinding::schoolThing(i).request));
  }
  return t;
}

const bool registered = registerSounds("sounds/itemfinding", table());

}  // namespace
}  // namespace assets
