/*
 * Carries one run from parsed options to an exit status. runGame first checks the options and
 * loads the scripts, then sets up files, settings, services, director, trace and window in that
 * order, connects both directions of the bridge and launches the application object. After that
 * one of three drivers takes over: the monkey, the script runner or the view's real-time loop. The
 * first two turn regular drawing off and use the virtual network clock. Many callbacks capture
 * locals of runGame by reference, so the order of declarations and the teardown at the end matter.
 */
#include "app/Game.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "app/Autoplay.h"
#include "app/DesktopJavaPart.h"
#include "app/GameScenes.h"
#include "app/MonkeyChecks.h"
#include "app/SceneTrace.h"
#include "app/TumbleberryApp.h"
#include "engine/audio/Audio.h"
#include "engine/core/AppIdentity.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/harness/Recorder.h"
#include "engine/harness/ScriptRunner.h"
#include "engine/harness/TraceLog.h"
#include "engine/net/Pacing.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/Exit.h"
#include "engine/platform/Lifecycle.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/store/Settings.h"
#include "engine/view/View.h"
#include "engine/view/Window.h"
#include "framework/GameServices.h"
#include "promo/PromotionServer.h"
#include "shell/GamePlaySceneSelection.h"
#include "shell/GamePlaySceneSnapShot.h"

namespace tumbleberry {

namespace fs = std::filesystem;

namespace {

constexpr int kUsage = 2;
// 4 << 20 is 4,194,304 bytes, or 4 MiB.
constexpr size_t kMaxScriptBytes = 4u << 20;

int usageError(const std::string& message) {
  std::fprintf(stderr, "tumbleberry: %s\n", message.c_str());
  return kUsage;
}

// Refuses folders, pipes and files over the limit. If the size cannot be read, file_size returns
// the largest possible value, so that case fails the same comparison. An empty file succeeds with
// empty text.
bool readText(const std::string& path, std::string& out) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) > kMaxScriptBytes) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return static_cast<bool>(in) || in.eof();
}

std::string assetRoot() {
  // A variable that is set but empty counts as unset, so the built-in folder is used.
  if (const char* env = std::getenv("TUMBLEBERRY_ASSETS"); env && *env) return env;
  return TB_ASSET_DIR;
}

// Headless runs draw into Mesa's offscreen surface, hear nothing and open no browser.
void prepareHeadlessEnvironment() {
  // The last argument decides who wins: 1 replaces the user's video driver, while 0 keeps an audio
  // driver or URL opener that is already set.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("TUMBLEBERRY_URL_OPENER", "true", 0);
}

struct Scripts {
  std::vector<engine::harness::Script> list;
};

// Reads and parses every script before anything starts, so a bad file costs nothing.
int loadScripts(const Options& o, Scripts& out) {
  std::vector<std::string> files;
  // Autoplay takes precedence over a named script. With neither, as for a monkey run or a person's
  // session, the list stays empty and the result is 0.
  if (o.autoplay) {
    std::string error;
    files = autoplayScripts(&error);
    if (files.empty()) return usageError(error);
  } else if (!o.script.empty()) {
    files.push_back(o.script);
  }
  for (const std::string& file : files) {
    std::string text;
    if (!readText(file, text)) return usageError("cannot read script " + file);
    engine::harness::ParseError error;
    auto script = engine::harness::parseScript(text, file, &error);
    if (!script) return usageError(error.message);
    out.list.push_back(std::move(*script));
  }
  return 0;
}

// Draws the current frame and writes it as DIR/NAME.png.
bool screenshot(engine::Director& director, engine::Window& window, const std::string& dir,
                const std::string& name, std::string* error) {
  // Regular drawing is off while scripts play, so the frame has to be drawn here before its pixels
  // are read back.
  director.drawNow();
  const std::vector<uint8_t> pixels = window.renderer().readWindowPixels();
  const std::string path = dir + "/" + name + ".png";
  std::string why;
  if (pixels.empty() ||
      !engine::writePng(path, window.widthPx(), window.heightPx(), pixels.data(), why)) {
    if (error) *error = "cannot write screenshot " + path + (why.empty() ? "" : ": " + why);
    return false;
  }
  return true;
}

// A missing key gives nullopt, which differs from a stored empty string. After bool and int the
// value must be a string, because std::get throws for any other held type.
std::optional<std::string> settingText(const std::string& key) {
  const engine::SettingValue* v = engine::Settings::instance().value(key);
  if (!v) return std::nullopt;
  if (const bool* b = std::get_if<bool>(v)) return *b ? "true" : "false";
  if (const int* i = std::get_if<int>(v)) return std::to_string(*i);
  return std::get<std::string>(*v);
}

int playScripts(const Options& o, const Scripts& scripts, engine::Director& director,
                engine::Window& window, engine::harness::TraceLog& log) {
  director.setDrawingEnabled(false);   // drawn only when a picture is asked for
  engine::net::setVirtualClock(true);  // game time never outruns a network answer
  engine::harness::RunnerHooks hooks;
  // Without a screenshot folder the hook stays empty. The lambda refers to this function's
  // arguments, so the runner must not outlive the call.
  if (!o.screenshots.empty()) {
    hooks.screenshot = [&](const std::string& name, std::string* error) {
      return screenshot(director, window, o.screenshots, name, error);
    };
  }
  hooks.readSetting = settingText;
  engine::harness::ScriptRunner runner(director, log, hooks);
  for (const engine::harness::Script& script : scripts.list) {
    // One runner plays the scripts in order and the first failure ends the run with 1. The log is
    // flushed before the result is looked at, so the events of a failed script are written out
    // too.
    const engine::harness::RunResult r = runner.run(script);
    log.flush();
    if (!r.ok) {
      std::fprintf(stderr, "tumbleberry: %s\n", r.message.c_str());
      return 1;
    }
    // Once the game has ended, the remaining scripts are skipped and this still counts as success;
    // runGame may then put the requested exit status in its place.
    if (director.isEnded()) break;
  }
  return 0;
}

// The monkey's summary goes to standard output; a violation ends the run with status 1.
int playMonkey(const Options& o, engine::Director& director) {
  director.setDrawingEnabled(false);
  engine::net::setVirtualClock(true);  // game time never outruns a network answer
  engine::harness::Monkey monkey(director, *o.monkeySeed, monkeyChecks());
  const engine::harness::MonkeyReport report = monkey.run(o.monkeyInputs);
  std::printf("SEED %llu\n%s", static_cast<unsigned long long>(*o.monkeySeed),
              report.summary().c_str());
  // Flushed before anything goes to standard error, so the summary comes ahead of the violation
  // when both streams share one output.
  std::fflush(stdout);
  if (report.ok) return 0;
  std::fprintf(stderr, "tumbleberry: monkey (SEED %llu): %s\n",
               static_cast<unsigned long long>(*o.monkeySeed), report.violation.c_str());
  return 1;
}

// An empty function stands for the normal launch; a name not listed here gives the same result.
std::function<engine::Scene*()> firstSceneFor(const std::string& startAt) {
  if (startAt == "map") return &GamePlaySceneSelection::createScene;
  if (startAt == "photo") return &GamePlaySceneSnapShot::createScene;
  return {};
}

}  // namespace

int runGame(const Options& o) {
  engine::setAppIdentity("tumbleberry", "TUMBLEBERRY");
  // True for any run without a person at the controls, the monkey included. It decides on silent
  // audio and on which driver runs below.
  const bool scripted = o.autoplay || !o.script.empty() || o.monkeySeed;
  if (o.headless && !scripted) {
    return usageError(
        "--headless needs something to play: --script FILE, --autoplay or --monkey SEED N");
  }
  if (std::string why =
          missingDisplay(o, [](const char* name) -> const char* { return std::getenv(name); });
      !why.empty()) {
    return usageError(why);
  }
  Scripts scripts;
  if (int status = loadScripts(o, scripts)) return status;
  if (!o.screenshots.empty()) {
    std::error_code ec;
    fs::create_directories(o.screenshots, ec);
    // create_directories returns false for a folder that already exists, so the error code and the
    // folder itself are checked instead of its result.
    if (ec || !fs::is_directory(o.screenshots)) {
      return usageError("cannot make the screenshot folder " + o.screenshots);
    }
  }
  // Must come before the window opens, since SDL reads its driver variables when it starts up.
  if (o.headless) prepareHeadlessEnvironment();
  // On virtual time a script runs far faster than sound plays, so a device (even SDL's
  // dummy one) would fill every channel and drop effects at random; no device is used, and
  // every effect is still traced.
  if (scripted) engine::Audio::instance().startSilent();
  if (!o.promoUrl.empty()) setPromotionServer(o.promoUrl);

  engine::FileUtils& files = engine::FileUtils::instance();
  // Both folders are set before the settings open, because the settings path is built from the
  // writable one. It is plain joining, so that path has to end in a separator.
  files.setAssetRoot(assetRoot());
  if (!o.dataDir.empty()) files.setWritablePath(o.dataDir);
  engine::Settings::instance().open(files.getWritablePath() + "settings.json");

  // Before the director, so that scenes it still holds at the end find the services alive.
  GameServices services;
  fillSceneFactories(services.scenes);
  engine::Director director;
  // Only a script's checks read the events back; a person's session keeps none in memory.
  const bool checksReadTrace = scripted && !o.monkeySeed;
  engine::harness::TraceLog log(director, checksReadTrace
                                              ? engine::harness::TraceKeeping::AfterCursor
                                              : engine::harness::TraceKeeping::None);
  if (!o.trace.empty() && !log.writeTo(o.trace)) {
    return usageError("cannot write the trace file " + o.trace);
  }
  engine::WindowConfig config;
  config.title = "Tumbleberry";
  config.headless = o.headless;
  config.surface = TumbleberryApp::kSurface;
  std::string error;
  std::unique_ptr<engine::Window> window = engine::Window::open(config, &error);
  // A window that fails to open is a failed run with status 1, not a usage error with status 2.
  if (!window) {
    std::fprintf(stderr, "tumbleberry: cannot open a window: %s\n", error.c_str());
    return 1;
  }
  engine::View view(*window);
  traceScenes(director);
  engine::Settings::instance().attachTo(director);
  services.setScreenHeightPx(window->heightPx());

  JavaPartOptions javaOptions;
  bool modeOk = true;
  javaOptions.mode = parseJavaPartMode(o.ads, &modeOk);
  javaOptions.answerDelay = o.adsDelay;
  javaOptions.bannerHeightPx = o.bannerHeight;
  // The scale is read when the banner is built, not here: a scale of 2 gives 0.5 points per pixel.
  // The view is declared earlier and so outlives javaPart.
  DesktopJavaPart javaPart(director, javaOptions, [&view] { return 1.0f / view.getScaleY(); });
  javaPart.install();
  engine::bridge::setReceiver(
      [&services](const std::string& text) { services.bridge.receive(text); });

  TumbleberryApp app(view, firstSceneFor(o.startAt));
  engine::setLifecycleCallbacks({[&app] { app.applicationDidEnterBackground(); },
                                 [&app] { app.applicationWillEnterForeground(); }});
  // Minimised or hidden: the background; restored: back (the view reads the window events).
  view.onBackground = [] { engine::enterBackground(); };
  view.onForeground = [] { engine::enterForeground(); };
  // Launched only after the bridge and the lifecycle callbacks are in place, so messages sent
  // during the launch already find a receiver on both sides.
  app.applicationDidFinishLaunching();

  int status = 0;
  // The seed is tested first because scripted is true for a monkey run as well; a seed given
  // together with a script therefore plays the monkey.
  if (o.monkeySeed) {
    status = playMonkey(o, director);
  } else if (scripted) {
    status = playScripts(o, scripts, director, *window, log);
  } else {
    engine::harness::Recorder recorder(director);
    if (!o.record.empty() && !recorder.start(o.record)) {
      return usageError("cannot write the recording " + o.record);
    }
    status = view.runLoop();
  }
  // The receiver refers to the local services, so it is taken away before they are destroyed at
  // return.
  engine::bridge::setReceiver(nullptr);
  services.bridge.clear();
  engine::Settings::instance().flush();
  // The audio device stays open: main's finishProcess ends the process without waiting for
  // it to close.
  if (engine::isEndRequested()) status = engine::exitStatus();
  // Checked last, so an incomplete trace gives 1 even after a passing run or a status the game
  // asked for.
  if (!log.closeFile()) {
    std::fprintf(stderr, "tumbleberry: the trace file %s is incomplete: %s\n", o.trace.c_str(),
                 log.writeError().c_str());
    status = 1;
  }
  return status;
}

}  // namespace tumbleberry
