#pragma once
// Activity 1 built headless on virtual time: helpers to play it stage by stage, as a child
// would.

#include <cmath>
#include <string>
#include <vector>

#include "activities/GamePlaySceneFirstDaySchool.h"
#include "engine/core/Scene.h"
#include "engine/harness/NodeFinder.h"
#include "engine/input/Menu.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/scene/ActivityFixture.h"

namespace tumbleberry::testing {

class FirstDayFixture : public ActivityFixture<GamePlaySceneFirstDaySchool> {
 protected:
  // Picks the chalk up, moves it to `to` in a few steps, and lets go there.
  void dragChalkTo(engine::Vec2 to, int steps = 10) { drag(at(a->chalkNode), to, steps); }

  // --- playing the stages, each ending where the next one waits for the player: on the
  // traced event of the row that arms it.
  void toSchool() {
    runUntil({"effect", {{"path", "sounds/alarm-sound.mp3"}}}, 3.1);
    tapNode(a->clockNode);
    runUntil(clipEvent("btnAni1"), 16);
  }
  void openGrid(int step) {
    tapNode(a->stepButtons[step]);
    static const char* kReady[4] = {"coatGrid", "pen", "boardGrid", "starGrid"};
    runUntil(armed(kReady[step]), 2);
  }
  void toCardStep() {
    toSchool();
    openGrid(0);
    tapNode(a->coatCloseButton);
    runUntil(clipEvent("btnAni2"), 4);
  }
  void toBoardStep() {
    toCardStep();
    openGrid(1);
    tapNode(a->penNode);
    runUntil(clipEvent("btnAni3"), 9);
  }
  void toQuiz() {
    toBoardStep();
    openGrid(2);
    tapNode(a->boardCloseButton);
    runUntil(clipEvent("BlinkAni1"), 6);
  }
  void toChalk() {
    toQuiz();
    tapNode(a->answerButtons[0]);
    runUntil(clipEvent("BlinkAni2"), 4);
    tapNode(a->answerButtons[1]);
    runUntil(clipEvent("ChockAni"), 4);
  }
  // The same, by way of a point first (to keep clear of the other box).
  void dragChalkVia(engine::Vec2 via, engine::Vec2 to) {
    press(at(a->chalkNode));
    frames(1);
    moveTo(via);
    frames(1);
    moveTo(to);
    frames(1);
    release(to);
  }
  engine::Vec2 target(int i) const { return at(a->answerTargets[i]); }
  void toStarStep() {
    toChalk();
    chalkTheAnswers();
  }
  // From the chalk: the chalk dragged to the answers' boxes as the quiz takes them, each drag
  // as soon as it may be, up to the star step's button.
  void chalkTheAnswers() {
    dragChalkTo(target(0));
    runUntil(clipEvent("ChockAni"), 4);
    dragChalkTo(target(1));
    runUntil(clipEvent("ChockAni"), 9);
    dragChalkTo(target(1));
    runUntil(clipEvent("btnAni5"), 6);
  }
};

}  // namespace tumbleberry::testing
