// Activity 8 without a window: building its scene (the main layout with the kitchen, the table
// and their sub-layouts, eleven timelines, every picture decoded again after the texture purge
// the set-up does), and its frames while the view moves from the kitchen to the table: both
// views sliding, the soup still steaming and bubbling, the three girls and the mother
// breathing, the stir's sparkles falling.
#include <benchmark/benchmark.h>

#include "bench/GameBench.h"

#include "activities/GamePlaySceneCooking.h"
#include "assets/manifest/Cooking.h"
#include "engine/action/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/DrawList.h"
#include "engine/core/Scene.h"
#include "engine/harness/NodeFinder.h"
#include "engine/input/EventDispatcher.h"
#include "engine/layout/Timeline.h"
#include "engine/render/TextureCache.h"

namespace {

using namespace engine;
using tumbleberry::GamePlaySceneCooking;
namespace cooking = assets::manifest::cooking;

constexpr int kMoveFrames = 90;  // "MoveBg": a second and a half

void BM_BuildCooking(benchmark::State& state) {
  GameBench game;
  for (auto _ : state) {
    Scene* scene = GamePlaySceneCooking::createScene();
    benchmark::DoNotOptimize(scene);
    AutoreleasePool::shared().drain();
  }
  TextureCache::instance().removeAllTextures();
}
BENCHMARK(BM_BuildCooking)->Unit(benchmark::kMillisecond);

GamePlaySceneCooking* activityOf(Scene* scene) {
  for (Node* child : scene->getChildren()) {
    if (auto* a = dynamic_cast<GamePlaySceneCooking*>(child)) return a;
  }
  return nullptr;
}

// Frames until `ready` holds, at most `limit` seconds; false if it never does.
template <class Ready>
bool waitFor(Director& director, Ready ready, double limit) {
  for (double t = 0; t < limit; t += 1 / 60.0) {
    if (ready()) return true;
    director.mainLoop();
  }
  return ready();
}

void tap(Director& director, const Node* node) {
  const Vec2 p = harness::worldCentre(node);
  director.eventDispatcher().touchBegan(0, p);
  director.mainLoop();
  director.eventDispatcher().touchEnded(0, p);
}

void drag(Director& director, const Node* from, const Node* to) {
  const Vec2 a = harness::worldCentre(from), b = harness::worldCentre(to);
  EventDispatcher& events = director.eventDispatcher();
  events.touchBegan(0, a);
  for (int i = 1; i <= 6; ++i) {
    director.mainLoop();
    events.touchMoved(0, a + (b - a) * (static_cast<float>(i) / 6));
  }
  events.touchEnded(0, b);
}

// A fresh scene played through the kitchen as a child would, up to the moment the view starts
// to move; null if a stage did not come.
GamePlaySceneCooking* toTheMove(Director& director) {
  Scene* scene = GamePlaySceneCooking::createScene();
  director.replaceScene(scene);
  GamePlaySceneCooking* a = activityOf(scene);
  if (!a) return nullptr;
  for (int k = 0; k < cooking::kCuts; ++k) {
    if (!waitFor(
            director, [&] { return a->knifeStepReady[k]; }, 10))
      return nullptr;
    tap(director, a->knifeNode);
  }
  for (int i = 0; i < cooking::kIngredients; ++i) {
    if (!waitFor(
            director, [&] { return a->itemReady[i]; }, 10))
      return nullptr;
    drag(director, a->itemNodes[i], a->bowlFront);
  }
  if (!waitFor(
          director, [&] { return a->stoveReady; }, 5))
    return nullptr;
  tap(director, a->stoveButton);
  if (!waitFor(
          director, [&] { return a->spoonReady; }, 12))
    return nullptr;
  tap(director, a->spoonNode);
  const std::string& clip = a->rootTimeline->getCurrentClip();
  if (!waitFor(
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
  DrawList list;
  const size_t actions = director.actionManager().getNumberOfRunningActions();
  for (auto _ : state) {
    // Each run moves the view again from the kitchen, as the stirring's stage does.
    a->rootTimeline->play(cooking::clip::MoveBg, false);
    for (int i = 0; i < kMoveFrames; ++i) {
      director.mainLoop();
      if (visit) {
        list.clear();
        director.visitRunningScene(list);
        benchmark::DoNotOptimize(list);
      }
    }
  }
  if (a->eatingBgNode->getPosition() != Vec2(480, 320)) {
    state.SkipWithError("the table did not arrive");
  }
  state.counters["frame"] = benchmark::Counter(
      kMoveFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["actions"] = static_cast<double>(actions);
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
