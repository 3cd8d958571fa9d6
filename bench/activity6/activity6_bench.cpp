// Activity 6 without a window: building its scene (the main layout with its eleven
// sub-layouts, fifteen timelines, every picture decoded again after the texture purge the set-up
// does), and its frames in the two busiest stretches: the first shuffle (three cups and the
// coin on the coin game's timeline, the three classmates cheering, four characters breathing,
// the closing stars still falling) and the colouring (a touch-moved every frame: the pencil and
// its sparkle trail follow, the grey part fades a step, the pencil's wiggle, the hand's hint).
#include <benchmark/benchmark.h>

#include <functional>

#include "activities/GamePlaySceneClassGame.h"
#include "bench/ActivityBench.h"
#include "bench/GameBench.h"

namespace {

using namespace engine;
using tumbleberry::GamePlaySceneClassGame;

constexpr int kFramesPerRun = 120;  // two seconds

void BM_BuildClassGame(benchmark::State& state) {
  GameBench game;
  bench::buildScenes<GamePlaySceneClassGame>(state);
}
BENCHMARK(BM_BuildClassGame)->Unit(benchmark::kMillisecond);

// Plays a fresh scene as a child would, up to a stage.
class Player {
 public:
  explicit Player(Director& director) : director_(director), finger_{director} {
    Scene* scene = GamePlaySceneClassGame::createScene();
    director_.replaceScene(scene);
    a = bench::activityIn<GamePlaySceneClassGame>(scene);
  }

  bool waitFor(const std::function<bool()>& ready, double limit) {
    return bench::waitFor(director_, ready, limit);
  }
  void tap(const Node* n) { finger_.tap(n); }
  void drag(const Node* item, const Node* onto) { finger_.drag(item, onto, 10); }

  bool toFirstShuffle() {
    if (!a || !waitFor([this] { return a->doorTapReady[0]; }, 11)) return false;
    for (int k = 0; k < 3; ++k) {
      tap(a->doorNode);
      if (k < 2 && !waitFor([this, k] { return a->doorTapReady[k + 1]; }, 3.5)) return false;
    }
    director_.advance(8.5);  // the coin game comes, the coin is shown, the shuffle begins
    return true;
  }
  bool toColouring() {
    if (!toFirstShuffle() || !waitFor([this] { return a->coinTapReady[0]; }, 3)) return false;
    for (int r = 0; r < 3; ++r) {
      tap(a->coinGlasses[0]);
      const bool next =
          waitFor([this, r] { return r < 2 ? a->coinTapReady[r + 1] : a->pianoDoneReady; }, 12);
      if (!next) return false;
    }
    tap(a->pianoDoneButton);
    if (!waitFor([this] { return a->dotReady[0]; }, 6.1)) return false;
    for (int n = 0; n < GamePlaySceneClassGame::kDots; ++n) {
      drag(a->sketchPencil, a->dotNumbers[n]);
      const bool next = waitFor(
          [this, n] {
            return n + 1 < GamePlaySceneClassGame::kDots ? a->dotReady[n + 1]
                                                         : a->colourPencilReady[0];
          },
          5);
      if (!next) return false;
    }
    return true;
  }

  GamePlaySceneClassGame* a = nullptr;

 private:
  Director& director_;
  bench::Finger finger_;
};

// The frames themselves: the scheduler (actions, timelines, particles), with or without
// building the frame's draw data.
void shuffleFrames(benchmark::State& state, bool visit) {
  GameBench game;
  bench::Frames frames(game.director, visit);
  bench::measureStretch(state, frames,
                        {.frames = kFramesPerRun,
                         .reach = [&] { return Player(game.director).toFirstShuffle(); },
                         .unreached = "the first shuffle was not reached"});
  TextureCache::instance().removeAllTextures();
}

void BM_ClassGameShuffleFrame(benchmark::State& state) {
  shuffleFrames(state, false);
}
BENCHMARK(BM_ClassGameShuffleFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ClassGameShuffleFrameWithDrawData(benchmark::State& state) {
  shuffleFrames(state, true);
}
BENCHMARK(BM_ClassGameShuffleFrameWithDrawData)->Unit(benchmark::kMillisecond)->Iterations(20);

void colouringFrames(benchmark::State& state, bool visit) {
  GameBench game;
  Director& director = game.director;
  bench::Frames frames(director, visit);
  GamePlaySceneClassGame* a = nullptr;
  Vec2 cat;
  bench::measureStretch(state, frames,
                        {.frames = kFramesPerRun,
                         .reach =
                             [&] {
                               Player player(director);
                               if (!player.toColouring()) return false;
                               // Pencil 0 picked up and rubbed over the cat, one move a frame (120
                               // steps of its 236).
                               a = player.a;
                               cat = harness::worldCentre(a->colourAreas[0]);
                               director.eventDispatcher().touchBegan(
                                   0, harness::worldCentre(a->colourPencils[0]));
                               return true;
                             },
                         .unreached = "the colouring page was not reached",
                         .play =
                             [&](bench::Frames& f) {
                               f.run(kFramesPerRun, [&](int i) {
                                 const float dx = i % 2 ? 30.f : -30.f;
                                 director.eventDispatcher().touchMoved(
                                     0, cat + Vec2{dx, static_cast<float>(i % 7) * 4});
                               });
                             },
                         .after =
                             [&] {
                               director.eventDispatcher().touchEnded(0, cat);
                               return a->colourAreas[0]->getOpacity() == 255 - kFramesPerRun;
                             },
                         .failed = "the pencil did not rub the cat every frame"});
  TextureCache::instance().removeAllTextures();
}

void BM_ClassGameColouringFrame(benchmark::State& state) {
  colouringFrames(state, false);
}
BENCHMARK(BM_ClassGameColouringFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ClassGameColouringFrameWithDrawData(benchmark::State& state) {
  colouringFrames(state, true);
}
BENCHMARK(BM_ClassGameColouringFrameWithDrawData)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
