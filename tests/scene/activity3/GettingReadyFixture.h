#pragma once
// Activity 3 built headless on virtual time: helpers to play it stage by stage, as a child
// would.

#include <string>
#include <vector>

#include "activities/GamePlaySceneGettingReadySchool.h"
#include "engine/core/Scene.h"
#include "engine/harness/NodeFinder.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/scene/ActivityFixture.h"

namespace tumbleberry::testing {

class GettingReadyFixture : public ActivityFixture<GamePlaySceneGettingReadySchool> {
 protected:
  engine::Node* piece(int i) const { return a->glassPieces.steps[i].item; }
  engine::Vec2 shadow(int i) const { return at(a->glassShadows[i]); }
  // Picks piece i up, moves it to `to` in a few steps, and lets go there.
  void dragPiece(int i, engine::Vec2 to) { drag(at(piece(i)), to, 8); }

  // --- playing the stages, each ending where the next one waits for the player: on the
  // traced event of the row that arms it.
  void toFirstStep() { runUntil(clipEvent("btnAni0"), 3.1); }
  void toGlasses() {
    toFirstStep();
    tapNode(a->stepButtons[0]);
    runUntil(clipEvent("glassAni0"), 2.1);
  }
  // Joins pieces 0 to `count` - 1, each as soon as it may be picked.
  void joinPieces(int count) {
    for (int i = 0; i < count; ++i) {
      dragPiece(i, shadow(i));
      if (i < 3) runUntil(clipEvent(std::string("glassAni") + std::to_string(i + 1)), 1.1);
    }
  }
  void toGlassesGrid() {
    toGlasses();
    joinPieces(4);
    runUntil(armed("glassesGrid"), 5.1);
  }
  void toDressStep() {
    toGlassesGrid();
    tapNode(a->glassesCloseButton);
    runUntil(clipEvent("btnAni1"), 3.1);
  }
  void openGrid(int step, const char* grid) {
    tapNode(a->stepButtons[step]);
    runUntil(armed(grid), 2.1);
  }
  void toShoesStep() {
    toDressStep();
    openGrid(1, "coatGrid");
    tapNode(a->coatCloseButton);
    runUntil(clipEvent("btnAni2"), 2.1);
  }
  void toHair() {
    toShoesStep();
    openGrid(2, "shoesGrid");
    tapNode(a->shoesCloseButton);
    runUntil(clipEvent("btnAni3"), 3.1);
    tapNode(a->stepButtons[3]);
    runUntil(armed("tail"), 1.4);
  }
  void braid(int taps) {
    for (int i = 0; i < taps; ++i) {
      if (i > 0) runUntil(armed("tail"), 1.1);
      tapNode(a->tailNode);
    }
  }
  void toPerfume() {
    toHair();
    braid(5);
    runUntil(armed("perfume"), 10.1);
  }
};

}  // namespace tumbleberry::testing
