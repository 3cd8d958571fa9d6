// Activity 5 without a window: building its scene (the main layout with its nine sub-layouts,
// fourteen timelines, every picture decoded again after the texture purge the set-up does),
// and its frames with all three classmates in the room, from the last picture hung to the band
// button lighting up: the girls sitting down one after the other while they breathe, the
// teacher's idle face, the stars bursting after one another, the sparkles over the room.
#include <benchmark/benchmark.h>

#include <string>

#include "activities/GamePlaySceneClassRoom.h"
#include "bench/ActivityBench.h"
#include "bench/GameBench.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/harness/NodeFinder.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"

namespace {

using namespace engine;
using tumbleberry::GamePlaySceneClassRoom;

constexpr int kFramesPerRun = 600;  // ten seconds: three girls sit down, five stars burst

void BM_BuildClassRoom(benchmark::State& state) {
  GameBench game;
  bench::buildScenes<GamePlaySceneClassRoom>(state);
}
BENCHMARK(BM_BuildClassRoom)->Unit(benchmark::kMillisecond);

// A finger on the running scene, as the scripts give it: by node paths.
struct Finger {
  Director& director;
  Vec2 at(const std::string& path) const {
    return harness::worldCentre(harness::findNode(director.getRunningScene(), path));
  }
  void tap(const std::string& path) const {
    const Vec2 p = at(path);
    director.eventDispatcher().touchBegan(0, p);
    director.mainLoop();
    director.eventDispatcher().touchEnded(0, p);
  }
  void drag(const std::string& from, const std::string& to) const {
    const Vec2 a = at(from), b = at(to);
    director.eventDispatcher().touchBegan(0, a);
    for (int i = 1; i <= 10; ++i) {
      director.mainLoop();
      director.eventDispatcher().touchMoved(0, a + (b - a) * (static_cast<float>(i) / 10));
    }
    director.eventDispatcher().touchEnded(0, b);
  }
};

// A fresh scene played to the moment the last picture is hung: the microphone placed, the
// three announcements (each classmate walking in), two pictures hung, the third dropped.
void toTheLastPicture(Director& director) {
  director.replaceScene(GamePlaySceneClassRoom::createScene());
  const Finger finger{director};
  director.advance(3.1);  // the exit dialog holds the touches for the first 3 s
  finger.drag("btn0", "mike");
  director.advance(1.6);
  for (int k = 0; k < 3; ++k) {
    finger.tap("mike");
    director.advance(k < 2 ? 8.1 : 9.1);
  }
  for (const char* spot : {"pic1", "pic2", "pic3"}) {
    finger.drag("btn1", spot);
    director.advance(0.6);
  }
  director.advance(1.9);  // the first girl sits down at 2.5 s
}

// Per frame: the scheduler (actions, timelines, particles), with or without building the
// frame's draw data.
void classmateFrames(benchmark::State& state, bool visit) {
  GameBench game;
  Director& director = game.director;
  bench::Frames frames(director, visit);
  bench::measureStretch(
      state, frames,
      {.frames = kFramesPerRun,
       .reach =
           [&] {
             toTheLastPicture(director);
             return harness::findNode(director.getRunningScene(), "pic3")->isVisible();
           },
       .unreached = "the pictures were not hung: the stretch measured would be idle"});
  TextureCache::instance().removeAllTextures();
}

void BM_ClassRoomClassmatesFrame(benchmark::State& state) {
  classmateFrames(state, false);
}
BENCHMARK(BM_ClassRoomClassmatesFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ClassRoomClassmatesFrameWithDrawData(benchmark::State& state) {
  classmateFrames(state, true);
}
BENCHMARK(BM_ClassRoomClassmatesFrameWithDrawData)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
