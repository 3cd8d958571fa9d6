// Cost of the shell scenes without a window: building the main menu and the activity map
// (layouts, timelines, pictures decoded again after the texture purge each set-up does), and
// one frame of each while it runs (timelines, particles, the boy's frame animation).
#include <benchmark/benchmark.h>

#include "bench/GameBench.h"

#include "app/TumbleberryApp.h"
#include "engine/action/ActionManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/AppIdentity.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "shell/GamePlaySceneSelection.h"
#include "shell/MainMenu.h"

namespace {

using namespace engine;

template <Scene* (*Make)()>
void BM_BuildScene(benchmark::State& state) {
  GameBench game;
  for (auto _ : state) {
    Scene* scene = Make();
    benchmark::DoNotOptimize(scene);
    AutoreleasePool::shared().drain();
  }
  TextureCache::instance().removeAllTextures();
}
BENCHMARK(BM_BuildScene<&tumbleberry::MainMenu::createScene>)
    ->Name("BM_BuildMainMenu")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildScene<&tumbleberry::GamePlaySceneSelection::createScene>)
    ->Name("BM_BuildMap")
    ->Unit(benchmark::kMillisecond);

// Frames of a running scene, after its entry animations have started.
template <Scene* (*Make)()>
void BM_SceneFrame(benchmark::State& state) {
  GameBench game;
  Director& director = game.director;
  director.setDrawingEnabled(false);
  director.runWithScene(Make());
  director.advance(2);
  for (auto _ : state) director.mainLoop();
  state.counters["actions"] =
      static_cast<double>(director.actionManager().getNumberOfRunningActions());
  TextureCache::instance().removeAllTextures();
}
BENCHMARK(BM_SceneFrame<&tumbleberry::MainMenu::createScene>)
    ->Name("BM_MainMenuFrame")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SceneFrame<&tumbleberry::GamePlaySceneSelection::createScene>)
    ->Name("BM_MapFrame")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
