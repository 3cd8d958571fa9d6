#pragma once
// Activity 5 built headless on virtual time: helpers to play it task by task, as a child
// would, each ending where the next task waits for the player.

#include <functional>
#include <string>

#include "activities/GamePlaySceneClassRoom.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "tests/scene/ActivityFixture.h"

namespace tumbleberry::testing {

class ClassRoomFixture : public ActivityFixture<GamePlaySceneClassRoom> {
 protected:
  // Runs frames until `ready` holds (most of the activity's waits end by setting a flag, which
  // is not traced), at most `limit` seconds; fails the test if it does not. Returns the time.
  double runUntilReady(const std::function<bool()>& ready, double limit) {
    const double end = now() + limit + 1e-9;
    while (!ready()) {
      if (now() >= end) {
        ADD_FAILURE() << "not ready within " << limit << " s";
        return -1;
      }
      frames(1);
    }
    return now();
  }
  double runUntilSet(const bool& flag, double limit) {
    return runUntilReady([&flag] { return flag; }, limit);
  }

  // Where a node is in the scene (the layer's space).
  engine::Vec2 scenePosition(const engine::Node* n) const {
    return a->convertToNodeSpace(n->getParent()->convertToWorldSpace(n->getPosition()));
  }
  engine::Node* button(int b) const { return a->taskButtons[b]; }
  engine::Node* stone(int s) const { return a->stones.steps[s].item; }
  engine::Node* card(int t) const { return a->cards.steps[t].item; }

  // --- playing the tasks
  void toMicrophone() { runUntilSet(a->micButtonReady, 1.1); }
  void toMicTaps() {
    toMicrophone();
    drag(at(button(0)), at(a->micSpot));
    runUntilSet(a->micTapReady[0], 2);
  }
  void announce(int k) {
    tapNode(a->micSpot);
    runUntilSet(k < 2 ? a->micTapReady[k + 1] : a->pictureReady[0], 10);
  }
  void toPictures() {
    toMicTaps();
    for (int k = 0; k < 3; ++k) announce(k);
  }
  void hang(int k) {
    drag(at(button(1)), at(a->pictureSpots[k]));
    runUntilSet(k < 2 ? a->pictureReady[k + 1] : a->bandButtonReady, k < 2 ? 1 : 12);
  }
  void toBand() {
    toPictures();
    for (int k = 0; k < 3; ++k) hang(k);
  }
  void openBand() {
    tapNode(button(2));
    runUntilSet(a->stoneReady[0], 1.1);
  }
  void placeStone(int s) {
    drag(at(stone(s)), at(a->stoneShades[s]));
    runUntilSet(s < 3 ? a->stoneReady[s + 1] : a->deskButtonReady, s < 3 ? 1 : 10);
  }
  void toDesks() {
    toBand();
    openBand();
    for (int s = 0; s < 4; ++s) placeStone(s);
  }
  void openGrid() {
    tapNode(button(3));
    runUntil(armed("tableGrid"), 2.1);
  }
  void toTimetable() {
    toDesks();
    openGrid();
    tapNode(a->closeButton);
    runUntilSet(a->timetableButtonReady, 4);
  }
  void openTimetable() {
    tapNode(button(4));
    runUntilSet(a->textReady[0], 1.1);
  }
  void placeCard(int t) { drag(at(card(t)), at(a->textShadows[t])); }
};

}  // namespace tumbleberry::testing
