/*
 * Keeps one background flag and the application's two hooks, and stops or restarts the director's
 * animation when the flag changes. The two directions mirror each other: the hook runs after the
 * loop has stopped, and before it starts again.
 */
#include "engine/platform/Lifecycle.h"

#include "engine/core/Director.h"
#include "engine/core/Trace.h"
#include "engine/store/Settings.h"

namespace engine {

namespace {
struct State {
  LifecycleCallbacks callbacks;
  bool background = false;
};

State& state() {
  static State s;
  return s;
}
}  // namespace

void setLifecycleCallbacks(LifecycleCallbacks callbacks) {
  state().callbacks = std::move(callbacks);
}

bool isInBackground() {
  return state().background;
}

void enterBackground() {
  State& s = state();
  if (s.background) return;
  // Set before the hook runs, so a hook that calls enterBackground again returns at once.
  s.background = true;
  if (Director* director = Director::tryInstance()) director->stopAnimation();
  // The system may end a background app without warning.
  Settings::instance().flush();
  trace::emit("lifecycle", {{"state", "background"}});
  if (s.callbacks.didEnterBackground) s.callbacks.didEnterBackground();
}

void enterForeground() {
  State& s = state();
  if (!s.background) return;
  s.background = false;
  trace::emit("lifecycle", {{"state", "foreground"}});
  if (s.callbacks.willEnterForeground) s.callbacks.willEnterForeground();
  if (Director* director = Director::tryInstance()) director->startAnimation();
}

}  // namespace engine
