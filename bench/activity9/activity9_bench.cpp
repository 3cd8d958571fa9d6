// Activity 9 without a window: building its scene (the main layout with its nine sub-layouts,
// eleven timelines, every picture decoded again after the texture purge the set-up does), and
// its frames while the powder puff is rubbed over the girl's face, its busiest stretch: a
// touch-moved every frame (the puff and its sparkle trail follow, the powder rises a step),
// the girl and her mother breathing, her face's loop, the flowers, the puff's hand hidden.
#include <benchmark/benchmark.h>

#include <functional>

#include "activities/GamePlaySceneSleeping.h"
#include "bench/GameBench.h"
#include "engine/action/ActionManager.h"
#include "engine/core/DrawList.h"
#include "engine/core/Scene.h"
#include "engine/harness/NodeFinder.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"

namespace {

using namespace engine;
using tumbleberry::GamePlaySceneSleeping;

constexpr int kFramesPerRun = 120;  // two seconds; the powder needs 181 moves to finish

void BM_BuildSleeping(benchmark::State& state) {
  GameBench game;
  for (auto _ : state) {
    Scene* scene = GamePlaySceneSleeping::createScene();
    benchmark::DoNotOptimize(scene);
    AutoreleasePool::shared().drain();
  }
  TextureCache::instance().removeAllTextures();
}
BENCHMARK(BM_BuildSleeping)->Unit(benchmark::kMillisecond);

// Plays a fresh scene as a child would, up to the puff's turn.
class Player {
 public:
  explicit Player(Director& director) : director_(director) {
    Scene* scene = GamePlaySceneSleeping::createScene();
    director_.replaceScene(scene);
    for (Node* child : scene->getChildren()) {
      if (auto* l = dynamic_cast<GamePlaySceneSleeping*>(child)) a = l;
    }
  }

  bool waitFor(const std::function<bool()>& ready, double limit) {
    for (int f = 0; f < static_cast<int>(limit * 60) && !ready(); ++f) director_.mainLoop();
    return ready();
  }
  void tap(const Node* n) {
    const Vec2 p = harness::worldCentre(n);
    director_.eventDispatcher().touchBegan(0, p);
    director_.mainLoop();
    director_.eventDispatcher().touchEnded(0, p);
  }

  bool toPuff() {
    if (!a || !waitFor([this] { return a->stageButtonReady[0]; }, 4)) return false;
    tap(a->stageButtons[0]);
    for (int k = 0; k < 4; ++k) {
      if (!waitFor([this, k] { return a->phoneKeyReady[k]; }, 2)) return false;
      tap(a->phoneKeys[k]);
    }
    return waitFor([this] { return a->puffReady; }, 18);
  }

  GamePlaySceneSleeping* a = nullptr;

 private:
  Director& director_;
};

void puffFrames(benchmark::State& state, bool visit) {
  GameBench game;
  Director& director = game.director;
  director.setDrawingEnabled(false);
  size_t actions = 0;
  DrawList list;
  for (auto _ : state) {
    state.PauseTiming();
    Player player(director);
    if (!player.toPuff()) {
      state.SkipWithError("the puff's turn was not reached");
      break;
    }
    GamePlaySceneSleeping* a = player.a;
    const int before = a->faceMask->getOpacity();
    const Vec2 face = harness::worldCentre(a->faceMask);
    director.eventDispatcher().touchBegan(0, harness::worldCentre(a->stageButtons[1]));
    actions = director.actionManager().getNumberOfRunningActions();
    state.ResumeTiming();
    for (int i = 0; i < kFramesPerRun; ++i) {
      director.eventDispatcher().touchMoved(0, face + Vec2{i % 2 ? 8.f : -8.f, 0});
      director.mainLoop();
      if (visit) {
        list.clear();
        director.visitRunningScene(list);
        benchmark::DoNotOptimize(list);
      }
    }
    state.PauseTiming();
    director.eventDispatcher().touchEnded(0, face);
    if (a->faceMask->getOpacity() != before + kFramesPerRun) {
      state.SkipWithError("the puff did not powder the face every frame");
      break;
    }
    state.ResumeTiming();
  }
  state.counters["frame"] = benchmark::Counter(
      kFramesPerRun, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["actions"] = static_cast<double>(actions);
  TextureCache::instance().removeAllTextures();
}

void BM_SleepingPuffFrame(benchmark::State& state) {
  puffFrames(state, false);
}
BENCHMARK(BM_SleepingPuffFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SleepingPuffFrameWithDrawData(benchmark::State& state) {
  puffFrames(state, true);
}
BENCHMARK(BM_SleepingPuffFrameWithDrawData)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
