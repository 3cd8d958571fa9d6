#pragma once
// Activity 9 built headless on virtual time: helpers to play it stage by stage, as a child
// would, each ending where the next stage waits for the player.

#include <string>

#include "activities/GamePlaySceneSleeping.h"
#include "engine/core/Node.h"
#include "tests/scene/ActivityFixture.h"

namespace tumbleberry::testing {

class SleepingFixture : public ActivityFixture<GamePlaySceneSleeping> {
 protected:
  // The phone's button calls.
  void toPhone() { runUntil(clipEvent("btnAni0"), 3.1); }
  // The phone is in and its first key ready (1.3333 s after its button).
  void toKeys() {
    toPhone();
    tapNode(a->stageButtons[0]);
    run(1.34);
  }
  // Dials the three numbers, each as soon as it is ready, and places the call.
  void dialAndCall() {
    for (int k = 0; k < 3; ++k) {
      tapNode(a->phoneKeys[k]);
      run(1.0);
    }
    tapNode(a->phoneKeys[3]);
  }
  // The call is over and the puff waits.
  void toPuff() {
    toKeys();
    dialAndCall();
    runUntil(clipEvent("btnAni1"), 17.0);
  }
  engine::Node* puffNode() const { return a->stageButtons[1]; }
  engine::Vec2 face() const { return at(a->faceMask); }
  // Picks the puff up and moves it over the face `moves` times (a frame each), keeping the
  // finger down; release() lets go.
  void pickPuff() {
    press(at(puffNode()));
    frames(1);
  }
  void rubFace(int moves) {
    for (int i = 0; i < moves; ++i) {
      moveTo(face() + engine::Vec2{i % 2 ? 6.f : -6.f, 0});
      frames(1);
    }
  }
  // Moves it as far as it may go without touching the face.
  void moveAwayFromFace(int moves) {
    for (int i = 0; i < moves; ++i) {
      moveTo({100.f + (i % 2) * 4.f, 560});
      frames(1);
    }
  }
  void letGo() { release(at(puffNode())); }
  // Rubs until the face shines, then waits for the dress button.
  void toDresses() {
    toPuff();
    pickPuff();
    rubFace(powderMovesLeft());
    letGo();
    runUntil(clipEvent("btnAni2"), 4.1);
  }
  // Moves that still raise the powder before the one that finishes it.
  int powderMovesLeft() const { return 241 - a->faceMask->getOpacity(); }
  void openGrid(int button, const char* grid) {
    tapNode(a->stageButtons[button]);
    runUntil(armed(grid), 1.1);
  }
  void toCaps() {
    toDresses();
    openGrid(2, "dressGrid");
    tapNode(a->dressGridClose);
    runUntil(clipEvent("btnAni3"), 2.1);
  }
  void toMusic() {
    toCaps();
    openGrid(3, "capGrid");
    tapNode(a->capGridClose);
    runUntil(clipEvent("btnAni4"), 2.1);
  }
  void toMusicKeys() {
    toMusic();
    tapNode(a->stageButtons[4]);
    runUntil(armed("musicKeys"), 1.4);
  }
};

}  // namespace tumbleberry::testing
