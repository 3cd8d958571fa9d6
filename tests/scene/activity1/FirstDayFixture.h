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

  // --- playing the stages, each ending where the next one waits for the player
  void toSchool() {
    run(3.0);
    tapNode(a->clockNode);
    run(15.1);
  }
  void openGrid(int step) {
    tapNode(a->stepButtons[step]);
    run(step == 1 ? 1.6 : 1.1);
  }
  void toCardStep() {
    toSchool();
    openGrid(0);
    tapNode(a->coatCloseButton);
    run(3.1);
  }
  void toBoardStep() {
    toCardStep();
    openGrid(1);
    tapNode(a->penNode);
    run(7.9);
  }
  void toQuiz() {
    toBoardStep();
    openGrid(2);
    tapNode(a->boardCloseButton);
    run(5.1);
  }
  void toChalk() {
    toQuiz();
    tapNode(a->answerButtons[0]);
    run(3.1);
    tapNode(a->answerButtons[1]);
    run(3.1);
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
    run(2.9);
    dragChalkTo(target(1));
    run(7.2);
    dragChalkTo(target(1));
    run(5.4);
  }

  GamePlaySceneFirstDaySchool* a = nullptr;
  size_t cursor = 0;
};

}  // namespace tumbleberry::testing
