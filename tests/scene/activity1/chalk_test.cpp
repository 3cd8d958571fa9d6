// The chalk: three turns of drag and drop onto the board, with the teacher walking in for the
// third.

#include <string>
#include <vector>

#include "tests/scene/activity1/FirstDayFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Vec2;

const Vec2 kChalkHome{52.05f, 197.15f};

class FirstDayChalkTest : public FirstDayFixture {};

TEST_F(FirstDayChalkTest, PickingTheChalkUpPausesTheHintAndFollowsTheFinger) {
  toChalk();
  mark();
  const double t0 = now();
  press(at(a->chalkNode));
  EXPECT_EQ(since({"clip", {{"file", "FirstSchoolPart2.csb"}, {"gotoFrameAndPause", "580"}}}),
            std::vector<double>{t0});
  EXPECT_FALSE(a->handPointer->isVisible());
  EXPECT_EQ(a->chalkDragging, (std::array<bool, 3>{true, false, false}));
  moveTo({300, 150});
  EXPECT_EQ(a->chalkNode->getPosition(), Vec2(300, 150));
  EXPECT_EQ(a->tapParticle->getPosition(), Vec2(300, 150));
}

// Let go anywhere but the board, the chalk goes home and the hint returns 0.3 s later; the
// turn is still open, and picking the chalk up again works.
TEST_F(FirstDayChalkTest, ReleasedAwayTheChalkGoesHomeAndTheHintComesBack) {
  toChalk();
  for (bool cancelled : {false, true}) {
    SCOPED_TRACE(cancelled ? "cancelled" : "released");
    holdAway(at(a->chalkNode), {400, 120});
    const double t0 = markAndLetGo({400, 120}, cancelled);
    EXPECT_EQ(a->chalkNode->getPosition(), kChalkHome);
    EXPECT_EQ(a->chalkDragging, (std::array<bool, 3>{}));
    EXPECT_EQ(a->chalkPhaseActive, (std::array<bool, 3>{true, false, false}));
    run(0.25);
    EXPECT_FALSE(a->handPointer->isVisible());
    run(0.1);
    EXPECT_TRUE(a->handPointer->isVisible());
    EXPECT_NEAR(first(since({"clip", {{"clip", "ChockAni"}, {"loop", "true"}}})), due(t0 + 0.3),
                1e-9);
  }
  dragChalkTo(target(0));
  EXPECT_EQ(a->chalkPhaseActive, (std::array<bool, 3>{false, false, false}));
}

TEST_F(FirstDayChalkTest, PickingTheChalkUpAgainCancelsTheHintOnItsWay) {
  toChalk();
  press(at(a->chalkNode));
  frames(1);
  release({400, 120});
  run(0.1);
  press(at(a->chalkNode));
  run(0.4);
  EXPECT_FALSE(a->handPointer->isVisible());
  EXPECT_TRUE(a->chalkDragging[0]);
}

TEST_F(FirstDayChalkTest, TurnsOneToThreeWriteOnTheirTargetsWhileTheTeacherComesAndGoes) {
  toChalk();
  // Turn 1 goes to the upper box only.
  dragChalkTo(target(1));
  EXPECT_TRUE(a->chalkPhaseActive[0]);
  run(0.4);
  mark();
  double t0 = now();
  dragChalkTo(target(0));
  t0 = first(clip("ChockWorking1"));
  ASSERT_GE(t0, 0);
  EXPECT_FALSE(a->chalkNode->isVisible());
  EXPECT_EQ(a->chalkNode->getPosition(), kChalkHome);
  EXPECT_FALSE(a->handPointer->isVisible());
  EXPECT_EQ(first(since({"clip", {{"clip", "HandPointerAni2"}, {"loop", "true"}}})), t0);
  runUntil(clipEvent("ChockAni"), 3);
  EXPECT_NEAR(first(since({"effect", {{"path", "sounds/PencilSounds.mp3"}, {"loop", "true"}}})),
              due(t0 + 0.3), 1e-9);
  EXPECT_TRUE(a->chalkNode->isVisible());
  EXPECT_TRUE(a->handPointer->isVisible());
  EXPECT_EQ(a->chalkPhaseActive, (std::array<bool, 3>{false, true, false}));

  // Turns 2 and 3 both go to the lower box; the upper one, still on the board, is no target.
  dragChalkVia({100, 560}, target(0));
  EXPECT_TRUE(a->chalkPhaseActive[1]);
  EXPECT_TRUE(clip("ChockWorking2").empty());
  run(0.4);
  mark();
  dragChalkTo(target(1));
  const double t1 = first(clip("ChockWorking2"));
  ASSERT_GE(t1, 0);
  EXPECT_TRUE(clip("MainAni").empty());
  runUntil(clipEvent("ChockAni"), 8);
  EXPECT_NEAR(first(clip("RemoveAllAns")), due(t1 + 5.3), 1e-9);
  EXPECT_EQ(a->teacherNode->getPosition(), Vec2(812.15f, 213.49f));
  EXPECT_NE(a->teacherLoopAction, nullptr);
  EXPECT_EQ(a->chalkPhaseActive, (std::array<bool, 3>{false, false, true}));
  run(11.0);  // the teacher talks again every five seconds while she waits
  const std::vector<double> talks = clip("MainAni");
  const double loopStart = due(t1 + 7.1333);
  ASSERT_EQ(talks.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(talks[i], due(loopStart + 0.5 + 5 * i), 1e-9);

  mark();
  dragChalkTo(target(1));
  const double t2 = first(clip("TeacherGiveNo"));
  ASSERT_GE(t2, 0);
  runUntil(clipEvent("btnAni5"), 6);
  EXPECT_NEAR(first(clip("Empaty")), due(t2 + 4.3), 1e-9);
  EXPECT_EQ(a->teacherLoopAction, nullptr);
  EXPECT_EQ(a->teacherNode->getPosition(), Vec2(1100.f, 213.49f));
  EXPECT_NEAR(first(clip("btnAni5")), due(t2 + 5.3), 1e-9);
  EXPECT_TRUE(a->stepButtonActive[3]);
  mark();
  run(10.0);
  EXPECT_TRUE(clip("MainAni").empty());
}

}  // namespace
}  // namespace tumbleberry::testing
