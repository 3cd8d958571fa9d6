// The pixel test, headless on llvmpipe: one point on a 200 x 200 sprite, and two 200 x 200
// sprites against each other with pixel-perfect testing (their boxes overlapping by half, so
// 100 x 200 pixels are drawn twice and read back). Each iteration draws into the off-screen
// target and waits for the pixels, as a touch handler would.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/TumbleberryApp.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/view/View.h"
#include "engine/view/Window.h"
#include "framework/PixelCollision.h"

namespace {

using namespace engine;
using tumbleberry::PixelCollision;

// A 200 x 200 picture with an opaque red disc: the corners are transparent.
Sprite* discSprite(Vec2 corner) {
  constexpr int kSide = 200;
  Image img{kSide, kSide, std::vector<uint8_t>(kSide * kSide * 4, 0)};
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const int dx = x - kSide / 2, dy = y - kSide / 2;
      if (dx * dx + dy * dy > kSide * kSide / 4) continue;
      uint8_t* p = &img.rgba[(static_cast<size_t>(y) * kSide + x) * 4];
      p[0] = 255;
      p[3] = 255;
    }
  Sprite* s = Sprite::createWithTexture(Texture::createWithImage(img));
  s->setAnchorPoint({0, 0});
  s->setPosition(corner);
  return s;
}

struct Stage {
  std::unique_ptr<Director> director;
  std::unique_ptr<Window> window;
  std::unique_ptr<View> view;
  Sprite* a = nullptr;
  Sprite* b = nullptr;

  Stage() {
    FileUtils& files = FileUtils::instance();
    files.setAssetRoot(TB_ASSET_DIR);
    files.clearSearchPaths();
    for (const char* p : tumbleberry::TumbleberryApp::kSearchPaths) files.addSearchPath(p);
    director = std::make_unique<Director>();
    WindowConfig config;
    config.headless = true;
    window = Window::open(config);
    if (!window) std::abort();
    view = std::make_unique<View>(*window);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    a = discSprite({200, 200});
    b = discSprite({300, 200});
    scene->addChild(a);
    scene->addChild(b);
    director->drawNow();  // uploads the pictures before timing
  }
  ~Stage() {
    PixelCollision::destroyInstance();
    view.reset();
    director.reset();
    AutoreleasePool::shared().drain();
    TextureCache::instance().removeAllTextures();
    window.reset();
  }
};

void BM_PointOnSprite(benchmark::State& state) {
  Stage stage;
  PixelCollision* pixels = PixelCollision::getInstance();
  bool hit = false;
  for (auto _ : state) {
    hit = pixels->collidesWithPoint(stage.a, {300, 300});
    benchmark::DoNotOptimize(hit);
  }
  if (!hit) state.SkipWithError("the centre of the disc was not hit");
}
BENCHMARK(BM_PointOnSprite)->Unit(benchmark::kMicrosecond);

void BM_SpriteAgainstSprite(benchmark::State& state) {
  Stage stage;
  PixelCollision* pixels = PixelCollision::getInstance();
  bool hit = false;
  for (auto _ : state) {
    hit = pixels->collidesWithSprite(stage.a, stage.b);
    benchmark::DoNotOptimize(hit);
  }
  if (!hit) state.SkipWithError("the overlapping discs were not found to overlap");
}
BENCHMARK(BM_SpriteAgainstSprite)->Unit(benchmark::kMicrosecond);

}  // namespace
