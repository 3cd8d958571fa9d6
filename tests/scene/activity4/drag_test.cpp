// Activity 4's drag: picking a thing up, the drop at the first move whose boxes overlap the
// bag's, and a thing let go elsewhere, which is home at once and marked again half a second
// later.

#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "tests/scene/activity4/ItemFindingFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Vec2;

class ItemFindingDragTest : public ItemFindingFixture {
 protected:
  std::vector<double> highlightTimes(int i) const { return since(highlight(i)); }
};

TEST_F(ItemFindingDragTest, PickingUpFreezesTheHighlightAtRestAndPointsAtTheBag) {
  untilReady(0);
  run(0.3);  // mid-bounce
  mark();
  const double t0 = now();
  press(home(0));
  EXPECT_EQ(since(control("items", "pick")), std::vector<double>{t0});
  EXPECT_EQ(effect("sounds/selection.mp3"), std::vector<double>{t0});
  EXPECT_EQ(since({"clip", {{"file", "ItemFinding.csb"}, {"gotoFrameAndPause", "70"}}}),
            std::vector<double>{t0});
  EXPECT_FALSE(a->rootTimeline->isPlaying());
  EXPECT_FLOAT_EQ(a->itemNodes[0]->getScaleX(), 1.f);
  EXPECT_FALSE(a->pickStarNode->isVisible());
  EXPECT_TRUE(a->handPointer->isVisible());
  EXPECT_TRUE(a->applyParticle->isActive());
  EXPECT_EQ(a->itemDragging, (std::array<bool, kItems>{true}));
  EXPECT_EQ(a->currentItem, 0);
  // The thing and its sparkle trail follow the finger; the tap sparkle stops.
  EXPECT_TRUE(a->tapParticle->isActive());
  moveTo({600, 420});
  EXPECT_EQ(a->itemNodes[0]->getPosition(), Vec2(600, 420));
  EXPECT_EQ(a->applyParticle->getPosition(), Vec2(600, 420));
  EXPECT_FALSE(a->tapParticle->isActive());
}

// The drop test is the boxes', not the finger's: a move that brings the thing's box one point
// into the bag's drops it, with the finger still above the bag; one a point short does not.
TEST_F(ItemFindingDragTest, ItDropsAtTheFirstMoveWhoseBoxOverlapsTheBags) {
  untilReady(0);
  const engine::Rect bagBox = box(a->bagNode);
  const float halfHeight = box(a->itemNodes[0]).size.height / 2;
  const float x = bagBox.midX();
  const Vec2 justShort{x, bagBox.maxY() + halfHeight + 1};
  const Vec2 into{x, bagBox.maxY() + halfHeight - 1};
  ASSERT_FALSE(bagBox.containsPoint(into)) << "the finger must be outside the bag";
  mark();
  press(home(0));
  frames(1);
  moveTo(justShort);
  frames(1);
  EXPECT_TRUE(since(control("items", "drop")).empty());
  EXPECT_TRUE(a->itemDragging[0]);
  const double t0 = now();
  moveTo(into);
  EXPECT_EQ(since(control("items", "drop")), std::vector<double>{t0});
  EXPECT_EQ(clip("Drop0"), std::vector<double>{t0});
  EXPECT_FALSE(a->itemDragging[0]);
  // Later moves and the release change nothing more.
  moveTo({100, 500});
  release({100, 500});
  EXPECT_TRUE(since(control("items", "return")).empty());
  EXPECT_FALSE(a->itemNodes[0]->isVisible());
}

// Let go (or the touch cancelled) away from the bag: home at once, still ready and pickable at
// once; star and highlight back after half a second; her request is not repeated.
TEST_F(ItemFindingDragTest, LetGoAwayItIsHomeAtOnceAndMarkedAgainHalfASecondLater) {
  untilReady(0);
  for (bool cancelled : {false, true}) {
    SCOPED_TRACE(cancelled ? "cancelled" : "released");
    holdAway(home(0), {600, 420});
    const double t0 = markAndLetGo({600, 420}, cancelled);
    EXPECT_EQ(a->itemNodes[0]->getPosition(), a->itemHomePositions[0]);
    EXPECT_EQ(a->itemReady, (std::array<bool, kItems>{true}));
    EXPECT_EQ(a->itemDragging, (std::array<bool, kItems>{}));
    EXPECT_FALSE(a->handPointer->isVisible());
    EXPECT_FALSE(a->applyParticle->isActive());
    EXPECT_EQ(since({"effects-stop-all", {}}), std::vector<double>{t0});
    run(0.45);
    EXPECT_FALSE(a->pickStarNode->isVisible());
    EXPECT_TRUE(highlightTimes(0).empty());
    run(0.1);
    EXPECT_TRUE(a->pickStarNode->isVisible());
    EXPECT_EQ(highlightTimes(0), std::vector<double>{due(t0 + 0.5)});
    run(5);
    EXPECT_TRUE(clip("PopUpcome").empty());
    EXPECT_TRUE(since({"effect", {{"path", "sounds/4thLevel/ask1.mp3"}}}).empty());
  }
  // Picked again at once after a release: it reacts.
  press(home(0));
  frames(1);
  release({600, 420});
  mark();
  press(home(0));
  EXPECT_EQ(since(control("items", "pick")).size(), 1u);
  EXPECT_TRUE(a->itemDragging[0]);
}

// Picked again within the half second, the pending call-back still shows the star and restarts
// the highlight while the thing is held; the drop then goes on as usual.
TEST_F(ItemFindingDragTest, PickedAgainWithinHalfASecondTheStarComesBackWhileHeld) {
  untilReady(0);
  press(home(0));
  frames(1);
  release({600, 420});
  mark();
  const double t0 = now();
  run(0.2);
  press(home(0));
  EXPECT_FALSE(a->pickStarNode->isVisible());
  run(0.4);
  EXPECT_TRUE(a->itemDragging[0]);
  EXPECT_TRUE(a->pickStarNode->isVisible());
  EXPECT_EQ(highlightTimes(0), std::vector<double>{due(t0 + 0.5)});
  moveTo(bag());
  EXPECT_EQ(since(control("items", "drop")).size(), 1u);
}

// Dropped within the half second after a release, the pending call-back shows nothing: the
// star, moved on to the next thing, waits for her next request.
TEST_F(ItemFindingDragTest, DroppedWithinHalfASecondOfALetGoTheStarWaitsForTheNextRequest) {
  untilReady(0);
  press(home(0));
  frames(1);
  release({600, 420});
  run(0.1);
  press(home(0));
  frames(1);
  moveTo(bag());
  mark();
  run(1);
  EXPECT_FALSE(a->pickStarNode->isVisible());
  EXPECT_TRUE(highlightTimes(0).empty());
  EXPECT_FALSE(a->itemReady[1]);
  untilReady(1);
  EXPECT_TRUE(a->pickStarNode->isVisible());
}

}  // namespace
}  // namespace tumbleberry::testing
