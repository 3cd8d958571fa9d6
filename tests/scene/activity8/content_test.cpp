// Activity 8's content against what the scene does with it: every node found, every control
// big enough for a finger and clear of what it could be dropped on by a wiggle, every clip
// there and short enough for the wait after it, and every looped hint closing on itself.

#include <string>
#include <vector>

#include "engine/layout/Timeline.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MenuItemImage.h"
#include "tests/scene/ContentChecks.h"
#include "tests/scene/PoseChecks.h"
#include "tests/scene/StageChecks.h"
#include "tests/scene/activity8/CookingFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Node;
using engine::Rect;

class CookingContentTest : public CookingFixture {
 protected:
  static Rect box(const Node* n) { return worldBox(n); }
};

TEST_F(CookingContentTest, BuildsWithoutAnAssetErrorAndFindsEveryNode) {
  EXPECT_FALSE(saw({"asset-error", {}})) << traceText();
  expectAllBound({{"mommyTimeline", a->mommyTimeline},
                  {"mommyFaceTimeline", a->mommyFaceTimeline},
                  {"popUpTimeline", a->popUpTimeline},
                  {"knifeNode", a->knifeNode},
                  {"soupTimeline", a->soupTimeline},
                  {"bowlFront", a->bowlFront},
                  {"stoveButton", a->stoveButton},
                  {"spoonNode", a->spoonNode},
                  {"eatingTimeline", a->eatingTimeline},
                  {"trayNode", a->trayNode},
                  {"shineStarParticle", a->shineStarParticle},
                  {"completionParticle", a->completionParticle},
                  {"handPointer", a->handPointer},
                  {"handPointerTimeline", a->handPointerTimeline}});
  for (int i = 0; i < kDiners; ++i) {
    SCOPED_TRACE("diner " + std::to_string(i));
    EXPECT_NE(a->girlTimelines[i], nullptr);
    EXPECT_NE(a->girlFaceTimelines[i], nullptr);
    EXPECT_NE(a->plateNodes[i], nullptr);
    EXPECT_NE(a->trayItems.nodes[i], nullptr);
    EXPECT_NE(a->drinkSpots.nodes[i], nullptr);
    ASSERT_NE(a->plateShadows[i], nullptr);
    EXPECT_FALSE(a->plateShadows[i]->isVisible()) << "a place shows only while its plate is held";
  }
  EXPECT_EQ(a->rootNode->getContentSize(), engine::Size(960, 640));
  // Set up as the activity begins: nothing ready or held, each ingredient's home read from the
  // layout, the frames and the plates' homes as the design gives them.
  EXPECT_EQ(a->knifeStepReady, (std::array<bool, kCuts>{}));
  EXPECT_EQ(a->itemReady, (std::array<bool, kIngredients>{}));
  EXPECT_EQ(a->itemDragging, (std::array<bool, kIngredients>{}));
  EXPECT_FALSE(a->stoveReady);
  EXPECT_FALSE(a->spoonReady);
  EXPECT_EQ(a->plateReady, (std::array<bool, kDiners>{}));
  EXPECT_EQ(a->eatReady, (std::array<bool, kDiners>{}));
  EXPECT_EQ(a->drinkReady, (std::array<bool, kDiners>{}));
  EXPECT_EQ(a->itemPauseFrames, (std::array<int, kIngredients>{60, 160, 260, 360, 530, 700}));
  EXPECT_EQ(a->platePauseFrames, (std::array<int, kDiners>{350, 490, 630}));
  for (int i = 0; i < kIngredients; ++i) {
    ASSERT_NE(a->itemNodes[i], nullptr) << i;
    EXPECT_EQ(a->itemHomePositions[i], a->itemNodes[i]->getPosition()) << i;
  }
  EXPECT_EQ(a->plateHomePositions[0], engine::Vec2(502.68f, 185.0f));
  EXPECT_EQ(a->plateHomePositions[2], engine::Vec2(505.39f, 179.63f));
  EXPECT_FALSE(a->handPointer->isVisible());
  EXPECT_FALSE(a->shineStarParticle->isActive());
  EXPECT_FALSE(a->completionParticle->isActive());
}

TEST_F(CookingContentTest, EveryControlIsFingerSizedAndNoneLiesOnWhatItIsDroppedOn) {
  Touchables controls = {{"knife", a->knifeNode},
                         {"stove", a->stoveButton},
                         {"spoon", a->spoonNode},
                         {"pot", a->bowlFront}};
  for (int i = 0; i < kIngredients; ++i)
    controls.push_back({"item" + std::to_string(i), a->itemNodes[i]});
  for (int i = 0; i < kDiners; ++i) {
    controls.push_back({"plate" + std::to_string(i), a->plateNodes[i]});
    controls.push_back({"place" + std::to_string(i), a->plateShadows[i]});
    controls.push_back({"bread" + std::to_string(i), a->trayItems.nodes[i]});
    controls.push_back({"drink spot" + std::to_string(i), a->drinkSpots.nodes[i]});
  }
  expectFingerSized(controls, Measure::AsSeen);
  const std::pair<const char*, Node*> buttons[] = {
      {"home", a->homeButton}, {"next", a->nextButton}, {"sound", a->soundItem}};
  for (int i = 0; i < kIngredients; ++i) {
    SCOPED_TRACE("item" + std::to_string(i));
    // At home an ingredient overlapping the pot would drop at the first wiggle of the finger.
    EXPECT_FALSE(box(a->itemNodes[i]).intersectsRect(box(a->bowlFront)));
    for (const auto& [name, button] : buttons) {
      EXPECT_FALSE(box(a->itemNodes[i]).intersectsRect(button->getBoundingBox())) << name;
    }
  }
  // The plates wait at the front of the table: away from every place (in the table's space,
  // since the table is still off the screen).
  for (int i = 0; i < kDiners; ++i) {
    const Rect home{a->plateHomePositions[i] - engine::Vec2{75, 32}, {150, 64}};
    for (Node* place : a->plateShadows) {
      EXPECT_FALSE(home.intersectsRect(place->getBoundingBox())) << "plate " << i;
    }
  }
}

TEST_F(CookingContentTest, EveryClipOfEveryStageExistsAndFitsItsWait) {
  expectClipsFitTheirWaits(a->stages());
  // Loops started outside the stage tables, or by a call-back: they exist.
  ClipUses loops = {{a->mommyTimeline, "Breath"},
                    {a->mommyFaceTimeline, "lipAni"},
                    {a->handPointerTimeline, "HandAni"}};
  for (int i = 0; i < kDiners; ++i) loops.push_back({a->girlTimelines[i], "Breath"});
  for (int i = 0; i < kIngredients; ++i)
    loops.push_back({a->soupTimeline, cooking::clip::ItemAni[i]});
  for (int i = 0; i < kDiners; ++i)
    loops.push_back({a->eatingTimeline, cooking::clip::plateAni[i]});
  expectClipsExist(loops);
}

TEST_F(CookingContentTest, EveryLoopedHintEndsWhereItStarts) {
  struct Loop {
    engine::Timeline* timeline;
    Node* node;
    std::string clip;
  };
  std::vector<Loop> loops = {{a->mommyTimeline, a->mommyNode, "Breath"},
                             {a->mommyFaceTimeline, a->mommyNode, "lipAni"},
                             {a->soupTimeline, a->soupBgNode, cooking::clip::SpoonAni}};
  for (int k = 0; k < kCuts; ++k) {
    loops.push_back({a->rootTimeline, a->rootNode, cooking::clip::KniefAni[k]});
  }
  for (int i = 0; i < kIngredients; ++i) {
    loops.push_back({a->soupTimeline, a->soupBgNode, cooking::clip::ItemAni[i]});
  }
  for (int i = 0; i < kDiners; ++i) {
    loops.push_back({a->girlTimelines[i], a->girlNodes[i], "Breath"});
    loops.push_back({a->eatingTimeline, a->eatingBgNode, cooking::clip::plateAni[i]});
    loops.push_back({a->eatingTimeline, a->eatingBgNode, cooking::clip::CookAni[i]});
    loops.push_back({a->eatingTimeline, a->eatingBgNode, cooking::clip::SoupAni[i]});
  }
  for (const Loop& l : loops) {
    const engine::TimelineClip* c = l.timeline->findClip(l.clip);
    ASSERT_NE(c, nullptr) << l.clip;
    l.timeline->gotoFrameAndPause(c->first);
    const auto start = poseOf(l.node);
    l.timeline->gotoFrameAndPause(c->last);
    EXPECT_EQ(poseDifferences(start, poseOf(l.node), {}), std::vector<std::string>{}) << l.clip;
  }
}

}  // namespace
}  // namespace tumbleberry::testing
