/*
 * Holds the ten rows of data that set the activities apart and hands them out by number. A row is
 * found by its position alone, so the rows must stay in the order 1 to 10, and .number has to
 * agree with the place. The row's fields follow the order of declaration in ActivityConfig, as
 * designated initializers require. A field left out keeps its default there: without .camera there
 * is no camera button, and activity 10, which names no sparkleOnMove, gets Stays. The order within
 * .hands matters as well, since the skeleton makes the first entry its handPointer.
 */
#include "framework/ActivityTable.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace tumbleberry {

namespace {

using engine::Vec2;

// Serves as applyParticleFile in activities 1 and 3. The path is shared, so changing it here
// changes both.
constexpr const char* kDressExp = "particles/dressExp.plist";
// The applyParticleFile of the other eight activities: 2 and 4 to 10.
constexpr const char* kMoveParticle = "particles/moveParticle.plist";
// The closing effect in every row but activity 7's, which names a file of its own.
constexpr const char* kEndScene = "particles/endScene.plist";

// "Complation", the closing particles, is fetched and stopped for every activity; the rows
// list the particle nodes besides it. Activity 1's "cirlclestar" lies deeper (Part2/QuizBg)
// than the skeleton looks, so the activity fetches it itself.
const std::array<ActivityConfig, kActivityCount> kRows = {{
    {.number = 1,
     .mainLayout = "FirstSchoolDay.csb",
     .startSound = "sounds/firststart.mp3",
     .openingDelay = 3,
     .home = {170, 50},
     .next = Vec2{320, 50},
     .soundButton = {240, 50},
     .homeHandPointer = 1,
     .applyParticleFile = kDressExp,
     .endSceneFile = kEndScene,
     .hands = {{"HandPointer", "Part2", "FirstSchoolHandPointer.csb", "HandPointerAni1"}},
     .sparkleOnMove = SparkleOnMove::Follows},
    {.number = 2,
     .mainLayout = "SpaScene.csb",
     .startSound = "sounds/spastart.mp3",
     .openingDelay = 1,
     .home = {130, 550},
     .next = Vec2{200, 550},
     .soundButton = {50, 550},
     .homeHandPointer = 2,
     .applyParticleFile = kMoveParticle,
     .endSceneFile = kEndScene,
     .hands = {{"HandPointer", nullptr, "SpaHandPointer.csb", "HandpointerAni1"},
               {"HandPointer", "BathBg", "HandAni1.csb", "HandAni"}},
     .particles = {{"teethbubble", nullptr, false}},
     .sparkleOnMove = SparkleOnMove::Stops},
    {.number = 3,
     .mainLayout = "GettingReady.csb",
     .startSound = "sounds/gettingstart.mp3",
     .openingDelay = 3,
     .home = {190, 50},
     .next = Vec2{330, 50},
     .soundButton = {260, 50},
     .camera = Vec2{400, 50},
     .homeHandPointer = 3,
     .applyParticleFile = kDressExp,
     .endSceneFile = kEndScene,
     .hands = {{"HandPointer", nullptr, "HandAni1.csb", "HandAni"},
               {"HandInd", nullptr, "GettingReadyHandPointer.csb", "HandPointerAni2"}},
     .sparkleOnMove = SparkleOnMove::Follows},
    {.number = 4,
     .mainLayout = "ItemFinding.csb",
     .startSound = "sounds/itemfindingstart.mp3",
     .openingDelay = 3,
     .home = {750, 40},
     .next = Vec2{900, 40},
     .soundButton = {830, 40},
     .homeHandPointer = 4,
     .applyParticleFile = kMoveParticle,
     .endSceneFile = kEndScene,
     .hands = {{"HandPointer", nullptr, "HandAni2.csb", "HandAni"}},
     .sparkleOnMove = SparkleOnMove::Stops},
    {.number = 5,
     .mainLayout = "ClassRoomScene.csb",
     .startSound = "sounds/classroomstart.mp3",
     .openingDelay = 1,
     .home = {170, 40},
     .next = Vec2{320, 40},
     .soundButton = {250, 40},
     .homeHandPointer = 5,
     .applyParticleFile = kMoveParticle,
     .endSceneFile = kEndScene,
     .hands = {{"HandPointer", nullptr, "ClassHandPointer.csb", "HandPointerAni1"},
               {"MikeHandPointer", nullptr, "ClassMikeHandPointer.csb", "HandPointer"}},
     .particles = {{"ShineStar", nullptr, true}},
     .sparkleOnMove = SparkleOnMove::Stops},
    {.number = 6,
     .mainLayout = "GameClassRoom.csb",
     .startSound = "sounds/classroomgamestart.mp3",
     .openingDelay = 4,
     .home = {40, 550},
     .next = Vec2{40, 410},
     .soundButton = {40, 480},
     .homeHandPointer = 6,
     .applyParticleFile = kMoveParticle,
     .endSceneFile = kEndScene,
     .hands = {{"MikeHandPointer", nullptr, "GameClassMikeHandPointer.csb", "HandPointer"},
               {"HandPointer", nullptr, "GameClassHandPointer.csb", "HandPointerAni1"}},
     .particles = {{"ShineStar", nullptr, true}},
     .sparkleOnMove = SparkleOnMove::Follows},
    {.number = 7,
     .mainLayout = "EatingScene.csb",
     .startSound = "sounds/eatingstart.mp3",
     .openingDelay = 3,
     .home = {900, 560},
     .next = Vec2{900, 400},
     .soundButton = {900, 480},
     .homeHandPointer = 7,
     .applyParticleFile = kMoveParticle,
     .endSceneFile = "particles/EndSceneNew4.plist",
     // Run and paused at frame 0, shown, nothing played.
     .hands = {{"HandPointer", nullptr, "EatingHandPointer.csb", nullptr}},
     .particles = {{"ShineStar", nullptr, true}},
     .sparkleOnMove = SparkleOnMove::Stops},
    {.number = 8,
     .mainLayout = "CookingScene.csb",
     .startSound = "sounds/cookingstart.mp3",
     .openingDelay = 3,
     .home = {40, 560},
     .next = Vec2{40, 410},
     .soundButton = {40, 490},
     .homeHandPointer = 8,
     .applyParticleFile = kMoveParticle,
     .endSceneFile = kEndScene,
     .hands = {{"HandPointer", nullptr, "HandAni2.csb", "HandAni"}},
     .particles = {{"ShineStar", nullptr, true}},
     .sparkleOnMove = SparkleOnMove::Stops},
    {.number = 9,
     .mainLayout = "SleepingScene.csb",
     .startSound = "sounds/sleepingstart.mp3",
     .openingDelay = 3,
     .home = {180, 50},
     .next = Vec2{330, 50},
     .soundButton = {250, 50},
     .homeHandPointer = 9,
     .applyParticleFile = kMoveParticle,
     .endSceneFile = kEndScene,
     .hands = {{"HandPointer", nullptr, "HandAni2.csb", "HandAni"},
               {"btnHandPointer", nullptr, "SleepingHandPointer.csb", "HandPointerAni1"},
               {"SleepHandPointer", nullptr, "SleepHandPointer.csb", "HandPointerAni"}},
     .particles = {{"shineStar", nullptr, true}, {"CapStar", nullptr, true}},
     .sparkleOnMove = SparkleOnMove::Stops},
    {.number = 10,
     .mainLayout = "WakeUp.csb",
     .startSound = "sounds/lastlevelstart.mp3",
     .openingDelay = 3,
     .home = {40, 50},
     .next = std::nullopt,
     .soundButton = {110, 50},
     .camera = Vec2{190, 50},
     .homeHandPointer = 0,  // the last activity sends the map's hand back to the first
     .applyParticleFile = kMoveParticle,
     .endSceneFile = kEndScene,
     .hands = {{"HandPointer", nullptr, "HandAni2.csb", "HandAni"}},
     .particles = {{"lastFlower", nullptr, true}}},
}};

}  // namespace

// Returns a reference into the table, not a copy. The table lives as long as the program, so
// callers may keep the reference. The rows contain vectors and are therefore built during program
// start; an initializer of a global in another source file must not call this, as the rows might
// not exist yet.
const ActivityConfig& activityConfig(int number) {
  // The bounds are tested before the subtraction below. A number of 0 would otherwise become -1
  // and, cast to size_t, a huge index.
  if (number < 1 || number > kActivityCount) {
    // Goes to stderr before the abort, so the bad number is on record when the program ends.
    std::fprintf(stderr, "tumbleberry: there is no activity %d (1 to %d)\n", number,
                 kActivityCount);
    // There is no fallback row: the function returns a reference and so has no null to give. This
    // differs from activityScene(), which answers null for a number out of range.
    std::abort();
  }
  // Activity 1 is row 0 and activity 10 is row 9. The array's size is fixed at kActivityCount: an
  // extra row does not compile, but a missing one does, and leaves a default row with number 0 and
  // null file names at the end.
  return kRows[static_cast<size_t>(number - 1)];
}

}  // namespace tumbleberry
