#pragma once
// Helpers shared by the shell's scene tests: entering a scene, finding its layer, and
// reading scene and sound events back from the trace.

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/EventListener.h"
#include "tests/scene/GameFixture.h"

namespace engine {
inline void PrintTo(const Vec2& v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ")";
}
}  // namespace engine

namespace tumbleberry::testing {

class ShellFixture : public GameFixture {
 protected:
  // Runs `scene` at once, without a transition (entered and ready now, as the app starts
  // its first scene); replaces whatever ran before.
  void start(engine::Scene* scene) { director->replaceScene(scene); }

  // The activities' layer classes by number, 1 to 10.
  static constexpr const char* kActivityClass[] = {"GamePlaySceneFirstDaySchool",
                                                   "GamePlaySceneSpa",
                                                   "GamePlaySceneGettingReadySchool",
                                                   "GamePlaySceneItemFinding",
                                                   "GamePlaySceneClassRoom",
                                                   "GamePlaySceneClassGame",
                                                   "GamePlaySceneEating",
                                                   "GamePlaySceneCooking",
                                                   "GamePlaySceneSleeping",
                                                   "GamePlayScenelast"};
  static const char* activityClass(int number) { return kActivityClass[number - 1]; }

  // The running scene's first layer as T, or null.
  template <class T>
  T* layer() const {
    engine::Scene* s = scene();
    if (!s) return nullptr;
    for (engine::Node* child : s->getChildren()) {
      if (auto* t = dynamic_cast<T*>(child)) return t;
    }
    return nullptr;
  }

  // Runs frames until the scene `name` is ready; false after `limit` seconds.
  bool runUntilReady(const std::string& name, double limit) {
    const double end = now() + limit;
    while (now() < end - 1e-9) {
      if (!ready(name).empty()) return true;
      frames(1);
    }
    return !ready(name).empty();
  }

  std::vector<double> entered(const std::string& name) const {
    return since({"scene", {{"name", name}, {"phase", "enter"}}});
  }
  std::vector<double> ready(const std::string& name) const {
    return since({"scene", {{"name", name}, {"phase", "ready"}}});
  }
  std::vector<double> effect(const std::string& path) const {
    return since({"effect", {{"path", path}}});
  }
  std::vector<double> clip(const std::string& file, const std::string& name) const {
    return since({"clip", {{"file", file}, {"clip", name}}});
  }
  std::vector<double> settingWrites(const std::string& key, const std::string& value) const {
    return since({"setting", {{"key", key}, {"value", value}}});
  }

  // Whether the touch listener registered on `target` has claimed the finger with `id`.
  bool claimedBy(const engine::Node* target, int id) {
    engine::Touch* t = events().activeTouch(id);
    if (!t) return false;
    for (engine::EventListener* l : events().listenersInOrder(engine::EventListener::Type::Touch)) {
      auto* touch = dynamic_cast<engine::TouchListener*>(l);
      if (touch && l->getSceneGraphNode() == target && touch->hasClaimed(t)) return true;
    }
    return false;
  }

  static constexpr double kFrame = 1.0 / 60.0;
  static constexpr double kTimeTolerance = 1e-6;
};

}  // namespace tumbleberry::testing
