#pragma once
// The window and its GL ES 2 context: an SDL2 window, or, headless, a surface of SDL's
// offscreen video driver (an EGL pbuffer, on Mesa's llvmpipe without any display). Both go
// through EGL with the same code; only the video driver differs.
//
// Opening the window makes the GL context current and creates the Renderer for it.

#include <memory>
#include <string>

#include "engine/core/Geometry.h"

struct SDL_Window;

namespace engine {

class Renderer;

// Bits per channel of the drawing surface, asked for before the window exists.
struct SurfaceAttributes {
  int red = 8, green = 8, blue = 8, alpha = 8;
  int depth = 24;
  int stencil = 8;
};

struct WindowConfig {
  std::string title = "engine";
  int width = 960;   // pixels
  int height = 640;  // pixels
  bool headless = false;
  bool resizable = true;
  bool fullscreen = false;
  bool vsync = false;  // the run loop paces frames itself
  SurfaceAttributes surface;
};

class Window {
 public:
  // Null when no window or context can be made; `error` says why (for example, headless
  // without Mesa's EGL).
  static std::unique_ptr<Window> open(const WindowConfig& config, std::string* error = nullptr);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The drawable size in pixels (what the renderer fills).
  int widthPx() const { return widthPx_; }
  int heightPx() const { return heightPx_; }
  bool isHeadless() const { return headless_; }
  bool isFullscreen() const;
  void setFullscreen(bool on);
  void toggleFullscreen() { setFullscreen(!isFullscreen()); }
  // Asks for a new size (windowed only); headless windows take it at once.
  void resize(int widthPx, int heightPx);
  // Reads the drawable size again (after a resize event); true when it changed.
  bool refreshSize();
  // The ratio of drawable pixels to window coordinates that mouse events use.
  float pixelsPerWindowUnitX() const;
  float pixelsPerWindowUnitY() const;

  void present();
  Renderer& renderer() { return *renderer_; }
  SDL_Window* sdlWindow() const { return window_; }
  uint32_t sdlWindowId() const;

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  int widthPx_ = 0;
  int heightPx_ = 0;
  bool headless_ = false;
};

}  // namespace engine
