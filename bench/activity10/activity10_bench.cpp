// Activity 10, bedtime. Without a window: building its scene (the main layout with its nine
// sub-layouts and the closing overlay, twelve timelines, the girl dressed from the settings,
// every picture decoded again after the texture purge the set-up does), and its frames in the
// busiest stretch, the end of the game (the closing overlay coming in, its hearts, the five
// completion stars and the flowers raining over the room, both characters breathing). On a
// headless GL context (llvmpipe): the photo from the overlay's capture to the photo scene -
// the frame drawn, read back, written as a PNG, and the photo scene built with that file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "activities/GamePlayScenelast.h"
#include "bench/ActivityBench.h"
#include "bench/GameBench.h"
#include "engine/view/View.h"

namespace {

using namespace engine;
using tumbleberry::GamePlayScenelast;

constexpr int kFramesPerRun = 120;  // two seconds of the end

// A fresh scene played through every stage to a second after the closing overlay came.
GamePlayScenelast* toTheEnd(Director& director) {
  director.replaceScene(GamePlayScenelast::createScene());
  director.advance(3.2);
  const bench::Finger f{director};
  f.tap("btn0", 1.4);
  f.tap("item0", 3.4);
  f.tap("item1", 4.7);
  f.tap("item2", 7.6);
  for (int i = 0; i < 4; ++i) {
    f.drag("fruit" + std::to_string(i), "dummyfruit" + std::to_string(i), i < 3 ? 0.6 : 4.1);
  }
  f.tap("btn1", 1.4);
  f.tap("StoryBookBg/page1", 20.6);
  f.tap("CapGrid/cap1", 0.7);
  f.tap("CapGrid/crossbtn", 3.1);
  f.tap("btn2", 18.4);
  f.tap("NightClockBg/clock", 16.5);
  GamePlayScenelast* a = bench::activityIn<GamePlayScenelast>(director.getRunningScene());
  return a && a->endShown() ? a : nullptr;
}

void BM_BuildBedtime(benchmark::State& state) {
  GameBench game;
  bench::WritableFolder folder{"bench10"};  // the settings and the photos
  bench::buildScenes<GamePlayScenelast>(state);
}
BENCHMARK(BM_BuildBedtime)->Unit(benchmark::kMillisecond);

// Per frame: the scheduler (actions, timelines, particles), with or without building the
// frame's draw data.
void endFrames(benchmark::State& state, bool visit) {
  GameBench game;
  bench::WritableFolder folder{"bench10"};  // the settings and the photos
  bench::Frames frames(game.director, visit);
  bench::measureStretch(state, frames,
                        {.frames = kFramesPerRun,
                         .reach = [&] { return toTheEnd(game.director) != nullptr; },
                         .unreached = "the closing overlay never came"});
}

void BM_BedtimeEndFrame(benchmark::State& state) {
  endFrames(state, false);
}
BENCHMARK(BM_BedtimeEndFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_BedtimeEndFrameWithDrawData(benchmark::State& state) {
  endFrames(state, true);
}
BENCHMARK(BM_BedtimeEndFrameWithDrawData)->Unit(benchmark::kMillisecond)->Iterations(10);

// The overlay's capture to the photo scene: the tap's frame drawn, read back and written as
// the photo, and the photo scene built from the file (its fade then runs on its own). Each
// run starts from the end of a fresh game, the scene's textures already made.
void BM_BedtimeCaptureToPhotoScene(benchmark::State& state) {
  bench::HeadlessWindow screen;  // outlives the game's director and its nodes
  GameBench game;
  bench::WritableFolder folder{"bench10"};  // the settings and the photos
  View view(*screen.window);
  Director& director = game.director;
  director.setDrawingEnabled(false);
  const std::string photo = folder.path + "/GalleryImageName.png";
  int reached = 0;
  for (auto _ : state) {
    state.PauseTiming();
    GamePlayScenelast* a = toTheEnd(director);
    if (!a) {
      state.SkipWithError("the closing overlay never came");
      break;
    }
    director.drawNow();
    std::filesystem::remove(photo);
    state.ResumeTiming();
    bench::Finger{director}.tap("capture", 0);  // the capture, the file and the photo scene
    state.PauseTiming();
    reached += std::filesystem::exists(photo) && director.isInTransition();
    AutoreleasePool::shared().drain();
    director.advance(1.0);  // into the photo scene, out of the activity
    state.ResumeTiming();
  }
  if (reached != static_cast<int>(state.iterations())) {
    state.SkipWithError("a photo did not lead to the photo scene");
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(photo));
}
BENCHMARK(BM_BedtimeCaptureToPhotoScene)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
