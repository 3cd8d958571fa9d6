// The web page's event pump and frame pump for View. The browser calls us: touches (several
// fingers), the mouse (one finger), keys, the page being hidden or shown, resizes, the back
// button; and requestAnimationFrame for frames, which run the director in the same fixed
// steps as the desktop's loop.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstring>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/view/View.h"
#include "engine/view/Window.h"
#include "engine/view/web/WebCanvas.h"

extern "C" {
void tb_view_watch_back(void (*callback)());
void tb_view_game_ended(int status);
}

namespace engine {

namespace {

enum Phase { kBegan, kMoved, kEnded, kCancelled };
constexpr int kMouseFinger = 0;

View* gView = nullptr;  // the view whose loop runs (one page, one view)

KeyCode keyCodeOf(const char* key) {
  struct Name {
    const char* key;
    KeyCode code;
  };
  static constexpr Name kNames[] = {
      {"Escape", KeyCode::Back}, {"GoBack", KeyCode::Back}, {"Backspace", KeyCode::Backspace},
      {"Enter", KeyCode::Enter}, {" ", KeyCode::Space},     {"F11", KeyCode::F11},
      {"F12", KeyCode::F12},
  };
  for (const Name& n : kNames) {
    if (std::strcmp(n.key, key) == 0) return n.code;
  }
  return KeyCode::Unknown;
}

void pressBack() {
  EventDispatcher& events = Director::instance().eventDispatcher();
  events.keyPressed(KeyCode::Back);
  events.keyReleased(KeyCode::Back);
}

}  // namespace

// Input, life cycle and resizes from the page; each returns true when the page should do
// nothing more with the event (no scrolling, no mouse events made from touches).
struct WebEvents {
  static EM_BOOL touch(int type, const EmscriptenTouchEvent* e, void* self) {
    auto* view = static_cast<View*>(self);
    const float sx = view->window_.pixelsPerWindowUnitX();
    const float sy = view->window_.pixelsPerWindowUnitY();
    for (int i = 0; i < e->numTouches; ++i) {
      const EmscriptenTouchPoint& t = e->touches[i];
      if (!t.isChanged) continue;
      const Vec2 px{static_cast<float>(t.targetX) * sx, static_cast<float>(t.targetY) * sy};
      const int64_t key = t.identifier;
      if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
        if (view->fingers_.count(key)) continue;
        const int id = view->nextFinger_++;
        view->fingers_[key] = id;
        view->touch(kBegan, id, px);
      } else if (auto it = view->fingers_.find(key); it != view->fingers_.end()) {
        const int id = it->second;
        if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
          view->touch(kMoved, id, px);
        } else {
          view->fingers_.erase(it);
          view->touch(type == EMSCRIPTEN_EVENT_TOUCHEND ? kEnded : kCancelled, id, px);
        }
      }
    }
    return EM_TRUE;
  }

  static EM_BOOL mouse(int type, const EmscriptenMouseEvent* e, void* self) {
    auto* view = static_cast<View*>(self);
    const Vec2 px{static_cast<float>(e->targetX) * view->window_.pixelsPerWindowUnitX(),
                  static_cast<float>(e->targetY) * view->window_.pixelsPerWindowUnitY()};
    switch (type) {
      case EMSCRIPTEN_EVENT_MOUSEDOWN:
        if (e->button != 0 || view->mouseDown_) return EM_FALSE;
        view->mouseDown_ = true;
        view->touch(kBegan, kMouseFinger, px);
        return EM_TRUE;
      case EMSCRIPTEN_EVENT_MOUSEMOVE:
        if (!view->mouseDown_) return EM_FALSE;
        view->touch(kMoved, kMouseFinger, px);
        return EM_TRUE;
      default:  // up, or the pointer leaving the canvas with the button held
        if (!view->mouseDown_ || (type == EMSCRIPTEN_EVENT_MOUSEUP && e->button != 0)) {
          return EM_FALSE;
        }
        view->mouseDown_ = false;
        view->touch(type == EMSCRIPTEN_EVENT_MOUSEUP ? kEnded : kCancelled, kMouseFinger, px);
        return EM_TRUE;
    }
  }

  static EM_BOOL key(int type, const EmscriptenKeyboardEvent* e, void* self) {
    auto* view = static_cast<View*>(self);
    const KeyCode key = keyCodeOf(e->key);
    if (key == KeyCode::Unknown || e->ctrlKey || e->altKey || e->metaKey) return EM_FALSE;
    if (e->repeat) return EM_TRUE;
    EventDispatcher& events = Director::instance().eventDispatcher();
    if (type == EMSCRIPTEN_EVENT_KEYDOWN) {
      if (key == KeyCode::F11) view->window_.toggleFullscreen();
#ifndef NDEBUG
      if (key == KeyCode::F12) view->setDisplayStats(!view->isDisplayStats());
#endif
      events.keyPressed(key);
    } else {
      events.keyReleased(key);
    }
    return EM_TRUE;
  }

  static EM_BOOL visibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
    auto* view = static_cast<View*>(self);
    if (e->hidden) {
      view->enterBackground();
    } else {
      view->enterForeground();
    }
    return EM_FALSE;
  }

  static EM_BOOL resized(int, const EmscriptenUiEvent*, void* self) {
    static_cast<View*>(self)->refreshFrameSize();
    return EM_FALSE;
  }

  static void listen(View* view) {
    const char* canvas = web::kCanvas;
    emscripten_set_touchstart_callback(canvas, view, EM_FALSE, touch);
    emscripten_set_touchmove_callback(canvas, view, EM_FALSE, touch);
    emscripten_set_touchend_callback(canvas, view, EM_FALSE, touch);
    emscripten_set_touchcancel_callback(canvas, view, EM_FALSE, touch);
    emscripten_set_mousedown_callback(canvas, view, EM_FALSE, mouse);
    emscripten_set_mousemove_callback(canvas, view, EM_FALSE, mouse);
    emscripten_set_mouseup_callback(canvas, view, EM_FALSE, mouse);
    emscripten_set_mouseleave_callback(canvas, view, EM_FALSE, mouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, view, EM_FALSE, key);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, view, EM_FALSE, key);
    emscripten_set_visibilitychange_callback(view, EM_FALSE, visibility);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, view, EM_FALSE, resized);
    tb_view_watch_back(pressBack);
  }

  // One animation frame of the browser: the steps due by the clock, drawing only the last
  // (a late frame is caught up, at most kMaxCatchUpSteps at a time), as the desktop's loop.
  static void frame() {
    View* view = gView;
    Director& d = Director::instance();
    static double next = emscripten_get_now();
    if (d.isEnded()) {
      emscripten_cancel_main_loop();
      tb_view_game_ended(0);
      return;
    }
    const double now = emscripten_get_now();
    if (!d.isAnimating()) {  // in the background
      next = now;
      return;
    }
    const double interval = d.getAnimationInterval() * 1000.0;
    if (now < next) return;
    long long due = 1 + static_cast<long long>((now - next) / interval);
    if (due > View::kMaxCatchUpSteps) {
      due = View::kMaxCatchUpSteps;
      next = now - interval * static_cast<double>(due - 1);
    }
    const bool drawing = d.isDrawingEnabled();
    for (long long i = 0; i < due && !d.isEnded(); ++i) {
      d.setDrawingEnabled(drawing && i == due - 1);
      d.mainLoop();
      next += interval;
    }
    d.setDrawingEnabled(drawing);
    view->lastCpuMs_ = emscripten_get_now() - now;
  }
};

void View::touch(int phase, int id, Vec2 windowPx) {
  EventDispatcher& events = Director::instance().eventDispatcher();
  const Vec2 p = windowToDesign(windowPx);
  switch (phase) {
    case kBegan:
      events.touchBegan(id, p);
      break;
    case kMoved:
      events.touchMoved(id, p);
      break;
    case kEnded:
      events.touchEnded(id, p);
      break;
    default:
      events.touchCancelled(id, p);
      break;
  }
}

// The page delivers events as they come, between frames; there is nothing to pump.
bool View::pumpEvents() {
  return !quit_ && !Director::instance().isEnded();
}

// Frames come from requestAnimationFrame from now on. Like the desktop's loop this does not
// return while the game runs: the browser takes the call stack over (what main holds stays
// alive), and when the director ends the page is told (Module.onGameEnded).
int View::runLoop() {
  gView = this;
  WebEvents::listen(this);
  emscripten_set_main_loop(WebEvents::frame, 0, EM_TRUE);
  return 0;
}

}  // namespace engine
