// Activity 8 in the kitchen: the mother's opening, the four cuts, the ingredients strictly in
// their order, a let-go's return, the stove and the stirring; each on the times of its stage
// table, and each touch that picks or replays posing nothing but what it touched.

#include <ostream>
#include <string>
#include <vector>

#include "engine/layout/Timeline.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "tests/scene/PoseChecks.h"
#include "tests/scene/activity8/CookingFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Vec2;

class CookingKitchenTest : public CookingFixture {
 protected:
  std::vector<double> stopsAll() const { return since({"effects-stop-all", {}}); }
  std::vector<double> looping(const std::string& clip) const { return since(looped(clip)); }
};

TEST_F(CookingKitchenTest, TheMotherSaysWhatTheyCookThenTheKnifeWaits) {
  const double t0 = first(timesOf({"effect", {{"path", cooking::sound::start}}}));
  ASSERT_GE(t0, 0);
  runUntil(looped("KniefAni1"), 10);
  cursor = 0;
  expectEachOnceAt(t0, {{3, clip("PopUpeye", cooking::file::mommy), "her face lights up"},
                        {3, clip("PopUpcome", cooking::file::popUp), "her bubble"},
                        {3.5, looping("lipAni"), "her lips"},
                        {3.5, effect(cooking::sound::mommySpeech), "she speaks"},
                        {7.5, clip("RemovePopUpexpression"), "her face calm"},
                        {7.5, clip("PopUpOut", cooking::file::popUp), "her bubble goes"},
                        {8.5, effect(cooking::sound::cuttingVegetables), "the knife's line"},
                        {8.5, looping("KniefAni1"), "the knife's hint"}});
  EXPECT_EQ(a->knifeStepReady, (std::array<bool, kCuts>{true}));
}

// The four cuts, each replayed from its own frame, the pepper one state further at each.
TEST_F(CookingKitchenTest, TheKnifeCutsThePepperInFourTaps) {
  auto* pepper = dynamic_cast<engine::Sprite*>(a->itemNodes[0]->getChildByName("Capsium"));
  ASSERT_NE(pepper, nullptr);
  EXPECT_TRUE(showsTexture(pepper, "pepper0.png"));
  runUntil(looped(cooking::clip::KniefAni[0]), 10);
  for (int k = 0; k < kCuts; ++k) {
    SCOPED_TRACE("cut " + std::to_string(k + 1));
    mark();
    const double t0 = now();
    tapNode(a->knifeNode);
    EXPECT_EQ(a->knifeStepReady, (std::array<bool, kCuts>{})) << "ready again only later";
    runUntil(looped(k + 1 < kCuts ? cooking::clip::KniefAni[k + 1] : cooking::clip::ItemAni[0]), 9);
    std::vector<Due> table = {
        {0, effect(cooking::sound::selection), "the selection sound"},
        {0, since(posed(cooking::file::main, cooking::frame::cutting[k])), "posed at its frame"},
        {0, clip(cooking::clip::Cutting[k]), "the cut"},
        {0.5, since({"effect", {{"path", cooking::sound::knifeCut}, {"loop", "true"}}}), "chop"},
        {2.5, stopsAll(), "the chopping stops"}};
    if (k == 1) table.push_back({3.5, clip("CapsiumOut"), "the top thrown out"});
    if (k + 1 < kCuts) {
      table.push_back({k == 1 ? 5.5 : 3.5, looping(cooking::clip::KniefAni[k + 1]), "next hint"});
    } else {
      table.push_back({5.5, clip("KniefOut"), "the knife goes"});
      table.push_back({8.5, looping("ItemAni0"), "the board's hint"});
    }
    expectEachOnceAt(t0, table);
    EXPECT_TRUE(showsTexture(pepper, "pepper" + std::to_string(k + 1) + ".png"));
  }
  EXPECT_FALSE(a->itemNodes[0]->getChildByName("CapsiumTop")->isVisible());
  EXPECT_EQ(a->itemReady, (std::array<bool, kIngredients>{true}));
}

TEST_F(CookingKitchenTest, TheLastCutBringsTheStarsAndReadiesTheBoard) {
  cutUpTo(kCuts - 1);
  runUntil(looped("KniefAni4"), 6);
  tapNode(a->knifeNode);
  run(2.55);
  EXPECT_TRUE(a->shineStarParticle->isActive());
  EXPECT_FALSE(a->completionStars[0]->isActive());
  run(1);  // 3.55 s: the first completion star
  EXPECT_TRUE(a->completionStars[0]->isActive());
  EXPECT_FALSE(a->endSceneParticle->isActive());
  run(4);  // 7.55 s: the closing burst of the cutting
  EXPECT_TRUE(a->endSceneParticle->isActive());
  EXPECT_FALSE(a->itemReady[0]);
  runUntil(looped("ItemAni0"), 1.1);
  EXPECT_TRUE(a->itemReady[0]);
}

// Each drop readies only the next ingredient, on its own timing, with the mother's words for
// the salt and the water.
struct DropCase {
  int item;
  const char* sound;  // at the drop
  bool looped;        // and stopped 2.5 s later
  const char* line;   // the mother's words as the next hint starts, or null
  double next;        // seconds to the next hint
};

void PrintTo(const DropCase& c, std::ostream* out) {
  *out << "ingredient " << c.item;
}

class CookingDropTest : public CookingKitchenTest,
                        public ::testing::WithParamInterface<DropCase> {};

TEST_P(CookingDropTest, EachDropReadiesOnlyTheNextOnItsTime) {
  const DropCase& c = GetParam();
  toIngredient(c.item);
  mark();
  press(at(a->itemNodes[c.item]));
  EXPECT_TRUE(a->handPointer->isVisible()) << "the hand points at the pot while it is held";
  frames(1);
  moveTo(at(a->bowlFront));
  const double t0 = now();
  release(at(a->bowlFront));
  EXPECT_FALSE(a->handPointer->isVisible());
  EXPECT_EQ(a->itemReady, (std::array<bool, kIngredients>{}));
  run(c.next + 0.1);
  std::vector<Due> table = {
      {0, clip(cooking::clip::Drop[c.item]), "its drop"},
      {0, since({"effect", {{"path", c.sound}, {"loop", c.looped ? "true" : "false"}}}), "sound"}};
  if (c.looped) table.push_back({2.5, stopsAll(), "the sound stops"});
  if (c.line) table.push_back({c.next, effect(c.line), "the mother's words"});
  table.push_back({c.next, looping(cooking::clip::ItemAni[c.item + 1]), "the next hint"});
  expectEachOnceAt(t0, table);
  std::array<bool, kIngredients> onlyNext{};
  onlyNext[c.item + 1] = true;
  EXPECT_EQ(a->itemReady, onlyNext);
}

INSTANTIATE_TEST_SUITE_P(
    FirstFive, CookingDropTest,
    ::testing::Values(DropCase{0, cooking::sound::putIn, false, nullptr, 1},
                      DropCase{1, cooking::sound::putIn, false, nullptr, 1},
                      DropCase{2, cooking::sound::putIn, false, cooking::sound::saltAdded, 1},
                      DropCase{3, cooking::sound::saltPouring, true, nullptr, 3.5},
                      DropCase{4, cooking::sound::saltPouring, true, cooking::sound::addWater,
                               3.5}),
    [](const ::testing::TestParamInfo<DropCase>& p) {
      return "Item" + std::to_string(p.param.item);
    });

TEST_F(CookingKitchenTest, TheWaterPouredTheHandShowsTheStovesSwitch) {
  toIngredient(kIngredients - 1);
  mark();
  dropIngredient(kIngredients - 1);
  const double t0 = first(since(control("items", "drop")));
  runUntil(armed("stove"), 4);
  expectEachOnceAt(
      t0, {{0, since({"effect", {{"path", cooking::sound::pouringLiquid}, {"loop", "true"}}}),
            "pouring"},
           {2.5, stopsAll(), "it stops"},
           {3.5, since(armed("stove")), "the stove waits"}});
  EXPECT_TRUE(a->handPointer->isVisible());
  EXPECT_EQ(a->handPointer->getPosition(), cooking::place::stoveHand);
  EXPECT_EQ(a->itemReady, (std::array<bool, kIngredients>{}));
}

// Let go away from the pot (or the touch cancelled): home at once, still ready and pickable at
// once, its hint back half a second later. Picked again meanwhile, it is not set hopping in
// the finger; dropped meanwhile, its hint does not come back over the drop.
TEST_F(CookingKitchenTest, LetGoAwayItIsHomeAtOnceAndItsHintResumesHalfASecondLater) {
  toIngredient(2);
  const Vec2 away{640, 200};
  for (bool cancelled : {false, true}) {
    SCOPED_TRACE(cancelled ? "cancelled" : "released");
    holdAway(at(a->itemNodes[2]), away);
    EXPECT_EQ(a->itemNodes[2]->getPosition(), away);
    const double t0 = markAndLetGo(away, cancelled);
    EXPECT_EQ(a->itemNodes[2]->getPosition(), a->itemHomePositions[2]);
    EXPECT_EQ(a->itemReady, (std::array<bool, kIngredients>{false, false, true}));
    EXPECT_EQ(a->itemDragging, (std::array<bool, kIngredients>{}));
    EXPECT_FALSE(a->handPointer->isVisible());
    EXPECT_FALSE(a->applyParticle->isActive());
    run(0.45);
    EXPECT_TRUE(looping("ItemAni2").empty());
    run(0.1);
    expectOnceAt(looping("ItemAni2"), due(t0 + 0.5));
  }
  // Picked again within the half second: it is held, and the pending hint leaves it still.
  press(at(a->itemNodes[2]));
  frames(1);
  moveTo(away);
  release(away);
  run(0.2);
  mark();
  press(at(a->itemNodes[2]));
  EXPECT_EQ(since(control("items", "pick")).size(), 1u);
  run(0.5);
  EXPECT_TRUE(looping("ItemAni2").empty());
  EXPECT_FALSE(a->soupTimeline->isPlaying());
  // Dropped within the half second after a let-go: no hint over its drop.
  moveTo(away);
  release(away);
  run(0.1);
  press(at(a->itemNodes[2]));
  frames(1);
  moveTo(at(a->bowlFront));
  release(at(a->bowlFront));
  mark();
  run(0.9);
  EXPECT_TRUE(looping("ItemAni2").empty());
  EXPECT_EQ(a->soupTimeline->getCurrentClip(), "Drop2");
}

// What a touch touches before its stage: nothing but the sparkle. Ingredients only in their
// order, the stove only after the water, the spoon only after the stove.
struct EarlyTouch {
  const char* what;
  int cuts;      // cuts made first (4: all)
  int dropped;   // ingredients in the pot first
  bool stoveOn;  // the stove switched on first
  double after;  // seconds to wait after that
  int touch;     // 0 knife, 1..6 ingredient touch-1, 7 stove, 8 spoon
};

void PrintTo(const EarlyTouch& e, std::ostream* out) {
  *out << e.what;
}

class CookingEarlyTouchTest : public CookingKitchenTest,
                              public ::testing::WithParamInterface<EarlyTouch> {};

TEST_P(CookingEarlyTouchTest, ATouchBeforeItsStageDoesNothing) {
  const EarlyTouch& e = GetParam();
  if (e.cuts > 0) cutUpTo(e.cuts);
  if (e.cuts == kCuts) {
    for (int j = 0; j < e.dropped; ++j) {
      runUntil(looped(cooking::clip::ItemAni[j]), 9);
      dropIngredient(j);
    }
  }
  if (e.stoveOn) {
    runUntil(armed("stove"), 4);
    tapNode(a->stoveButton);
  }
  run(e.after);
  engine::Node* target = e.touch == 0   ? a->knifeNode
                         : e.touch <= 6 ? a->itemNodes[e.touch - 1]
                         : e.touch == 7 ? a->stoveButton
                                        : a->spoonNode;
  const auto ready = a->itemReady;
  const auto knifeReady = a->knifeStepReady;
  const bool stove = a->stoveReady, spoon = a->spoonReady;
  mark();
  drag(at(target), at(a->bowlFront), 6);
  run(0.3);
  for (const char* c : {"knife", "items", "stove", "spoon"}) {
    EXPECT_TRUE(since({"control", {{"name", c}, {"event", "tap"}}}).empty()) << c;
    EXPECT_TRUE(since({"control", {{"name", c}, {"event", "pick"}}}).empty()) << c;
  }
  EXPECT_TRUE(effect(cooking::sound::selection).empty());
  for (const char* name : {"Cutting1", "Cutting2", "Cutting3", "Cutting4", "Drop0", "Drop1",
                           "Drop2", "Drop3", "Drop4", "Drop5", "StoveWorking", "SpoonWorking"}) {
    EXPECT_TRUE(clip(name).empty()) << name;
  }
  EXPECT_EQ(a->itemReady, ready);
  EXPECT_EQ(a->knifeStepReady, knifeReady);
  EXPECT_EQ(a->stoveReady, stove);
  EXPECT_EQ(a->spoonReady, spoon);
  if (e.touch >= 1 && e.touch <= 6) {
    EXPECT_EQ(target->getPosition(), a->itemHomePositions[e.touch - 1]) << "it did not move";
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryStage, CookingEarlyTouchTest,
    ::testing::Values(EarlyTouch{"KnifeDuringTheOpening", 0, 0, false, 5, 0},
                      EarlyTouch{"KnifeWhileCutting", 1, 0, false, 1, 0},
                      EarlyTouch{"BoardWhileCutting", 2, 0, false, 0.5, 1},
                      EarlyTouch{"CarrotBeforeTheBoard", 4, 0, false, 9, 2},
                      EarlyTouch{"WaterBeforeTheSalt", 4, 2, false, 1.2, 6},
                      EarlyTouch{"SaltWhileTheBoardWaits", 4, 0, false, 9.3, 4},
                      EarlyTouch{"StoveBeforeTheWater", 4, 5, false, 4, 7},
                      EarlyTouch{"SpoonWhileCooking", 4, 6, true, 8, 8}),
    [](const ::testing::TestParamInfo<EarlyTouch>& p) { return std::string(p.param.what); });

// Each touch that pauses or replays a timeline shows a true rest pose of it: nothing but what
// it touched moves at that instant.
TEST_F(CookingKitchenTest, EveryPickAndReplayPosesNothingButWhatItTouches) {
  for (int k = 0; k < kCuts; ++k) {
    runUntil(looped(cooking::clip::KniefAni[k]), 10);
    const auto before = poseOf(a->rootNode);
    press(at(a->knifeNode));
    EXPECT_EQ(poseDifferences(before, poseOf(a->rootNode), {"knief"}), std::vector<std::string>{})
        << "cut " << k + 1;
    frames(1);
    release(at(a->knifeNode));
  }
  for (int i = 0; i < kIngredients; ++i) {
    runUntil(looped(cooking::clip::ItemAni[i]), 9);
    run(0.25);  // mid-hop
    const auto before = poseOf(a->rootNode);
    press(at(a->itemNodes[i]));
    EXPECT_EQ(
        poseDifferences(before, poseOf(a->rootNode), {cooking::node::items[i], "HandPointer"}),
        std::vector<std::string>{})
        << "holding item " << i;
    EXPECT_FLOAT_EQ(a->itemNodes[i]->getScaleX(), 1.f) << "its hint at rest";
    EXPECT_FLOAT_EQ(a->itemNodes[i]->getRotation(), 0.f);
    frames(1);
    moveTo(at(a->bowlFront));
    release(at(a->bowlFront));
  }
  runUntil(armed("stove"), 4);
  tapNode(a->stoveButton);
  runUntil(armed("spoon"), 11);
  run(0.3);
  const auto before = poseOf(a->rootNode);
  press(at(a->spoonNode));
  EXPECT_EQ(poseDifferences(before, poseOf(a->rootNode), {"Spoon"}), std::vector<std::string>{});
}

TEST_F(CookingKitchenTest, TheStoveCooksTheSoupAndTheSpoonStirsItOnToTheTable) {
  toStove();
  mark();
  double t0 = now();
  tapNode(a->stoveButton);
  EXPECT_FALSE(a->handPointer->isVisible());
  EXPECT_FALSE(a->stoveReady);
  run(6);
  // The sparkle over the pot, where the pot is.
  EXPECT_TRUE(a->shineStarParticle->isActive());
  EXPECT_LT(a->shineStarParticle->getPosition().distance(a->bowlFront->getPosition()), 0.01f);
  runUntil(armed("spoon"), 5);
  expectEachOnceAt(t0, {{0, effect(cooking::sound::selection), "selection"},
                        {0, clip("StoveWorking"), "the flame"},
                        {0, effect(cooking::sound::stove), "its sound"},
                        {4.6666, stopsAll(), "the sound stops"},
                        {7.6666, clip("AllitemOut"), "the used things go"},
                        {9.6666, clip("BowalComing"), "the pot comes closer"},
                        {10.6666, looping("SpoonAni"), "the spoon's hint"},
                        {10.6666, since(armed("spoon")), "the spoon waits"}});
  for (int i = 0; i < kIngredients; ++i) EXPECT_FALSE(a->itemNodes[i]->isVisible()) << i;

  mark();
  t0 = now();
  tapNode(a->spoonNode);
  EXPECT_FALSE(a->spoonReady);
  runUntil(looped("plateAni0"), 10);
  expectEachOnceAt(
      t0, {{0, since(posed(cooking::file::soup, cooking::frame::spoonWorking)), "posed"},
           {0, clip("SpoonWorking"), "the stirring"},
           {2, since({"effect", {{"path", cooking::sound::pouringLiquid}, {"loop", "true"}}}),
            "bubbling"},
           {3, stopsAll(), "it stops"},
           {6, effect(cooking::sound::serveToKids), "the mother's words"},
           {6, clip("MoveBg"), "to the table"},
           {8, clip("plateCome0"), "the first plate comes"},
           {9, looping("plateAni0"), "it waits"}});
  EXPECT_TRUE(a->completionParticle->isActive());
  EXPECT_EQ(a->plateReady, (std::array<bool, kDiners>{true}));
  // The view has moved: the table lies on the screen, the kitchen off it to the left.
  EXPECT_EQ(a->eatingBgNode->getPosition(), Vec2(480, 320));
  EXPECT_EQ(a->soupBgNode->getPosition(), Vec2(-480, 320));
}

}  // namespace
}  // namespace tumbleberry::testing
