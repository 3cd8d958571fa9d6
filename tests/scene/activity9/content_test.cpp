// Activity 9's content against what the scene does with it: every node found, every control
// big enough for a finger, every clip there and short enough for the wait after it, every
// frame at which the scene replays or pauses a timeline a true rest pose, and the night wear
// on the girl's own bones.

#include <string>
#include <utility>
#include <vector>

#include "app/keys/SettingsKeys.h"
#include "engine/layout/Timeline.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "tests/scene/ContentChecks.h"
#include "tests/scene/PoseChecks.h"
#include "tests/scene/StageChecks.h"
#include "tests/scene/activity9/SleepingFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Node;
using engine::Vec2;

class SleepingContentTest : public SleepingFixture {};

TEST_F(SleepingContentTest, BuildsWithoutAnAssetErrorAndFindsEveryNode) {
  EXPECT_FALSE(saw({"asset-error", {}})) << traceText();
  expectAllBound({{"flowerTimeline", a->flowerTimeline},
                  {"girlTimeline", a->girlTimeline},
                  {"girlFaceTimeline", a->girlFaceTimeline},
                  {"dressSprite", a->dressSprite},
                  {"capSprite", a->capSprite},
                  {"mommyTimeline", a->mommyTimeline},
                  {"mobilePopTimeline", a->mobilePopTimeline},
                  {"phoneTimeline", a->phoneTimeline},
                  {"shineTimeline", a->shineTimeline},
                  {"faceMask", a->faceMask},
                  {"dressMoveSprite", a->dressMoveSprite},
                  {"capMoveSprite", a->capMoveSprite},
                  {"musicTimeline", a->musicTimeline},
                  {"handPointer", a->handPointer},
                  {"btnHandPointer", a->btnHandPointer},
                  {"btnHandPointerTimeline", a->btnHandPointerTimeline},
                  {"sleepHandPointer", a->sleepHandPointer},
                  {"sleepHandPointerTimeline", a->sleepHandPointerTimeline},
                  {"shineStarParticle", a->shineStarParticle},
                  {"capStarParticle", a->capStarParticle},
                  {"completionParticle", a->completionParticle},
                  {"nextButton", a->nextButton}});
  EXPECT_EQ(a->rootNode->getContentSize(), engine::Size(960, 640));
  EXPECT_EQ(a->stageButtons[1]->getPosition(), Vec2(76.49f, 350.94f));
  // The hands wait hidden; the cap is not on yet; the particles wait.
  for (Node* hand : {a->handPointer, a->btnHandPointer, a->sleepHandPointer}) {
    EXPECT_FALSE(hand->isVisible()) << hand->getName();
  }
  EXPECT_FALSE(a->capSprite->isVisible());
  EXPECT_FALSE(a->shineStarParticle->isActive());
  EXPECT_FALSE(a->capStarParticle->isActive());
  // Nothing is chosen at set-up: bedtime would show the first dress and no cap.
  EXPECT_EQ(read(keys::dressSelect), 0);
  EXPECT_EQ(read(keys::capSelect), 0);
  EXPECT_FALSE(read(keys::capSelectCheck));
  for (const char* key : {"DressSelect", "CapSelect", "CapSelectCheck"}) {
    EXPECT_TRUE(saw({"setting", {{"key", key}}})) << key;
  }
}

TEST_F(SleepingContentTest, EveryControlIsBigEnoughForASmallFinger) {
  Touchables controls = {{"face", a->faceMask}};
  for (int k = 0; k < 5; ++k)
    controls.push_back({"stage " + std::to_string(k), a->stageButtons[k]});
  for (int k = 0; k < 4; ++k) {
    controls.push_back({"phone key " + std::to_string(k), a->phoneKeys[k]});
    controls.push_back({"music key " + std::to_string(k), a->musicKeys[k]});
  }
  for (const ItemGrid* g : {&a->dressControls, &a->capControls}) addGridControls(controls, *g);
  expectFingerSized(controls, Measure::AsSeen);
}

TEST_F(SleepingContentTest, EveryClipOfEveryStageExistsAndFitsItsWait) {
  expectClipsFitTheirWaits(a->stages());
  // Loops started outside the stages, and the clips played by number.
  expectClipsExist({{a->flowerTimeline, "flowerAni"},
                    {a->girlTimeline, "Breath"},
                    {a->girlFaceTimeline, "MainAni"},
                    {a->mommyTimeline, "Breath"},
                    {a->handPointerTimeline, "HandAni"},
                    {a->btnHandPointerTimeline, "HandPointerAni1"},
                    {a->sleepHandPointerTimeline, "HandPointerAni"},
                    {a->musicTimeline, "Press0"},
                    {a->musicTimeline, "Press1"},
                    {a->musicTimeline, "Press2"},
                    {a->musicTimeline, "Unpress0"},
                    {a->musicTimeline, "Unpress1"},
                    {a->musicTimeline, "Unpress2"}});
  // The frames the scene pauses at lie on their timelines.
  EXPECT_GE(a->phoneTimeline->getDuration(), 160);
  EXPECT_GE(a->girlFaceTimeline->getDuration(), 400);
  EXPECT_GE(a->musicTimeline->getDuration(), 140);
}

// A chosen dress or cap keeps its place on her bone: every numbered picture has the size of
// the part it replaces, whose anchor stays where the bone is.
TEST_F(SleepingContentTest, EveryDressAndCapFitsThePartItReplaces) {
  const engine::Size dress = a->dressSprite->getContentSize();
  const engine::Size cap = a->capSprite->getContentSize();
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    a->changeTexture(a->dressSprite, "Sleeping/Dress/" + std::to_string(n) + ".png");
    a->changeTexture(a->capSprite, "Sleeping/Cap/" + std::to_string(n) + ".png");
    EXPECT_TRUE(showsTexture(a->dressSprite, "Sleeping/Dress/" + std::to_string(n) + ".png"));
    EXPECT_EQ(a->dressSprite->getContentSize(), dress);
    EXPECT_EQ(a->capSprite->getContentSize(), cap);
  }
  EXPECT_FALSE(saw({"asset-error", {}})) << traceText();
}

// --- rest poses: posing a timeline where the scene replays or pauses it moves nothing.

TEST_F(SleepingContentTest, ReplayAndPauseFramesAreRestPoses) {
  using Diff = std::vector<std::string>;
  toPhone();
  EXPECT_EQ(movedByPress(a->rootNode, a->stageButtons[0], {"btn0"}), Diff{});  // frame 70
  run(1.34);
  for (int k = 0; k < 3; ++k) {
    tapNode(a->phoneKeys[k]);
    run(1.0);
  }
  tapNode(a->phoneKeys[3]);
  // The call goes through: the phone poses at 160, her friend on the screen, the number gone.
  run(1.51);
  EXPECT_TRUE(saw({"clip", {{"file", "SleepMobile.csb"}, {"gotoFrameAndPause", "160"}}}));
  EXPECT_TRUE(a->phoneNode->getChildByName("Friend")->isVisible());
  for (const char* digit : {"Digit1", "Digit2", "Digit3"}) {
    EXPECT_FALSE(a->phoneNode->getChildByName(digit)->isVisible()) << digit;
  }
  EXPECT_FLOAT_EQ(a->phoneKeys[3]->getScaleX(), 1.0f);
  // Her face pauses at 400 when her friend speaks, as she is at rest.
  runUntil({"effect", {{"path", "sounds/preparingtosleep/popup1.mp3"}}}, 1.1);
  run(3.98);
  const auto talking = poseOf(a->girlNode);
  run(0.02);
  EXPECT_TRUE(saw({"clip", {{"file", "SleepingGirl.csb"}, {"gotoFrameAndPause", "400"}}}));
  // Only the two bones her breath moves all the time may differ.
  Diff moved = poseDifferences(talking, poseOf(a->girlNode), {});
  std::erase_if(moved, [](const std::string& path) {
    return path == "Girl/Main/BodyBone" || path == "Girl/Main/BodyBone/faceBone";
  });
  EXPECT_EQ(moved, Diff{});
  runUntil(clipEvent("btnAni1"), 11);
  // Picking the puff up pauses the room at 220: it stops pulsing and its hand goes.
  EXPECT_EQ(movedByPress(a->rootNode, a->stageButtons[1], {"btn1", "btnHandPointer"}), Diff{});
  pickPuff();
  rubFace(powderMovesLeft());
  letGo();
  runUntil(clipEvent("btnAni2"), 4.1);
  EXPECT_EQ(movedByPress(a->rootNode, a->stageButtons[2], {"btn2"}), Diff{});  // 340
  runUntil(armed("dressGrid"), 1.1);
  tapNode(a->dressGridClose);
  runUntil(clipEvent("btnAni3"), 2.1);
  EXPECT_EQ(movedByPress(a->rootNode, a->stageButtons[3], {"btn3"}), Diff{});  // 640
  runUntil(armed("capGrid"), 1.1);
  tapNode(a->capGridClose);
  runUntil(clipEvent("btnAni4"), 2.1);
  EXPECT_EQ(movedByPress(a->rootNode, a->stageButtons[4], {"btn4"}), Diff{});  // 810
  runUntil(armed("musicKeys"), 1.4);
  // The finish key poses the music box at 140, every key up, before it folds away.
  tapNode(a->musicKeys[0]);
  run(0.5);
  const auto box = poseOf(a->musicNode);
  press(at(a->musicKeys[3]));
  EXPECT_TRUE(saw(clipEvent("Removebtn")));
  a->musicTimeline->gotoFrameAndPause(140);
  EXPECT_EQ(poseDifferences(box, poseOf(a->musicNode), {}), Diff{});
}

}  // namespace
}  // namespace tumbleberry::testing
