// Activity 7's opening on virtual time: the teacher's announcement, girl 1 at the counter, and
// her requests opening only when the hint hand has shown the way.

#include <string>
#include <vector>

#include "tests/scene/activity7/EatingFixture.h"

namespace tumbleberry::testing {
namespace {

class EatingOpeningTest : public EatingFixture {};

TEST_F(EatingOpeningTest, TheTeacherAnnouncesLunchAndGirlOneComesToAskForHerFood) {
  EXPECT_EQ(effect("sounds/eatingstart.mp3"), std::vector<double>{0.0});
  runUntil(requestEvent("armed", 2), 17);
  const std::vector<Due> table = {
      {3, clip("PopUpcome", "EatingMommyPop.csb"), "the teacher's bubble"},
      {3, clip("PopUpEye", "GameClassRoomTeacher.csb"), "the teacher's face"},
      {3.5, clip("lipAni", "GameClassRoomTeacher.csb"), "the teacher's lips"},
      {3.5, effect("sounds/cantenescene/popup.mp3"), "the teacher speaks"},
      {7.5, clip("PopEnd", "GameClassRoomTeacher.csb"), "the teacher's face at rest"},
      {7.5, clip("PopUpOut", "EatingMommyPop.csb"), "the teacher's bubble away"},
      {8.5, clip("TeacherOut"), "the teacher leaves"},
      {9.5, clip("GirlCome1"), "girl 1 comes"},
      {10.5, clip("popUpEye", "EatingGirl1.csb"), "girl 1's face"},
      {10.5, clip("PopUpcome", "EatingGirlPopUp1.csb"), "girl 1's bubble"},
      {11, clip("lipAni", "EatingGirl1.csb"), "girl 1's lips"},
      {11, effect("sounds/cantenescene/girl1.mp3"), "girl 1 asks"},
      {13, clip("PopUpRemove", "EatingGirl1.csb"), "girl 1's face at rest"},
      {14, clip("HandPointerAni1", "EatingHandPointer.csb"), "the hint hand"},
      {16, since(requestEvent("armed", 0)), "request 1 open"},
      {16, since(requestEvent("armed", 1)), "request 2 open"},
      {16, since(requestEvent("armed", 2)), "request 3 open"},
  };
  expectEachOnceAt(0, table);
  EXPECT_EQ(clip("GirlCome2").size() + clip("GirlCome3").size(), 0u);
  // Her bubble stays while she waits; the hand loops its hint.
  EXPECT_TRUE(clip("PopUpOut", "EatingGirlPopUp1.csb").empty());
  EXPECT_EQ(since({"clip", {{"clip", "HandPointerAni1"}, {"loop", "true"}}}).size(), 1u);
  EXPECT_EQ(a->requestReady, (std::array<bool, 9>{true, true, true}));
  for (int r = 0; r < 3; ++r) EXPECT_TRUE(a->foodMarkers[r]->isVisible()) << r;
  for (int r = 3; r < 9; ++r) EXPECT_FALSE(a->foodMarkers[r]->isVisible()) << r;
}

// Before her requests open, a spoon is not picked up: no sound, no sparkle trail, the hand stays.
TEST_F(EatingOpeningTest, NoSpoonCanBePickedBeforeHerRequestsOpen) {
  runUntil(clipEvent("HandPointerAni1"), 15);
  run(1.5);
  mark();
  for (int s = 0; s < 5; ++s) drag(at(a->servingSpoons[s]), at(a->trayNodes[0]), 4);
  EXPECT_TRUE(since({"control", {{"name", "requests"}}}).empty());
  EXPECT_TRUE(effect("sounds/foot-item-picked.mp3").empty());
  EXPECT_TRUE(a->handPointer->isVisible());
  for (int s = 0; s < 5; ++s) {
    EXPECT_EQ(a->servingSpoons[s]->getPosition(), a->spoonHomePositions[s]) << s;
  }
  runUntil(requestEvent("armed", 2), 0.2);
}

}  // namespace
}  // namespace tumbleberry::testing
