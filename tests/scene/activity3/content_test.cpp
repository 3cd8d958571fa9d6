// Activity 3's content against what the scene does with it: every node found, every control
// big enough for a finger, every clip there and short enough for the wait after it, and every
// frame at which the scene replays or pauses a timeline a true rest pose.

#include <string>
#include <utility>
#include <vector>

#include "engine/layout/Timeline.h"
#include "tests/scene/ContentChecks.h"
#include "tests/scene/StageChecks.h"
#include "tests/scene/activity3/GettingReadyFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Node;
using engine::Vec2;

class GettingReadyContentTest : public GettingReadyFixture {};

TEST_F(GettingReadyContentTest, BuildsWithoutAnAssetErrorAndFindsEveryNode) {
  EXPECT_FALSE(saw({"asset-error", {}})) << traceText();
  expectAllBound({{"flowerTimeline", a->flowerTimeline},
                  {"girlFaceTimeline", a->girlFaceTimeline},
                  {"mommyFaceTimeline", a->mommyFaceTimeline},
                  {"glassesTimeline", a->glassesTimeline},
                  {"tailTimeline", a->tailTimeline},
                  {"perfumeTimeline", a->perfumeTimeline},
                  {"snapShotTimeline", a->snapShotTimeline},
                  {"photoPicture", a->photoPicture},
                  {"glassesMoving", a->glassesMoving},
                  {"dressMoving", a->dressMoving},
                  {"shoesMoving", a->shoesMoving},
                  {"tailNode", a->tailNode},
                  {"tailParticle", a->tailParticle},
                  {"perfumeBottle", a->perfumeBottle},
                  {"handPointer", a->handPointer},
                  {"handIndicator", a->handIndicator},
                  {"coatBodyPart", a->coatBodyPart},
                  {"lowerDressPart", a->lowerDressPart},
                  {"leftArmTopPart", a->leftArmTopPart},
                  {"leftArmCenterPart", a->leftArmCenterPart},
                  {"rightArmTopPart", a->rightArmTopPart},
                  {"rightArmCenterPart", a->rightArmCenterPart},
                  {"glassesPart", a->glassesPart},
                  {"hairTailA", a->hairTailA},
                  {"hairTailB", a->hairTailB},
                  {"leftShoePart", a->leftShoePart},
                  {"rightShoePart", a->rightShoePart},
                  {"completionParticle", a->completionParticle},
                  {"cameraButton", a->cameraButton}});
  for (int i = 0; i < 5; ++i) EXPECT_NE(a->stepButtons[i], nullptr) << "step button " << i;
  for (int i = 0; i < 3; ++i) EXPECT_NE(a->dummyNodes[i], nullptr) << "dummy " << i;
  EXPECT_EQ(a->rootNode->getContentSize(), engine::Size(960, 640));
  EXPECT_EQ(a->stepButtons[4]->getPosition(), Vec2(56.52f, 168.13f));
  // The braids come with the combing, the glasses once mended; the hands wait hidden.
  EXPECT_EQ(a->hairTailA->getOpacity(), 0);
  EXPECT_EQ(a->hairTailB->getOpacity(), 0);
  EXPECT_FALSE(a->glassesPart->isVisible());
  EXPECT_FALSE(a->handPointer->isVisible());
  EXPECT_FALSE(a->handIndicator->isVisible());
  for (Node* s : a->glassShadows) EXPECT_FALSE(s->isVisible());
  // The card lies over the room at the middle, z 3, hidden until a photo; the frame is hidden.
  EXPECT_EQ(a->snapShotNode->getParent(), a);
  EXPECT_EQ(a->snapShotNode->getPosition(), Vec2(480, 320));
  EXPECT_EQ(a->snapShotNode->getLocalZOrder(), 3);
  EXPECT_FALSE(a->photoPicture->getParent()->isVisible());
  EXPECT_FALSE(a->frameSprite->isVisible());
  EXPECT_EQ(a->cameraButton->getPosition(), Vec2(400, 50));
}

TEST_F(GettingReadyContentTest, EveryControlIsBigEnoughForASmallFinger) {
  Touchables controls = {{"tail", a->tailNode}, {"spray", a->perfumeBottle}};
  for (int i = 0; i < 5; ++i) controls.push_back({"step " + std::to_string(i), a->stepButtons[i]});
  for (int i = 0; i < 4; ++i) {
    controls.push_back({"piece " + std::to_string(i), piece(i)});
    controls.push_back({"shadow " + std::to_string(i), a->glassShadows[i]});
  }
  for (const ItemGrid* g : {&a->glassesControls, &a->coatControls, &a->shoesControls}) {
    addGridControls(controls, *g);
  }
  // As the finger meets it: the grids are shown smaller than drawn.
  expectFingerSized(controls, Measure::AsSeen);
}

TEST_F(GettingReadyContentTest, EveryClipOfEveryStageExistsAndFitsItsWait) {
  expectClipsFitTheirWaits(a->stages());
  // Loops started outside the stages, and the clips a stage plays by number.
  expectClipsExist({{a->flowerTimeline, "flowerAni"},
                    {a->girlBodyTimeline, "Breath"},
                    {a->mommyBodyTimeline, "Breath"},
                    {a->handPointerTimeline, "HandAni"},
                    {a->hands.at(1).timeline, "HandPointerAni2"}});
  // Each hair tap's clip ends before the board may be tapped again (1 s); the card's before
  // the buttons come back (3.5 s).
  for (int k = 0; k < 5; ++k) {
    const auto* c = a->tailTimeline->findClip("TailMaking" + std::to_string(k));
    ASSERT_NE(c, nullptr) << k;
    EXPECT_LE(c->last - c->first, 60) << k;
  }
  const auto* snap = a->snapShotTimeline->findClip("snap");
  ASSERT_NE(snap, nullptr);
  EXPECT_LE(snap->last - snap->first, 210);
}

// --- rest poses: posing a timeline where the scene replays or pauses it moves nothing.

TEST_F(GettingReadyContentTest, ReplayAndPauseFramesAreRestPoses) {
  using Diff = std::vector<std::string>;
  toFirstStep();
  EXPECT_EQ(movedByPress(a->rootNode, a->stepButtons[0], {"btn0"}), Diff{});  // frame 70
  runUntil(clipEvent("glassAni0"), 2.1);
  // Picking each piece up pauses the board where every piece rests (110, 190, 280, 370); the
  // piece stops pulsing, its glow goes and its shadow shows.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("piece " + std::to_string(i));
    const std::string name = piece(i)->getName();
    EXPECT_EQ(movedByPress(a->glassesBoard, piece(i), {name, "Halo", "shadow"}), Diff{});
    dragPiece(i, shadow(i));
    if (i < 3) runUntil(clipEvent("glassAni" + std::to_string(i + 1)), 1.1);
  }
  runUntil(armed("glassesGrid"), 5.1);
  tapNode(a->glassesCloseButton);
  runUntil(clipEvent("btnAni1"), 3.1);
  EXPECT_EQ(movedByPress(a->rootNode, a->stepButtons[1], {"btn1"}), Diff{});  // 360
  runUntil(armed("coatGrid"), 2.1);
  tapNode(a->coatCloseButton);
  runUntil(clipEvent("btnAni2"), 2.1);
  EXPECT_EQ(movedByPress(a->rootNode, a->stepButtons[2], {"btn2"}), Diff{});  // 600
  runUntil(armed("shoesGrid"), 2.1);
  tapNode(a->shoesCloseButton);
  runUntil(clipEvent("btnAni3"), 3.1);
  EXPECT_EQ(movedByPress(a->rootNode, a->stepButtons[3], {"btn3"}), Diff{});  // 840
  runUntil(armed("tail"), 1.4);
  braid(5);
  runUntil(armed("perfume"), 10.1);
  // Picking the perfume up pauses the room at 1170: it and the spray stop pulsing, the hand
  // goes.
  EXPECT_EQ(movedByPress(a->rootNode, a->stepButtons[4], {"btn4", "PerfumeBottle", "HandInd"}),
            Diff{});
}

}  // namespace
}  // namespace tumbleberry::testing
