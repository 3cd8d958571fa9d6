#pragma once
// What the activities' benchmarks share beyond GameBench: building a scene over and over, the
// activity's layer in the running scene, a child's finger by node names (as the scripts play),
// waiting on virtual time for a flag, the measured frames and their counters, a writable
// folder of the benchmark's own and a headless window.
//
//   void BM_FirstDaySchoolDreamFrame(benchmark::State& state) {
//     GameBench game;
//     bench::Frames frames(game.director, false);
//     bench::measureStretch(state, frames, {.frames = 120,
//                                           .reach = [&] { return toTheDream(game.director); },
//                                           .unreached = "the dream never began"});
//   }

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/action/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/DrawList.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "engine/harness/NodeFinder.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/view/Window.h"

namespace bench {

// Builds `Activity`'s scene in every iteration and lets it go (GameBench's set-up first).
template <class Activity>
void buildScenes(benchmark::State& state) {
  for (auto _ : state) {
    engine::Scene* scene = Activity::createScene();
    benchmark::DoNotOptimize(scene);
    engine::AutoreleasePool::shared().drain();
  }
  engine::TextureCache::instance().removeAllTextures();
}

// The activity's layer in `scene`; null if there is none.
template <class Activity>
Activity* activityIn(engine::Scene* scene) {
  if (!scene) return nullptr;
  for (engine::Node* child : scene->getChildren()) {
    if (auto* a = dynamic_cast<Activity*>(child)) return a;
  }
  return nullptr;
}

// Frames until `ready` holds, at most `seconds` of them; false if it never does.
inline bool waitFor(engine::Director& director, const std::function<bool()>& ready,
                    double seconds) {
  for (int f = 0; f < static_cast<int>(seconds * 60) && !ready(); ++f) director.mainLoop();
  return ready();
}

// A child's finger on the running scene: every touch goes down, a frame passes, and it goes
// on (a drag moves along its line a frame a step) until it is lifted.
struct Finger {
  engine::Director& director;

  // The middle of the node at `path` below the running scene; the origin if there is none.
  engine::Vec2 at(const std::string& path) const {
    engine::Node* n = engine::harness::findNode(director.getRunningScene(), path);
    return n ? engine::harness::worldCentre(n) : engine::Vec2{};
  }
  void tap(engine::Vec2 p) const {
    director.eventDispatcher().touchBegan(0, p);
    director.mainLoop();
    director.eventDispatcher().touchEnded(0, p);
  }
  void tap(const engine::Node* n) const { tap(engine::harness::worldCentre(n)); }
  void tap(const std::string& path, double thenWait) const {
    tap(at(path));
    director.advance(thenWait);
  }
  void drag(engine::Vec2 from, engine::Vec2 to, int steps = 1) const {
    director.eventDispatcher().touchBegan(0, from);
    director.mainLoop();
    for (int i = 1; i <= steps; ++i) {
      director.eventDispatcher().touchMoved(
          0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      director.mainLoop();
    }
    director.eventDispatcher().touchEnded(0, to);
  }
  void drag(const engine::Node* from, const engine::Node* to, int steps) const {
    drag(engine::harness::worldCentre(from), engine::harness::worldCentre(to), steps);
  }
  void drag(const std::string& from, const std::string& to, double thenWait) const {
    drag(at(from), at(to));
    director.advance(thenWait);
  }
};

// The measured frames: the scheduler (actions, timelines, particles), and with `visit` the
// draw data each frame builds, as drawing would, without the GL.
class Frames {
 public:
  Frames(engine::Director& director, bool visit) : director_(director), visit_(visit) {}

  // `count` frames; `beforeFrame(i)` comes before frame i (a finger moving, say).
  void run(int count, const std::function<void(int)>& beforeFrame = {}) {
    for (int i = 0; i < count; ++i) {
      if (beforeFrame) beforeFrame(i);
      director_.mainLoop();
      if (visit_) {
        list_.clear();
        director_.visitRunningScene(list_);
        quads_ = std::max(quads_, list_.vertices().size() / 4);
        commands_ = std::max(commands_, list_.commands().size());
        benchmark::DoNotOptimize(list_);
      }
    }
  }
  // The most any frame's draw data held.
  size_t quads() const { return quads_; }
  size_t commands() const { return commands_; }
  engine::Director& director() const { return director_; }

 private:
  engine::Director& director_;
  bool visit_;
  engine::DrawList list_;
  size_t quads_ = 0, commands_ = 0;
};

// The time per frame of `framesPerRun` frames a run, and the actions running in them.
inline void frameCounters(benchmark::State& state, int framesPerRun, size_t actions) {
  state.counters["frame"] = benchmark::Counter(
      framesPerRun, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["actions"] = static_cast<double>(actions);
}

// A stretch of a stage, measured run after run: how a run gets there, what is timed, and how
// a run ends.
struct Stretch {
  int frames = 0;                    // a run's frames, for the time per frame
  std::function<bool()> reach = {};  // untimed: a fresh play to the stretch; false if it fails
  const char* unreached = "";        // what the benchmark says then
  std::function<void(Frames&)> play = {};  // timed; none: the frames alone
  std::function<bool()> after = {};  // untimed, once the frames are over; false if they failed
  const char* failed = "";           // what the benchmark says then
};

// Every run of `state`: the stretch reached, its frames timed and the run ended; the first run
// that fails ends the benchmark with its reason. Then the time per frame and the actions
// running when the last run's frames began.
inline void measureStretch(benchmark::State& state, Frames& frames, const Stretch& stretch) {
  engine::Director& director = frames.director();
  director.setDrawingEnabled(false);
  size_t actions = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!stretch.reach()) {
      state.SkipWithError(stretch.unreached);
      break;
    }
    actions = director.actionManager().getNumberOfRunningActions();
    state.ResumeTiming();
    if (stretch.play) {
      stretch.play(frames);
    } else {
      frames.run(stretch.frames);
    }
    if (!stretch.after) continue;
    state.PauseTiming();
    const bool ended = stretch.after();
    state.ResumeTiming();
    if (!ended) {
      state.SkipWithError(stretch.failed);
      break;
    }
  }
  frameCounters(state, stretch.frames, actions);
}

// A writable folder of the benchmark's own (the settings, the photos), gone at the end.
struct WritableFolder {
  std::string path;
  explicit WritableFolder(const std::string& name)
      : path((std::filesystem::temp_directory_path() /
              ("tumbleberry-" + name + "-" + std::to_string(::getpid())))
                 .string()) {
    std::filesystem::create_directories(path);
    engine::FileUtils::instance().setWritablePath(path);
  }
  ~WritableFolder() { std::filesystem::remove_all(path); }
};

// A 960 x 640 headless window; the textures go before it, while its GL context is there.
struct HeadlessWindow {
  std::unique_ptr<engine::Window> window;
  HeadlessWindow() {
    engine::WindowConfig config;
    config.headless = true;
    config.width = 960;
    config.height = 640;
    window = engine::Window::open(config);
    if (!window) std::abort();
  }
  ~HeadlessWindow() {
    engine::AutoreleasePool::shared().drain();
    engine::TextureCache::instance().removeAllTextures();
  }
};

}  // namespace bench
