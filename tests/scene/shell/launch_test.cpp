// Launch: the launch defaults, the policy screen, the splash and the hand-over to the main
// menu, on virtual time.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/TumbleberryApp.h"
#include "app/keys/SettingsKeys.h"
#include "engine/input/Menu.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/store/Settings.h"
#include "engine/view/View.h"
#include "engine/view/Window.h"
#include "shell/GamePlaySceneSelection.h"
#include "shell/LevelUp.h"
#include "shell/MainMenu.h"
#include "shell/Policy.h"
#include "shell/Splash.h"
#include "tests/scene/shell/ShellFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::harness::TimedEvent;

class LaunchTest : public ShellFixture {
 protected:
  // A new process on the same data folder: the store is read back from its file.
  void restart() {
    engine::Settings::instance().flush();
    engine::Settings::instance().close();
    log.reset();
    director.reset();
    engine::AutoreleasePool::shared().drain();
    engine::Audio::instance().shutdown();
    engine::Audio::instance().startSilent();
    engine::Settings::instance().open((dataDir / "settings.json").string());
    director = std::make_unique<engine::Director>();
    log = std::make_unique<engine::harness::TraceLog>(*director);
    traceScenes(*director);
    cursor = 0;
  }

  std::string field(const TimedEvent& e, const char* key) const {
    const engine::trace::Value* v = e.event.find(key);
    return v ? engine::harness::TraceLog::valueText(*v) : "";
  }
};

// The application object writes the launch defaults, then "isAdLoaded", and only then runs
// the first scene. (The policy layer's base constructor enables scene touch first of all.)
TEST_F(LaunchTest, DefaultsAreWrittenInOrderBeforeIsAdLoadedAndTheFirstScene) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::WindowConfig config;
  config.headless = true;
  std::string error;
  std::unique_ptr<engine::Window> window = engine::Window::open(config, &error);
  ASSERT_NE(window, nullptr) << "no headless surface: " << error;
  engine::View view(*window);
  TumbleberryApp app(view);
  ASSERT_TRUE(app.asApplication().applicationDidFinishLaunching());

  std::vector<std::string> writes;
  bool sceneSeen = false;
  for (const TimedEvent& e : trace()) {
    if (e.event.kind == "scene") {
      sceneSeen = true;
      break;
    }
    if (e.event.kind == "setting") writes.push_back(field(e, "key") + "=" + field(e, "value"));
  }
  EXPECT_TRUE(sceneSeen);
  const std::vector<std::string> expected = {
      "touchState=true",  "scaleY=false",    "adData=0",        "soundState=true",
      "effectState=true", "firstStart=true", "touchState=true", "bannerAllowed=false",
      "useCase=2",        "load=5",          "show=1",          "isAdLoaded=false"};
  EXPECT_EQ(writes, expected);
  EXPECT_EQ(sceneClassName(scene()), "Policy");
}

// The launch timeline: policy 0.4 s, a 0.5 s fade to the splash, whose 5 s count from its
// start and whose logo sequence from the end of the fade; then 1 s and the fade to the menu.
TEST_F(LaunchTest, OpeningScenesFollowTheTimeline) {
  start(Policy::createScene());
  ASSERT_TRUE(runUntilReady("MainMenu", 8));
  run(1);

  struct Expect {
    const char* what;
    std::vector<double> seen;
    double at;
  };
  const Expect table[] = {
      {"policy ready", ready("Policy"), 0.0},
      {"splash enters", entered("Splash"), 0.4},
      {"splash ready", ready("Splash"), 0.9},
      // The sequence's first call-back runs in its first step, the frame after the fade.
      {"logo clip", clip("splashLandQORLIN.csb", "timeLineSN"), 0.9 + kFrame},
      {"logo sound", effect("allPubSounds/qorlin.mp3"), 1.9},
      {"menu enters", entered("MainMenu"), 6.4},
      {"menu ready", ready("MainMenu"), 6.9},
      {"welcome", effect("sounds/welcome.mp3"), 6.9},
  };
  for (const Expect& e : table) {
    ASSERT_EQ(e.seen.size(), 1u) << e.what << "\n" << traceText();
    EXPECT_NEAR(e.seen[0], e.at, kTimeTolerance) << e.what;
  }
  EXPECT_EQ(settingWrites("rulesMetaResponce", "NULL").size(), 1u);
  EXPECT_EQ(settingWrites("laodingImages", "true").size(), 1u);
}

// loadNextScene starts the hand-over once: a call during the wait, or one before the 5 s
// are up, leads to exactly one main menu.
TEST_F(LaunchTest, LoadNextSceneMakesOneMainMenu) {
  struct Case {
    double callAt;  // seconds after launch
    double menuAt;  // when the main menu enters
  };
  for (const Case c : {Case{5.5, 6.4}, Case{2.0, 3.0}}) {
    SCOPED_TRACE(c.callAt);
    restart();
    start(Policy::createScene());
    run(c.callAt);
    Splash* splash = layer<Splash>();
    ASSERT_NE(splash, nullptr);
    splash->loadNextScene();
    splash->loadNextScene();
    run(10 - c.callAt);
    const std::vector<double> menus = entered("MainMenu");
    ASSERT_EQ(menus.size(), 1u) << traceText();
    EXPECT_NEAR(menus[0], c.menuAt, kTimeTolerance);
  }
}

// The player turned the sound off; at the next launch it is on again, and the main menu
// starts its music.
TEST_F(LaunchTest, SoundIsOnAgainAfterARestart) {
  start(Policy::createScene());
  ASSERT_TRUE(runUntilReady("MainMenu", 8));
  MainMenu* menu = layer<MainMenu>();
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(menu->soundItem, nullptr);
  tap(menu->soundItem->convertToWorldSpaceAR({}));
  frames(1);
  ASSERT_FALSE(read(keys::soundState));

  restart();
  EXPECT_FALSE(read(keys::soundState)) << "the turned-off sound was not stored";
  start(Policy::createScene());
  EXPECT_TRUE(read(keys::soundState));
  ASSERT_TRUE(runUntilReady("MainMenu", 8));
  EXPECT_EQ(timesOf({"music", {{"path", "sounds/bg.mp3"}, {"loop", "true"}}}).size(), 1u);
  ASSERT_NE(layer<MainMenu>(), nullptr);
  EXPECT_TRUE(layer<MainMenu>()->soundOn);
}

// Whatever the last scene left, every new scene starts with scene touch enabled; the map's
// exit dialog, made with it, then holds touches off for its first 3 s.
TEST_F(LaunchTest, EverySceneConstructionEnablesSceneTouch) {
  engine::Scene* host = engine::Scene::create();
  engine::Layer* hostLayer = engine::Layer::create();
  host->addChild(hostLayer);
  start(host);
  struct Factory {
    const char* name;
    engine::Node* (*make)(engine::Layer* host);
    bool touchesOn = true;
  };
  const Factory factories[] = {
      {"Policy", [](engine::Layer*) -> engine::Node* { return Policy::createScene(); }},
      {"Splash", [](engine::Layer*) -> engine::Node* { return Splash::createScene(); }},
      {"MainMenu", [](engine::Layer*) -> engine::Node* { return MainMenu::createScene(); }},
      {"GamePlaySceneSelection",
       [](engine::Layer*) -> engine::Node* { return GamePlaySceneSelection::createScene(); },
       false},
      {"LevelUp",
       [](engine::Layer* h) -> engine::Node* { return LevelUp::createLevelUp(nullptr, h, 1); }},
      {"activity 1",
       [](engine::Layer*) -> engine::Node* { return LevelUp::createActivityScene(1); }},
  };
  for (const Factory& f : factories) {
    write(keys::touchState, false);
    engine::Node* made = f.make(hostLayer);
    ASSERT_NE(made, nullptr) << f.name;
    EXPECT_EQ(read(keys::touchState), f.touchesOn) << f.name;
  }
  frames(1);
}

}  // namespace
}  // namespace tumbleberry::testing
