// The glasses: broken by the first step button, mended by dragging four pieces onto their
// shadows strictly in order, then worn.

#include <array>
#include <string>
#include <vector>

#include "tests/scene/activity3/GettingReadyFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Vec2;

constexpr Vec2 kHomes[4] = {
    {655.31f, 56.46f}, {727.66f, 75.f}, {805.94f, 62.22f}, {890.32f, 80.14f}};
constexpr int kHeldFrames[4] = {110, 190, 280, 370};
const Vec2 kAway{520, 300};  // the dressing table, far from every shadow

class GettingReadyGlassesTest : public GettingReadyFixture {};

TEST_F(GettingReadyGlassesTest, TheFirstStepButtonBreaksTheGlassesAndOffersTheFirstPiece) {
  toFirstStep();
  mark();
  const double t0 = now();
  tapNode(a->stepButtons[0]);
  EXPECT_FALSE(a->stepButtonActive[0]);
  EXPECT_EQ(effect("sounds/selection.mp3"), std::vector<double>{t0});
  EXPECT_EQ(since({"clip", {{"file", "GettingReady.csb"}, {"gotoFrameAndPause", "70"}}}),
            std::vector<double>{t0});
  EXPECT_EQ(clip("GlassBgShow"), std::vector<double>{t0});
  tapNode(a->stepButtons[0]);  // a second press is nothing
  runUntil(clipEvent("glassAni0"), 2.1);
  EXPECT_EQ(clip("GlassBgShow").size(), 1u);
  EXPECT_NEAR(first(effect("sounds/glass-broken.mp3")), due(t0 + 1), 1e-9);
  EXPECT_NEAR(first(clip("glassesBroken")), due(t0 + 1), 1e-9);
  EXPECT_NEAR(first(since({"clip", {{"clip", "glassAni0"}, {"loop", "true"}}})), due(t0 + 2), 1e-9);
  EXPECT_EQ(a->glassPieceActive, (std::array<bool, 4>{true, false, false, false}));
  // The broken pieces lie at their homes on the board.
  for (int i = 0; i < 4; ++i) EXPECT_LT(piece(i)->getPosition().distance(kHomes[i]), 0.01f) << i;
}

// Only the next piece in order can be picked: a touch on any other does nothing at all.
TEST_F(GettingReadyGlassesTest, OnlyTheNextPieceInOrderCanBePicked) {
  toGlasses();
  for (int next = 0; next < 4; ++next) {
    for (int other = 0; other < 4; ++other) {
      if (other == next || !piece(other)->isVisible()) continue;
      SCOPED_TRACE("piece " + std::to_string(other) + " while " + std::to_string(next) +
                   " is next");
      mark();
      dragPiece(other, shadow(other));
      EXPECT_TRUE(since({"control", {{"name", "glasses"}}}).empty());
      EXPECT_LT(piece(other)->getPosition().distance(kHomes[other]), 0.01f);
      EXPECT_FALSE(a->glassShadows[other]->isVisible());
    }
    mark();
    dragPiece(next, shadow(next));
    EXPECT_EQ(since(control("glasses", "drop")).size(), 1u) << next;
    if (next < 3) runUntil(clipEvent("glassAni" + std::to_string(next + 1)), 1.1);
  }
}

TEST_F(GettingReadyGlassesTest, PickingAPieceUpPausesTheBoardAndShowsItsShadow) {
  toGlasses();
  joinPieces(2);
  mark();
  const double t0 = now();
  press(at(piece(2)));
  EXPECT_EQ(since({"clip",
                   {{"file", "GettingGlassesMaking.csb"},
                    {"gotoFrameAndPause", std::to_string(kHeldFrames[2])}}}),
            std::vector<double>{t0});
  EXPECT_EQ(effect("sounds/selection.mp3"), std::vector<double>{t0});
  EXPECT_EQ(a->lastGlassPiece, 2);
  EXPECT_TRUE(a->glassShadows[2]->isVisible());
  EXPECT_FALSE(a->glassShadows[3]->isVisible());
  EXPECT_TRUE(a->glassPieceDragging[2]);
  moveTo(kAway);
  EXPECT_EQ(piece(2)->getPosition(), kAway);
  EXPECT_EQ(a->tapParticle->getPosition(), kAway);
}

// Let go anywhere but its shadow (or the touch cancelled): the piece is home at once, its
// shadow hidden, still the one to take, and its hint plays again after 0.5 s.
TEST_F(GettingReadyGlassesTest, APieceDroppedAwayGoesHomeAtOnceAndItsHintComesBackLater) {
  toGlasses();
  joinPieces(1);
  for (bool cancelled : {false, true}) {
    SCOPED_TRACE(cancelled ? "cancelled" : "released");
    holdAway(at(piece(1)), kAway);
    const double t0 = markAndLetGo(kAway, cancelled);
    EXPECT_EQ(piece(1)->getPosition(), kHomes[1]);
    EXPECT_FALSE(a->glassShadows[1]->isVisible());
    EXPECT_EQ(a->glassPieceDragging, (std::array<bool, 4>{}));
    EXPECT_EQ(a->glassPieceActive, (std::array<bool, 4>{false, true, false, false}));
    run(0.45);
    EXPECT_TRUE(clip("glassAni1").empty());
    run(0.1);
    EXPECT_NEAR(first(since({"clip", {{"clip", "glassAni1"}, {"loop", "true"}}})), due(t0 + 0.5),
                1e-9);
  }
  // Picked up again before the hint is back, the hint does not come while it is held.
  press(at(piece(1)));
  frames(1);
  release(kAway);
  run(0.2);
  mark();
  press(at(piece(1)));
  run(0.6);
  EXPECT_TRUE(clip("glassAni1").empty());
  EXPECT_TRUE(a->glassPieceDragging[1]);
}

TEST_F(GettingReadyGlassesTest, EachPieceJoinsOnItsShadowAndTheLastPutsTheGlassesOn) {
  toGlasses();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("piece " + std::to_string(i));
    mark();
    press(at(piece(i)));
    frames(1);
    // Dropped at the first move that touches its shadow.
    const double t0 = now();
    moveTo(shadow(i));
    EXPECT_FALSE(piece(i)->isVisible());
    EXPECT_FALSE(a->glassShadows[i]->isVisible());
    EXPECT_FALSE(a->glassPieceActive[i]);
    EXPECT_FALSE(a->glassPieceDragging[i]);
    EXPECT_EQ(clip("Apply" + std::to_string(i)), std::vector<double>{t0});
    EXPECT_EQ(effect("sounds/join-pieces.mp3"), std::vector<double>{t0});
    release(shadow(i));
    run(1.0);
    // One of the four praises, a second later.
    std::vector<double> praise;
    for (int k = 0; k < 4; ++k) {
      for (double t : effect("sounds/when-join-pieces" + std::to_string(k) + ".mp3")) {
        praise.push_back(t);
      }
    }
    ASSERT_EQ(praise.size(), 1u);
    EXPECT_NEAR(praise[0], due(t0 + 1), 1e-9);
    if (i < 3) {
      EXPECT_NEAR(
          first(since({"clip", {{"clip", "glassAni" + std::to_string(i + 1)}, {"loop", "true"}}})),
          due(t0 + 1), 1e-9);
      EXPECT_TRUE(a->glassPieceActive[i + 1]);
      continue;
    }
    EXPECT_NEAR(first(clip("GlassesMoveOn")), due(t0 + 1), 1e-9);
    EXPECT_FALSE(a->glassesPart->isVisible());
    run(1.0);
    EXPECT_TRUE(a->glassesPart->isVisible());
    EXPECT_TRUE(a->endSceneParticle->isActive());
    runUntil(armed("glassesGrid"), 3.1);
    EXPECT_NEAR(first(clip("ButtonGridRemove")), due(t0 + 4), 1e-9);
    EXPECT_NEAR(first(since(armed("glassesGrid"))), due(t0 + 5), 1e-9);
  }
  EXPECT_EQ(a->glassPieceActive, (std::array<bool, 4>{}));
}

}  // namespace
}  // namespace tumbleberry::testing
