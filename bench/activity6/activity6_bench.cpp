// Activity 6 without a window: building its scene (the main layout with its eleven
// sub-layouts, fifteen timelines, every picture decoded again after the texture purge the set-up
// does), and its frames in the two busiest stretches: the first shuffle (three cups and the
// coin on the coin game's timeline, the three classmates cheering, four characters breathing,
// the closing stars still falling) and the colouring (a touch-moved every frame: the pencil and
// its sparkle trail follow, the grey part fades a step, the pencil's wiggle, the hand's hint).
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>

#include "activities/GamePlaySceneClassGame.h"
#include "bench/GameBench.h"
#include "engine/action/ActionManager.h"
#include "engine/core/DrawList.h"
#include "engine/core/Scene.h"
#include "engine/harness/NodeFinder.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"

namespace {

using namespace engine;
using tumbleberry::GamePlaySceneClassGame;

constexpr int kFramesPerRun = 120;  // two seconds

void BM_BuildClassGame(benchmark::State& state) {
  GameBench game;
  for (auto _ : state) {
    Scene* scene = GamePlaySceneClassGame::createScene();
    benchmark::DoNotOptimize(scene);
    AutoreleasePool::shared().drain();
  }
  TextureCache::instance().removeAllTextures();
}
BENCHMARK(BM_BuildClassGame)->Unit(benchmark::kMillisecond);

// Plays a fresh scene as a child would, up to a stage.
class Player {
 public:
  explicit Player(Director& director) : director_(director) {
    Scene* scene = GamePlaySceneClassGame::createScene();
    director_.replaceScene(scene);
    for (Node* child : scene->getChildren()) {
      if (auto* l = dynamic_cast<GamePlaySceneClassGame*>(child)) a = l;
    }
  }

  // Frames until `ready`, at most `limit` seconds; false if it never came.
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
  void drag(const Node* item, const Node* onto) {
    const Vec2 from = harness::worldCentre(item), to = harness::worldCentre(onto);
    director_.eventDispatcher().touchBegan(0, from);
    for (int i = 1; i <= 10; ++i) {
      director_.eventDispatcher().touchMoved(0, from + (to - from) * (i / 10.f));
      director_.mainLoop();
    }
    director_.eventDispatcher().touchEnded(0, to);
  }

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
};

// The frames themselves: the scheduler (actions, timelines, particles), with or without
// building the frame's draw data; `input` moves the finger before a frame, if it is held.
void measure(benchmark::State& state, Director& director, bool visit,
             const std::function<void(int)>& input, size_t& actions) {
  DrawList list;
  actions = director.actionManager().getNumberOfRunningActions();
  state.ResumeTiming();
  for (int i = 0; i < kFramesPerRun; ++i) {
    if (input) input(i);
    director.mainLoop();
    if (visit) {
      list.clear();
      director.visitRunningScene(list);
      benchmark::DoNotOptimize(list);
    }
  }
  state.PauseTiming();
}

void counters(benchmark::State& state, size_t actions) {
  state.counters["frame"] = benchmark::Counter(
      kFramesPerRun, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["actions"] = static_cast<double>(actions);
  TextureCache::instance().removeAllTextures();
}

void shuffleFrames(benchmark::State& state, bool visit) {
  GameBench game;
  game.director.setDrawingEnabled(false);
  size_t actions = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Player player(game.director);
    if (!player.toFirstShuffle()) {
      state.SkipWithError("the first shuffle was not reached");
      break;
    }
    measure(state, game.director, visit, nullptr, actions);
    state.ResumeTiming();
  }
  counters(state, actions);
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
  director.setDrawingEnabled(false);
  size_t actions = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Player player(director);
    if (!player.toColouring()) {
      state.SkipWithError("the colouring page was not reached");
      break;
    }
    // Pencil 0 picked up and rubbed over the cat, one move a frame (120 steps of its 236).
    GamePlaySceneClassGame* a = player.a;
    const Vec2 cat = harness::worldCentre(a->colourAreas[0]);
    director.eventDispatcher().touchBegan(0, harness::worldCentre(a->colourPencils[0]));
    auto rub = [&](int i) {
      const float dx = i % 2 ? 30.f : -30.f;
      director.eventDispatcher().touchMoved(0, cat + Vec2{dx, static_cast<float>(i % 7) * 4});
    };
    measure(state, director, visit, rub, actions);
    director.eventDispatcher().touchEnded(0, cat);
    if (a->colourAreas[0]->getOpacity() != 255 - kFramesPerRun) {
      state.SkipWithError("the pencil did not rub the cat every frame");
      break;
    }
    state.ResumeTiming();
  }
  counters(state, actions);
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
