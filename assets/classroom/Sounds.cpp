// The class room's sounds: the teacher's announcements and task lines, a classmate's thanks,
// and the effects of the microphone, the pictures, the stones and the band, the desk colours
// and the timetable cards. The start line, the selection and sparkle sounds are shared ones
// (assets/sounds).

#include "assets/manifest/ClassRoom.h"
#include "assets/sounds/SoundTable.h"
#include "tools/assetgen/kit/Random.h"

namespace assets {
namespace {

namespace m = assets::manifest::classroom;
using assetgen::Sound;
using std::filesystem::path;

// A short knock: band-passed noise with a fast decay.
Sound knock(uint64_t salt, double centre, double seconds) {
  assetgen::Random rng(salt);
  Sound s = assetgen::noiseBand(rng, centre, 2.5, seconds);
  assetgen::envelopeAD(s, 0.002, seconds * 0.8);
  return s;
}

// The microphone set down on the desk, then two taps on it to check it works.
Sound mikeMove(const path&) {
  Sound s = knock(501, 300, 0.18);
  s.mix(knock(502, 900, 0.08), 0.45, 0.6);
  s.mix(knock(503, 900, 0.08), 0.62, 0.6);
  s.mix(sfx::chime({76, 83}, 0.08, 0.5), 0.8, 0.5);
  sfx::level(s, 0.75);
  return s;
}

// A picture pinned to the wall: a pin pushed in and a bright "there!".
Sound placePictures(const path&) {
  Sound s = knock(511, 1600, 0.07);
  s.mix(sfx::chime({72, 79, 84}, 0.06, 0.5), 0.08, 0.7);
  sfx::level(s, 0.75);
  return s;
}

// A glass bead clicking onto the cord.
Sound moveStones(const path&) {
  Sound s = assetgen::bell(2900, 0.25);
  s.mix(assetgen::bell(3400, 0.2), 0.06, 0.7);
  s.mix(sfx::chime({84, 88}, 0.05, 0.4), 0.14, 0.6);
  sfx::level(s, 0.7);
  return s;
}

// The finished band snapped shut and lifted up.
Sound bandClicked(const path&) {
  Sound s = knock(521, 2200, 0.05);
  s.mix(knock(522, 2600, 0.05), 0.08, 0.8);
  s.mix(sfx::whoosh(523, 0.5), 0.15, 0.6);
  sfx::level(s, 0.75);
  return s;
}

// The band arrives on the classmate's wrist.
Sound bandReached(const path&) {
  Sound s = sfx::magicRise(531);
  s.mix(sfx::sparkle(532, 0.8), 0.3, 0.5);
  sfx::level(s, 0.75);
  return s;
}

// A new colour splashed over the desks: a swish and a little tune, three of them.
Sound deskColour(uint64_t salt, std::vector<int> notes) {
  Sound s = sfx::whoosh(salt, 0.35);
  s.mix(sfx::pop(), 0.2, 0.8);
  s.mix(sfx::chime(std::move(notes), 0.07, 0.5), 0.25, 0.7);
  sfx::level(s, 0.75);
  return s;
}

// A card laid on the timetable: paper slapped down, then a chime.
Sound schedulePlacement(const path&) {
  Sound s = knock(541, 700, 0.1);
  s.mix(sfx::chime({79, 84, 88}, 0.06, 0.5), 0.1, 0.7);
  sfx::level(s, 0.75);
  return s;
}

const bool registered = registerSounds(
    "sounds/classroom",
    {
        {m::sound::mikeMove, mikeMove},
        // The announcements: the first two lines share one second each (the bubble changes
        // between them), the other two have two seconds.
        spoken(m::sound::announcements[0], Character::Teacher, "Good morning!"),
        spoken(m::sound::announcements[1], Character::Teacher, "Come in, Mia!"),
        spoken(m::sound::announcements[2], Character::Teacher, "Welcome, Lily!"),
        spoken(m::sound::announcements[3], Character::Teacher, "Hello, Zoe! Come in!"),
        {m::sound::placePictures, placePictures},
        spoken(m::sound::bandStart, Character::Teacher, "Let's make a friendship band!"),
        {m::sound::moveStones, moveStones},
        spoken(m::sound::classPopup, Character::Classmate, "Wow! Thank you, friend!"),
        {m::sound::bandClicked, bandClicked},
        {m::sound::bandReached, bandReached},
        {m::sound::deskColours[0],
         [](const path&) {
           return deskColour(551, {72, 76, 79});
         }},
        {m::sound::deskColours[1],
         [](const path&) {
           return deskColour(552, {74, 77, 81});
         }},
        {m::sound::deskColours[2],
         [](const path&) {
           return deskColour(553, {76, 79, 84, 88});
         }},
        spoken(m::sound::scheduleStart, Character::Teacher, "Now let's fill in our timetable!"),
        {m::sound::schedulePlacement, schedulePlacement},
    });

}  // namespace
}  // namespace assets
