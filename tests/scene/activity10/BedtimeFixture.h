#pragma once
// Activity 10 built headless on virtual time: helpers to play it stage by stage, as a child
// would. Each helper ends where the next stage waits for the player, on the traced event of the
// row that arms it.

#include <string>

#include "activities/GamePlayScenelast.h"
#include "engine/core/Scene.h"
#include "engine/harness/NodeFinder.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/scene/ActivityFixture.h"

namespace tumbleberry::testing {

class BedtimeFixture : public ActivityFixture<GamePlayScenelast> {
 protected:
  static std::string n(int i) { return std::to_string(i); }
  engine::Vec2 target(int i) const { return at(a->fruitTargets[i]); }
  // Picks fruit i up, moves it to `to` in a few steps, and lets go there.
  void dragFruit(int i, engine::Vec2 to) { drag(at(a->fruitNodes[i]), to, 8); }

  void toFirstStage() { runUntil(clipEvent("btnAni0"), 3.1); }
  void toMilk() {
    toFirstStage();
    tapNode(a->stageButtons[0]);
    runUntil(clipEvent("jugAni"), 1.4);
  }
  void toFruits() {
    toMilk();
    makeTheMilk();
  }
  // From the milk table: its three things tapped in turn, each as soon as it may be, up to
  // the fruits.
  void makeTheMilk() {
    tapNode(a->milkItems[0]);
    runUntil(clipEvent("SpoonAni"), 3.4);
    tapNode(a->milkItems[1]);
    runUntil(clipEvent("MilkGlassAni"), 4.7);
    tapNode(a->milkItems[2]);
    runUntil(clipEvent("fruitAni0"), 7.6);
  }
  // Feeds fruits 0 to `count` - 1 to their own faces, each as soon as it may be picked.
  void feed(int count) {
    for (int i = 0; i < count; ++i) {
      dragFruit(i, target(i));
      if (i < 3) runUntil(clipEvent("fruitAni" + n(i + 1)), 0.6);
    }
  }
  void toStory() {
    toFruits();
    feed(4);
    runUntil(clipEvent("btnAni1"), 4.1);
    tapNode(a->stageButtons[1]);
    runUntil(armed("page"), 1.4);
  }
  void toMasks() {
    toStory();
    tapNode(a->bookPage);
    runUntil(armed("maskGrid"), 20.6);
  }
  // Chooses mask j (on the page that shows it) and waits until it is on both faces.
  void chooseMask(int j) {
    const bool second = j >= 3;
    if (second != a->maskItems[3]->isVisible()) tapNode(a->maskPageKeys[second ? 0 : 1]);
    tapNode(a->maskItems[j]);
    runUntil({"effect", {{"path", "sounds/wear-dress.mp3"}}}, 0.7);
  }
  void toNight() {
    toMasks();
    chooseMask(0);
    tapNode(a->maskGridClose);
    runUntil(clipEvent("btnAni2"), 3.1);
  }
  void toMorning() {
    toNight();
    tapNode(a->stageButtons[2]);
    runUntil(armed("clock"), 18.4);
  }
  void toTheEnd() {
    toMorning();
    tapNode(a->clockNode);
    runUntil(armed("overlay"), 15.6);
  }
};

}  // namespace tumbleberry::testing
