#pragma once
// The scenes that the framework must be able to start without knowing the folders above it:
// the activity map, the ten activities, the level-complete overlay, the photo scene and the
// exit dialog. The app fills the table once at start-up (app/GameScenes.cpp); an empty entry is
// a scene that does not exist yet.

#include <array>
#include <functional>

namespace engine {
class Layer;
class Menu;
class Scene;
}  // namespace engine

namespace tumbleberry {

class ActivityScene;

struct SceneFactories {
  static constexpr int kActivities = 10;

  // The activity map (home buttons lead there).
  std::function<engine::Scene*()> selection;
  // Activity n is entry n - 1, in the order of the schoolgirl's day.
  std::array<std::function<engine::Scene*()>, kActivities> activities;
  // Puts the level-complete overlay for activity `number` over `host` and shows it.
  std::function<void(ActivityScene& host, int number)> showLevelComplete;
  // The photo just taken, full screen (the last activity ends there).
  std::function<engine::Scene*()> photo;
  // The exit dialog for `host` (`menu`, if any, disabled while it is in), not yet added; null
  // if it could not be made.
  std::function<engine::Layer*(engine::Menu* menu, engine::Layer& host)> exitDialog;
};

}  // namespace tumbleberry
