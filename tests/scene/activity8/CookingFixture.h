#pragma once
// Activity 8 built headless on virtual time: helpers to play it stage by stage as a child
// would, each waiting for the traced event that readies the next stage.

#include <cstdlib>
#include <string>
#include <vector>

#include "activities/GamePlaySceneCooking.h"
#include "assets/manifest/Cooking.h"
#include "tests/scene/ActivityFixture.h"

namespace tumbleberry::testing {

namespace cooking = assets::manifest::cooking;

class CookingFixture : public ActivityFixture<GamePlaySceneCooking> {
 protected:
  static constexpr int kCuts = GamePlaySceneCooking::kCuts;
  static constexpr int kIngredients = GamePlaySceneCooking::kIngredients;
  static constexpr int kDiners = GamePlaySceneCooking::kDiners;

  static engine::harness::EventPattern looped(const std::string& clip) {
    return {"clip", {{"clip", clip}, {"loop", "true"}}};
  }
  static engine::harness::EventPattern posed(const std::string& file, int frame) {
    return {"clip", {{"file", file}, {"gotoFrameAndPause", std::to_string(frame)}}};
  }

  // --- the kitchen
  // Cuts 0 .. n-1, each as soon as the knife waits for it; returns the time of the last tap.
  double cutUpTo(int n) {
    double t = -1;
    for (int k = 0; k < n; ++k) {
      runUntil(looped(cooking::clip::KniefAni[k]), 10);
      t = now();
      tapNode(a->knifeNode);
    }
    return t;
  }
  // All cut, and ingredients 0 .. i-1 in the pot; returns when ingredient i waits.
  void toIngredient(int i) {
    cutUpTo(kCuts);
    for (int j = 0; j < i; ++j) {
      runUntil(looped(cooking::clip::ItemAni[j]), 9);
      dropIngredient(j);
    }
    runUntil(looped(cooking::clip::ItemAni[i]), 9);
  }
  // Picks ingredient i up where it lies and drags it onto the pot.
  void dropIngredient(int i) { drag(at(a->itemNodes[i]), at(a->bowlFront), 6); }
  void toStove() {
    toIngredient(kIngredients - 1);
    dropIngredient(kIngredients - 1);
    runUntil(armed("stove"), 4);
  }
  void toSpoon() {
    toStove();
    tapNode(a->stoveButton);
    runUntil(armed("spoon"), 11);
  }

  // --- the table
  // Stirred, and the view at the table with the first plate waiting.
  void toTable() {
    toSpoon();
    tapNode(a->spoonNode);
    runUntil(looped(cooking::clip::plateAni[0]), 10);
  }
  void servePlate(int i) { drag(at(a->plateNodes[i]), at(a->plateShadows[i]), 6); }
  // Plates 0 .. n-1 served; returns when plate n waits (or, after the last, the first bread).
  void servePlates(int n) {
    for (int i = 0; i < n; ++i) {
      servePlate(i);
      runUntil(looped(i + 1 < kDiners ? cooking::clip::plateAni[i + 1] : cooking::clip::CookAni[0]),
               5);
    }
  }
  // Every plate served, and girls 0 .. n-1 have eaten their bread; returns when the next bread
  // (or the first soup) waits.
  void eatUpTo(int n) {
    servePlates(kDiners);
    for (int i = 0; i < n; ++i) {
      tapNode(a->trayItems.nodes[i]);
      runUntil(looped(i + 1 < kDiners ? cooking::clip::CookAni[i + 1] : cooking::clip::SoupAni[0]),
               5);
    }
  }
  void drinkUpTo(int n) {
    eatUpTo(kDiners);
    for (int i = 0; i < n; ++i) {
      tapNode(a->drinkSpots.nodes[i]);
      if (i + 1 < kDiners) runUntil(looped(cooking::clip::SoupAni[i + 1]), 5);
    }
  }

  // The event came once, at `t` (the trace keeps its times to the millisecond).
  static void expectOnceAt(const std::vector<double>& seen, double t) {
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0], t, 1e-9);
  }

  // What the game's lrand48 will draw next, without drawing it: the game never seeds it, and
  // the fixture starts each test where a fresh process starts it.
  struct Draws {
    unsigned short state[3] = {0x330E, 0xABCD, 0x1234};
    long next(long modulo) { return nrand48(state) % modulo; }
  };
};

}  // namespace tumbleberry::testing
