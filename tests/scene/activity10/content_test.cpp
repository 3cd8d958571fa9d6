// Activity 10's content against what the scene does with it: every node found, every control
// big enough for a finger, every clip there and short enough for the wait after it, and every
// frame at which the scene replays or pauses a timeline a true rest pose.

#include <string>
#include <utility>
#include <vector>

#include "engine/layout/Timeline.h"
#include "tests/scene/ContentChecks.h"
#include "tests/scene/StageChecks.h"
#include "tests/scene/activity10/BedtimeFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Node;
using engine::Vec2;

class BedtimeContentTest : public BedtimeFixture {};

TEST_F(BedtimeContentTest, BuildsWithoutAnAssetErrorAndFindsEveryNode) {
  EXPECT_FALSE(saw({"asset-error", {}})) << traceText();
  expectAllBound({{"flowerTimeline", a->flowerTimeline},
                  {"popUpTimeline", a->popUpTimeline},
                  {"clockTimeline", a->clockTimeline},
                  {"girlTimeline", a->girlTimeline},
                  {"girlEyeMask", a->girlEyeMask},
                  {"dressSprite", a->dressSprite},
                  {"capSprite", a->capSprite},
                  {"mommyTimeline", a->mommyTimeline},
                  {"mommyFaceTimeline", a->mommyFaceTimeline},
                  {"mommyEyeMask", a->mommyEyeMask},
                  {"milkTimeline", a->milkTimeline},
                  {"bookTimeline", a->bookTimeline},
                  {"bookPage", a->bookPage},
                  {"maskGrid", a->maskGrid},
                  {"maskGridClose", a->maskGridClose},
                  {"nightClockTimeline", a->nightClockTimeline},
                  {"clockNode", a->clockNode},
                  {"endOverlayTimeline", a->endOverlayTimeline},
                  {"overlayHome", a->overlayHome},
                  {"overlayReplay", a->overlayReplay},
                  {"overlayCapture", a->overlayCapture},
                  {"lastFlowerParticle", a->lastFlowerParticle},
                  {"completionParticle", a->completionParticle},
                  {"handPointer", a->handPointer},
                  {"cameraButton", a->cameraButton}});
  for (int i = 0; i < 4; ++i) {
    EXPECT_NE(a->fruitNodes[i], nullptr) << "fruit " << i;
    EXPECT_NE(a->fruitTargets[i], nullptr) << "target " << i;
  }
  for (int i = 0; i < 2; ++i) {
    EXPECT_NE(a->maskMoveSprites[i], nullptr) << "mask mover " << i;
    EXPECT_NE(a->overlayHearts[i], nullptr) << "hearts " << i;
  }
  EXPECT_EQ(a->rootNode->getContentSize(), engine::Size(960, 640));
  // No next button; the camera beside the sound button; the masks, the cap, the close key,
  // the hand and the closing overlay wait hidden.
  EXPECT_EQ(a->nextButton, nullptr);
  EXPECT_EQ(a->cameraButton->getPosition(), Vec2(190, 50));
  EXPECT_FALSE(a->girlEyeMask->isVisible());
  EXPECT_FALSE(a->mommyEyeMask->isVisible());
  EXPECT_FALSE(a->maskGridClose->isVisible());
  EXPECT_FALSE(a->handPointer->isVisible());
  EXPECT_FALSE(a->endOverlay->isVisible());
  EXPECT_EQ(a->endOverlay->getParent(), a);
  EXPECT_EQ(a->endOverlay->getLocalZOrder(), 1);
  EXPECT_EQ(a->endOverlay->getPosition(), Vec2(480, 320));
  EXPECT_FALSE(a->frameSprite->isVisible());
  // The book's cover and the night's clock are where the hand will point at them (their
  // boards lie at the origin once they are in).
  EXPECT_TRUE(a->bookPage->getBoundingBox().containsPoint({232.72f, 136.3f}));
  EXPECT_TRUE(a->clockNode->getBoundingBox().containsPoint({228.38f, 134.36f}));
}

TEST_F(BedtimeContentTest, EveryControlIsBigEnoughForASmallFinger) {
  Touchables controls = {{"page", a->bookPage}, {"clock", a->clockNode}};
  for (int k = 0; k < 3; ++k) {
    controls.push_back({"stage " + n(k), a->stageButtons[k]});
    controls.push_back({"milk item " + n(k), a->milkItems[k]});
  }
  for (int i = 0; i < 4; ++i) controls.push_back({"target " + n(i), a->fruitTargets[i]});
  addGridControls(controls, a->maskControls);
  expectFingerSized(controls, Measure::AsSeen);  // as the finger meets it: the grid is smaller
  // The fruits pop in to their full size with the milk's end, the overlay's keys with it.
  for (const Node* fruit : a->fruitNodes) {
    EXPECT_GE(fruit->getContentSize().width, 64) << fruit->getName();
    EXPECT_GE(fruit->getContentSize().height, 64) << fruit->getName();
  }
  a->completionendShow();
  run(1.1);
  Touchables keys;
  for (Node* key : a->overlayKeys.nodes) keys.push_back({key->getName(), key});
  expectFingerSized(keys, Measure::AsSeen);
}

TEST_F(BedtimeContentTest, EveryClipOfEveryStageExistsAndFitsItsWait) {
  expectClipsFitTheirWaits(a->stages());
  // Loops started outside the stages.
  expectClipsExist({{a->flowerTimeline, "flowerAni"},
                    {a->clockTimeline, "ClockAni"},
                    {a->girlTimeline, "Breath"},
                    {a->mommyTimeline, "Breath"},
                    {a->handPointerTimeline, "HandAni"}});
  // The mother's reading clips leave her body's breath alone: two timelines of one file run
  // on her, and the reading must not stop the breathing.
  const auto* breath = a->mommyFaceTimeline->findClip("Breath");
  ASSERT_NE(breath, nullptr);
  for (const char* clip : {"Readingbook1", "Readingbook2", "Readingbook3"}) {
    const auto* c = a->mommyFaceTimeline->findClip(clip);
    ASSERT_NE(c, nullptr) << clip;
    EXPECT_TRUE(c->first > breath->last || c->last < breath->first) << clip;
  }
}

// --- rest poses: posing a timeline where the scene replays or pauses it moves nothing.

class BedtimeRestPoseTest : public BedtimeFixture {
 protected:
  using Diff = std::vector<std::string>;
};

TEST_F(BedtimeRestPoseTest, TheStageButtonsFramesAreRestPosesOfTheRoom) {
  toFirstStage();
  EXPECT_EQ(movedByPress(a->rootNode, a->stageButtons[0], {"btn0"}), Diff{});  // 70
  runUntil(clipEvent("jugAni"), 1.4);
  makeTheMilk();
  feed(4);
  runUntil(clipEvent("btnAni1"), 4.1);
  EXPECT_EQ(movedByPress(a->rootNode, a->stageButtons[1], {"btn1"}), Diff{});  // 220
  runUntil(armed("page"), 1.4);
  tapNode(a->bookPage);
  runUntil(armed("maskGrid"), 20.6);
  chooseMask(2);
  tapNode(a->maskGridClose);
  runUntil(clipEvent("btnAni2"), 3.1);
  // 560: the masks stay on, the lamp still shines.
  EXPECT_EQ(movedByPress(a->rootNode, a->stageButtons[2], {"btn2"}), Diff{});
}

TEST_F(BedtimeRestPoseTest, TheMilkTablesFramesAreRestPosesOfTheTable) {
  toMilk();
  // 70, 260, 490: each item stops calling; nothing else moves.
  EXPECT_EQ(movedByPress(a->milkNode, a->milkItems[0], {"item0"}), Diff{});
  runUntil(clipEvent("SpoonAni"), 3.4);
  EXPECT_EQ(movedByPress(a->milkNode, a->milkItems[1], {"item1"}), Diff{});
  runUntil(clipEvent("MilkGlassAni"), 4.7);
  EXPECT_EQ(movedByPress(a->milkNode, a->milkItems[2], {"item2"}), Diff{});
  runUntil(clipEvent("fruitAni0"), 7.6);
  // Picking fruit i pauses the table at 740 + 100 i, where the fruits still to come rest and
  // the ones eaten are gone.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("fruit " + n(i));
    EXPECT_EQ(movedByPress(a->milkNode, a->fruitNodes[i], {"fruit" + n(i)}), Diff{});
    runUntil(clipEvent("fruitAni" + n(i)), 0.6);  // let go: it is called again
    dragFruit(i, target(i));
    if (i < 3) runUntil(clipEvent("fruitAni" + n(i + 1)), 0.6);
  }
}

}  // namespace
}  // namespace tumbleberry::testing
