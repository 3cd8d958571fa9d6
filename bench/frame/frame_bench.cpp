// What a frame and a scene change cost the whole game, drawn: the autoplay (launch, main menu,
// map, activity 1 to its level-complete overlay) played on virtual time with every frame drawn
// headless on llvmpipe and finished (glFinish) before the next one, as a display would show
// it. Counters:
//
//   calls_<Scene>     draw calls of the scene's busiest frame (frames of a fade left out;
//                     the level-complete overlay counts as "LevelUp_<Activity>" from its
//                     first clip to the end of the activity it closes)
//   change_<Scene>_ms the longest main-thread frame of the fade into that scene (the frame
//                     that builds it included): update, scene change and draw submission.
//                     While a fade runs, frames are paced at 60 a second as on a display, so
//                     work the engine does on other threads meanwhile gets the time it would
//                     have; the rest of the autoplay runs as fast as it can.
//   busiest_cpu_ms    all-thread CPU per frame (ours, the driver's and llvmpipe's rasterisers)
//                     over activity 1's busiest second (60 frames, none of a fade; seconds
//                     start every 30 frames), and busiest_from_frame where it starts
//   stage_cpu_ms      the same over the second from frame $TB_STAGE_FRAME: the busiest second
//                     of another build, to compare like with like (frames are the same in
//                     every build: the game runs on virtual time)
//   dream_cpu_ms      all-thread CPU per frame over the two seconds of activity 1's dream
//   dream_main_ms     main-thread time per frame over the same frames
//   peak_rss_mb       the real executable's peak resident memory over the autoplay with
//                     screenshots (a child process, so earlier benchmarks do not count)
//   assets_mb         the size of the asset folder
//
// TB_FRAME_CSV=FILE writes every frame's figures as CSV; TB_FRAME_DUMP=DIR writes every
// TB_FRAME_EVERY'th frame (default 10) as DIR/frame-NNNNN.png, for comparing two builds
// picture by picture (build/tools/shotdiff/shotdiff).
//
// This file compiles against the engine before and after the atlas work alike, so that
// bench/frame/compare.sh can run both builds in turns on one machine.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/Autoplay.h"
#include "app/DesktopJavaPart.h"
#include "app/GameScenes.h"
#include "app/SceneTrace.h"
#include "app/TumbleberryApp.h"
#include "engine/audio/Audio.h"
#include "engine/core/AppIdentity.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "engine/harness/Script.h"
#include "engine/harness/ScriptRunner.h"
#include "engine/harness/TraceLog.h"
#include "engine/net/Pacing.h"
#include "engine/platform/Bridge.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/store/Settings.h"
#include "engine/view/View.h"
#include "engine/view/Window.h"
#include "framework/GameServices.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr double kDreamSeconds = 2.0;
constexpr auto kFrame = std::chrono::microseconds(16667);

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
  return s(u.ru_utime) + s(u.ru_stime);
}

// Resident memory now, in MB (Linux).
double residentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

struct Frame {
  std::string scene;
  bool fading = false;
  bool dream = false;
  uint32_t drawCalls = 0;
  double mainMs = 0;
  double cpuMs = 0;
  double rssMb = 0;
};

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool isClip(const engine::harness::TimedEvent& e, const std::string& field,
            const std::string& value) {
  if (e.event.kind != "clip") return false;
  const engine::trace::Value* v = e.event.find(field);
  return v && engine::harness::TraceLog::valueText(*v) == value;
}

// A stored setting as the scripts write it (true/false, decimal, or the string).
std::optional<std::string> settingText(const std::string& key) {
  const engine::SettingValue* v = engine::Settings::instance().value(key);
  if (!v) return std::nullopt;
  if (const bool* b = std::get_if<bool>(v)) return *b ? "true" : "false";
  if (const int* i = std::get_if<int>(v)) return std::to_string(*i);
  return std::get<std::string>(*v);
}

// The game as tumbleberry --headless --autoplay sets it up, drawing every frame.
class DrawnAutoplay {
 public:
  explicit DrawnAutoplay(const std::string& dataDir) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("TUMBLEBERRY_URL_OPENER", "true", 0);
    engine::setAppIdentity("tumbleberry", "TUMBLEBERRY");
    engine::FileUtils& files = engine::FileUtils::instance();
    files.reset();
    files.setAssetRoot(TB_ASSET_DIR);
    files.setWritablePath(dataDir);
    engine::Settings::instance().open(files.getWritablePath() + "settings.json");
    // Before the director, as the game makes them.
    services_ = std::make_unique<tumbleberry::GameServices>();
    tumbleberry::fillSceneFactories(services_->scenes);
    director_ = std::make_unique<engine::Director>();
    log_ = std::make_unique<engine::harness::TraceLog>(*director_);
    engine::WindowConfig config;
    config.title = "Tumbleberry";
    config.headless = true;
    config.surface = tumbleberry::TumbleberryApp::kSurface;
    window_ = engine::Window::open(config);
    if (!window_) std::abort();
    view_ = std::make_unique<engine::View>(*window_);
    tumbleberry::traceScenes(*director_);
    engine::Settings::instance().attachTo(*director_);
    services_->setScreenHeightPx(window_->heightPx());
    javaPart_ = std::make_unique<tumbleberry::DesktopJavaPart>(
        *director_, tumbleberry::JavaPartOptions{}, [this] { return 1.0f / view_->getScaleY(); });
    javaPart_->install();
    engine::bridge::setReceiver(
        [this](const std::string& text) { services_->bridge.receive(text); });
    app_ = std::make_unique<tumbleberry::TumbleberryApp>(*view_);
  }

  ~DrawnAutoplay() {
    engine::bridge::setReceiver(nullptr);
    services_->bridge.clear();
    engine::Settings::instance().flush();
    app_.reset();
    javaPart_.reset();
    log_.reset();
    director_.reset();
    view_.reset();
    window_.reset();
    services_.reset();
    engine::Audio::instance().shutdown();
  }

  // Plays every autoplay script; false if one fails.
  bool play(std::vector<Frame>& frames) {
    std::vector<engine::harness::Script> scripts;
    std::string error;
    for (const std::string& file : tumbleberry::autoplayScripts(&error)) {
      auto script = engine::harness::parseScript(readFile(file), file, nullptr);
      if (!script) return false;
      scripts.push_back(std::move(*script));
    }
    app_->applicationDidFinishLaunching();
    director_->setDrawingEnabled(true);
    engine::net::setVirtualClock(true);  // as scripted runs do: no answer outruns game time
    glFinish();
    Clock::time_point start = Clock::now();
    Clock::time_point frameStart = start;
    double cpuStart = cpuSeconds();
    size_t seen = 0;
    // The level-complete overlay counts as a scene of its own while the activity it closes runs.
    const engine::Scene* levelUpOn = nullptr;
    double dreamUntil = -1;
    const int hook = director_->addFrameEndHook([&] {
      Frame f;
      f.mainMs = ms(Clock::now() - start);
      glFinish();
      const auto& events = log_->events();
      for (; seen < events.size(); ++seen) {
        if (isClip(events[seen], "file", "levelUpMenu.csb")) {
          levelUpOn = director_->getCurrentGameScene();
        }
        if (isClip(events[seen], "clip", "ScenePart2Show")) {
          dreamUntil = director_->getTotalTime() + kDreamSeconds;
        }
      }
      const engine::Scene* current = director_->getCurrentGameScene();
      f.scene = tumbleberry::sceneClassName(current);
      if (current && current == levelUpOn) f.scene = "LevelUp_" + f.scene;
      f.fading = director_->isInTransition();
      f.dream = director_->getTotalTime() <= dreamUntil;
      f.drawCalls = window_->renderer().getDrawCalls();
      f.rssMb = residentMb();
      dumpFrame(frames.size() + 1);
      const double cpu = cpuSeconds();
      f.cpuMs = (cpu - cpuStart) * 1e3;
      frames.push_back(std::move(f));
      cpuStart = cpu;
      if (director_->isInTransition()) std::this_thread::sleep_until(frameStart + kFrame);
      frameStart = start = Clock::now();
    });
    engine::harness::RunnerHooks hooks;
    hooks.readSetting = settingText;
    engine::harness::ScriptRunner runner(*director_, *log_, hooks);
    bool ok = true;
    for (const auto& script : scripts) {
      const auto r = runner.run(script);
      if (!r.ok) {
        std::fprintf(stderr, "frame bench: %s\n", r.message.c_str());
        ok = false;
        break;
      }
    }
    director_->removeFrameEndHook(hook);
    return ok;
  }

 private:
  void dumpFrame(size_t number) {
    static const char* dir = std::getenv("TB_FRAME_DUMP");
    static const long every =
        std::getenv("TB_FRAME_EVERY") ? std::atol(std::getenv("TB_FRAME_EVERY")) : 10;
    if (!dir || every <= 0 || number % static_cast<size_t>(every) != 0) return;
    const std::vector<uint8_t> pixels = window_->renderer().readWindowPixels();
    char name[32];
    std::snprintf(name, sizeof name, "/frame-%05zu.png", number);
    engine::writePng(dir + std::string(name), window_->widthPx(), window_->heightPx(),
                     pixels.data());
  }

  std::unique_ptr<tumbleberry::GameServices> services_;
  std::unique_ptr<engine::Director> director_;
  std::unique_ptr<engine::harness::TraceLog> log_;
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::View> view_;
  std::unique_ptr<tumbleberry::DesktopJavaPart> javaPart_;
  std::unique_ptr<tumbleberry::TumbleberryApp> app_;
};

constexpr const char* kActivity1 = "GamePlaySceneFirstDaySchool";

// All-thread CPU per frame over the second of activity 1 from frame `from` (0-based), or a
// negative number when those frames are not all of activity 1 out of a fade.
double secondOfActivity1(const std::vector<Frame>& frames, size_t from) {
  constexpr size_t kSecond = 60;
  if (from + kSecond > frames.size()) return -1;
  double cpu = 0;
  for (size_t i = from; i < from + kSecond; ++i) {
    if (frames[i].scene != kActivity1 || frames[i].fading) return -1;
    cpu += frames[i].cpuMs;
  }
  return cpu / kSecond;
}

// The counters of one drawn autoplay.
std::map<std::string, double> summarise(const std::vector<Frame>& frames) {
  std::map<std::string, double> out;
  for (size_t from = 0; from < frames.size(); from += 30) {
    const double cpu = secondOfActivity1(frames, from);
    if (cpu > out["busiest_cpu_ms"]) {
      out["busiest_cpu_ms"] = cpu;
      out["busiest_from_frame"] = static_cast<double>(from + 1);
    }
  }
  if (const char* stage = std::getenv("TB_STAGE_FRAME")) {
    const long from = std::atol(stage);
    if (from >= 1) out["stage_cpu_ms"] = secondOfActivity1(frames, static_cast<size_t>(from - 1));
  }
  double dreamCpu = 0, dreamMain = 0;
  int dreamFrames = 0;
  for (size_t i = 0; i < frames.size(); ++i) {
    const Frame& f = frames[i];
    if (!f.fading) {
      double& calls = out["calls_" + f.scene];
      calls = std::max(calls, static_cast<double>(f.drawCalls));
    } else {
      // A fade is named after the scene it leads to, the scene shown when it is over.
      std::string to = f.scene;
      for (size_t j = i; j < frames.size(); ++j) {
        if (!frames[j].fading) {
          to = frames[j].scene;
          break;
        }
      }
      double& longest = out["change_" + to + "_ms"];
      longest = std::max(longest, f.mainMs);
    }
    if (f.dream) {
      dreamCpu += f.cpuMs;
      dreamMain += f.mainMs;
      ++dreamFrames;
    }
  }
  if (dreamFrames) {
    out["dream_cpu_ms"] = dreamCpu / dreamFrames;
    out["dream_main_ms"] = dreamMain / dreamFrames;
  }
  out["frames"] = static_cast<double>(frames.size());
  return out;
}

void writeCsv(const std::vector<Frame>& frames, const char* path) {
  std::ofstream out(path);
  out << "frame,scene,fading,dream,draw_calls,main_ms,cpu_ms,rss_mb\n";
  for (size_t i = 0; i < frames.size(); ++i) {
    const Frame& f = frames[i];
    out << i + 1 << ',' << f.scene << ',' << f.fading << ',' << f.dream << ',' << f.drawCalls << ','
        << f.mainMs << ',' << f.cpuMs << ',' << f.rssMb << '\n';
  }
}

std::string tempFolder(const char* stem) {
  std::string path = (fs::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
  if (!mkdtemp(path.data())) std::abort();
  return path;
}

void BM_AutoplayDrawn(benchmark::State& state) {
  std::map<std::string, double> counters;
  for (auto _ : state) {
    const std::string data = tempFolder("bench-frame");
    std::vector<Frame> frames;
    {
      DrawnAutoplay game(data);
      if (!game.play(frames)) state.SkipWithError("an autoplay script failed");
    }
    fs::remove_all(data);
    if (const char* csv = std::getenv("TB_FRAME_CSV")) writeCsv(frames, csv);
    counters = summarise(frames);
  }
  for (const auto& [name, value] : counters) state.counters[name] = value;
}
BENCHMARK(BM_AutoplayDrawn)->Unit(benchmark::kMillisecond)->Iterations(1);

uint64_t folderBytes(const fs::path& root) {
  uint64_t bytes = 0;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::end(it); it.increment(ec)) {
    if (it->path().filename() == ".work") {
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file(ec)) bytes += it->file_size(ec);
  }
  return bytes;
}

// The executable itself, as ./run plays it headless, screenshots included.
void BM_AutoplayPeakMemory(benchmark::State& state) {
  double peakMb = 0;
  for (auto _ : state) {
    const std::string work = tempFolder("bench-rss");
    std::vector<std::string> args = {TB_GAME,        "--headless",    "--autoplay",   "--data-dir",
                                     work + "/data", "--screenshots", work + "/shots"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawn(&pid, TB_GAME, &actions, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("cannot start the game");
      break;
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the autoplay failed");
    peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    fs::remove_all(work);
  }
  state.counters["peak_rss_mb"] = peakMb;
  state.counters["assets_mb"] = static_cast<double>(folderBytes(TB_ASSET_DIR)) / 1e6;
}
BENCHMARK(BM_AutoplayPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
