#pragma once
// Activity 4 built headless on virtual time: helpers to play it request by request, as a child
// would.

#include <cstdlib>
#include <string>
#include <vector>

#include "activities/GamePlaySceneItemFinding.h"
#include "engine/core/Scene.h"
#include "engine/input/Menu.h"
#include "engine/layout/Timeline.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "tests/scene/ActivityFixture.h"

namespace tumbleberry::testing {

class ItemFindingFixture : public ActivityFixture<GamePlaySceneItemFinding> {
 protected:
  static constexpr int kItems = GamePlaySceneItemFinding::kItemCount;

  // --- waiting for the traced event of the row that readies item i: its highlight looping.
  static engine::harness::EventPattern highlight(int i) {
    return {"clip", {{"clip", "ItemAni" + std::to_string(i)}, {"loop", "true"}}};
  }
  // From the start or from the drop before: item i ready, at most `limit` seconds away.
  double untilReady(int i, double limit = 9) { return runUntil(highlight(i), limit); }

  engine::Vec2 bag() const { return at(a->bagNode); }
  engine::Vec2 home(int i) const { return at(a->itemNodes[i]); }
  // Picks item i up where it lies and drags it onto the middle of the bag.
  void dropOnBag(int i) { drag(home(i), bag(), 6); }
  // Packs items 0 .. n-1, each as soon as it is ready; ends at the last drop.
  void packFirst(int n) {
    for (int i = 0; i < n; ++i) {
      untilReady(i);
      dropOnBag(i);
    }
  }

  // The item's box and the bag's box in the root's space, which is the layer's.
  engine::Rect box(const engine::Node* n) const { return n->getBoundingBox(); }

  // What the game's lrand48 will draw next, without drawing it: the game never seeds it, and
  // the fixture starts each test where a fresh process starts it.
  struct Draws {
    unsigned short state[3] = {0x330E, 0xABCD, 0x1234};
    long next(long modulo) { return nrand48(state) % modulo; }
  };

  // A touch that must do nothing but the tap sparkle: no pick, no sound, no pose.
  void expectOnlyTheSparkle(engine::Vec2 p, const std::string& what) {
    mark();
    press(p);
    EXPECT_TRUE(a->tapParticle->isActive()) << what;
    EXPECT_EQ(a->tapParticle->getPosition(), p) << what;
    EXPECT_TRUE(since(control("items", "pick")).empty()) << what;
    EXPECT_TRUE(effect("sounds/selection.mp3").empty()) << what;
    EXPECT_TRUE(since({"clip", {{"file", "ItemFinding.csb"}}}).empty()) << what;
    EXPECT_FALSE(a->handPointer->isVisible()) << what;
    frames(1);
    release(p);
  }
};

}  // namespace tumbleberry::testing
