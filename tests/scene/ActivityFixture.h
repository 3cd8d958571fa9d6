#pragma once
// An activity built headless on virtual time, as its scene tests play it: the layer `a`, the
// places of its nodes, taps, drags and rubs as a child's finger does them, and the trace read
// back since a mark. Each activity's fixture derives from ActivityFixture<ItsScene> and adds
// the helpers that play its stages up to where a test starts.

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/harness/NodeFinder.h"
#include "engine/input/Menu.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "shell/LevelUp.h"
#include "tests/scene/GameFixture.h"
#include "tests/scene/PoseChecks.h"

namespace tumbleberry::testing {

template <class Activity>
class ActivityFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    if (!withExitDialog) services->scenes.exitDialog = nullptr;
    director->replaceScene(Activity::createScene());
    for (engine::Node* child : scene()->getChildren()) {
      if (auto* l = dynamic_cast<Activity*>(child)) a = l;
    }
    ASSERT_NE(a, nullptr) << "the scene has no activity layer";
  }

  // The frame end at which something due at `t` happens (frames are 1/60 s).
  static double due(double t) { return std::ceil(t * 60.0 - 1e-4) / 60.0; }

  // --- touches on nodes, at the centre of what the player sees
  engine::Vec2 at(const engine::Node* n) const { return engine::harness::worldCentre(n); }
  void tapNode(const engine::Node* n) { tap(at(n)); }
  // Finger down at `from`, `steps` moves (a frame each) along the line to `to`, finger up there.
  void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10) {
    press(from);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
      moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      frames(1);
    }
    release(to);
  }
  // Finger down at `from`, then `moves` moves (a frame each) back and forth between `from`
  // and `to`, finger up where it is: a rub of exactly `moves` touch-moved events.
  void rub(engine::Vec2 from, engine::Vec2 to, int moves) {
    press(from);
    frames(1);
    engine::Vec2 p = from;
    for (int i = 0; i < moves; ++i) {
      p = (i % 2 == 0) ? to : from;
      moveTo(p);
      frames(1);
    }
    release(p);
  }

  // A drag that ends away from every target: the finger down at `from` and, a frame later,
  // moved to `away`, where it stays a frame.
  void holdAway(engine::Vec2 from, engine::Vec2 away) {
    press(from);
    frames(1);
    moveTo(away);
    frames(1);
  }
  // The trace marked, then the finger lifted at `p` or, `cancelled`, its touch cancelled
  // there; the time of the mark.
  double markAndLetGo(engine::Vec2 p, bool cancelled) {
    mark();
    const double t0 = now();
    if (cancelled) {
      events().touchCancelled(0, p);
    } else {
      release(p);
    }
    return t0;
  }

  // What a finger going down on `control` moves below `tree` at once, leaving out the nodes
  // named in `skip` (PoseChecks.h); the finger is lifted again afterwards. A press that
  // replays a clip or pauses a timeline at a rest pose moves nothing.
  std::vector<std::string> movedByPress(engine::Node* tree, const engine::Node* control,
                                        const std::vector<std::string>& skip,
                                        PoseRules rules = {}) {
    const auto before = poseOf(tree);
    press(at(control));
    const auto after = poseOf(tree);
    release(at(control));
    return poseDifferences(before, after, skip, rules);
  }

  // A stage's timing as a table: what each row expects, `at` seconds after the stage's start,
  // and when it was seen since `mark()`.
  struct Due {
    double at;
    std::vector<double> seen;
    const char* what;
  };
  // Each row's event seen once, at the frame end it falls due after `t0`.
  static void expectEachOnceAt(double t0, const std::vector<Due>& table) {
    for (const Due& e : table) {
      ASSERT_EQ(e.seen.size(), 1u) << e.what;
      EXPECT_NEAR(e.seen[0], due(t0 + e.at), 1e-9) << e.what;
    }
  }

  // The level-complete overlay over the activity; null until it has come.
  LevelUp* overlay() const {
    for (engine::Node* c : a->getChildren()) {
      if (auto* l = dynamic_cast<LevelUp*>(c)) return l;
    }
    return nullptr;
  }
  // The activity handed over to its level-complete overlay: the overlay on top, with the
  // activity's number, the activity's home, next and sound buttons hidden, and no asset
  // missing on the way.
  void expectTheOverlayTookOver(int activityNumber) {
    LevelUp* levelUp = overlay();
    ASSERT_NE(levelUp, nullptr) << "no level-complete overlay";
    EXPECT_EQ(levelUp->activityNumber, activityNumber);
    EXPECT_EQ(levelUp->getLocalZOrder(), 20);
    EXPECT_TRUE(a->handedOver());
    EXPECT_FALSE(a->homeButton->isVisible());
    EXPECT_FALSE(a->nextButton->isVisible());
    EXPECT_FALSE(a->soundMenu->isVisible());
    EXPECT_FALSE(saw({"asset-error", {}})) << traceText();
  }

  // --- the trace since `mark()` (GameFixture)
  std::vector<double> clip(const std::string& name, const std::string& file = "") const {
    if (file.empty()) return since({"clip", {{"clip", name}}});
    return since({"clip", {{"clip", name}, {"file", file}}});
  }
  std::vector<double> effect(const std::string& path) const {
    return since({"effect", {{"path", path}}});
  }
  static double first(const std::vector<double>& times) {
    return times.empty() ? -1 : times.front();
  }
  // Patterns for runUntil(): a clip played, a control armed or reacting.
  static engine::harness::EventPattern clipEvent(const std::string& name) {
    return {"clip", {{"clip", name}}};
  }
  static engine::harness::EventPattern armed(const std::string& control) {
    return {"control", {{"name", control}, {"event", "armed"}}};
  }
  static engine::harness::EventPattern control(const std::string& name, const std::string& event) {
    return {"control", {{"name", name}, {"event", event}}};
  }

  static bool showsTexture(const engine::Sprite* s, const std::string& name) {
    if (!s || !s->getTexture()) return false;
    const std::string& p = s->getTexture()->path();
    return p.size() >= name.size() && p.compare(p.size() - name.size(), name.size(), name) == 0;
  }

  Activity* a = nullptr;
  // An activity's tests play it alone. In the game every activity also gets the exit dialog
  // on entering, which holds its touches for its first 3 s; the skeleton's tests keep it
  // (set before SetUp), and the dialog's own tests play it over the activities.
  bool withExitDialog = false;
};

}  // namespace tumbleberry::testing
