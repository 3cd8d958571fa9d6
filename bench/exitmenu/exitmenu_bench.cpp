// Cost of the exit dialog without a window: making the built-in one over a layer (the layout,
// its timeline, the fetcher's requests asked for again), and a frame of the running map right
// after the back key has opened or closed it.
#include <benchmark/benchmark.h>

#include "bench/GameBench.h"
#include "bench/QuietPromotion.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "promo/exitMenu.h"
#include "shell/GamePlaySceneSelection.h"

namespace {

using namespace engine;

void BM_BuildExitDialog(benchmark::State& state) {
  GameBench game;
  bench::QuietPromotion quiet;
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
}
BENCHMARK(BM_BuildExitDialog)->Unit(benchmark::kMicrosecond);

// One frame of the map after a back key: the dialog comes in, or goes out, every other frame.
void BM_MapFrameAfterTheBackKey(benchmark::State& state) {
  GameBench game;
  bench::QuietPromotion quiet;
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
}
BENCHMARK(BM_MapFrameAfterTheBackKey)->Unit(benchmark::kMicrosecond);

}  // namespace
