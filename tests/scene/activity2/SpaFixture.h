#pragma once
// Activity 2 built headless on virtual time: helpers to rub, tap and play it stage by stage,
// as a child would.

#include <string>
#include <vector>

#include "activities/GamePlaySceneSpa.h"
#include "engine/core/Node.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/scene/ActivityFixture.h"

namespace tumbleberry::testing {

class SpaFixture : public ActivityFixture<GamePlaySceneSpa> {
 protected:
  static constexpr const char* kRubbing = "sounds/rubbing-sound.mp3";
  static constexpr const char* kTowelRub = "sounds/towelrub.mp3";
  static constexpr const char* kTeethBrush = "sounds/teeth-brush.mp3";
  static constexpr const char* kSelection = "sounds/selection.mp3";

  // --- rubbing: the finger goes down on a tool and stays down; each rub is `moves` moves on
  // the patch's centre, a little to and fro, so that every one of them qualifies.
  void pick(const engine::Node* tool) {
    press(at(tool));
    frames(1);
  }
  void rubOn(const engine::Node* patch, int moves) {
    const engine::Vec2 c = at(patch);
    for (int i = 0; i < moves; ++i) {
      finger = c + engine::Vec2{i % 2 ? 8.f : -8.f, 0};
      moveTo(finger);
      frames(1);
    }
  }
  // A move that touches nothing: beside the girl, over the floor.
  void rubBeside(int moves) {
    for (int i = 0; i < moves; ++i) {
      finger = {330.f + (i % 2) * 6.f, 70};
      moveTo(finger);
      frames(1);
    }
  }
  void letGo() { release(finger); }
  // A whole job: picked up, each patch rubbed as many moves as it needs, let go.
  void rubClean(const engine::Node* tool, const std::vector<engine::Node*>& patches, int moves) {
    pick(tool);
    for (engine::Node* p : patches) rubOn(p, moves);
    letGo();
  }

  // Runs frames until `flag` is set (the row that arms a control sets it), failing after
  // `limit` seconds.
  void runUntilSet(const bool& flag, double limit) {
    const double end = now() + limit + 1e-9;
    while (!flag && now() < end) frames(1);
    EXPECT_TRUE(flag) << "not armed within " << limit << " s";
  }

  // --- playing the stages, each ending where the next one waits for the player: on the
  // traced event of the row that arms it.
  void toSoap() { runUntil(clipEvent("ItemAni0"), 1.1); }
  void toShower() {
    toSoap();
    rubClean(a->spaItems[0], {a->bubbles[1], a->bubbles[0]}, 240);
    runUntil(clipEvent("ItemAni1"), 2.1);
  }
  void toTowel() {
    toShower();
    tapNode(a->spaItems[1]);
    runUntil(clipEvent("ItemAni2"), 4.9);
  }
  void toPaste() {
    toTowel();
    rubClean(a->spaItems[2], {a->bubbles[3], a->bubbles[2]}, 235);
    runUntil(clipEvent("ItemAni3"), 3.6);
  }
  void toBrush() {
    toPaste();
    tapNode(a->spaItems[3]);
    runUntil(clipEvent("ItemAni4"), 2.6);
  }
  void toGlass() {
    toBrush();
    rubClean(a->spaItems[4], {a->bubbles[4]}, 240);
    runUntil(clipEvent("ItemAni5"), 1.6);
  }
  void toFaceSoap() {
    toGlass();
    tapNode(a->spaItems[5]);
    runUntil(clipEvent("itemAni0"), 10.4);
  }
  void toFaceWater() {
    toFaceSoap();
    rubClean(a->faceItems[0], {a->girlMask}, 240);
    runUntil(clipEvent("itemAni1"), 2.1);
  }
  void toFaceTowel() {
    toFaceWater();
    tapNode(a->faceItems[1]);
    runUntil(clipEvent("itemAni2"), 4.9);
  }
  void toBath() {
    toFaceTowel();
    rubClean(a->faceItems[2], {a->girlMask}, 235);
    runUntilSet(a->bathItemActive[0], 8.6);
  }
  void toBathShower() {
    toBath();
    tapNode(a->bathItems[0]);
    runUntilSet(a->bathItemActive[1], 7.6);
  }
  void toBathTowel() {
    toBathShower();
    tapNode(a->bathItems[1]);
    runUntil(clipEvent("TowalAni"), 11.1);
  }

  engine::Vec2 finger;
};

}  // namespace tumbleberry::testing
