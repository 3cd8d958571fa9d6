// The table: the three sit down after girl 3 is served, nine bites are tapped in order, each
// eaten by its girl, and the ninth hands over to the level-complete overlay with number 7.

#include <string>
#include <vector>

#include "engine/input/Menu.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/scene/activity7/EatingFixture.h"

namespace tumbleberry::testing {
namespace {

class EatingTableTest : public EatingFixture {};

TEST_F(EatingTableTest, AfterGirlThreeIsServedTheThreeSitDownAndTheFirstBiteWaits) {
  toGirl(2);
  const double t = serveGirl(2, {1, 2, 0});
  mark();
  runUntil(clipEvent("GirlComeAgain"), 5);
  run(2.05);
  EXPECT_TRUE(a->completionParticle->isActive()) << "stars over the table, 2 s after";
  runUntil({"clip", {{"clip", "EatAni0"}, {"loop", "true"}}}, 3);
  EXPECT_NEAR(first(clip("PopUpOut", "EatingGirlPopUp3.csb")), due(t + 2.6666), 1e-9);
  EXPECT_NEAR(first(clip("GirlOut3")), due(t + 2.6666), 1e-9);
  EXPECT_NEAR(first(clip("GirlComeAgain")), due(t + 4.6666), 1e-9);
  EXPECT_NEAR(first(clip("EatAni0")), due(t + 9.6666), 1e-9);
  EXPECT_TRUE(clip("GirlCome3").empty()) << "no girl comes after the third";
  for (const auto& slots : a->traySlots) {
    for (engine::Node* slot : slots) EXPECT_FALSE(slot->isVisible());
  }
  for (engine::Node* bite : a->tableFoods) EXPECT_TRUE(bite->isVisible());
  EXPECT_EQ(a->biteReady, (std::array<bool, 9>{true}));
  EXPECT_EQ(a->currentBite, 0);
  // Nothing at the counter reacts any more.
  mark();
  for (engine::Node* s : a->servingSpoons) tap(at(s));
  EXPECT_TRUE(since({"control", {{"name", "requests"}}}).empty());
}

// Tapping a later bite does nothing; the next one is eaten by girl i % 3, who chews 0.3333 s
// later with a bite sound, and a second after that the following bite lights up.
TEST_F(EatingTableTest, BitesAreTakenOnlyInOrderEachByItsGirl) {
  toTable();
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE("bite " + std::to_string(i));
    mark();
    tapNode(a->tableFoods[i + 1]);
    if (i > 0) tapNode(a->tableFoods[i - 1]);  // already eaten
    EXPECT_TRUE(since({"control", {{"name", "bites"}}}).empty());
    EXPECT_TRUE(a->biteReady[i]);
    mark();
    const double t = now();
    tapNode(a->tableFoods[i]);
    EXPECT_EQ(effect("sounds/selection.mp3"), std::vector<double>{t});
    EXPECT_EQ(clip(eating::clip::Eat[i]), std::vector<double>{t});
    EXPECT_EQ(a->currentBite, i);
    EXPECT_FALSE(a->biteReady[i]);
    runUntil({"clip", {{"clip", eating::clip::EatAni[i + 1]}, {"loop", "true"}}}, 1.5);
    const std::string girlFile = eating::file::girls[eating::eaterOf(i)];
    EXPECT_NEAR(first(clip("MainAni", girlFile)), due(t + 0.3333), 1e-9);
    EXPECT_EQ(clip("MainAni").size(), 1u) << "only her own girl chews";
    std::vector<double> bites;
    for (const char* s : eating::sound::bites) {
      for (double at : effect(s)) bites.push_back(at);
    }
    ASSERT_EQ(bites.size(), 1u);
    EXPECT_NEAR(bites.front(), due(t + 0.3333), 1e-9);
    EXPECT_NEAR(first(since({"effects-stop-all", {}})), due(t + 1.3333), 1e-9);
    EXPECT_NEAR(first(clip(eating::clip::EatAni[i + 1])), due(t + 1.3333), 1e-9);
    EXPECT_FALSE(a->tableFoods[i]->isVisible()) << "eaten";
    EXPECT_TRUE(a->biteReady[i + 1]);
  }
}

TEST_F(EatingTableTest, TheNinthBiteEndsLunchWithTheOverlayNumberSeven) {
  toTable();
  eatUpTo(8);
  mark();
  const double t = now();
  tapNode(a->tableFoods[8]);
  EXPECT_EQ(clip("Eat8"), std::vector<double>{t});
  run(1.4);
  EXPECT_NEAR(first(clip("MainAni", "EatingGirl3.csb")), due(t + 0.3333), 1e-9);
  EXPECT_NEAR(first(since({"effects-stop-all", {}})), due(t + 1.3333), 1e-9);
  EXPECT_TRUE(a->endSceneParticle->isActive());
  run(2.0);
  EXPECT_NEAR(first(effect("sounds/when-star-particles-show.mp3")), due(t + 3.3333), 1e-9);
  EXPECT_TRUE(a->completionParticle->isActive());
  run(1.8);
  EXPECT_TRUE(since({"clip", {{"file", "levelUpMenu.csb"}}}).empty()) << "too early";
  EXPECT_TRUE(clip("EatAni0").empty() && since({"clip", {{"loop", "true"}}}).empty())
      << "no bite is hinted after the last";
  run(0.3);
  // The overlay comes at 5.3333 s and starts its entrance a frame later.
  EXPECT_NEAR(first(clip("inComingSE", "levelUpMenu.csb")), due(t + 5.3333) + 1 / 60.0, 1e-9);
  expectTheOverlayTookOver(7);
}

}  // namespace
}  // namespace tumbleberry::testing
