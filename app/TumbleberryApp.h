#pragma once
// The application object: sets up the view, the frame rate and the asset search paths at
// launch and runs the first scene; stops and restarts the frame loop when the app goes to
// the background and comes back. It holds no state of its own.

#include <functional>

#include "engine/platform/Application.h"

namespace engine {
class Scene;
class View;
}  // namespace engine

namespace tumbleberry {

class TumbleberryApp : private engine::Application {
 public:
  // `firstScene`, if given, runs instead of the policy screen (tests; --start-at).
  explicit TumbleberryApp(engine::View& view, std::function<engine::Scene*()> firstScene = {})
      : view_(view), firstScene_(std::move(firstScene)) {}

  // Red, green, blue and alpha 8 bits each, depth 24, stencil 8.
  static constexpr engine::SurfaceAttributes kSurface{8, 8, 8, 8, 24, 8};
  engine::SurfaceAttributes surfaceAttributes() override { return kSurface; }
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  engine::Application& asApplication() { return *this; }

  // The folders, in search order, that asset names are tried under after the root.
  static constexpr const char* kSearchPaths[] = {"Armatures", "misc",     "scenes",
                                                 "sounds",    "starsPop", "promotion"};

 private:
  engine::View& view_;
  std::function<engine::Scene*()> firstScene_;
};

}  // namespace tumbleberry
