#pragma once
// Scene tests with a headless window: a real GL ES 2 context on llvmpipe, so the pixel test
// draws. A machine where no such context can be made fails these tests with the reason.
// Pictures are made in the test, pixel by pixel, with y counted from the bottom row.

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/view/View.h"
#include "engine/view/Window.h"
#include "framework/PixelCollision.h"
#include "tests/scene/GameFixture.h"
#include "tests/scene/framework/TestLayer.h"

namespace tumbleberry::testing {

inline constexpr engine::Color4B kClear{0, 0, 0, 0};
inline constexpr engine::Color4B kRed{255, 0, 0, 255};
inline constexpr engine::Color4B kBlue{0, 0, 255, 255};
inline constexpr engine::Color4B kGreen{0, 255, 0, 255};
inline constexpr engine::Color4B kMagenta{255, 0, 255, 255};

using Painter = std::function<engine::Color4B(int x, int y)>;

inline Painter fill(engine::Color4B c) {
  return [c](int, int) { return c; };
}
// A disc of diameter `size` filling a size x size picture; the corners are transparent.
inline Painter discOf(int size, engine::Color4B c) {
  const float r = size / 2.0f;
  return [=](int x, int y) {
    const float dx = x + 0.5f - r, dy = y + 0.5f - r;
    return dx * dx + dy * dy <= r * r ? c : kClear;
  };
}

class PixelFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine::WindowConfig config;
    config.headless = true;
    std::string error;
    window = engine::Window::open(config, &error);
    ASSERT_TRUE(window) << "no headless GL ES 2 context: " << error;
    view = std::make_unique<engine::View>(*window);
    layer = TestLayer::inNewScene(*director);
    pixels = layer->pixelCollision;
  }
  void TearDown() override {
    // The singleton's target and program go while their context is alive.
    PixelCollision::destroyInstance();
    view.reset();
    GameFixture::TearDown();
    window.reset();
  }

  // A w x h sprite painted by `paint` (straight alpha), its bottom-left corner at `corner`.
  engine::Sprite* sprite(int w, int h, const Painter& paint, engine::Vec2 corner = {},
                         engine::Node* parent = nullptr) {
    engine::Image img{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const engine::Color4B c = paint(x, y);
        uint8_t* p = &img.rgba[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
      }
    engine::Sprite* s = engine::Sprite::createWithTexture(engine::Texture::createWithImage(img));
    s->setAnchorPoint({0, 0});
    s->setPosition(corner);
    (parent ? parent : layer)->addChild(s);
    return s;
  }
  engine::Sprite* solid(int w, int h, engine::Color4B c, engine::Vec2 corner = {}) {
    return sprite(w, h, fill(c), corner);
  }

  // One frame drawn into the window, and the window's pixel (bottom-left origin) after it.
  void drawFrame() { director->mainLoop(); }
  engine::Color4B windowPixel(int x, int y) {
    uint8_t p[4] = {};
    window->renderer().readPixels(x, y, 1, 1, p);
    return {p[0], p[1], p[2], p[3]};
  }

  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::View> view;
  TestLayer* layer = nullptr;
  PixelCollision* pixels = nullptr;
};

}  // namespace tumbleberry::testing
