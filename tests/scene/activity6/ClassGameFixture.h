#pragma once
// Activity 6 built headless on virtual time: helpers that play it stage by stage, as a child
// would, each ending where the next stage waits for the player.

#include <cmath>
#include <functional>
#include <string>

#include "activities/GamePlaySceneClassGame.h"
#include "engine/core/Node.h"
#include "engine/layout/Timeline.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/scene/ActivityFixture.h"

namespace tumbleberry::testing {

class ClassGameFixture : public ActivityFixture<GamePlaySceneClassGame> {
 protected:
  static constexpr int kKeys = GamePlaySceneClassGame::kKeys;
  static constexpr int kDots = GamePlaySceneClassGame::kDots;
  static constexpr int kParts = GamePlaySceneClassGame::kParts;

  // Runs frames until `ready` holds, at most `limit` seconds; fails the test if it does not.
  // The flags that ready a stage are not traced, so the tests wait on them.
  double waitFor(const std::function<bool()>& ready, double limit, const char* what) {
    const double end = now() + limit + 1e-9;
    while (!ready()) {
      if (now() >= end) {
        ADD_FAILURE() << what << " not within " << limit << " s";
        return -1;
      }
      frames(1);
    }
    return now();
  }

  // Whether the node's scale leaves 1 within `seconds` (the pencil's bounce).
  bool bounces(const engine::Node* n, double seconds) {
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
      frames(1);
      if (std::abs(n->getScale() - 1.f) > 0.01f) return true;
    }
    return false;
  }

  // --- playing the stages
  void toDoor() {
    waitFor([this] { return a->doorTapReady[0]; }, 11, "the first door tap");
  }
  void bringClassmates() {
    toDoor();
    for (int k = 0; k < 3; ++k) {
      tapNode(a->doorNode);
      if (k < 2) waitFor([this, k] { return a->doorTapReady[k + 1]; }, 3.5, "the next door tap");
    }
  }
  void toCoinTurn() {
    bringClassmates();
    waitFor([this] { return a->coinTapReady[0]; }, 11.1, "the first coin turn");
  }
  void playCoinTurn(int r) {
    tapNode(a->coinGlasses[0]);
    if (r < 2) {
      waitFor([this, r] { return a->coinTapReady[r + 1]; }, 9.1, "the next coin turn");
    } else {
      waitFor([this] { return a->pianoDoneReady; }, 11.6, "the piano");
    }
  }
  void toPiano() {
    toCoinTurn();
    for (int r = 0; r < 3; ++r) playCoinTurn(r);
  }
  void toSketch() {
    toPiano();
    tapNode(a->pianoDoneButton);
    waitFor([this] { return a->dotReady[0]; }, 6.1, "the sketch");
  }
  // Step n: the pencil from where it lies onto number n + 1.
  void drawStep(int n) {
    drag(at(a->sketchPencil), at(a->dotNumbers[n]), 10);
    if (n + 1 < kDots) {
      waitFor([this, n] { return a->dotReady[n + 1]; }, 0.8, "the next sketch step");
    } else {
      waitFor([this] { return a->colourPencilReady[0]; }, 4.8, "the colouring");
    }
  }
  void toColouring() {
    toSketch();
    for (int n = 0; n < kDots; ++n) drawStep(n);
  }

  // --- colouring: a pencil held over a part, moved by small strokes that all overlap it
  void pickUp(engine::Node* pencil) {
    press(at(pencil));
    frames(1);
  }
  engine::Vec2 strokeOver(const engine::Node* part, int i) const {
    return at(part) + engine::Vec2{i % 2 ? 10.f : -10.f, i % 3 ? 6.f : -6.f};
  }
  // `moves` moves of the held pencil over `part`, a frame each; returns where the finger is.
  engine::Vec2 rubMoves(const engine::Node* part, int moves, int from = 0) {
    engine::Vec2 p = at(part);
    for (int i = from; i < from + moves; ++i) {
      p = strokeOver(part, i);
      moveTo(p);
      frames(1);
    }
    return p;
  }
  // Pencil `pencil` rubbed over `part` until it is coloured, then let go.
  void colourIn(engine::Node* pencil, engine::Node* part) {
    pickUp(pencil);
    const engine::Vec2 p = rubMoves(part, 240);
    release(p);
  }
  void toEye() {
    toColouring();
    colourIn(a->colourPencils[0], a->colourAreas[0]);
    waitFor([this] { return a->catEyeReady; }, 1.1, "the cat's eye");
  }
  // Pencil 1 over the eyes, then pencils 1 to 3 over their parts, up to the ending.
  void toEnding() {
    toEye();
    colourIn(a->colourPencils[1], a->catEyeNode);
    for (int c = 1; c < kParts; ++c) {
      waitFor([this, c] { return a->colourPencilReady[c]; }, 2.1, "the next pencil");
      colourIn(a->colourPencils[c], a->colourAreas[c]);
    }
  }
};

}  // namespace tumbleberry::testing
