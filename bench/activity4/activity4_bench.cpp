// Activity 4 without a window: building its scene (the main layout with its five sub-layouts,
// nine timelines, every picture decoded again after the texture purge the set-up does), and its
// frames while a school thing is dragged: a touch-moved every frame (the thing and its sparkle
// trail follow, the drop test against the bag), the sparkle burst, the hand tapping on the bag,
// both characters breathing.
#include <benchmark/benchmark.h>

#include <cmath>

#include "activities/GamePlaySceneItemFinding.h"
#include "bench/ActivityBench.h"
#include "bench/GameBench.h"

namespace {

using namespace engine;
using tumbleberry::GamePlaySceneItemFinding;

constexpr int kFramesPerRun = 120;  // two seconds of dragging

void BM_BuildItemFinding(benchmark::State& state) {
  GameBench game;
  bench::buildScenes<GamePlaySceneItemFinding>(state);
}
BENCHMARK(BM_BuildItemFinding)->Unit(benchmark::kMillisecond);

// A fresh scene played to the first request's end, and the pencil picked up; false if it
// could not be.
bool pickThePencil(Director& director, Vec2& at) {
  Scene* scene = GamePlaySceneItemFinding::createScene();
  director.replaceScene(scene);
  director.advance(6.1);
  Node* pencil = harness::findNode(scene, "item1");
  if (!pencil) return false;
  at = harness::worldCentre(pencil);
  director.eventDispatcher().touchBegan(0, at);
  const auto* activity = bench::activityIn<GamePlaySceneItemFinding>(scene);
  return activity && activity->itemDragging[0];
}

// The finger circles over the room, well clear of the bag, one move per frame.
Vec2 circling(int frame) {
  const double a = frame * 0.08;
  return {static_cast<float>(560 + 200 * std::cos(a)), static_cast<float>(420 + 80 * std::sin(a))};
}

void dragFrames(benchmark::State& state, bool visit) {
  GameBench game;
  Director& director = game.director;
  bench::Frames frames(director, visit);
  Vec2 from;
  bench::measureStretch(state, frames,
                        {.frames = kFramesPerRun,
                         .reach = [&] { return pickThePencil(director, from); },
                         .unreached = "the pencil could not be picked up",
                         .play =
                             [&](bench::Frames& f) {
                               f.run(kFramesPerRun, [&](int i) {
                                 director.eventDispatcher().touchMoved(0, circling(i));
                               });
                             },
                         .after =
                             [&] {
                               director.eventDispatcher().touchEnded(0, from);
                               return true;
                             }});
  TextureCache::instance().removeAllTextures();
}

void BM_ItemFindingDragFrame(benchmark::State& state) {
  dragFrames(state, false);
}
BENCHMARK(BM_ItemFindingDragFrame)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_ItemFindingDragFrameWithDrawData(benchmark::State& state) {
  dragFrames(state, true);
}
BENCHMARK(BM_ItemFindingDragFrameWithDrawData)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
