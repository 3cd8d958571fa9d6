#pragma once
// RenderTest with a headless window and its renderer. A machine where no GL ES 2 context can
// be made fails these tests with the reason; it does not skip them.

#include "Fixture.h"
#include "engine/render/Renderer.h"
#include "engine/view/View.h"
#include "engine/view/Window.h"

namespace engine::testing {

class GlTest : public RenderTest {
 protected:
  void SetUp() override { openWindow(960, 640); }
  void TearDown() override {
    view.reset();
    // Nodes may hold textures: let them go while the context can still delete them.
    if (director) director.reset();
    AutoreleasePool::shared().drain();
    TextureCache::instance().removeAllTextures();
    window.reset();
    RenderTest::TearDown();
  }
  void openWindow(int w, int h) {
    RenderTest::SetUp();
    WindowConfig config;
    config.headless = true;
    config.width = w;
    config.height = h;
    std::string error;
    window = Window::open(config, &error);
    ASSERT_TRUE(window) << "no headless GL ES 2 context: " << error;
    view = std::make_unique<View>(*window);
  }
  Renderer& renderer() { return window->renderer(); }
  // One frame drawn (and its frame-end hooks run).
  void frame() { director->mainLoop(); }
  // The window pixel at (x, y) counted from the bottom-left, after the last frame.
  Color4B pixel(int x, int y) {
    uint8_t p[4] = {};
    renderer().readPixels(x, y, 1, 1, p);
    return {p[0], p[1], p[2], p[3]};
  }

  std::unique_ptr<Window> window;
  std::unique_ptr<View> view;
};

// Colours within a tolerance, for blends that round.
inline ::testing::AssertionResult near(Color4B actual, Color4B expected, int tolerance) {
  auto off = [&](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) > tolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
      off(actual.a, expected.a)) {
    return ::testing::AssertionFailure()
           << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", "
           << int(actual.a) << "), expected (" << int(expected.r) << ", " << int(expected.g) << ", "
           << int(expected.b) << ", " << int(expected.a) << ") within " << tolerance;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace engine::testing
