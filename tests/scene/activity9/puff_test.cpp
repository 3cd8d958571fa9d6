// The powder puff: only moves over the face count, a release keeps what was done, the dab
// sound comes on every 40th counted move however many times the puff was let go, and the
// move after the powder passes 239 makes the face shine and calls the dresses.

#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "tests/scene/activity9/SleepingFixture.h"

namespace tumbleberry::testing {
namespace {

constexpr const char* kDab = "sounds/face-powder-apply.mp3";

class SleepingPuffTest : public SleepingFixture {
 protected:
  int dabs() const { return static_cast<int>(timesOf({"effect", {{"path", kDab}}}).size()); }
};

TEST_F(SleepingPuffTest, PickingItUpFollowsTheFingerAndOnlyMovesOverTheFaceCount) {
  toPuff();
  const int start = a->faceMask->getOpacity();
  pickPuff();
  EXPECT_TRUE(a->puffDragging);
  EXPECT_FALSE(a->btnHandPointer->isVisible());
  EXPECT_TRUE(a->applyParticle->isActive());
  moveAwayFromFace(30);
  EXPECT_EQ(a->stageButtons[1]->getPosition(), engine::Vec2(104, 560));
  EXPECT_EQ(a->applyParticle->getPosition(), engine::Vec2(104, 560));
  EXPECT_EQ(a->faceMask->getOpacity(), start);
  EXPECT_EQ(a->rubCount, 0);
  rubFace(10);
  EXPECT_EQ(a->faceMask->getOpacity(), start + 10);
  EXPECT_EQ(a->rubCount, 10);
  // The tap sparkle stops as soon as the finger moves.
  EXPECT_FALSE(a->tapParticle->isActive());
}

// Drags of these lengths, let go in between: the count and the powder carry on from where
// each release left them, and a dab sounds on every 40th counted move.
TEST_F(SleepingPuffTest, ReleasingKeepsTheProgressAndTheDabCountRunsAcrossDrags) {
  toPuff();
  const int start = a->faceMask->getOpacity();
  const int drags[] = {25, 30, 50, 12};
  int total = 0;
  for (int moves : drags) {
    SCOPED_TRACE("after " + std::to_string(total) + " moves");
    pickPuff();
    rubFace(moves);
    total += moves;
    letGo();
    EXPECT_EQ(a->faceMask->getOpacity(), start + total);
    EXPECT_EQ(a->rubCount, total);
    EXPECT_EQ(dabs(), total / 40);
    // Home again, its hand back, still the puff's turn; its hint calls again half a second on.
    EXPECT_EQ(a->stageButtons[1]->getPosition(), engine::Vec2(76.49f, 350.94f));
    EXPECT_TRUE(a->btnHandPointer->isVisible());
    EXPECT_TRUE(a->puffReady);
    EXPECT_FALSE(a->puffDragging);
    EXPECT_FALSE(a->applyParticle->isActive());
    mark();
    const double t0 = now();
    runUntil(clipEvent("btnAni1"), 0.6);
    EXPECT_NEAR(first(clip("btnAni1")), due(t0 + 0.5), 1e-9);
  }
  EXPECT_FALSE(saw(clipEvent("ShineAni")));
}

// Picked up again before its hint comes back, the puff keeps the hint away.
TEST_F(SleepingPuffTest, APickBeforeTheHintReturnsCancelsIt) {
  toPuff();
  pickPuff();
  rubFace(5);
  letGo();
  run(0.3);
  mark();
  pickPuff();
  run(0.5);
  EXPECT_TRUE(clip("btnAni1").empty());
  EXPECT_FALSE(a->btnHandPointer->isVisible());
}

TEST_F(SleepingPuffTest, TheMoveAfterThePowderPasses239MakesTheFaceShine) {
  toPuff();
  pickPuff();
  rubFace(powderMovesLeft() - 1);
  EXPECT_EQ(a->faceMask->getOpacity(), 240);
  EXPECT_TRUE(a->puffDragging);
  EXPECT_FALSE(saw(clipEvent("ShineAni")));
  mark();
  const double t0 = now();
  rubFace(1);
  EXPECT_EQ(a->faceMask->getOpacity(), 255);
  EXPECT_EQ(clip("ShineAni"), std::vector<double>{t0});
  EXPECT_EQ(since({"effects-stop-all", {}}), std::vector<double>{t0});
  EXPECT_FALSE(a->puffReady);
  EXPECT_FALSE(a->puffDragging);
  EXPECT_EQ(a->stageButtons[1]->getPosition(), engine::Vec2(76.49f, 350.94f));
  // The finger goes on moving and lets go: nothing more happens to the face or the puff.
  rubFace(20);
  letGo();
  EXPECT_EQ(a->faceMask->getOpacity(), 255);
  EXPECT_FALSE(a->btnHandPointer->isVisible());
  EXPECT_TRUE(since({"control", {{"name", "puff"}, {"event", "return"}}}).empty());
  runUntil(clipEvent("btnAni2"), 4.1);
  EXPECT_NEAR(first(since({"effect", {{"path", "sounds/night-dress-wear.mp3"}}})), due(t0 + 4),
              1e-9);
  EXPECT_TRUE(a->stageButtonReady[2]);
  // A new touch on the puff does not pick it up again.
  pickPuff();
  EXPECT_FALSE(a->puffDragging);
  letGo();
}

}  // namespace
}  // namespace tumbleberry::testing
