// Activity 4's content against what the scene does with it: every node found, every thing big
// enough for a finger and lying clear of the bag and the buttons, every clip there and short
// enough for the wait after it, and every frame at which the scene pauses a timeline a true
// rest pose.

#include <map>
#include <string>
#include <vector>

#include "engine/layout/Timeline.h"
#include "tests/scene/ContentChecks.h"
#include "tests/scene/PoseChecks.h"
#include "tests/scene/StageChecks.h"
#include "tests/scene/activity4/ItemFindingFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Node;

class ItemFindingContentTest : public ItemFindingFixture {};

TEST_F(ItemFindingContentTest, BuildsWithoutAnAssetErrorAndFindsEveryNode) {
  EXPECT_FALSE(saw({"asset-error", {}})) << traceText();
  expectAllBound({{"girlTimeline", a->girlTimeline},
                  {"girlFaceTimeline", a->girlFaceTimeline},
                  {"mommyTimeline", a->mommyTimeline},
                  {"mommyFaceTimeline", a->mommyFaceTimeline},
                  {"popUpTimeline", a->popUpTimeline},
                  {"popUpItemSprite", a->popUpItemSprite},
                  {"popUp1Timeline", a->popUp1Timeline},
                  {"bagTimeline", a->bagTimeline},
                  {"magicStarParticle", a->magicStarParticle},
                  {"pickStarNode", a->pickStarNode},
                  {"handPointer", a->handPointer},
                  {"completionParticle", a->completionParticle}});
  EXPECT_EQ(a->rootNode->getContentSize(), engine::Size(960, 640));
  // Set up as the design says: nothing ready or held, the marker and the hand hidden, the
  // bag's burst stopped, each thing's home read from the layout.
  EXPECT_EQ(a->itemReady, (std::array<bool, kItems>{}));
  EXPECT_EQ(a->itemDragging, (std::array<bool, kItems>{}));
  EXPECT_EQ(a->currentItem, 0);
  EXPECT_EQ(a->itemPauseFrames,
            (std::array<int, kItems>{70, 130, 180, 240, 290, 350, 400, 460, 510, 620, 670, 570}));
  for (int i = 0; i < kItems; ++i) {
    ASSERT_NE(a->itemNodes[i], nullptr) << "item" << i + 1;
    EXPECT_EQ(a->itemNodes[i]->getName(), "item" + std::to_string(i + 1));
    EXPECT_EQ(a->itemHomePositions[i], a->itemNodes[i]->getPosition());
  }
  EXPECT_EQ(a->pickStarNode->getPosition(), a->itemHomePositions[0]);
  EXPECT_FALSE(a->pickStarNode->isVisible());
  EXPECT_FALSE(a->handPointer->isVisible());
  EXPECT_FALSE(a->magicStarParticle->isActive());
  EXPECT_FALSE(a->mommyNode->isVisible());
}

TEST_F(ItemFindingContentTest, EveryThingIsFingerSizedAndClearOfTheBagAndTheButtons) {
  ASSERT_NE(a->bagNode, nullptr);
  EXPECT_GE(a->bagNode->getContentSize().width, 64);
  EXPECT_GE(a->bagNode->getContentSize().height, 64);
  const std::pair<const char*, Node*> buttons[] = {
      {"home", a->homeButton}, {"next", a->nextButton}, {"sound", a->soundItem}};
  for (int i = 0; i < kItems; ++i) {
    const Node* item = a->itemNodes[i];
    SCOPED_TRACE(item->getName());
    EXPECT_GE(item->getContentSize().width, 64);
    EXPECT_GE(item->getContentSize().height, 64);
    // An item overlapping the bag at home would drop at the first wiggle of the finger.
    EXPECT_FALSE(box(item).intersectsRect(box(a->bagNode)));
    // A touch on an item must not be a touch on a button.
    for (const auto& [name, button] : buttons) {
      ASSERT_NE(button, nullptr) << name;
      const engine::Rect b = button->getBoundingBox();
      EXPECT_FALSE(box(item).intersectsRect(b)) << name;
    }
  }
}

TEST_F(ItemFindingContentTest, EveryClipOfEveryStageExistsAndFitsItsWait) {
  expectClipsFitTheirWaits(a->stages());
  // Loops started outside the stage tables, or by a call-back: they exist.
  ClipUses loops = {{a->girlTimeline, "Breath"},
                    {a->mommyTimeline, "Breath"},
                    {a->handPointerTimeline, "HandAni"},
                    {a->girlFaceTimeline, "PopLips"},
                    {a->mommyFaceTimeline, "lipAni"}};
  for (int i = 0; i < kItems; ++i)
    loops.push_back({a->rootTimeline, "ItemAni" + std::to_string(i)});
  expectClipsExist(loops);
}

// --- rest poses: a timeline posed where the scene pauses it looks as it does at rest.

// The nodes that look different, hidden or not, pictures too; with `motionOnly`, pictures
// may differ (a talking mouth loops through its shapes).
std::vector<std::string> differences(const std::map<std::string, Look>& a,
                                     const std::map<std::string, Look>& b,
                                     bool motionOnly = false) {
  return poseDifferences(a, b, {}, {.countHidden = true, .comparePictures = !motionOnly});
}

// Posing `timeline` at `frame` looks the same as posing it at 0, the layout's rest pose.
std::vector<std::string> unlikeRest(engine::Timeline* timeline, Node* node, int frame) {
  timeline->gotoFrameAndPause(0);
  const auto rest = poseOf(node);
  timeline->gotoFrameAndPause(frame);
  return differences(rest, poseOf(node));
}

TEST_F(ItemFindingContentTest, EveryFrameThatIsPausedAtIsARestPose) {
  using Diff = std::vector<std::string>;
  for (int i = 0; i < kItems; ++i) {
    EXPECT_EQ(unlikeRest(a->rootTimeline, a->rootNode, a->itemPauseFrames[i]), Diff{})
        << "holding item " << i + 1;
  }
  EXPECT_EQ(unlikeRest(a->girlFaceTimeline, a->girlNode, 500), Diff{});
  EXPECT_EQ(unlikeRest(a->mommyFaceTimeline, a->mommyNode, 455), Diff{});
}

TEST_F(ItemFindingContentTest, LoopedClipsEndWhereTheyStart) {
  using Diff = std::vector<std::string>;
  struct Loop {
    engine::Timeline* timeline;
    Node* node;
    std::string clip;
  };
  std::vector<Loop> loops = {{a->girlFaceTimeline, a->girlNode, "PopLips"},
                             {a->mommyFaceTimeline, a->mommyNode, "lipAni"},
                             {a->girlTimeline, a->girlNode, "Breath"}};
  for (int i = 0; i < kItems; ++i) {
    loops.push_back({a->rootTimeline, a->rootNode, "ItemAni" + std::to_string(i)});
  }
  for (const Loop& l : loops) {
    const engine::TimelineClip* c = l.timeline->findClip(l.clip);
    ASSERT_NE(c, nullptr) << l.clip;
    l.timeline->gotoFrameAndPause(c->first);
    const auto start = poseOf(l.node);
    l.timeline->gotoFrameAndPause(c->last);
    EXPECT_EQ(differences(start, poseOf(l.node), true), Diff{}) << l.clip;
  }
}

}  // namespace
}  // namespace tumbleberry::testing
