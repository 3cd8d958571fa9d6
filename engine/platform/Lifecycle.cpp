#include "engine/platform/Lifecycle.h"

#include <SDL_events.h>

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

bool handleLifecycleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_APP_WILLENTERBACKGROUND:
      enterBackground();
      return true;
    case SDL_APP_DIDENTERFOREGROUND:
      enterForeground();
      return true;
    case SDL_WINDOWEVENT:
      break;
    default:
      return false;
  }
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      enterBackground();
      return true;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    // Un-minimising straight to a maximised window reports no RESTORED on some desktops.
    case SDL_WINDOWEVENT_MAXIMIZED:
      enterForeground();
      return true;
    default:
      return false;
  }
}

}  // namespace engine
