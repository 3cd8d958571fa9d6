// Activity 2's content against what the scene does with it: every node found, every control
// big enough for a finger, every clip there and short enough for the wait after it, the
// patches clear at the start, and every frame at which a touch pauses a timeline a true rest
// pose of what the player sees.

#include <map>
#include <string>
#include <vector>

#include "engine/layout/Timeline.h"
#include "tests/scene/ContentChecks.h"
#include "tests/scene/PoseChecks.h"
#include "tests/scene/StageChecks.h"
#include "tests/scene/activity2/SpaFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Node;

class SpaContentTest : public SpaFixture {};

TEST_F(SpaContentTest, BuildsWithoutAnAssetErrorAndFindsEveryNode) {
  EXPECT_FALSE(saw({"asset-error", {}})) << traceText();
  expectAllBound({{"girlBodyTimeline", a->girlBodyTimeline},
                  {"girlFaceTimeline", a->girlFaceTimeline},
                  {"pasteNode", a->pasteNode},
                  {"faceWashTimeline", a->faceWashTimeline},
                  {"girlMask", a->girlMask},
                  {"faceFoam", a->faceFoam},
                  {"faceWater", a->faceWater},
                  {"cloudTimeline", a->cloudTimeline},
                  {"tubTimeline", a->tubTimeline},
                  {"bathGirlBodyTimeline", a->bathGirlBodyTimeline},
                  {"bathGirlFaceTimeline", a->bathGirlFaceTimeline},
                  {"bathPopUpTimeline", a->bathPopUpTimeline},
                  {"bathDressUpper", a->bathDressUpper},
                  {"bathHandDress", a->bathHandDress},
                  {"bathDressDown", a->bathDressDown},
                  {"handPointerTimeline", a->handPointerTimeline},
                  {"bathHandPointer", a->bathHandPointer},
                  {"teethFoam", a->teethFoam},
                  {"completionParticle", a->completionParticle}});
  for (int i = 0; i < 6; ++i) {
    ASSERT_NE(a->spaItems[i], nullptr) << "body tool " << i;
    ASSERT_NE(a->bathArms[i], nullptr) << "bare arm " << i;
    ASSERT_NE(a->bathArmsDressed[i], nullptr) << "dressed arm " << i;
    EXPECT_TRUE(a->bathArms[i]->isVisible());
    EXPECT_FALSE(a->bathArmsDressed[i]->isVisible());
  }
  for (int j = 0; j < 3; ++j) {
    ASSERT_NE(a->faceItems[j], nullptr);
    ASSERT_NE(a->bathItems[j], nullptr);
  }
  EXPECT_EQ(a->rootNode->getContentSize(), engine::Size(960, 640));
  // The patches start clear; the bath girl wears her swimsuit; the hands wait hidden.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(a->bubbles[i]->getOpacity(), 0) << "bubble " << i;
  EXPECT_EQ(a->faceFoam->getOpacity(), 0);
  EXPECT_EQ(a->faceWater->getOpacity(), 0);
  EXPECT_TRUE(a->bathDressDown->isVisible());
  EXPECT_FALSE(a->bathDressUpper->isVisible());
  EXPECT_FALSE(a->bathHandDress->isVisible());
  EXPECT_FALSE(a->handPointer->isVisible());
  EXPECT_FALSE(a->bathHandPointer->isVisible());
  EXPECT_FALSE(a->teethFoam->isVisible());
  EXPECT_FALSE(a->bathNode->isVisible());
  // The dragged tools wait at their homes.
  EXPECT_EQ(a->spaItems[0]->getPosition(), engine::Vec2(126.61f, 161.08f));
  EXPECT_EQ(a->spaItems[2]->getPosition(), engine::Vec2(860.33f, 109.64f));
  EXPECT_EQ(a->spaItems[4]->getPosition(), engine::Vec2(178.08f, 57.93f));
}

TEST_F(SpaContentTest, EveryControlAndPatchIsBigEnoughForASmallFinger) {
  Touchables nodes = {{"girlMask", a->girlMask}};
  for (int i = 0; i < 6; ++i) nodes.push_back({"body tool " + std::to_string(i), a->spaItems[i]});
  for (int i = 0; i < 5; ++i) nodes.push_back({"bubble " + std::to_string(i), a->bubbles[i]});
  for (int j = 0; j < 3; ++j) {
    nodes.push_back({"face tool " + std::to_string(j), a->faceItems[j]});
    nodes.push_back({"bath control " + std::to_string(j), a->bathItems[j]});
  }
  expectFingerSized(nodes, Measure::AsDrawn);
}

TEST_F(SpaContentTest, EveryClipOfEveryStageExistsAndFitsItsWait) {
  expectClipsFitTheirWaits(a->stages());
  // Loops played outside the stage tables: the bodies breathing, the faces, the hands and the
  // tools' hints (a release replays them).
  ClipUses loops = {{a->girlBodyTimeline, "Breath"},     {a->girlFaceTimeline, "MainAni"},
                    {a->bathGirlBodyTimeline, "Breath"}, {a->bathGirlFaceTimeline, "MainAni"},
                    {a->hands[1].timeline, "HandAni"},   {a->faceWashTimeline, "itemAni0"},
                    {a->faceWashTimeline, "itemAni2"}};
  for (const char* hint : {"HandpointerAni1", "HandpointerAni2", "HandpointerAni3",
                           "HandpointerAni4", "HandpointerAni5"}) {
    loops.push_back({a->handPointerTimeline, hint});
  }
  for (const char* hint : {"ItemAni0", "ItemAni2", "ItemAni4"})
    loops.push_back({a->rootTimeline, hint});
  expectClipsExist(loops);
}

// --- rest poses: posing a timeline where a touch pauses it moves nothing the player sees.

// Paths that changed, leaving out those below `skip` (what the touch itself moves: the
// picked tool, its hint, the hint hands and the bodies that breathe on their own); a hidden
// node counts too.
std::vector<std::string> changed(const std::map<std::string, Look>& before,
                                 const std::map<std::string, Look>& after,
                                 const std::vector<std::string>& skip) {
  return poseDifferences(before, after, skip, {.countHidden = true});
}

TEST_F(SpaContentTest, EveryTouchedToolPausesItsTimelineOnARestPose) {
  using Paths = std::vector<std::string>;
  const std::vector<std::string> alive = {"Girl/", "BathGirl/", "HandPointer", "Glow", "Pic"};
  auto touch = [&](Node* tool, Node* root, bool tapped) {
    const auto before = poseOf(root);
    press(at(tool));
    const auto after = poseOf(root);
    if (tapped) release(at(tool));
    std::vector<std::string> skip = alive;
    skip.push_back(tool->getName() + "/");
    return changed(before, after, skip);
  };
  toSoap();
  EXPECT_EQ(touch(a->spaItems[0], a->rootNode, false), Paths{});  // frame 70
  for (engine::Node* p : {a->bubbles[1], a->bubbles[0]}) rubOn(p, 240);
  letGo();
  runUntil(clipEvent("ItemAni1"), 2.1);
  EXPECT_EQ(touch(a->spaItems[1], a->rootNode, true), Paths{});  // 160
  runUntil(clipEvent("ItemAni2"), 4.9);
  EXPECT_EQ(touch(a->spaItems[2], a->rootNode, false), Paths{});  // 390
  for (engine::Node* p : {a->bubbles[3], a->bubbles[2]}) rubOn(p, 235);
  letGo();
  runUntil(clipEvent("ItemAni3"), 3.6);
  EXPECT_EQ(touch(a->spaItems[3], a->rootNode, true), Paths{});  // 560
  runUntil(clipEvent("ItemAni4"), 2.6);
  EXPECT_EQ(touch(a->spaItems[4], a->rootNode, false), Paths{});  // 740
  rubOn(a->bubbles[4], 240);
  letGo();
  runUntil(clipEvent("ItemAni5"), 1.6);
  EXPECT_EQ(touch(a->spaItems[5], a->rootNode, true), Paths{});  // 840
  runUntil(clipEvent("itemAni0"), 10.4);
  EXPECT_EQ(touch(a->faceItems[0], a->faceWashNode, false), Paths{});  // face wash 110
  rubOn(a->girlMask, 240);
  letGo();
  runUntil(clipEvent("itemAni1"), 2.1);
  EXPECT_EQ(touch(a->faceItems[1], a->faceWashNode, true), Paths{});  // 200
  runUntil(clipEvent("itemAni2"), 4.9);
  EXPECT_EQ(touch(a->faceItems[2], a->faceWashNode, false), Paths{});  // 450
  rubOn(a->girlMask, 235);
  letGo();
  runUntilSet(a->bathItemActive[0], 8.6);
  tapNode(a->bathItems[0]);
  runUntilSet(a->bathItemActive[1], 7.6);
  tapNode(a->bathItems[1]);
  runUntil(clipEvent("TowalAni"), 11.1);
  EXPECT_EQ(touch(a->bathItems[2], a->bathNode, true), Paths{});  // the tub's 590
}

}  // namespace
}  // namespace tumbleberry::testing
