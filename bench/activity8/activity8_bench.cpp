// Activity 8 without a window: building its scene (the main layout with the kitchen, the table
// and their sub-layouts, eleven timelines, every picture decoded again after the texture purge
// the set-up does), and its frames while the view moves from the kitchen to the table: both
// views sliding, the soup still steaming and bubbling, the three girls and the mother
// breathing, the stir's sparkles falling.
#include <benchmark/benchmark.h>

#include "activities/GamePlaySceneCooking.h"
#include "assets/manifest/Cooking.h"
#include "bench/ActivityBench.h"
#include "bench/GameBench.h"
#include "engine/action/ActionManager.h"
#include "engine/layout/Timeline.h"

namespace {

using namespace engine;
using tumbleberry::GamePlaySceneCooking;
namespace cooking = assets::manifest::cooking;

constexpr int kMoveFrames = 90;  // "MoveBg": a second and a half

void BM_BuildCooking(benchmark::State& state) {
  GameBench game;
  bench::buildScenes<GamePlaySceneCooking>(state);
}
BENCHMARK(BM_BuildCooking)->Unit(benchmark::kMillisecond);

// A fresh scene played through the kitchen as a child would, up to the moment the view starts
// to move; null if a stage did not come.
GamePlaySceneCooking* toTheMove(Director& director) {
  Scene* scene = GamePlaySceneCooking::createScene();
  director.replaceScene(scene);
  auto* a = bench::activityIn<GamePlaySceneCooking>(scene);
  if (!a) return nullptr;
  const bench::Finger finger{director};
  for (int k = 0; k < cooking::kCuts; ++k) {
    if (!bench::waitFor(
            director, [&] { return a->knifeStepReady[k]; }, 10))
      return nullptr;
    finger.tap(a->knifeNode);
  }
  for (int i = 0; i < cooking::kIngredients; ++i) {
    if (!bench::waitFor(
            director, [&] { return a->itemReady[i]; }, 10))
      return nullptr;
    finger.drag(a->itemNodes[i], a->bowlFront, 6);
  }
  if (!bench::waitFor(
          director, [&] { return a->stoveReady; }, 5))
    return nullptr;
  finger.tap(a->stoveButton);
  if (!bench::waitFor(
          director, [&] { return a->spoonReady; }, 12))
    return nullptr;
  finger.tap(a->spoonNode);
  const std::string& clip = a->rootTimeline->getCurrentClip();
  if (!bench::waitFor(
          director, [&] { return clip == cooking::clip::MoveBg; }, 7))
    return nullptr;
  return a;
}

void moveFrames(benchmark::State& state, bool visit) {
  GameBench game;
  Director& director = game.director;
  director.setDrawingEnabled(false);
  GamePlaySceneCooking* a = toTheMove(director);
  if (!a) {
    state.SkipWithError("the view never started to move");
    return;
  }
  bench::Frames frames(director, visit);
  const size_t actions = director.actionManager().getNumberOfRunningActions();
  for (auto _ : state) {
    // Each run moves the view again from the kitchen, as the stirring's stage does.
    a->rootTimeline->play(cooking::clip::MoveBg, false);
    frames.run(kMoveFrames);
  }
  if (a->eatingBgNode->getPosition() != Vec2(480, 320)) {
    state.SkipWithError("the table did not arrive");
  }
  bench::frameCounters(state, kMoveFrames, actions);
  TextureCache::instance().removeAllTextures();
}

void BM_CookingViewMoveFrame(benchmark::State& state) {
  moveFrames(state, false);
}
BENCHMARK(BM_CookingViewMoveFrame)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_CookingViewMoveFrameWithDrawData(benchmark::State& state) {
  moveFrames(state, true);
}
BENCHMARK(BM_CookingViewMoveFrameWithDrawData)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
