// Activity 2 without a window: building its scene (the main layout with its seven
// sub-layouts, eleven timelines, every picture decoded again after the texture purge the
// set-up does), and its frames in the busiest stretch, brushing the teeth: a finger move every
// frame carrying the brush over her mouth, the mouth's foam growing and the paste fading,
// bubbles streaming from her mouth and the brush's sparkle following the finger, both girls
// breathing and the hint hand's timeline running.
#include <benchmark/benchmark.h>

#include "activities/GamePlaySceneSpa.h"
#include "bench/ActivityBench.h"
#include "bench/GameBench.h"
#include "engine/particles/ParticleSystem.h"

namespace {

using namespace engine;
using tumbleberry::GamePlaySceneSpa;

constexpr int kFramesPerRun = 120;  // two seconds of brushing, half the job

void BM_BuildSpa(benchmark::State& state) {
  GameBench game;
  bench::buildScenes<GamePlaySceneSpa>(state);
}
BENCHMARK(BM_BuildSpa)->Unit(benchmark::kMillisecond);

// A finger on the game, a frame after each event, as the window delivers them: the rubs need
// the frame after the lift too.
class Finger {
 public:
  explicit Finger(Director& d) : director_(d) {}
  void down(Vec2 p) {
    director_.eventDispatcher().touchBegan(0, p);
    director_.mainLoop();
  }
  void move(Vec2 p) {
    director_.eventDispatcher().touchMoved(0, p);
    director_.mainLoop();
  }
  void up(Vec2 p) {
    director_.eventDispatcher().touchEnded(0, p);
    director_.mainLoop();
  }
  void tap(Vec2 p) {
    down(p);
    up(p);
  }
  // Down on the tool, `moves` moves to and fro over the patch, up.
  void rub(Node* tool, Node* patch, int moves) {
    const Vec2 c = harness::worldCentre(patch);
    down(harness::worldCentre(tool));
    for (int i = 0; i < moves; ++i) move(c + Vec2{i % 2 ? 8.f : -8.f, 0});
    up(c);
  }

 private:
  Director& director_;
};

// A fresh scene played to the brush: soap, shower, towel and paste, about 30 s of play.
GamePlaySceneSpa* toTheBrush(Director& director) {
  Scene* scene = GamePlaySceneSpa::createScene();
  director.replaceScene(scene);
  GamePlaySceneSpa* a = bench::activityIn<GamePlaySceneSpa>(scene);
  Finger finger(director);
  director.advance(3.1);  // the exit dialog holds the touches for the first 3 s
  finger.rub(a->spaItems[0], a->bubbles[1], 240);
  finger.rub(a->spaItems[0], a->bubbles[0], 240);
  director.advance(2.1);
  finger.tap(harness::worldCentre(a->spaItems[1]));
  director.advance(4.9);
  finger.rub(a->spaItems[2], a->bubbles[3], 235);
  finger.rub(a->spaItems[2], a->bubbles[2], 235);
  director.advance(3.6);
  finger.tap(harness::worldCentre(a->spaItems[3]));
  director.advance(2.6);
  return a;
}

// Per frame: the scheduler (actions, timelines, particles) and the touch, with or without
// building the frame's draw data.
void brushingFrames(benchmark::State& state, bool visit) {
  GameBench game;
  Director& director = game.director;
  director.setDrawingEnabled(false);
  GamePlaySceneSpa* a = toTheBrush(director);
  const Vec2 mouth = harness::worldCentre(a->bubbles[4]);
  bench::Frames frames(director, visit);
  bench::measureStretch(
      state, frames,
      {.frames = kFramesPerRun,
       .reach =
           [&] {
             // Each run starts the job afresh, so the brush never finishes.
             a->bubbles[4]->setOpacity(0);
             a->pasteNode->setOpacity(255);
             director.eventDispatcher().touchBegan(0, harness::worldCentre(a->spaItems[4]));
             director.mainLoop();
             return true;
           },
       .play =
           [&](bench::Frames& f) {
             f.run(kFramesPerRun, [&](int i) {
               director.eventDispatcher().touchMoved(0, mouth + Vec2{i % 2 ? 8.f : -8.f, 0});
             });
           },
       .after =
           [&] {
             const bool brushing = a->spaItemDragging(4) && a->teethFoam->isVisible();
             director.eventDispatcher().touchEnded(0, mouth);
             director.advance(0.6);  // the hint comes back; the next run picks the brush up again
             return brushing;
           },
       .failed = "the brush was not rubbing in every run"});
  if (visit) {
    state.counters["quads"] = static_cast<double>(frames.quads());
    state.counters["commands"] = static_cast<double>(frames.commands());
  }
  TextureCache::instance().removeAllTextures();
}

void BM_SpaBrushingFrame(benchmark::State& state) {
  brushingFrames(state, false);
}
BENCHMARK(BM_SpaBrushingFrame)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_SpaBrushingFrameWithDrawData(benchmark::State& state) {
  brushingFrames(state, true);
}
BENCHMARK(BM_SpaBrushingFrameWithDrawData)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
