// Activity 9 without a window: building its scene (the main layout with its nine sub-layouts,
// eleven timelines, every picture decoded again after the texture purge the set-up does), and
// its frames while the powder puff is rubbed over the girl's face, its busiest stretch: a
// touch-moved every frame (the puff and its sparkle trail follow, the powder rises a step),
// the girl and her mother breathing, her face's loop, the flowers, the puff's hand hidden.
#include <benchmark/benchmark.h>

#include <functional>
#include <optional>

#include "activities/GamePlaySceneSleeping.h"
#include "bench/ActivityBench.h"
#include "bench/GameBench.h"

namespace {

using namespace engine;
using tumbleberry::GamePlaySceneSleeping;

constexpr int kFramesPerRun = 120;  // two seconds; the powder needs 181 moves to finish

void BM_BuildSleeping(benchmark::State& state) {
  GameBench game;
  bench::buildScenes<GamePlaySceneSleeping>(state);
}
BENCHMARK(BM_BuildSleeping)->Unit(benchmark::kMillisecond);

// Plays a fresh scene as a child would, up to the puff's turn.
class Player {
 public:
  explicit Player(Director& director) : director_(director), finger_{director} {
    Scene* scene = GamePlaySceneSleeping::createScene();
    director_.replaceScene(scene);
    a = bench::activityIn<GamePlaySceneSleeping>(scene);
  }

  bool waitFor(const std::function<bool()>& ready, double limit) {
    return bench::waitFor(director_, ready, limit);
  }
  void tap(const Node* n) { finger_.tap(n); }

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
  bench::Finger finger_;
};

void puffFrames(benchmark::State& state, bool visit) {
  GameBench game;
  Director& director = game.director;
  bench::Frames frames(director, visit);
  std::optional<Player> player;
  int before = 0;
  Vec2 face;
  bench::measureStretch(
      state, frames,
      {.frames = kFramesPerRun,
       .reach =
           [&] {
             player.emplace(director);
             if (!player->toPuff()) return false;
             before = player->a->faceMask->getOpacity();
             face = harness::worldCentre(player->a->faceMask);
             director.eventDispatcher().touchBegan(
                 0, harness::worldCentre(player->a->stageButtons[1]));
             return true;
           },
       .unreached = "the puff's turn was not reached",
       .play =
           [&](bench::Frames& f) {
             f.run(kFramesPerRun, [&](int i) {
               director.eventDispatcher().touchMoved(0, face + Vec2{i % 2 ? 8.f : -8.f, 0});
             });
           },
       .after =
           [&] {
             director.eventDispatcher().touchEnded(0, face);
             return player->a->faceMask->getOpacity() == before + kFramesPerRun;
           },
       .failed = "the puff did not powder the face every frame"});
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
