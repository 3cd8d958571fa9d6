// The dot sketch: step n goes only to number n + 1, a line is drawn at the drop and the next
// step opens 0.6666 s later, the pencil let go mid-step lands on the step's rest point, and
// the finished fish brings the colouring page.

#include <string>
#include <vector>

#include "assets/manifest/ClassGame.h"
#include "tests/scene/activity6/ClassGameFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Vec2;
namespace m = assets::manifest::classgame;

class ClassGameSketchTest : public ClassGameFixture {};

// At every step the pencil visits each number far from its target (boxes well apart) and
// draws nothing; then it goes onto its own number and draws that step's line.
TEST_F(ClassGameSketchTest, EachStepDrawsOnlyOnItsOwnNumber) {
  toSketch();
  for (int n = 0; n < kDots; ++n) {
    SCOPED_TRACE("step " + std::to_string(n));
    mark();
    press(at(a->sketchPencil));
    frames(1);
    EXPECT_TRUE(a->dotDragging[n]);
    EXPECT_TRUE(a->circleIndicator->isVisible());
    for (int k = 0; k < kDots; ++k) {
      if (at(a->dotNumbers[k]).distance(at(a->dotNumbers[n])) < 150) continue;
      moveTo(at(a->dotNumbers[k]));
      frames(1);
    }
    EXPECT_TRUE(since({"clip", {{"file", "GameClassPuzzle.csb"}}}).empty());
    EXPECT_TRUE(a->dotReady[n]);
    const double t0 = now();
    moveTo(at(a->dotNumbers[n]));
    EXPECT_EQ(clip("Drawline" + std::to_string(n)), std::vector<double>{t0});
    EXPECT_EQ(effect("sounds/drag-pencil.mp3"), std::vector<double>{t0});
    EXPECT_FALSE(a->dotReady[n]);
    EXPECT_FALSE(a->dotDragging[n]);
    EXPECT_FALSE(a->circleIndicator->isVisible());
    EXPECT_FALSE(a->applyParticle->isActive());
    const Vec2 dropped = a->sketchPencil->getPosition();
    release(dropped);
    EXPECT_EQ(a->sketchPencil->getPosition(), dropped) << "the pencil stays where it drew";
    if (n + 1 < kDots) {
      run(0.65);
      EXPECT_FALSE(a->dotReady[n + 1]);
      run(0.02);
      EXPECT_TRUE(a->dotReady[n + 1]);
      EXPECT_EQ(a->circleIndicator->getPosition(), a->dotNumbers[n + 1]->getPosition());
      EXPECT_FALSE(a->circleIndicator->isVisible()) << "until the pencil is picked up";
    }
  }
}

TEST_F(ClassGameSketchTest, LetGoMidStepThePencilGoesToTheStepsRestPointAndBouncesAgain) {
  toSketch();
  for (int n = 0; n < kDots; ++n) {
    SCOPED_TRACE("step " + std::to_string(n));
    if (n == 0 || n == 4 || n == 9) {
      const Vec2 picked = at(a->sketchPencil);
      press(picked);
      frames(1);
      EXPECT_EQ(a->sketchPencil->getScale(), 1.f) << "picked up, the bounce stops";
      moveTo({200, 100});
      frames(1);
      EXPECT_EQ(a->applyParticle->getPosition(), Vec2(200, 100)) << "the trail follows";
      EXPECT_EQ(a->tapParticle->getPosition(), Vec2(200, 100)) << "and so does the sparkle";
      release({200, 100});
      EXPECT_EQ(a->sketchPencil->getPosition(), m::place::pencilRestPoints[n]);
      EXPECT_NE(a->sketchPencil->getPosition(),
                a->sketchPencil->getParent()->convertToNodeSpace(picked))
          << "not where it was picked";
      EXPECT_FALSE(a->dotDragging[n]);
      EXPECT_TRUE(a->dotReady[n]);
      EXPECT_FALSE(a->circleIndicator->isVisible());
      EXPECT_FALSE(a->applyParticle->isActive());
      EXPECT_FALSE(bounces(a->sketchPencil, 0.29));
      EXPECT_TRUE(bounces(a->sketchPencil, 1.2)) << "bouncing again";
    }
    drawStep(n);
  }
  EXPECT_TRUE(a->colourPencilReady[0]);
}

// Picked up again before the bounce comes back, the pencil does not start bouncing in the hand.
TEST_F(ClassGameSketchTest, APickBeforeTheBounceReturnsCancelsIt) {
  toSketch();
  press(at(a->sketchPencil));
  frames(1);
  release(at(a->sketchPencil));
  run(0.1);
  press(at(a->sketchPencil));
  EXPECT_FALSE(bounces(a->sketchPencil, 1.5));
  EXPECT_TRUE(a->dotDragging[0]);
}

TEST_F(ClassGameSketchTest, TheFinishedFishSparklesAndTheColouringPageComes) {
  toSketch();
  for (int n = 0; n + 1 < kDots; ++n) drawStep(n);
  mark();
  drag(at(a->sketchPencil), at(a->dotNumbers[10]), 10);
  const double t0 = first(clip("Drawline10"));
  ASSERT_GE(t0, 0);
  EXPECT_FALSE(a->puzzleShineParticle->isActive());
  run(0.7);
  EXPECT_TRUE(a->puzzleShineParticle->isActive()) << "0.6666 s after the last line";
  waitFor([this] { return a->colourPencilReady[0]; }, 4.8, "the colouring");
  EXPECT_NEAR(now(), due(t0 + 4.6666), 1e-9);
  EXPECT_NEAR(first(clip("SktchBgout")), due(t0 + 2.6666), 1e-9);
  EXPECT_EQ(since({"clip", {{"clip", "HandPointerAni2"}, {"loop", "true"}}}),
            std::vector<double>{now()});
  EXPECT_EQ(since({"clip", {{"clip", "PencilAni0"}, {"loop", "true"}}}),
            std::vector<double>{now()});
  EXPECT_TRUE(a->handPointer->isVisible());
  EXPECT_EQ(a->colouringBgNode->getPosition(), Vec2(0, 0)) << "played in the scene's coordinates";
}

}  // namespace
}  // namespace tumbleberry::testing
