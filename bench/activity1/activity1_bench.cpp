// Activity 1 without a window: building its scene (the main layout with its thirteen
// sub-layouts, twenty timelines, every picture decoded again after the texture purge the
// set-up does), and its frames in the busiest stretch, the girl's dream: clouds sweeping, the
// school fading in under the dream haze, star particles, the speech bubble changing, four
// breathing characters and the flowers, all at once.
#include <benchmark/benchmark.h>

#include "activities/GamePlaySceneFirstDaySchool.h"
#include "bench/ActivityBench.h"
#include "bench/GameBench.h"

namespace {

using namespace engine;
using tumbleberry::GamePlaySceneFirstDaySchool;

constexpr int kFramesPerRun = 120;  // two seconds of the dream

void BM_BuildFirstDaySchool(benchmark::State& state) {
  GameBench game;
  bench::buildScenes<GamePlaySceneFirstDaySchool>(state);
}
BENCHMARK(BM_BuildFirstDaySchool)->Unit(benchmark::kMillisecond);

// A fresh scene played to the moment the dream begins: the alarm, a tap on the clock, and the
// ten seconds of the bedroom sequence.
void toTheDream(Director& director) {
  director.replaceScene(GamePlaySceneFirstDaySchool::createScene());
  director.advance(3.0);
  bench::Finger{director}.tap("clock", 9.9);
}

// Per frame: the scheduler (actions, timelines, particles), with or without building the
// frame's draw data.
void dreamFrames(benchmark::State& state, bool visit) {
  GameBench game;
  bench::Frames frames(game.director, visit);
  bench::measureStretch(state, frames, {.frames = kFramesPerRun, .reach = [&] {
                                          toTheDream(game.director);
                                          return true;
                                        }});
  TextureCache::instance().removeAllTextures();
}
void BM_FirstDaySchoolDreamFrame(benchmark::State& state) {
  dreamFrames(state, false);
}
BENCHMARK(BM_FirstDaySchoolDreamFrame)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_FirstDaySchoolDreamFrameWithDrawData(benchmark::State& state) {
  dreamFrames(state, true);
}
BENCHMARK(BM_FirstDaySchoolDreamFrameWithDrawData)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
