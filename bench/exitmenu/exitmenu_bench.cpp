// Cost of the exit dialog without a window: making the built-in one over a layer (the layout,
// its timeline, the fetcher's requests asked for again), and a frame of the running map right
// after the back key has opened or closed it.
#include <benchmark/benchmark.h>

#include "bench/GameBench.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/net/HttpClient.h"
#include "engine/render/TextureCache.h"
#include "promo/exitMenu.h"
#include "shell/GamePlaySceneSelection.h"

namespace {

using namespace engine;

void BM_BuildExitDialog(benchmark::State& state) {
  GameBench game;
  log::setQuiet(true);
  Scene* host = Scene::create();
  Layer* layer = Layer::create();
  host->addChild(layer);
  game.director.runWithScene(host);
  for (auto _ : state) {
    tumbleberry::exitMenu* dialog = tumbleberry::exitMenu::createExitMenu(nullptr, layer);
    benchmark::DoNotOptimize(dialog);
    AutoreleasePool::shared().drain();
    state.PauseTiming();
    game.director.mainLoop();  // the failed feed requests come back (no server)
    state.ResumeTiming();
  }
  net::HttpClient::destroyInstance();
  TextureCache::instance().removeAllTextures();
  log::setQuiet(false);
}
BENCHMARK(BM_BuildExitDialog)->Unit(benchmark::kMicrosecond);

// One frame of the map after a back key: the dialog comes in, or goes out, every other frame.
void BM_MapFrameAfterTheBackKey(benchmark::State& state) {
  GameBench game;
  log::setQuiet(true);
  Director& director = game.director;
  director.setDrawingEnabled(false);
  director.runWithScene(tumbleberry::GamePlaySceneSelection::createScene());
  director.advance(3.5);
  for (auto _ : state) {
    state.PauseTiming();
    director.eventDispatcher().keyPressed(KeyCode::Back);
    director.eventDispatcher().keyReleased(KeyCode::Back);
    state.ResumeTiming();
    director.mainLoop();
  }
  net::HttpClient::destroyInstance();
  TextureCache::instance().removeAllTextures();
  log::setQuiet(false);
}
BENCHMARK(BM_MapFrameAfterTheBackKey)->Unit(benchmark::kMicrosecond);

}  // namespace
