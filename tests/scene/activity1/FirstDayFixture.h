#pragma once
// Activity 1 built headless on virtual time: helpers to play it stage by stage, as a child
// would, and to read its trace back.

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
#include "tests/scene/GameFixture.h"

namespace tumbleberry::testing {

class FirstDayFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    director->replaceScene(GamePlaySceneFirstDaySchool::createScene());
    for (engine::Node* child : scene()->getChildren()) {
      if (auto* l = dynamic_cast<GamePlaySceneFirstDaySchool*>(child)) a = l;
    }
    ASSERT_NE(a, nullptr) << "the scene has no activity layer";
  }

  // The frame end at which something due at `t` happens (frames are 1/60 s).
  static double due(double t) { return std::ceil(t * 60.0 - 1e-4) / 60.0; }

  // --- touches on nodes, at the centre of what the player sees
  engine::Vec2 at(const engine::Node* n) const { return engine::harness::worldCentre(n); }
  void tapNode(const engine::Node* n) { tap(at(n)); }
  // Picks the chalk up, moves it to `to` in a few steps, and lets go there.
  void dragChalkTo(engine::Vec2 to, int steps = 10) {
    const engine::Vec2 from = at(a->chalkNode);
    press(from);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
      moveTo(from + (to - from) * (static_cast<float>(i) / steps));
      frames(1);
    }
    release(to);
  }

  // --- the trace since `mark()`
  void mark() { cursor = trace().size(); }
  std::vector<double> since(const engine::harness::EventPattern& p) const {
    std::vector<double> t;
    for (size_t i = cursor; i < trace().size(); ++i) {
      if (engine::harness::TraceLog::matches(p, trace()[i].event)) t.push_back(trace()[i].time);
    }
    return t;
  }
  std::vector<double> clip(const std::string& name, const std::string& file = "") const {
    if (file.empty()) return since({"clip", {{"clip", name}}});
    return since({"clip", {{"clip", name}, {"file", file}}});
  }
  std::vector<double> effect(const std::string& path) const {
    return since({"effect", {{"path", path}}});
  }
  double first(const std::vector<double>& times) const {
    return times.empty() ? -1 : times.front();
  }

  static bool showsTexture(const engine::Sprite* s, const std::string& name) {
    if (!s || !s->getTexture()) return false;
    const std::string& p = s->getTexture()->path();
    return p.size() >= name.size() && p.compare(p.size() - name.size(), name.size(), name) == 0;
  }

  // --- playing the stages, each ending where the next one waits for the player: on the
  // traced event of the row that arms it.
  static engine::harness::EventPattern clipEvent(const std::string& name) {
    return {"clip", {{"clip", name}}};
  }
  static engine::harness::EventPattern armed(const std::string& control) {
    return {"control", {{"name", control}, {"event", "armed"}}};
  }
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
    dragChalkTo(target(0));
    runUntil(clipEvent("ChockAni"), 4);
    dragChalkTo(target(1));
    runUntil(clipEvent("ChockAni"), 9);
    dragChalkTo(target(1));
    runUntil(clipEvent("btnAni5"), 6);
  }

  GamePlaySceneFirstDaySchool* a = nullptr;
  size_t cursor = 0;
};

}  // namespace tumbleberry::testing
