#pragma once
// What the game's scenes share besides the settings store: the bridge to the app's Java part,
// the screen's height in pixels (banner heights are measured against it) and the table of
// scene factories. The application owns one for its whole run and each test fixture owns a
// fresh one, so nothing of it outlives its owner or leaks from one test into the next.
//
// Constructing one makes it the current one until it is destroyed (the previous one, if any,
// is current again then). Scenes reach it through current().

#include "framework/NativeBridge.h"
#include "framework/SceneFactories.h"

namespace tumbleberry {

class GameServices {
 public:
  GameServices();
  ~GameServices();
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;

  // The services of the running game; aborts with a message when nobody installed any.
  static GameServices& current();

  // Without a view (scene tests) the screen is the design height.
  int screenHeightPx() const { return screenHeightPx_; }
  void setScreenHeightPx(int px) { screenHeightPx_ = px > 0 ? px : kDesignHeightPx; }

  NativeBridge bridge{[this] { return screenHeightPx_; }};
  SceneFactories scenes;

 private:
  static constexpr int kDesignHeightPx = 640;
  int screenHeightPx_ = kDesignHeightPx;
  GameServices* previous_ = nullptr;
};

// Shorthands for the scenes.
inline NativeBridge& bridge() {
  return GameServices::current().bridge;
}
inline SceneFactories& sceneFactories() {
  return GameServices::current().scenes;
}

}  // namespace tumbleberry
