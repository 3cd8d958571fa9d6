#pragma once
// Runs the game: the running scene, scene replacement (optionally with a fade), and the
// frame loop. One director exists at a time; it is created by the application (or a test)
// and reached through Director::instance().
//
// One frame, mainLoop():
//   0. the frame number and game time advance (all that happens in the frame is stamped
//      with its end time: the first frame after start is frame 1 at 1/60 s);
//   1. tasks posted by worker threads run;
//   2. the scheduler updates (actions first, then node updates and timers) by one interval;
//   3. a pending scene replacement takes effect (onEnter / onExit are called here);
//   4. the frame sink prepares (the renderer uploads pictures decoded meanwhile), and the
//      running scene is drawn, when a renderer is attached and drawing is on;
//   5. frame-end hooks run (the settings store writes itself here);
//   6. the autorelease pool is drained.
// Input is dispatched by the platform between frames.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/DrawList.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TaskQueue.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Node;
class Scene;

// Receives each frame's draw data. The render module provides the GL implementation.
class FrameSink {
 public:
  virtual ~FrameSink() = default;
  // Every frame, drawn or not, before drawing.
  virtual void prepareFrame() {}
  virtual void drawFrame(const DrawList& list) = 0;
};

class Director {
 public:
  Director();
  ~Director();
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

  // The director alive now; asserts that there is one.
  static Director& instance();
  static Director* tryInstance();

  Scheduler& scheduler() { return scheduler_; }
  ActionManager& actionManager() { return *actionManager_; }
  EventDispatcher& eventDispatcher() { return *eventDispatcher_; }
  TaskQueue& taskQueue() { return taskQueue_; }

  // --- scenes
  // The first scene, entered at once.
  void runWithScene(Scene* scene);
  // Takes effect at the end of this frame's update (or at once if no frame is running).
  void replaceScene(Scene* scene);
  // Old scene fades to `color`, then the new one fades in; `duration` seconds in all.
  void replaceSceneWithFade(Scene* scene, float duration, Color3B color = Color3B::black());
  Scene* getRunningScene() const { return running_.get(); }
  // The scene the player sees as current: the incoming scene during a transition.
  Scene* getCurrentGameScene() const;
  bool isInTransition() const;

  // --- geometry
  void setDesignSize(Size s) { designSize_ = s; }
  Size getWinSize() const { return designSize_; }
  Size getVisibleSize() const { return designSize_; }
  Vec2 getVisibleOrigin() const { return {}; }
  // A point with y down from the top (view space) to y up from the bottom (world space).
  Vec2 convertToGL(Vec2 viewPoint) const { return {viewPoint.x, designSize_.height - viewPoint.y}; }
  Vec2 convertToUI(Vec2 glPoint) const { return {glPoint.x, designSize_.height - glPoint.y}; }

  // --- frame loop
  void setAnimationInterval(double seconds) { interval_ = seconds; }
  double getAnimationInterval() const { return interval_; }
  // Stops and restarts the frame loop (the app going to the background and back).
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }
  // Pauses the scheduler; frames are still drawn.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }
  // Asks the loop to end after this frame.
  void end() { ended_ = true; }
  bool isEnded() const { return ended_; }

  // Runs one frame of one interval.
  void mainLoop();
  // Runs frames until `seconds` of game time have passed (rounded to whole frames).
  void advance(double seconds);
  uint64_t getFrameCount() const { return frames_; }
  // Game time: frames run times the interval.
  double getTotalTime() const { return totalTime_; }

  void setFrameSink(FrameSink* sink) { sink_ = sink; }
  void setDrawingEnabled(bool on) { drawing_ = on; }
  bool isDrawingEnabled() const { return drawing_; }
  // Draws the running scene now into `list` (used for screenshots while drawing is off); the
  // overlay too unless asked not to.
  void visitRunningScene(DrawList& list, bool withOverlay = true);
  // Draws the current frame through the sink, whether drawing is on or not.
  void drawNow(bool withOverlay = true);

  // Hears a scene entering (ready = false) and its entry transition finishing (ready = true),
  // just before the scene itself is told, so what the scene does follows in the trace.
  using SceneObserver = std::function<void(Scene* scene, bool ready)>;
  void setSceneObserver(SceneObserver observer) { sceneObserver_ = std::move(observer); }
  void notifyScene(Scene* scene, bool ready) {
    if (sceneObserver_) sceneObserver_(scene, ready);
  }

  // A node drawn above every scene and running across scene changes: the desktop's stand-in
  // for views the platform lays over the game (ads). Null removes it.
  void setOverlay(Node* node);
  Node* getOverlay() const { return overlay_.get(); }

  using Hook = std::function<void()>;
  // Called at the end of every frame, in the order added.
  int addFrameEndHook(Hook hook);
  void removeFrameEndHook(int id);
  // Called once, when the next scene change is asked for (replaceScene, replaceSceneWithFade,
  // runWithScene): the incoming scene is built, it has not entered yet.
  void whenSceneChanges(Hook hook);

 private:
  void setNextScene();

  static Director* current_;
  Scheduler scheduler_;
  std::unique_ptr<ActionManager> actionManager_;
  std::unique_ptr<EventDispatcher> eventDispatcher_;
  TaskQueue taskQueue_;
  RefPtr<Scene> running_;
  RefPtr<Scene> next_;
  RefPtr<Node> overlay_;
  Size designSize_{960, 640};
  double interval_ = 1.0 / 60.0;
  double totalTime_ = 0;
  uint64_t frames_ = 0;
  bool animating_ = true;
  bool paused_ = false;
  bool ended_ = false;
  bool drawing_ = true;
  bool inFrame_ = false;
  FrameSink* sink_ = nullptr;
  DrawList drawList_;
  std::vector<std::pair<int, Hook>> frameEndHooks_;
  std::vector<Hook> sceneChangeHooks_;
  SceneObserver sceneObserver_;
  int nextHookId_ = 1;
};

}  // namespace engine
