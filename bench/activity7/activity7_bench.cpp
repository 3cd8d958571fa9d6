// Activity 7 without a window: building its scene (the main layout with its eleven
// sub-layouts, sixteen timelines, every picture decoded again after the texture purge the
// set-up does), and its frames at the table with the three girls eating: a bite tapped every
// 1.3333 s, flying to a girl's mouth while she chews, the next bite's hint looping, the three
// bodies breathing and the stars of the table's arrival still falling.
#include <benchmark/benchmark.h>

#include "bench/GameBench.h"

#include "activities/GamePlaySceneEating.h"
#include "assets/manifest/Eating.h"
#include "engine/action/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/DrawList.h"
#include "engine/core/Scene.h"
#include "engine/harness/NodeFinder.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"

namespace {

using namespace engine;
using tumbleberry::GamePlaySceneEating;
namespace eating = assets::manifest::eating;

constexpr int kBitesPerRun = 3;     // one bite for each girl
constexpr int kFramesPerBite = 80;  // 1.3333 s: eaten, chewed, the next one hinted
constexpr int kFramesPerRun = kBitesPerRun * kFramesPerBite;

void BM_BuildEating(benchmark::State& state) {
  GameBench game;
  for (auto _ : state) {
    Scene* scene = GamePlaySceneEating::createScene();
    benchmark::DoNotOptimize(scene);
    AutoreleasePool::shared().drain();
  }
  TextureCache::instance().removeAllTextures();
}
BENCHMARK(BM_BuildEating)->Unit(benchmark::kMillisecond);

Vec2 centreOf(Director& director, const char* name) {
  return harness::worldCentre(harness::findNode(director.getRunningScene(), name));
}

void tap(Director& director, Vec2 p) {
  director.eventDispatcher().touchBegan(0, p);
  director.mainLoop();
  director.eventDispatcher().touchEnded(0, p);
}

// A fresh scene played to the table: the opening, each girl's three foods carried to her tray,
// her departure, and the move to the table, until the first bite waits.
void toTheTable(Director& director) {
  director.replaceScene(GamePlaySceneEating::createScene());
  director.advance(16.1);
  for (int girl = 0; girl < 3; ++girl) {
    for (int k = 0; k < 3; ++k) {
      const eating::Request& r = eating::kRequests[girl * 3 + k];
      const Vec2 from = centreOf(director, eating::node::spoons[r.spoon]);
      const Vec2 to = centreOf(director, eating::node::trays[girl]);
      director.eventDispatcher().touchBegan(0, from);
      director.mainLoop();
      director.eventDispatcher().touchMoved(0, to);
      director.mainLoop();
      director.eventDispatcher().touchEnded(0, to);
      director.advance(0.7);
    }
    director.advance(girl < 2 ? 10.0 : 9.1);
  }
}

// The bite the table waits for (true when bite `next` is ready).
bool biteWaits(Director& director, int next) {
  for (Node* child : director.getRunningScene()->getChildren()) {
    if (auto* eating = dynamic_cast<GamePlaySceneEating*>(child)) return eating->biteReady[next];
  }
  return false;
}

void tableFrames(benchmark::State& state, bool visit) {
  GameBench game;
  Director& director = game.director;
  director.setDrawingEnabled(false);
  DrawList list;
  size_t actions = 0;
  for (auto _ : state) {
    state.PauseTiming();
    toTheTable(director);
    if (!biteWaits(director, 0)) {
      state.SkipWithError("the play did not reach the table");
      break;
    }
    actions = director.actionManager().getNumberOfRunningActions();
    state.ResumeTiming();
    for (int bite = 0; bite < kBitesPerRun; ++bite) {
      tap(director, centreOf(director, eating::node::tableFoods[bite]));
      for (int i = 1; i < kFramesPerBite; ++i) {
        director.mainLoop();
        if (visit) {
          list.clear();
          director.visitRunningScene(list);
          benchmark::DoNotOptimize(list);
        }
      }
    }
    if (!biteWaits(director, kBitesPerRun)) {
      state.SkipWithError("the girls did not eat");
      break;
    }
  }
  state.counters["frame"] = benchmark::Counter(
      kFramesPerRun, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["actions"] = static_cast<double>(actions);
  TextureCache::instance().removeAllTextures();
}

void BM_EatingTableFrame(benchmark::State& state) {
  tableFrames(state, false);
}
BENCHMARK(BM_EatingTableFrame)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_EatingTableFrameWithDrawData(benchmark::State& state) {
  tableFrames(state, true);
}
BENCHMARK(BM_EatingTableFrameWithDrawData)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
