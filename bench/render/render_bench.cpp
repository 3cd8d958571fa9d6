// Draw cost of a frame of 2,000 sprites over 4 textures, headless on llvmpipe.
//
//   grouped:     the sprites of each texture next to each other (4 draw calls)
//   interleaved: textures alternating sprite by sprite (every sprite its own draw call)
//
// "submit" visits the scene and issues the GL calls; "finished" also waits for the (software)
// GPU, which on llvmpipe is rasterisation on worker threads and dominates. "cpu" draws the
// same frame into a 16 x 16 pixel window, so that almost no pixels are filled: what is left
// is our own work per frame (visit, sort, batch, upload) plus the driver's per-call cost.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/view/View.h"
#include "engine/view/Window.h"

namespace {

using namespace engine;

constexpr int kSprites = 2000;
constexpr int kTextures = 4;

struct Stage {
  std::unique_ptr<Director> director;
  std::unique_ptr<Window> window;
  std::unique_ptr<View> view;
  std::string dir;

  Stage(bool interleaved, int widthPx, int heightPx) {
    char tmpl[] = "/tmp/bench-render-XXXXXX";
    dir = mkdtemp(tmpl);
    FileUtils::instance().setAssetRoot(dir);
    director = std::make_unique<Director>();
    WindowConfig config;
    config.headless = true;
    config.width = widthPx;
    config.height = heightPx;
    window = Window::open(config);
    if (!window) std::abort();
    view = std::make_unique<View>(*window);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    for (int t = 0; t < kTextures; ++t) {
      Image img{32, 32, std::vector<uint8_t>(32 * 32 * 4, static_cast<uint8_t>(60 * t + 40))};
      writePng(dir + "/t" + std::to_string(t) + ".png", 32, 32, img.rgba.data());
    }
    for (int i = 0; i < kSprites; ++i) {
      const int t = interleaved ? i % kTextures : i * kTextures / kSprites;
      Sprite* s = Sprite::create("t" + std::to_string(t) + ".png");
      s->setPosition(static_cast<float>((i * 37) % 960), static_cast<float>((i * 53) % 640));
      s->setRotation(static_cast<float>(i % 360));
      scene->addChild(s);
    }
  }
  ~Stage() {
    view.reset();
    director.reset();
    TextureCache::instance().removeAllTextures();
    window.reset();
    std::filesystem::remove_all(dir);
  }
};

void drawFrames(benchmark::State& state, bool interleaved, bool finish, int w = 960, int h = 640) {
  Stage stage(interleaved, w, h);
  stage.director->drawNow();  // uploads the textures before timing
  glFinish();
  for (auto _ : state) {
    stage.director->drawNow();
    if (finish) glFinish();
  }
  state.counters["draw_calls"] = stage.window->renderer().getDrawCalls();
  state.counters["sprites"] = kSprites;
  glFinish();
}

// The scene side alone: visiting 2,000 sprites into a draw list, no GL.
void BM_VisitOnly(benchmark::State& state) {
  Stage stage(false, 16, 16);
  DrawList list;
  for (auto _ : state) {
    stage.director->visitRunningScene(list);
    benchmark::DoNotOptimize(list.vertices().data());
  }
  state.counters["sprites"] = kSprites;
}

void BM_Submit_Grouped(benchmark::State& s) {
  drawFrames(s, false, false);
}
void BM_Submit_Interleaved(benchmark::State& s) {
  drawFrames(s, true, false);
}
void BM_Finished_Grouped(benchmark::State& s) {
  drawFrames(s, false, true);
}
void BM_Finished_Interleaved(benchmark::State& s) {
  drawFrames(s, true, true);
}
void BM_Cpu_Grouped(benchmark::State& s) {
  drawFrames(s, false, true, 16, 16);
}
void BM_Cpu_Interleaved(benchmark::State& s) {
  drawFrames(s, true, true, 16, 16);
}

BENCHMARK(BM_VisitOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Submit_Grouped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Submit_Interleaved)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Finished_Grouped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Finished_Interleaved)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Cpu_Grouped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Cpu_Interleaved)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
