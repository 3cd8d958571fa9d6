// Activity 7 without a window: building its scene (the main layout with its eleven
// sub-layouts, sixteen timelines, every picture decoded again after the texture purge the
// set-up does), and its frames at the table with the three girls eating: a bite tapped every
// 1.3333 s, flying to a girl's mouth while she chews, the next bite's hint looping, the three
// bodies breathing and the stars of the table's arrival still falling.
#include <benchmark/benchmark.h>

#include "activities/GamePlaySceneEating.h"
#include "assets/manifest/Eating.h"
#include "bench/ActivityBench.h"
#include "bench/GameBench.h"

namespace {

using namespace engine;
using tumbleberry::GamePlaySceneEating;
namespace eating = assets::manifest::eating;

constexpr int kBitesPerRun = 3;     // one bite for each girl
constexpr int kFramesPerBite = 80;  // 1.3333 s: eaten, chewed, the next one hinted
constexpr int kFramesPerRun = kBitesPerRun * kFramesPerBite;

void BM_BuildEating(benchmark::State& state) {
  GameBench game;
  bench::buildScenes<GamePlaySceneEating>(state);
}
BENCHMARK(BM_BuildEating)->Unit(benchmark::kMillisecond);

// A fresh scene played to the table: the opening, each girl's three foods carried to her tray,
// her departure, and the move to the table, until the first bite waits.
void toTheTable(Director& director) {
  director.replaceScene(GamePlaySceneEating::createScene());
  director.advance(16.1);
  const bench::Finger finger{director};
  for (int girl = 0; girl < 3; ++girl) {
    for (int k = 0; k < 3; ++k) {
      const eating::Request& r = eating::kRequests[girl * 3 + k];
      finger.drag(eating::node::spoons[r.spoon], eating::node::trays[girl], 0.7);
    }
    director.advance(girl < 2 ? 10.0 : 9.1);
  }
}

// The bite the table waits for (true when bite `next` is ready).
bool biteWaits(Director& director, int next) {
  const auto* eating = bench::activityIn<GamePlaySceneEating>(director.getRunningScene());
  return eating && eating->biteReady[next];
}

void tableFrames(benchmark::State& state, bool visit) {
  GameBench game;
  Director& director = game.director;
  const bench::Finger finger{director};
  bench::Frames frames(director, visit);
  bench::measureStretch(state, frames,
                        {.frames = kFramesPerRun,
                         .reach =
                             [&] {
                               toTheTable(director);
                               return biteWaits(director, 0);
                             },
                         .unreached = "the play did not reach the table",
                         .play =
                             [&](bench::Frames& f) {
                               for (int bite = 0; bite < kBitesPerRun; ++bite) {
                                 // the tap is a frame of its own
                                 finger.tap(finger.at(eating::node::tableFoods[bite]));
                                 f.run(kFramesPerBite - 1);
                               }
                             },
                         .after = [&] { return biteWaits(director, kBitesPerRun); },
                         .failed = "the girls did not eat"});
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
