// The night-dress and night-cap grids: choices in a row put each on the girl and store the
// last for bedtime, an item of the hidden page is never chosen though its flag is set, and
// closing leads to the next stage once.

#include <functional>
#include <string>
#include <vector>

#include "app/keys/SettingsKeys.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "tests/scene/activity9/SleepingFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Sprite;

class SleepingGridsTest : public SleepingFixture, public ::testing::WithParamInterface<int> {
 protected:
  struct Grid {
    const char* name;
    std::function<void(SleepingGridsTest&)> reach;  // to the moment the grid is armed
    ItemGrid GamePlaySceneSleeping::*controls;
    Sprite* GamePlaySceneSleeping::*moving;
    Sprite* GamePlaySceneSleeping::*worn;
    int GamePlaySceneSleeping::*chosen;
    const char* flight;   // the main timeline's clip
    const char* folder;   // of the pictures
    double offeredAgain;  // seconds from a choice until every item reacts again
    // What bedtime reads after choice n (1 to 6), and before any.
    std::function<bool(int)> stored;
    const char* gridOut;
    const char* nextCall;
    const char* nextSound;
  };
  static std::vector<Grid> grids() {
    return {
        {"dressGrid",
         [](SleepingGridsTest& t) {
           t.toDresses();
           t.openGrid(2, "dressGrid");
         },
         &GamePlaySceneSleeping::dressControls, &GamePlaySceneSleeping::dressMoveSprite,
         &GamePlaySceneSleeping::dressSprite, &GamePlaySceneSleeping::chosenDress, "CoatMove",
         "Sleeping/Dress/", 1.6666,
         [](int n) { return read(keys::dressSelect) == (n == 0 ? 0 : n - 1); }, "CoatGridRemove",
         "btnAni3", "sounds/night-cap.mp3"},
        {"capGrid",
         [](SleepingGridsTest& t) {
           t.toCaps();
           t.openGrid(3, "capGrid");
         },
         &GamePlaySceneSleeping::capControls, &GamePlaySceneSleeping::capMoveSprite,
         &GamePlaySceneSleeping::capSprite, &GamePlaySceneSleeping::chosenCap, "CapMove",
         "Sleeping/Cap/", 2.1666,
         [](int n) { return read(keys::capSelect) == n && read(keys::capSelectCheck) == (n != 0); },
         "CapGridRemove", "btnAni4", "sounds/play-musicstr.mp3"},
    };
  }
  const Grid& grid() const {
    static const std::vector<Grid> all = grids();
    return all.at(static_cast<size_t>(GetParam()));
  }
  ItemGrid& controls() { return a->*(grid().controls); }
  std::string picture(int n) const { return grid().folder + std::to_string(n) + ".png"; }
  bool offersEveryItem() {
    for (bool ready : controls().itemActive) {
      if (!ready) return false;
    }
    return true;
  }
  int praises() const {
    int n = 0;
    for (int r = 0; r < 3; ++r) {
      n += static_cast<int>(
          since({"effect", {{"path", "sounds/sleepdress" + std::to_string(r) + ".mp3"}}}).size());
    }
    return n;
  }
};

// Three choices in a row, across both pages: each flies onto the girl, is stored when it
// lands, and the grid offers every item again; bedtime gets the last.
TEST_P(SleepingGridsTest, ChoicesInARowEachGoOnAndTheLastIsStored) {
  const Grid& g = grid();
  g.reach(*this);
  EXPECT_TRUE(g.stored(0));
  struct Choice {
    int page;  // -1: stay, 0: the first page's button (to items 4 to 6), 1: the second's
    int item;
  };
  for (const Choice& c : {Choice{-1, 1}, Choice{0, 4}, Choice{1, 0}}) {
    const int n = c.item + 1;
    SCOPED_TRACE("item " + std::to_string(c.item));
    if (c.page >= 0) tapNode(controls().pageButtons[c.page]);
    mark();
    const double t0 = now();
    tapNode(controls().items[c.item]);
    EXPECT_EQ(a->*(g.chosen), n);
    EXPECT_TRUE(showsTexture(a->*(g.moving), picture(n)));
    EXPECT_EQ(clip(g.flight), std::vector<double>{t0});
    for (bool ready : controls().itemActive) EXPECT_FALSE(ready);
    run(0.6);
    EXPECT_FALSE(showsTexture(a->*(g.worn), picture(n)));
    run(0.1);
    EXPECT_TRUE(showsTexture(a->*(g.worn), picture(n)));
    EXPECT_TRUE((a->*(g.worn))->isVisible());
    EXPECT_TRUE(g.stored(n));
    EXPECT_NEAR(first(effect("sounds/wear-dress.mp3")), due(t0 + 0.6666), 1e-9);
    run(due(t0 + g.offeredAgain) - now() - 0.02);
    EXPECT_FALSE(offersEveryItem());
    EXPECT_EQ(praises(), 0);
    run(0.04);
    EXPECT_TRUE(offersEveryItem());
    EXPECT_EQ(praises(), 1);
  }
}

// The second page is open and every flag set after a choice: a tap where a first-page item
// lies (under the hidden one's place) chooses the visible item of the second page.
TEST_P(SleepingGridsTest, AnItemOfTheHiddenPageIsNeverChosen) {
  const Grid& g = grid();
  g.reach(*this);
  tapNode(controls().pageButtons[0]);
  tapNode(controls().items[3]);
  run(g.offeredAgain + 0.05);
  ASSERT_TRUE(offersEveryItem());
  EXPECT_FALSE(controls().items[1]->isVisible());
  tapNode(controls().items[1]);  // the same place as item 4 of the open page
  EXPECT_EQ(a->*(g.chosen), 5);
  run(0.7);
  EXPECT_TRUE(g.stored(5));
  EXPECT_FALSE(g.stored(2));
}

// Closing right after a choice: the grid goes, the next stage calls once, and neither a second
// tap on the close key nor the re-arm still on its way brings the items back.
TEST_P(SleepingGridsTest, ClosingLeadsToTheNextStageOnce) {
  const Grid& g = grid();
  g.reach(*this);
  tapNode(controls().items[2]);
  mark();
  const double t0 = now();
  tapNode(controls().closeButton);
  EXPECT_EQ(clip(g.gridOut), std::vector<double>{t0});
  EXPECT_FALSE(controls().closeActive);
  tapNode(controls().closeButton);
  run(2.3);  // past the next stage's call (2 s) and the re-arm of the choice (at most 2.1666 s)
  EXPECT_EQ(clip(g.gridOut).size(), 1u);
  EXPECT_EQ(clip(g.nextCall).size(), 1u);
  EXPECT_EQ(effect(g.nextSound).size(), 1u);
  EXPECT_NEAR(first(clip(g.nextCall)), due(t0 + 2), 1e-9);
  EXPECT_FALSE(offersEveryItem());
  for (bool ready : controls().itemActive) EXPECT_FALSE(ready);
  EXPECT_FALSE(controls().pageActive[0] || controls().pageActive[1]);
  // The choice made before closing still landed and is kept.
  EXPECT_TRUE(g.stored(3));
  const int chosen = a->*(g.chosen);
  tapNode(controls().items[0]);
  EXPECT_EQ(a->*(g.chosen), chosen);
}

// Closed without a choice, the grid leaves bedtime its defaults.
TEST_P(SleepingGridsTest, ClosedWithoutAChoiceTheDefaultsStay) {
  const Grid& g = grid();
  g.reach(*this);
  tapNode(controls().closeButton);
  runUntil(clipEvent(g.nextCall), 2.1);
  EXPECT_TRUE(g.stored(0));
  EXPECT_EQ(a->*(g.chosen), 0);
}

INSTANTIATE_TEST_SUITE_P(DressesAndCaps, SleepingGridsTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return param.param == 0 ? std::string("Dresses") : std::string("Caps");
                         });

class SleepingChoicesTest : public SleepingFixture {};

// The cap: hidden until the first one lands, then she is glad of it and looks round again.
TEST_F(SleepingChoicesTest, ACapShowsWhenItLandsAndTheGirlIsGladOfIt) {
  toCaps();
  openGrid(3, "capGrid");
  EXPECT_FALSE(a->capSprite->isVisible());
  mark();
  const double t0 = now();
  tapNode(a->capItems[0]);
  run(0.7);
  EXPECT_TRUE(a->capSprite->isVisible());
  EXPECT_TRUE(a->capStarParticle->isActive());
  EXPECT_NEAR(first(since({"clip", {{"file", "SleepingGirl.csb"}, {"clip", "CapAni"}}})),
              due(t0 + 0.6666), 1e-9);
  runUntil({"clip", {{"file", "SleepingGirl.csb"}, {"clip", "MainAni"}}}, 1.6);
  EXPECT_NEAR(first(since({"clip", {{"file", "SleepingGirl.csb"}, {"clip", "MainAni"}}})),
              due(t0 + 2.1666), 1e-9);
}

// Choices stored by an earlier evening are forgotten when the activity starts again: bedtime
// only wears what this evening chose.
TEST_F(SleepingChoicesTest, StartingAgainForgetsTheLastEveningsChoices) {
  write(keys::dressSelect, 4);
  write(keys::capSelect, 6);
  write(keys::capSelectCheck, true);
  director->replaceScene(GamePlaySceneSleeping::createScene());
  frames(1);
  EXPECT_EQ(read(keys::dressSelect), 0);
  EXPECT_EQ(read(keys::capSelect), 0);
  EXPECT_FALSE(read(keys::capSelectCheck));
}

}  // namespace
}  // namespace tumbleberry::testing
