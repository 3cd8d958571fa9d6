// The window in a web page: the page's canvas with a WebGL 1 context (GL ES 2 for our
// renderer). The page sizes the canvas (view.js): the whole page, in device pixels, or for a
// scripted run the size asked for, so its pictures match the desktop's pixel for pixel.
#include <emscripten/html5.h>

#include <cstdint>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/GLContext.h"
#include "engine/render/Renderer.h"
#include "engine/view/Window.h"
#include "engine/view/web/WebCanvas.h"

extern "C" {
void tb_view_yield();
void tb_view_next_frame();
int tb_view_paced();
double tb_view_now_ms();
}

namespace engine {

namespace {

// A scripted run plays frames as fast as it can, all in one call from the page. Every so often
// it gives the browser its turn, so the page stays alive, its console shows the trace as it
// comes, and the tests can watch (where the page suspends the game, see page.js).
constexpr double kYieldEveryMs = 50;
int gYieldHook = 0;

void yieldNowAndThen() {
  // A paced run (the page's ?paced, for measuring frames) draws every frame and plays one a
  // browser frame, as a player would see it.
  static const bool paced = tb_view_paced() != 0;
  if (paced) {
    Director::instance().setDrawingEnabled(true);
    tb_view_next_frame();
    return;
  }
  static double last = tb_view_now_ms();
  const double now = tb_view_now_ms();
  if (now - last < kYieldEveryMs) return;
  tb_view_yield();
  last = tb_view_now_ms();
}

EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handleOf(void* context) {
  return static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(reinterpret_cast<intptr_t>(context));
}

// A lost context (the browser's GPU process restarting, a phone short of memory) takes every
// GL object with it; the renderer makes them again under the restored one.
EM_BOOL onContextLost(int, const void*, void*) {
  log::warning("window: the WebGL context was lost; drawing resumes when it is restored");
  gl::contextDestroyed();
  return EM_TRUE;
}

EM_BOOL onContextRestored(int, const void*, void* context) {
  emscripten_webgl_make_context_current(handleOf(context));
  gl::contextCreated();
  return EM_TRUE;
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowConfig& config, std::string* error) {
  auto fail = [error](std::string why) -> std::unique_ptr<Window> {
    log::error("window: " + why);
    if (error) *error = std::move(why);
    return nullptr;
  };
  std::unique_ptr<Window> w(new Window());
  // A scripted run draws at the size asked for; a player's canvas fills the page.
  w->headless_ = config.headless;
  web::fitCanvas(config.headless ? config.width : 0, config.headless ? config.height : 0);

  EmscriptenWebGLContextAttributes attrs;
  emscripten_webgl_init_context_attributes(&attrs);
  // The page is not seen through the game: like a window, the canvas ignores the alpha the
  // scene leaves behind.
  attrs.alpha = EM_FALSE;
  attrs.depth = config.surface.depth > 0;
  attrs.stencil = config.surface.stencil > 0;
  attrs.antialias = EM_FALSE;
  attrs.premultipliedAlpha = EM_TRUE;
  attrs.preserveDrawingBuffer = EM_FALSE;
  attrs.majorVersion = 1;
  attrs.minorVersion = 0;
  attrs.enableExtensionsByDefault = EM_TRUE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
      emscripten_webgl_create_context(web::kCanvas, &attrs);
  if (context <= 0) {
    return fail("cannot create a WebGL context on the page's canvas (error " +
                std::to_string(context) + "); is WebGL turned off in this browser?");
  }
  w->context_ = reinterpret_cast<void*>(static_cast<intptr_t>(context));
  if (emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
    return fail("cannot make the WebGL context current");
  }
  gl::contextCreated();
  emscripten_set_webglcontextlost_callback(web::kCanvas, nullptr, EM_FALSE, onContextLost);
  emscripten_set_webglcontextrestored_callback(web::kCanvas, w->context_, EM_FALSE,
                                               onContextRestored);
  w->renderer_ = std::make_unique<Renderer>();
  w->refreshSize();
  if (Director* d = Director::tryInstance(); d && config.headless && gYieldHook == 0) {
    gYieldHook = d->addFrameEndHook(yieldNowAndThen);
  }
  return w;
}

Window::~Window() {
  if (Director* d = Director::tryInstance(); d && gYieldHook != 0) {
    d->removeFrameEndHook(gYieldHook);
    gYieldHook = 0;
  }
  renderer_.reset();
  if (context_) {
    emscripten_set_webglcontextlost_callback(web::kCanvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextrestored_callback(web::kCanvas, nullptr, EM_FALSE, nullptr);
    emscripten_webgl_destroy_context(handleOf(context_));
    gl::contextDestroyed();
  }
}

bool Window::refreshSize() {
  int w = 0, h = 0;
  emscripten_get_canvas_element_size(web::kCanvas, &w, &h);
  const bool changed = w != widthPx_ || h != heightPx_;
  widthPx_ = w;
  heightPx_ = h;
  return changed;
}

bool Window::isFullscreen() const {
  EmscriptenFullscreenChangeEvent status;
  return emscripten_get_fullscreen_status(&status) == EMSCRIPTEN_RESULT_SUCCESS &&
         status.isFullscreen;
}

void Window::setFullscreen(bool on) {
  if (headless_ || on == isFullscreen()) return;
  // The browser allows this only inside a player's input; the page's canvas keeps filling it.
  if (on) {
    emscripten_request_fullscreen("#page", EM_TRUE);
  } else {
    emscripten_exit_fullscreen();
  }
}

void Window::resize(int widthPx, int heightPx) {
  if (widthPx <= 0 || heightPx <= 0) return;
  web::fitCanvas(widthPx, heightPx);
  refreshSize();
}

float Window::pixelsPerWindowUnitX() const {
  return web::canvasPixelsPerCssPixel(0);
}

float Window::pixelsPerWindowUnitY() const {
  return web::canvasPixelsPerCssPixel(1);
}

void Window::present() {
  // The browser shows what was drawn when the frame's call-back returns.
}

uint32_t Window::sdlWindowId() const {
  return 0;
}

}  // namespace engine
