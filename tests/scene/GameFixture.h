#pragma once
// Scene tests: the game's scenes built headless, without a window (nothing is drawn; textures
// still know their sizes), driven by injected touches on virtual time, observed through the
// trace and the settings store. Assets come from the build's generated asset folder.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "app/GameScenes.h"
#include "app/SceneTrace.h"
#include "app/TumbleberryApp.h"
#include "app/keys/SettingsKeys.h"
#include "engine/audio/Audio.h"
#include "engine/core/AppIdentity.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "engine/harness/NodeFinder.h"
#include "engine/harness/TraceLog.h"
#include "engine/input/EventDispatcher.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/TextureCache.h"
#include "engine/store/Settings.h"
#include "framework/GameServices.h"
#include "promo/Promotion.h"

namespace tumbleberry::testing {

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every test starts lrand48 where a fresh process starts it (the game never seeds it).
    unsigned short initial[3] = {0x330E, 0xABCD, 0x1234};
    seed48(initial);
    dataDir = std::filesystem::temp_directory_path() /
              ("tumbleberry-scene-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    engine::setAppIdentity("tumbleberry", "TUMBLEBERRY");
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setAssetRoot(TB_ASSET_DIR);
    files.clearSearchPaths();
    for (const char* p : TumbleberryApp::kSearchPaths) files.addSearchPath(p);
    files.setWritablePath(dataDir.string());
    engine::Settings::instance().open((dataDir / "settings.json").string());
    engine::Audio::instance().startSilent();
    engine::resetUrlPacing();
    // Links are checked, paced and traced, but no browser or other program is started.
    engine::setUrlOpenerDryRun(true);
    services = std::make_unique<GameServices>();
    fillSceneFactories(services->scenes);
    director = std::make_unique<engine::Director>();
    log = std::make_unique<engine::harness::TraceLog>(*director);
    traceScenes(*director);
  }

  void TearDown() override {
    dumpTrace();
    // The splash started the fetcher: no answer of this test may reach the next one.
    engine::net::HttpClient::destroyInstance();
    Promotion::resetInstance();
    log.reset();
    director.reset();
    engine::AutoreleasePool::shared().drain();
    services.reset();
    engine::TextureCache::instance().removeAllTextures();
    engine::Settings::instance().close();
    engine::Audio::instance().shutdown();
    engine::setUrlOpenerDryRun(false);
    std::filesystem::remove_all(dataDir);
  }

  // --- time
  void run(double seconds) { director->advance(seconds); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) director->mainLoop();
  }
  double now() const { return director->getTotalTime(); }
  // Runs frames until an event like `p` appears after the ones already traced, at most
  // `limit` seconds; fails the test (and returns -1) if it does not. Returns its time.
  double runUntil(const engine::harness::EventPattern& p, double limit) {
    size_t from = trace().size();
    const double end = now() + limit + 1e-9;
    while (true) {
      for (size_t i = from; i < trace().size(); ++i) {
        if (engine::harness::TraceLog::matches(p, trace()[i].event)) return trace()[i].time;
      }
      from = trace().size();
      if (now() >= end) break;
      frames(1);
    }
    ADD_FAILURE() << "no " << p.describe() << " within " << limit << " s";
    return -1;
  }

  // Runs frames until the scene-touch flag is on, at most `limit` seconds (an exit dialog keeps
  // it off for its first 3 s); fails the test if it stays off. Returns the time it came on.
  double runUntilTouchesOn(double limit = 3.5) {
    const double end = now() + limit + 1e-9;
    while (!read(keys::touchState)) {
      if (now() >= end) {
        ADD_FAILURE() << "touches still off after " << limit << " s";
        return -1;
      }
      frames(1);
    }
    return now();
  }

  // --- scenes and nodes
  engine::Scene* scene() const { return director->getCurrentGameScene(); }
  // A node of the running scene by script path ("Play", "Part2/btn1"); fails the test if absent.
  engine::Node* node(const std::string& path) const {
    engine::Node* n = engine::harness::findNode(scene(), path);
    EXPECT_NE(n, nullptr) << "no node " << path;
    return n;
  }
  engine::Vec2 centreOf(const std::string& path) const {
    engine::Node* n = node(path);
    return n ? engine::harness::worldCentre(n) : engine::Vec2{};
  }

  // --- input, between frames as the window delivers it
  engine::EventDispatcher& events() { return director->eventDispatcher(); }
  void press(engine::Vec2 p) { events().touchBegan(0, p); }
  void moveTo(engine::Vec2 p) { events().touchMoved(0, p); }
  void release(engine::Vec2 p) { events().touchEnded(0, p); }
  void tap(engine::Vec2 p) {
    press(p);
    frames(1);
    release(p);
  }
  // A node path (string_view, so that tap({x, y}) stays a point).
  void tap(std::string_view path) { tap(centreOf(std::string(path))); }

  // --- the trace
  const std::vector<engine::harness::TimedEvent>& trace() const { return log->events(); }
  // Times of every event of this kind whose fields have these values.
  std::vector<double> timesOf(const engine::harness::EventPattern& p) const {
    std::vector<double> t;
    for (const auto& e : trace()) {
      if (engine::harness::TraceLog::matches(p, e.event)) t.push_back(e.time);
    }
    return t;
  }
  bool saw(const engine::harness::EventPattern& p) const { return !timesOf(p).empty(); }
  // From now on since() only counts events after this point.
  void mark() { cursor = trace().size(); }
  std::vector<double> since(const engine::harness::EventPattern& p) const {
    std::vector<double> t;
    for (size_t i = cursor; i < trace().size(); ++i) {
      if (engine::harness::TraceLog::matches(p, trace()[i].event)) t.push_back(trace()[i].time);
    }
    return t;
  }
  std::string traceText() const {
    std::string s;
    for (const auto& e : trace()) s += engine::harness::TraceLog::toJson(e) + "\n";
    return s;
  }

  // With TB_SCENE_TRACE_DIR set, each test leaves its trace there as Suite.Test.jsonl, so two
  // builds can be compared event for event.
  void dumpTrace() const {
    const char* dir = std::getenv("TB_SCENE_TRACE_DIR");
    if (!dir || !log) return;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::create_directories(dir);
    std::ofstream out(std::filesystem::path(dir) /
                      (std::string(info->test_suite_name()) + "." + info->name() + ".jsonl"));
    out << traceText();
  }

  std::filesystem::path dataDir;
  std::unique_ptr<GameServices> services;  // fresh for every test: bridge, screen, scene table
  std::unique_ptr<engine::Director> director;
  std::unique_ptr<engine::harness::TraceLog> log;
  size_t cursor = 0;  // see mark()
};

}  // namespace tumbleberry::testing
