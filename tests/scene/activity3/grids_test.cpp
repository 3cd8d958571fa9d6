// The three grids (glasses, dresses, shoes): what a choice puts on the girl and when, choosing
// again until the grid is closed, and what closing it leads to.

#include <functional>
#include <string>
#include <vector>

#include "tests/scene/activity3/GettingReadyFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Sprite;

class GettingReadyGridsTest : public GettingReadyFixture,
                              public ::testing::WithParamInterface<int> {
 protected:
  struct Grid {
    const char* name;
    std::function<void(GettingReadyGridsTest&)> reach;  // to the moment the grid is armed
    ItemGrid GamePlaySceneGettingReadySchool::*controls;
    Sprite* GamePlaySceneGettingReadySchool::*moving;
    int GamePlaySceneGettingReadySchool::*selected;
    const char* flight;  // the main timeline's clip
    const char* folder;  // of the moving picture
    int star;            // completion star = dummy node
    const char* placedSound;
    const char* afterSound;
    // The girl's parts that show choice n: each with the folder it must show.
    std::function<std::vector<std::pair<Sprite*, std::string>>(GamePlaySceneGettingReadySchool&,
                                                               int)>
        worn;
    // Closing: its clip, and the next step button's call after it.
    const char* gridOut;
    const char* nextCall;
    double nextAfter;
  };
  static std::vector<Grid> grids() {
    auto n = [](const char* folder, int k) { return folder + std::to_string(k) + ".png"; };
    return {
        {"glasses", [](GettingReadyGridsTest& t) { t.toGlassesGrid(); },
         &GamePlaySceneGettingReadySchool::glassesControls,
         &GamePlaySceneGettingReadySchool::glassesMoving,
         &GamePlaySceneGettingReadySchool::selectedGlasses, "GlassesMove",
         "GettingReadyDressUp/glasses/", 0, "sounds/shows-dress-placed.mp3",
         "sounds/expressions/0.mp3",
         [n](GamePlaySceneGettingReadySchool& a, int k) {
           return std::vector<std::pair<Sprite*, std::string>>{
               {a.glassesPart, n("GettingReadyDressUp/glasses/", k)}};
         },
         "GlassesGridRemove", "btnAni1", 3},
        {"dress",
         [](GettingReadyGridsTest& t) {
           t.toDressStep();
           t.openGrid(1, "coatGrid");
         },
         &GamePlaySceneGettingReadySchool::coatControls,
         &GamePlaySceneGettingReadySchool::dressMoving,
         &GamePlaySceneGettingReadySchool::selectedDress, "DressMove",
         "GettingReadyDressUp/Dresses/", 1, "sounds/shows-dress-placed.mp3",
         "sounds/thats-okay-2.mp3",
         [n](GamePlaySceneGettingReadySchool& a, int k) {
           return std::vector<std::pair<Sprite*, std::string>>{
               {a.coatBodyPart, n("GettingReadyDressUp/Dresses/", k)},
               {a.lowerDressPart, n("GettingReadyDressUp/lowdresses/", k)},
               {a.leftArmTopPart, n("FirstSchool/1/", k)},
               {a.leftArmCenterPart, n("FirstSchool/2/", k)},
               {a.rightArmTopPart, n("FirstSchool/3/", k)},
               {a.rightArmCenterPart, n("FirstSchool/4/", k)}};
         },
         "DressGridRemove", "btnAni2", 2},
        {"shoes",
         [](GettingReadyGridsTest& t) {
           t.toShoesStep();
           t.openGrid(2, "shoesGrid");
         },
         &GamePlaySceneGettingReadySchool::shoesControls,
         &GamePlaySceneGettingReadySchool::shoesMoving,
         &GamePlaySceneGettingReadySchool::selectedShoes, "ShoesMove", "GettingReadyDressUp/shoes/",
         2, "sounds/colour-changed.mp3", "sounds/thats-okay-2.mp3",
         [n](GamePlaySceneGettingReadySchool& a, int k) {
           return std::vector<std::pair<Sprite*, std::string>>{
               {a.leftShoePart, n("GettingReadyDressUp/shoes/", k)},
               {a.rightShoePart, n("GettingReadyDressUp/shoes/", k)}};
         },
         "ShoesGridRemove", "btnAni3", 3},
    };
  }
  ItemGrid& controlsOf(const Grid& g) { return a->*(g.controls); }
  const Grid& grid() const {
    static const std::vector<Grid> all = grids();
    return all.at(static_cast<size_t>(GetParam()));
  }
  void expectWorn(const Grid& g, int k, bool yes) {
    for (const auto& [part, texture] : g.worn(*a, k)) {
      ASSERT_NE(part, nullptr) << texture;
      EXPECT_EQ(showsTexture(part, texture), yes) << texture;
    }
  }
};

// A choice from each grid, on its second page: the item flies, lands on the girl with its
// star, and the grid offers every item again; a second choice replaces the first.
TEST_P(GettingReadyGridsTest, AChoiceFliesOntoTheGirlAndTheGridOffersEveryItemAgain) {
  const Grid& g = grid();
  g.reach(*this);
  ItemGrid& items = controlsOf(g);
  tapNode(items.pageButtons[0]);  // items 4 to 6
  mark();
  const double t0 = now();
  tapNode(items.items[4]);
  EXPECT_EQ(a->*(g.selected), 5);
  EXPECT_TRUE(showsTexture(a->*(g.moving), g.folder + std::string("5.png")));
  EXPECT_EQ(clip(g.flight), std::vector<double>{t0});
  EXPECT_EQ(a->completionStars[g.star]->getPosition(), a->dummyNodes[g.star]->getPosition());
  for (bool active : items.itemActive) EXPECT_FALSE(active);
  run(0.6);
  expectWorn(g, 5, false);
  EXPECT_FALSE(a->completionStars[g.star]->isActive());
  run(0.1);
  expectWorn(g, 5, true);
  EXPECT_TRUE(a->completionStars[g.star]->isActive());
  EXPECT_NEAR(first(effect(g.placedSound)), due(t0 + 0.6666), 1e-9);
  runUntil({"effect", {{"path", g.afterSound}}}, 1.1);
  EXPECT_NEAR(first(effect(g.afterSound)), due(t0 + 1.6666), 1e-9);
  for (bool active : items.itemActive) EXPECT_TRUE(active);
  // Back to the first page, and another choice: the last one stays on.
  tapNode(items.pageButtons[1]);
  tapNode(items.items[0]);
  EXPECT_EQ(a->*(g.selected), 1);
  run(0.7);
  expectWorn(g, 1, true);
  expectWorn(g, 5, false);
}

// Closing right after a choice sends the grid away and calls the next step button; the re-arm
// still on its way does not open the closed grid's items again. (Closing before any choice is
// how the other tests leave each grid.)
TEST_P(GettingReadyGridsTest, ClosingLeadsToTheNextStepAndKeepsTheItemsShut) {
  const Grid& g = grid();
  g.reach(*this);
  ItemGrid& items = controlsOf(g);
  tapNode(items.items[1]);
  run(0.2);
  mark();
  const double t0 = now();
  tapNode(items.closeButton);
  EXPECT_EQ(clip(g.gridOut), std::vector<double>{t0});
  EXPECT_FALSE(items.closeActive);
  runUntil({"clip", {{"clip", g.nextCall}, {"loop", "true"}}}, g.nextAfter + 0.1);
  EXPECT_NEAR(first(clip(g.nextCall)), due(t0 + g.nextAfter), 1e-9);
  for (bool active : items.itemActive) EXPECT_FALSE(active);
  for (bool active : items.pageActive) EXPECT_FALSE(active);
  expectWorn(g, 2, true);
}

std::string gridName(const ::testing::TestParamInfo<int>& param) {
  static const char* const kNames[3] = {"Glasses", "Dresses", "Shoes"};
  return kNames[param.param];
}

INSTANTIATE_TEST_SUITE_P(Grids, GettingReadyGridsTest, ::testing::Values(0, 1, 2), gridName);

class GettingReadyShoesTest : public GettingReadyFixture {};

TEST_F(GettingReadyShoesTest, ClosingTheShoesGridCallsForTheHair) {
  toShoesStep();
  openGrid(2, "shoesGrid");
  mark();
  const double t0 = now();
  tapNode(a->shoesCloseButton);
  runUntil(clipEvent("btnAni3"), 3.1);
  EXPECT_NEAR(first(effect("sounds/making-braidsstr.mp3")), due(t0 + 3), 1e-9);
  EXPECT_NEAR(first(since(clipEvent("btnAni3"))), due(t0 + 3), 1e-9);
  EXPECT_TRUE(a->stepButtonActive[3]);
}

}  // namespace
}  // namespace tumbleberry::testing
