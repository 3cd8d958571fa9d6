// Serving at the counter: a girl's three requests in any order, the landing that closes her
// other requests for 0.6666 s, the spoon that serves the first open request using it, another
// girl's tray that is no target, and a spoon let go away from the tray.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "tests/scene/activity7/EatingFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Vec2;

class EatingServingTest : public EatingFixture {};

// Girl 1's three requests in every order: each lands in its own slot, and the girl leaves
// 2.6666 s after her last drop, girl 2's requests opening 10.6666 s after it.
class EatingServingOrderTest : public EatingFixture,
                               public ::testing::WithParamInterface<std::array<int, 3>> {};

TEST_P(EatingServingOrderTest, HerRequestsAreServedInAnyOrderEachIntoItsOwnSlot) {
  toGirl(0);
  const std::array<int, 3> order = GetParam();
  double lastDrop = -1;
  for (int i = 0; i < 3; ++i) {
    const int r = order[i];
    SCOPED_TRACE("request " + std::to_string(r));
    if (!a->requestReady[r]) runUntil(requestEvent("armed", r), 1);
    lastDrop = serve(r);
    EXPECT_FALSE(a->requestWanted[r]);
    EXPECT_FALSE(spoon(r)->isVisible());
    EXPECT_EQ(spoon(r)->getPosition(), a->spoonHomePositions[spoonOf(r)]);
    EXPECT_EQ(clip(eating::clip::fallen[slotOf(r)], "EatingFallenItemGirl1.csb"),
              std::vector<double>{lastDrop});
    run(0.7);
    EXPECT_TRUE(a->traySlots[0][slotOf(r)]->isVisible());
    EXPECT_TRUE(spoon(r)->isVisible());
    EXPECT_FALSE(a->spoonFoods[spoonOf(r)]->isVisible());
    EXPECT_NEAR(first(effect("sounds/food-item-dragged-to-plate.mp3")), due(lastDrop + 0.6666),
                1e-9);
    // The slots of the requests not served yet stay empty.
    for (int j = i + 1; j < 3; ++j) EXPECT_FALSE(a->traySlots[0][slotOf(order[j])]->isVisible());
  }
  EXPECT_TRUE(a->shineStarParticle->isActive());
  mark();
  runUntil(requestEvent("armed", 5), 11);
  EXPECT_NEAR(first(clip("PopUpOut", "EatingGirlPopUp1.csb")), due(lastDrop + 2.6666), 1e-9);
  EXPECT_NEAR(first(clip("GirlOut1")), due(lastDrop + 2.6666), 1e-9);
  EXPECT_NEAR(first(clip("GirlCome2")), due(lastDrop + 4.6666), 1e-9);
  EXPECT_NEAR(first(effect("sounds/cantenescene/girl2.mp3")), due(lastDrop + 6.6666), 1e-9);
  EXPECT_NEAR(first(clip("HandPointerAni2", "EatingHandPointer.csb")), due(lastDrop + 9.6666),
              1e-9);
  EXPECT_NEAR(first(since(requestEvent("armed", 3))), due(lastDrop + 10.6666), 1e-9);
  EXPECT_TRUE(a->handPointer->isVisible());
  EXPECT_EQ(a->requestReady, (std::array<bool, 9>{false, false, false, true, true, true}));
}

INSTANTIATE_TEST_SUITE_P(EveryOrder, EatingServingOrderTest,
                         ::testing::Values(std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 1},
                                           std::array<int, 3>{1, 0, 2}, std::array<int, 3>{1, 2, 0},
                                           std::array<int, 3>{2, 0, 1},
                                           std::array<int, 3>{2, 1, 0}));

// While a portion lands, none of the girl's other requests can be picked; then the two left
// open again, and the one served never again.
TEST_F(EatingServingTest, WhileAPortionLandsNoneOfHerOtherRequestsCanBePicked) {
  toGirl(0);
  const double t = serve(0);
  EXPECT_EQ(a->requestReady, (std::array<bool, 9>{}));
  mark();
  int tries = 0;
  while (now() + 3.0 / 60 < t + 0.6666) {
    for (int r : {1, 2}) tap(at(spoon(r)));
    ++tries;
  }
  EXPECT_GE(tries, 10);
  EXPECT_TRUE(since({"control", {{"name", "requests"}, {"event", "pick"}}}).empty());
  runUntil(requestEvent("armed", 2), 0.2);
  EXPECT_NEAR(first(since(requestEvent("armed", 1))), due(t + 0.6666), 1e-9);
  EXPECT_TRUE(since(requestEvent("armed", 0)).empty()) << "served for good";
  EXPECT_EQ(a->requestReady, (std::array<bool, 9>{false, true, true}));
  mark();
  tap(at(spoon(0)));
  EXPECT_TRUE(since({"control", {{"name", "requests"}, {"event", "pick"}}}).empty());
  press(at(spoon(1)));
  EXPECT_EQ(since(requestEvent("pick", 1)).size(), 1u);
  release(at(spoon(1)));
}

// A spoon picks the first open request in the table's order that uses it: spoon 2 serves girl
// 1's second food, girl 2's second and girl 3's third; a spoon she does not want does nothing.
TEST_F(EatingServingTest, APickedSpoonServesTheFirstOpenRequestThatUsesIt) {
  struct Case {
    int girl;
    int spoon;    // 0 to 4
    int request;  // -1: nothing picked
  };
  const Case cases[] = {{0, 1, 1}, {0, 0, 0}, {0, 3, 2}, {0, 2, -1}, {0, 4, -1},
                        {1, 1, 4}, {1, 3, 5}, {1, 4, 3}, {1, 0, -1}, {2, 1, 8},
                        {2, 0, 6}, {2, 2, 7}, {2, 3, -1}};
  int girl = -1;
  for (const Case& c : cases) {
    if (c.girl != girl) {
      if (girl >= 0) serveGirl(girl, {0, 1, 2});
      girl = c.girl;
      runUntil(requestEvent("armed", girl * 3 + 2), 17);
    }
    SCOPED_TRACE("girl " + std::to_string(c.girl + 1) + ", spoon " + std::to_string(c.spoon + 1));
    mark();
    press(at(a->servingSpoons[c.spoon]));
    const auto picks = since({"control", {{"name", "requests"}, {"event", "pick"}}});
    if (c.request < 0) {
      EXPECT_TRUE(picks.empty());
      EXPECT_TRUE(effect("sounds/foot-item-picked.mp3").empty());
    } else {
      EXPECT_EQ(since(requestEvent("pick", c.request)).size(), 1u);
      EXPECT_EQ(picks.size(), 1u);
      EXPECT_TRUE(a->requestDragging[c.request]);
    }
    release(at(a->servingSpoons[c.spoon]));
    EXPECT_EQ(a->requestDragging, (std::array<bool, 9>{}));
  }
}

// Only the requesting girl's tray is a target: carried over another girl's tray (brought on
// screen for the test), the spoon goes on and, let go there, home again.
TEST_F(EatingServingTest, ASpoonOnAnotherGirlsTrayDoesNothing) {
  toGirl(1);
  for (int other : {0, 2}) {
    SCOPED_TRACE("tray " + std::to_string(other + 1));
    a->trayNodes[other]->setPosition(760, 420);
    mark();
    drag(at(spoon(3)), at(a->trayNodes[other]));
    EXPECT_TRUE(since(requestEvent("drop", 3)).empty());
    EXPECT_EQ(since(requestEvent("return", 3)).size(), 1u);
    EXPECT_EQ(spoon(3)->getPosition(), a->spoonHomePositions[spoonOf(3)]);
    EXPECT_TRUE(a->requestWanted[3]);
    EXPECT_TRUE(a->requestReady[3]);
    a->trayNodes[other]->setPosition(-500, 0);
  }
  serve(3);
}

// Let go away from the tray (or the touch cancelled), the spoon is back in its dish at once,
// empty, its marker and the hint hand show again, and the request stays open.
TEST_F(EatingServingTest, ASpoonLetGoAwayFromTheTrayGoesBackAndShowsItsMarkerAndTheHand) {
  toGirl(0);
  const Vec2 away{150, 450};
  for (bool cancelled : {false, true}) {
    SCOPED_TRACE(cancelled ? "cancelled" : "released");
    mark();
    const double t = now();
    press(at(spoon(1)));
    EXPECT_EQ(effect("sounds/foot-item-picked.mp3"), std::vector<double>{t});
    EXPECT_TRUE(a->spoonFoods[spoonOf(1)]->isVisible());
    EXPECT_FALSE(a->foodMarkers[1]->isVisible());
    EXPECT_FALSE(a->handPointer->isVisible());
    EXPECT_TRUE(a->applyParticle->isActive());
    EXPECT_LT(a->applyParticle->getPosition().distance(a->spoonHomePositions[spoonOf(1)]), 0.01f);
    frames(1);
    moveTo(away);
    EXPECT_EQ(spoon(1)->getPosition(), away);
    EXPECT_EQ(a->applyParticle->getPosition(), away);
    EXPECT_FALSE(a->tapParticle->isActive()) << "a moving finger stops the sparkle";
    frames(1);
    if (cancelled) {
      events().touchCancelled(0, away);
    } else {
      release(away);
    }
    EXPECT_EQ(spoon(1)->getPosition(), a->spoonHomePositions[spoonOf(1)]);
    EXPECT_FALSE(a->spoonFoods[spoonOf(1)]->isVisible());
    EXPECT_TRUE(a->foodMarkers[1]->isVisible());
    EXPECT_TRUE(a->handPointer->isVisible());
    EXPECT_FALSE(a->applyParticle->isActive());
    EXPECT_TRUE(a->requestReady[1]);
    EXPECT_TRUE(a->requestWanted[1]);
    EXPECT_FALSE(a->traySlots[0][slotOf(1)]->isVisible());
  }
  serve(1);
  EXPECT_FALSE(a->foodMarkers[1]->isVisible());
}

}  // namespace
}  // namespace tumbleberry::testing
