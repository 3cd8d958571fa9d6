/*
 * Turns SDL events into engine touches, keys and life-cycle calls, and steps the director by the
 * clock. Each turn of runLoop first lets pumpEvents drain the queue through handleEvent, which
 * sends mouse and finger input on through touch. mouseDown_ and fingers_ link one event to the
 * next, so a move or release is passed on only after a reported press; enterBackground clears
 * both. A quit sets quit_ and also ends the director, so either one stops the loop.
 */
#include "engine/view/View.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <thread>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/view/FrameStats.h"
#include "engine/view/Window.h"

namespace engine {

namespace {
enum Phase { kBegan, kMoved, kEnded, kCancelled };

// Several SDL keys can share one engine code. handleEvent drops Unknown, so a key has to be listed
// here before listeners can see it.
KeyCode keyCodeOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Back;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Enter;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_F11:
      return KeyCode::F11;
    case SDLK_F12:
      return KeyCode::F12;
    default:
      return KeyCode::Unknown;
  }
}
}  // namespace

// ---- events

bool View::pumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handleEvent(e);
  return !quit_;
}

void View::touch(int phase, int id, Vec2 windowPx) {
  EventDispatcher& events = Director::instance().eventDispatcher();
  // With a 1920 x 1280 window over a 960 x 640 design, pixel (480, 320) becomes (480 / 2, (1280 -
  // 320) / 2) = (240, 480).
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

void View::handleEvent(const SDL_Event& e) {
  Director& d = Director::instance();
  EventDispatcher& events = d.eventDispatcher();
  const Vec2 mouse{static_cast<float>(e.button.x) * window_.pixelsPerWindowUnitX(),
                   static_cast<float>(e.button.y) * window_.pixelsPerWindowUnitY()};
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      d.end();
      break;
    case SDL_MOUSEBUTTONDOWN:
      // Mouse events that SDL makes from touches are skipped, because the finger events already
      // report them. The mouse is touch 0 and fingers count from 1, so their ids don't meet.
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
        mouseDown_ = true;
        touch(kBegan, 0, mouse);
      }
      break;
    case SDL_MOUSEMOTION:
      if (mouseDown_ && e.motion.which != SDL_TOUCH_MOUSEID) {
        touch(kMoved, 0,
              {static_cast<float>(e.motion.x) * window_.pixelsPerWindowUnitX(),
               static_cast<float>(e.motion.y) * window_.pixelsPerWindowUnitY()});
      }
      break;
    case SDL_MOUSEBUTTONUP:
      // After enterBackground has cancelled the touch, mouseDown_ is false and a late release
      // sends nothing.
      if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
        mouseDown_ = false;
        touch(kEnded, 0, mouse);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window, so they scale by its pixel size:
      // 0.5 of 1920 is 960.
      const Vec2 px{e.tfinger.x * static_cast<float>(window_.widthPx()),
                    e.tfinger.y * static_cast<float>(window_.heightPx())};
      const int64_t key = e.tfinger.fingerId;
      if (e.type == SDL_FINGERDOWN) {
        if (fingers_.count(key)) break;
        fingers_[key] = nextFinger_++;
        touch(kBegan, fingers_[key], px);
      } else if (auto it = fingers_.find(key); it != fingers_.end()) {
        // Copied out first, because the erase below invalidates the iterator.
        const int id = it->second;
        if (e.type == SDL_FINGERUP) fingers_.erase(it);
        touch(e.type == SDL_FINGERUP ? kEnded : kMoved, id, px);
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const KeyCode key = keyCodeOf(e.key.keysym.sym);
      // Auto-repeat is dropped, so a held key gives one press and one release.
      if (key == KeyCode::Unknown || e.key.repeat) break;
      if (e.type == SDL_KEYDOWN) {
        if (key == KeyCode::F11) {
          window_.toggleFullscreen();
          // The toggle updates only the window's own size; this passes it on to the renderer.
          refreshFrameSize();
        }
#ifndef NDEBUG
        if (key == KeyCode::F12) setDisplayStats(!isDisplayStats());
#endif
        events.keyPressed(key);
      } else {
        events.keyReleased(key);
      }
      break;
    }
    case SDL_APP_WILLENTERBACKGROUND:
      enterBackground();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      enterForeground();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          refreshFrameSize();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          enterBackground();
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          enterForeground();
          break;
        case SDL_WINDOWEVENT_CLOSE:
          quit_ = true;
          d.end();
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

// ---- the real-time loop

int View::runLoop() {
  using Clock = std::chrono::steady_clock;
  Director& d = Director::instance();
  auto next = Clock::now();
  while (!d.isEnded()) {
    if (!pumpEvents()) break;
    if (!d.isAnimating()) {
      // In the background: no frames, wake up for events.
      SDL_WaitEventTimeout(nullptr, 100);
      // The wait leaves its event queued for pumpEvents. Moving the schedule to the present keeps
      // time spent in the background from counting as late frames.
      next = Clock::now();
      continue;
    }
    const auto interval = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(d.getAnimationInterval()));
    auto now = Clock::now();
    // Sleeps are at most 2 ms, so events are still pumped often while a frame is not yet due.
    if (now < next) {
      std::this_thread::sleep_for(
          std::min<Clock::duration>(next - now, std::chrono::milliseconds(2)));
      continue;
    }
    // With a 16 ms interval and now 40 ms past next, this gives 1 + 2 = 3 steps, which leave next
    // 8 ms ahead of now.
    long long due = 1 + (now - next) / interval;
    if (due > kMaxCatchUpSteps) {
      // Too far behind (a stall, a debugger): drop the debt rather than race.
      due = kMaxCatchUpSteps;
      // At 100 ms late, 7 steps are cut to 4 and next becomes now - 48 ms; the four steps then
      // bring it to now + 16 ms.
      next = now - interval * (due - 1);
    }
    // Remembered so that drawing the caller turned off stays off in the last step too, and so that
    // the setting can be put back after the loop.
    const bool drawing = d.isDrawingEnabled();
    const auto start = Clock::now();
    for (long long i = 0; i < due && !d.isEnded(); ++i) {
      d.setDrawingEnabled(drawing && i == due - 1);
      d.mainLoop();
      next += interval;
    }
    d.setDrawingEnabled(drawing);
    // Covers all the steps of this turn but not present, so a wait for vsync is not counted.
    lastCpuMs_ = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    window_.present();
  }
  return 0;
}

}  // namespace engine
