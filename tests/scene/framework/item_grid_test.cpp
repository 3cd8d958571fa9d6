/*
 * Runs an item grid on plain named nodes, sends it touches at world points and records what it
 * reports: the index of each choice goes into chosen, each close is counted in closed. SetUp binds
 * the grid; the tests then call activate() before touching, and again after a choice, because a
 * choice turns all items inactive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestLayer.h"
#include "framework/controls/ItemGrid.h"
#include "tests/scene/GameFixture.h"

namespace tumbleberry::testing {
namespace {

// A grid of 100 x 100 controls: items 0-2 and 3-5 share places (the two pages), the page
// buttons and the close button have their own.
class ItemGridTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    layer = TestLayer::inNewScene(*director);
    engine::Node* g = engine::Node::create();
    g->setPosition(100, 50);  // the grid's space is not the world's
    layer->addChild(g);
    auto control = [g](const std::string& name, float x, float y) {
      engine::Node* n = engine::Node::create();
      n->setName(name);
      n->setContentSize({100, 100});
      n->setPosition(x, y);
      g->addChild(n);
    };
    // i % 3 puts items 3 to 5 exactly over items 0 to 2: items 1 and 4 both stand at x = 120. The
    // page showing decides which of the two a touch there reaches.
    for (int i = 0; i < 6; ++i) control("dress" + std::to_string(i), 120.f * (i % 3), 0);
    control("gridbtn1", 400, 0);
    control("gridbtn2", 400, 200);
    control("crossbtn", 400, 400);
    ASSERT_TRUE(grid.bind(g, "dress", layer));
  }
  // World point on the control at grid coordinates (x, y).
  static engine::Vec2 at(float x, float y) { return {100 + x + 50, 50 + y + 50}; }
  // Takes a world point: at(120, 0) gives (270, 100), the middle of items 1 and 4.
  void touch(engine::Vec2 p) {
    grid.touch(
        p, [this] { ++closed; }, [this](int k) { chosen.push_back(k); });
  }
  TestLayer* layer = nullptr;
  ItemGrid grid;
  int closed = 0;
  std::vector<int> chosen;
};

TEST_F(ItemGridTest, ArrivalActivatesTheFirstPageAndPagesSwapWhatShows) {
  grid.activate();
  touch(at(120, 0));
  EXPECT_EQ(chosen, (std::vector<int>{1}));
  for (bool a : grid.itemActive) EXPECT_FALSE(a) << "a choice makes every item inactive";
  grid.activate();
  touch(at(400, 0));  // page button 1: items 4 to 6
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(grid.itemActive[i], i >= 3) << i;
    EXPECT_EQ(grid.items[i]->isVisible(), i >= 3) << i;
  }
  // The third column holds items 2 and 5; with the second page showing, the touch must give 5.
  touch(at(240, 0));
  EXPECT_EQ(chosen, (std::vector<int>{1, 5}));
  // Choosing item 5 left all items inactive, so they are switched on before the page changes back.
  grid.setItemsActive(true);
  touch(at(400, 200));  // page button 2: items 1 to 3 again
  touch(at(0, 0));
  EXPECT_EQ(chosen, (std::vector<int>{1, 5, 0}));
}

TEST_F(ItemGridTest, HiddenOrInactiveItemsDoNotReact) {
  grid.activate();
  // Item 2 keeps its active flag and is only hidden; item 0 below stays visible and only loses its
  // flag. Either condition alone must block the touch.
  grid.items[2]->setVisible(false);
  touch(at(240, 0));
  grid.itemActive[0] = false;
  touch(at(0, 0));
  EXPECT_TRUE(chosen.empty());
}

TEST_F(ItemGridTest, CloseEndsEveryControlEvenWithoutAChoice) {
  grid.activate();
  touch(at(400, 400));
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(grid.closeActive);
  EXPECT_FALSE(grid.pageActive[0]);
  EXPECT_FALSE(grid.pageActive[1]);
  touch(at(400, 400));
  touch(at(0, 0));
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(chosen.empty());
  EXPECT_EQ(timesOf({"effect", {{"path", "sounds/selection.mp3"}}}).size(), 1u);
}

TEST_F(ItemGridTest, AChoicePlaysTheSelectionSoundUnlessTheActivityHasItsOwn) {
  for (bool itemSound : {true, false}) {
    SCOPED_TRACE(itemSound ? "with" : "without");
    // Events pile up over both passes, so only the difference counts.
    const size_t before = timesOf({"effect", {{"path", "sounds/selection.mp3"}}}).size();
    grid.itemSound = itemSound;
    grid.activate();
    touch(at(0, 0));
    const size_t after = timesOf({"effect", {{"path", "sounds/selection.mp3"}}}).size();
    EXPECT_EQ(after - before, itemSound ? 1u : 0u);
  }
  EXPECT_EQ(chosen, (std::vector<int>{0, 0}));
  // Page buttons and close keep their sound either way.
  touch(at(400, 0));
  touch(at(400, 400));
  // One sound from the choice in the first pass, one from the page button and one from close.
  EXPECT_EQ(timesOf({"effect", {{"path", "sounds/selection.mp3"}}}).size(), 3u);
}

}  // namespace
}  // namespace tumbleberry::testing
