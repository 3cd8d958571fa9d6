// Activity 3, getting ready for school. Without a window: building its scene (the main layout
// with its eight sub-layouts and the snapshot card, fourteen timelines, every picture decoded
// again after the texture purge the set-up does), and its frames in the busiest stretch, the
// end of the perfume (the spray puffing, the scent's hearts, the closing particles over the
// room, both characters breathing). On a headless GL context (llvmpipe): the photo, from the
// frame drawn to the PNG file written, against drawing that frame alone; and reading the photo
// back into the card.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "activities/GamePlaySceneGettingReadySchool.h"
#include "bench/ActivityBench.h"
#include "bench/GameBench.h"
#include "engine/render/Capture.h"
#include "engine/render/Renderer.h"
#include "engine/view/View.h"
#include "framework/SnapShot.h"

namespace {

using namespace engine;
using tumbleberry::GamePlaySceneGettingReadySchool;

constexpr int kFramesPerRun = 120;  // two seconds of the perfume's end

void toTheGlasses(Director& director) {
  director.replaceScene(GamePlaySceneGettingReadySchool::createScene());
  director.advance(3.2);
  bench::Finger{director}.tap("btn0", 2.1);
}

// A fresh scene played through every stage to two and a half seconds after the perfume
// reached the spray.
void toThePerfumesEnd(Director& director) {
  toTheGlasses(director);
  const bench::Finger f{director};
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    f.drag("GlassesBg/glasses" + n, "GlassesBg/shadow" + n, i < 3 ? 1.1 : 5.2);
  }
  f.tap("glassesGrid/crossbtn", 3.1);
  f.tap("btn1", 2.1);
  f.tap("CoatGrid/crossbtn", 2.1);
  f.tap("btn2", 2.1);
  f.tap("ShoesGrid/crossbtn", 3.1);
  f.tap("btn3", 1.4);
  for (int i = 0; i < 5; ++i) f.tap("TailBg/Tail", i < 4 ? 1.05 : 10.1);
  f.drag("btn4", "PerfumeBottle", 2.5);
}

void BM_BuildGettingReadySchool(benchmark::State& state) {
  GameBench game;
  bench::buildScenes<GamePlaySceneGettingReadySchool>(state);
}
BENCHMARK(BM_BuildGettingReadySchool)->Unit(benchmark::kMillisecond);

// Per frame: the scheduler (actions, timelines, particles), with or without building the
// frame's draw data.
void perfumeFrames(benchmark::State& state, bool visit) {
  GameBench game;
  Director& director = game.director;
  bench::Frames frames(director, visit);
  bench::measureStretch(state, frames,
                        {.frames = kFramesPerRun,
                         .reach =
                             [&] {
                               toThePerfumesEnd(director);
                               Node* perfume =
                                   harness::findNode(director.getRunningScene(), "btn4");
                               return perfume && !perfume->isVisible();
                             },
                         .unreached = "the perfume never reached the spray"});
}

void BM_GettingReadyPerfumeEndFrame(benchmark::State& state) {
  perfumeFrames(state, false);
}
BENCHMARK(BM_GettingReadyPerfumeEndFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_GettingReadyPerfumeEndFrameWithDrawData(benchmark::State& state) {
  perfumeFrames(state, true);
}
BENCHMARK(BM_GettingReadyPerfumeEndFrameWithDrawData)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// The activity on the window, in the glasses stage with the camera hidden, as the photo sees it.
struct OnScreen {
  bench::HeadlessWindow screen;  // outlives the game's director and its nodes
  GameBench game;
  bench::WritableFolder folder{"bench3"};
  std::unique_ptr<View> view;
  OnScreen() {
    view = std::make_unique<View>(*screen.window);
    game.director.setDrawingEnabled(false);
    toTheGlasses(game.director);
    harness::findNode(game.director.getRunningScene(), "cameraButton")->setVisible(false);
    game.director.drawNow();  // the textures are made before timing
  }
  ~OnScreen() { view.reset(); }
};

void BM_PhotoFrameToFile(benchmark::State& state) {
  OnScreen screen;
  int written = 0;
  for (auto _ : state) {
    captureScreen([&](bool ok, const std::string&) { written += ok; },
                  tumbleberry::SnapShot::kPhotoFile);
    screen.game.director.mainLoop();  // drawn, read back, encoded and written at the frame's end
  }
  if (written != static_cast<int>(state.iterations())) state.SkipWithError("a capture failed");
  state.counters["bytes"] = static_cast<double>(
      std::filesystem::file_size(screen.folder.path + "/" + tumbleberry::SnapShot::kPhotoFile));
}
BENCHMARK(BM_PhotoFrameToFile)->Unit(benchmark::kMillisecond);

// The same frame drawn and finished, without the read-back and the file.
void BM_PhotoFrameDrawnOnly(benchmark::State& state) {
  OnScreen screen;
  std::vector<uint8_t> one(4);
  for (auto _ : state) {
    screen.game.director.drawNow();
    screen.screen.window->renderer().readPixels(0, 0, 1, 1, one.data());  // waits for the frame
  }
}
BENCHMARK(BM_PhotoFrameDrawnOnly)->Unit(benchmark::kMillisecond);

// The photo file read back for the card: decoded into a fresh texture each time.
void BM_PhotoBackIntoCard(benchmark::State& state) {
  OnScreen screen;
  const std::string path = screen.folder.path + "/" + tumbleberry::SnapShot::kPhotoFile;
  captureScreen([](bool, const std::string&) {}, tumbleberry::SnapShot::kPhotoFile);
  screen.game.director.mainLoop();
  for (auto _ : state) {
    benchmark::DoNotOptimize(tumbleberry::SnapShot::loadPhoto(path));
  }
}
BENCHMARK(BM_PhotoBackIntoCard)->Unit(benchmark::kMillisecond);

}  // namespace
