#pragma once
// Photos checked by their pixels, on a real GL ES 2 context (a 960 x 640 headless window on
// llvmpipe): an activity's fixture with the window under it, the screen read back, pictures
// read from files and the asset tree, and the comparisons the photo tests make. A machine
// where no GL ES 2 context can be made fails these tests with the reason; it does not skip
// them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/view/View.h"
#include "engine/view/Window.h"

namespace tumbleberry::testing {

// An RGBA picture, top row first (as PNG files and the window's read-back are).
struct Pixels {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  // The pixel at design point (x, y), origin at the bottom left.
  const uint8_t* at(int x, int y) const {
    return &rgba[(static_cast<size_t>(height - 1 - y) * width + x) * 4];
  }
};

// The largest difference of the two pixels' colour channels.
inline int difference(const uint8_t* p, const uint8_t* q) {
  int d = 0;
  for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int(p[c]) - int(q[c])));
  return d;
}

// The share of all pixels that look the same in both (particles drift over a few of them).
inline double sameShare(const Pixels& a, const Pixels& b) {
  size_t same = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) same += difference(a.at(x, y), b.at(x, y)) <= 3;
  }
  return static_cast<double>(same) / (static_cast<double>(a.width) * a.height);
}

// The same for the square of side 2r + 1 around (x, y) (a sparkle passing over a few of them
// does not count).
inline double sameShare(const Pixels& a, const Pixels& b, int x, int y, int r) {
  int same = 0, all = 0;
  for (int dy = -r; dy <= r; ++dy) {
    for (int dx = -r; dx <= r; ++dx) {
      same += difference(a.at(x + dx, y + dy), b.at(x + dx, y + dy)) <= 3;
      ++all;
    }
  }
  return static_cast<double>(same) / all;
}

// The share of a button picture's opaque pixels, drawn with its middle at `centre`, that the
// screen shows as they are, counting only the screen points `clear` lets through (those no
// frame border or other button covers).
inline double shareOfButton(const Pixels& screen, const Pixels& button, engine::Vec2 centre,
                            const std::function<bool(int x, int y)>& clear) {
  int same = 0, all = 0;
  for (int v = 0; v < button.height; ++v) {
    for (int u = 0; u < button.width; ++u) {
      const uint8_t* b = &button.rgba[(static_cast<size_t>(v) * button.width + u) * 4];
      const int x = static_cast<int>(centre.x) - button.width / 2 + u;
      const int y = static_cast<int>(centre.y) + button.height / 2 - 1 - v;
      if (b[3] < 255 || !clear(x, y)) continue;
      ++all;
      same += difference(b, screen.at(x, y)) <= 3;
    }
  }
  return all ? static_cast<double>(same) / all : 0;
}

// Wherever the photo frame is opaque, the photo is the frame, unsqueezed: it was drawn over
// everything.
inline void expectTheFrameOver(const Pixels& frame, const Pixels& photo) {
  size_t opaque = 0, same = 0;
  for (int y = 0; y < 640; ++y) {
    for (int x = 0; x < 960; ++x) {
      if (frame.at(x, y)[3] < 255) continue;
      ++opaque;
      same += difference(frame.at(x, y), photo.at(x, y)) <= 2;
    }
  }
  ASSERT_GT(opaque, 60000u);
  EXPECT_GE(same, opaque * 995 / 1000) << same << " of " << opaque << " frame pixels";
}

// An activity's fixture with a 960 x 640 headless window under it; the director draws only
// when a test asks for the screen.
template <class ActivityTest>
class OnScreen : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    engine::WindowConfig config;
    config.headless = true;
    config.width = 960;
    config.height = 640;
    std::string error;
    window = engine::Window::open(config, &error);
    ASSERT_TRUE(window) << "no headless GL ES 2 context: " << error;
    view = std::make_unique<engine::View>(*window);
    this->director->setDrawingEnabled(false);  // drawn only for the photo and the checks
  }
  void TearDown() override {
    view.reset();
    ActivityTest::TearDown();  // the textures go while the context is alive
    window.reset();
  }

  // The window as drawn now.
  Pixels screen() {
    this->director->drawNow();
    return {window->widthPx(), window->heightPx(), window->renderer().readWindowPixels()};
  }
  static Pixels readFile(const std::string& path) {
    engine::Image img;
    EXPECT_TRUE(engine::readPng(path, img)) << path;
    return {img.width, img.height, img.rgba};
  }
  // A picture of the asset tree, from its file or its atlas page.
  static Pixels asset(const std::string& name) {
    engine::Image img;
    std::string error;
    EXPECT_TRUE(engine::TextureCache::instance().readImage(name, img, error))
        << name << ": " << error;
    return {img.width, img.height, img.rgba};
  }

  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::View> view;
};

}  // namespace tumbleberry::testing
