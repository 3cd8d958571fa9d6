#pragma once
// The view: the design area (960 x 640 points by default) stretched over the window in both
// directions independently, so the whole design area always fills the window, with no borders
// and no cropping; the art's aspect ratio is not kept.
//
// The view also pumps the window's events into the engine between frames (mouse and touch
// to the event dispatcher in design points, keys, window life-cycle) and runs the real-time
// frame loop of windowed play.
//
// Coordinates: window pixels have the origin at the top-left, y down (as windows and touch
// screens report them); design points have the origin at the bottom-left, y up.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

union SDL_Event;

namespace engine {

class Director;
class FrameStats;
class Window;

class View {
 public:
  // Attaches to the director alive now: its design size, and the window's renderer as its
  // frame sink.
  explicit View(Window& window, Size designSize = {960, 640});
  ~View();
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  void setDesignResolutionSize(Size designSize);
  Size getDesignResolutionSize() const { return design_; }
  // Window pixels per design point, horizontally and vertically.
  float getScaleX() const;
  float getScaleY() const;
  // The window's size in pixels.
  Size getFrameSize() const;
  Vec2 windowToDesign(Vec2 windowPx) const;
  Vec2 designToWindow(Vec2 designPoint) const;
  // Follows a change of the window's size (called by the event pump on resize).
  void refreshFrameSize();

  // Handles every event waiting now. Returns false once the window was asked to close
  // (the director has been told to end).
  bool pumpEvents();
  void handleEvent(const SDL_Event& event);

  // Windowed play: frames paced at the director's interval by the clock; a late frame is
  // caught up with extra steps (at most kMaxCatchUpSteps, drawing only the last). Returns the
  // exit status when the director ends.
  static constexpr int kMaxCatchUpSteps = 4;
  int runLoop();

  // Hooks for the application's life cycle.
  std::function<void()> onBackground;
  std::function<void()> onForeground;

  // Frame time and draw calls in a corner of the window; off by default. In debug builds F12
  // toggles it.
  void setDisplayStats(bool on);
  bool isDisplayStats() const { return stats_ != nullptr; }

  Window& window() { return window_; }

 private:
  friend struct WebEvents;  // the web page's event and frame pump (web/WebView.cpp)
  void applyFrameSize();
  void touch(int phase, int id, Vec2 windowPx);
  void enterBackground();
  void enterForeground();

  Window& window_;
  Size design_;
  bool mouseDown_ = false;
  bool background_ = false;
  bool quit_ = false;
  std::unordered_map<int64_t, int> fingers_;  // SDL finger id -> touch id
  int nextFinger_ = 1;
  std::unique_ptr<FrameStats> stats_;
  double lastCpuMs_ = 0;
};

}  // namespace engine
