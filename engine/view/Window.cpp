/*
 * Opens an SDL window with a GL ES 2 context and keeps its pixel size for the renderer and the
 * view. open sets the hints, starts SDL video, then makes the window, the context and the renderer
 * in that order, since each needs the one before; the destructor takes them down in reverse. The
 * cached size changes only in refreshSize, and the mouse ratios divide it by the window's size in
 * its own units.
 */
#include "engine/view/Window.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/GLContext.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// SDL reads these when it creates the window and context, so this runs after video starts and
// before SDL_CreateWindow. The channel, depth and stencil sizes are minimums; the surface may have
// more bits.
void requestSurfaceAttributes(const SurfaceAttributes& a) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

std::string sdlError(const char* what) {
  return std::string(what) + ": " + SDL_GetError();
}

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__, while Clang answers through __has_feature. That test is nested
// because a preprocessor without __has_feature could not parse it on the same line.
#define TB_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TB_LEAK_CHECKED 1
#endif
#endif

#ifdef TB_LEAK_CHECKED
// Mesa keeps a few allocations until the process ends and unloads itself when the last window
// closes, which leaves the leak checker with frames of no known module. Pinned in memory, the
// driver's libraries can be named in the report, and suppressed, so our own leaks still show.
void pinGlDriver() {
  static bool pinned = false;
  if (pinned) return;
  pinned = true;
  for (const char* lib : {"libEGL.so.1", "libEGL_mesa.so.0", "libGLESv2.so.2", "libglapi.so.0"}) {
    // The handle is not kept, since RTLD_NODELETE holds the library in memory. A library that
    // isn't installed just gives null, and the loop goes on.
    dlopen(lib, RTLD_NOW | RTLD_NODELETE);
  }
  // With an error code, exists returns false on failure instead of throwing.
  std::error_code ec;
  for (const char* dir : {"/usr/lib/x86_64-linux-gnu/dri", "/usr/lib/aarch64-linux-gnu/dri",
                          "/usr/lib64/dri", "/usr/lib/dri"}) {
    const std::string path = std::string(dir) + "/swrast_dri.so";
    if (std::filesystem::exists(path, ec)) dlopen(path.c_str(), RTLD_NOW | RTLD_NODELETE);
  }
}
#else
void pinGlDriver() {}
#endif

}  // namespace

std::unique_ptr<Window> Window::open(const WindowConfig& config, std::string* error) {
  auto fail = [error](std::string why) -> std::unique_ptr<Window> {
    // Logged before the move below, which takes the text out of why.
    log::error("window: " + why);
    if (error) *error = std::move(why);
    return nullptr;
  };
  // GLES2 through EGL on every path, so the headless surface and the window render alike.
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // Touch screens give finger events; the mouse events SDL makes from them would be doubles.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // SDL picks its video driver while the subsystem starts, so this has to be set before
  // SDL_InitSubSystem.
  if (config.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  pinGlDriver();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    return fail(sdlError("cannot start SDL video"));
  }
  requestSurfaceAttributes(config.surface);
  // High DPI lets the drawable have more pixels than the window has units, which is why the two
  // sizes are read separately below.
  uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
  // Headless wins over fullscreen when both are set.
  if (config.fullscreen && !config.headless) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (config.headless) flags |= SDL_WINDOW_HIDDEN;

  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<Window> w(new Window());
  w->headless_ = config.headless;
  w->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, config.width, config.height, flags);
  if (!w->window_) {
    // Stopped by hand here, because the destructor does this only when window_ is set.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return fail(sdlError("cannot create the window"));
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    std::string why = sdlError("cannot create a GL ES 2 context");
    if (config.headless)
      why += " (headless runs need Mesa's EGL and llvmpipe: libegl-mesa0, libgl1-mesa-dri)";
    return fail(why);  // the destructor closes the window
  }
  gl::contextCreated();
  SDL_GL_SetSwapInterval(config.vsync ? 1 : 0);
  w->renderer_ = std::make_unique<Renderer>();
  w->refreshSize();
  return w;
}

Window::~Window() {
  // The renderer goes first, while its context still exists. The checks below let the destructor
  // also clean up a window whose context could not be made.
  renderer_.reset();
  if (context_) {
    SDL_GL_DeleteContext(context_);
    gl::contextDestroyed();
  }
  if (window_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
}

bool Window::refreshSize() {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  // Falls back to the window's size when no usable drawable size is reported.
  if (w <= 0 || h <= 0) SDL_GetWindowSize(window_, &w, &h);
  const bool changed = w != widthPx_ || h != heightPx_;
  widthPx_ = w;
  heightPx_ = h;
  return changed;
}

bool Window::isFullscreen() const {
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test also holds for the mode
  // setFullscreen asks for.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::setFullscreen(bool on) {
  if (headless_) return;
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Refreshes only the size cached here; the renderer's target follows through
  // View::refreshFrameSize.
  refreshSize();
}

void Window::resize(int widthPx, int heightPx) {
  if (widthPx <= 0 || heightPx <= 0) return;
  SDL_SetWindowSize(window_, widthPx, heightPx);
  refreshSize();
}

float Window::pixelsPerWindowUnitX() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  // A drawable 1920 wide in a window 960 units wide gives 2, so mouse x 100 is pixel 200. A window
  // of no width gives 1 rather than a division by zero.
  return w > 0 ? static_cast<float>(widthPx_) / static_cast<float>(w) : 1.0f;
}

float Window::pixelsPerWindowUnitY() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return h > 0 ? static_cast<float>(heightPx_) / static_cast<float>(h) : 1.0f;
}

void Window::present() {
  // With vsync on, this may wait for the display.
  SDL_GL_SwapWindow(window_);
}

uint32_t Window::sdlWindowId() const {
  return SDL_GetWindowID(window_);
}

}  // namespace engine

#ifdef TB_LEAK_CHECKED
// The leak checker looks this function up by its exact name, hence the C linkage. Each pattern
// matches part of a name, so libgallium also covers file names with a version in them.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libEGL_mesa.so\n"
         "leak:libglapi.so\n";
}
#endif
