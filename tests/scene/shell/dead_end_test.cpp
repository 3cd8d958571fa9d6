// A scene that cannot be built (its main layout missing or garbage) must never leave a child on
// a blank screen: whoever leads there reports the asset error and keeps the player on a scene
// that works, with touches on. One case per scene factory.

#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "activities/GamePlaySceneFirstDaySchool.h"
#include "app/keys/SettingsKeys.h"
#include "engine/harness/NodeFinder.h"
#include "shell/GamePlaySceneSelection.h"
#include "shell/MainMenu.h"
#include "shell/Policy.h"
#include "tests/scene/AssetOverlay.h"
#include "tests/scene/shell/ShellFixture.h"

namespace tumbleberry::testing {
namespace {

struct DeadEnd {
  const char* name;
  std::set<std::string> missing;
  std::set<std::string> garbage;
  std::function<engine::Scene*()> from;   // where the player is
  std::function<void(ShellFixture&)> go;  // what the player does
  const char* landsOn;                    // the scene that must be running afterwards
  const char* reported;                   // the asset error's path
};

void PrintTo(const DeadEnd& d, std::ostream* os) {
  *os << d.name;
}

class DeadEndTest : public ShellFixture, public ::testing::WithParamInterface<DeadEnd> {
 public:
  using ShellFixture::now;
  using ShellFixture::run;
  using ShellFixture::runUntilTouchesOn;
  using ShellFixture::tap;
};

void tapFirstMapButton(ShellFixture& f) {
  auto& t = static_cast<DeadEndTest&>(f);
  t.run(0.5);
  t.runUntilTouchesOn();  // the map's exit dialog holds them for its first 3 s
  t.tap(std::string_view("button0"));
}

std::string layoutOf(const char* file) {
  return std::string("scenes/") + file;
}

const DeadEnd kCases[] = {
    {"ActivityFromTheMap",
     {layoutOf("FirstSchoolDay.csb")},
     {},
     &GamePlaySceneSelection::createScene,
     &tapFirstMapButton,
     "GamePlaySceneSelection",
     "activity 1"},
    {"GarbageActivityFromTheMap",
     {},
     {layoutOf("FirstSchoolDay.csb")},
     &GamePlaySceneSelection::createScene,
     &tapFirstMapButton,
     "GamePlaySceneSelection",
     "activity 1"},
    {"MainMenuAfterTheSplash",
     {layoutOf("MainMenu.csb")},
     {},
     &Policy::createScene,
     [](ShellFixture& f) { static_cast<DeadEndTest&>(f).run(8); },
     "GamePlaySceneSelection",
     "the main menu"},
    {"MainMenuFromTheMapsHome",
     {layoutOf("MainMenu.csb")},
     {},
     &GamePlaySceneSelection::createScene,
     [](ShellFixture& f) {
       auto& t = static_cast<DeadEndTest&>(f);
       t.run(0.5);
       t.tap(engine::Vec2{510, 60});
     },
     "GamePlaySceneSelection",
     "the main menu"},
    {"SplashAtLaunch",
     {layoutOf("splashLandQORLIN.csb")},
     {},
     &Policy::createScene,
     [](ShellFixture& f) { static_cast<DeadEndTest&>(f).run(8); },
     "MainMenu",
     nullptr},  // the splash builds without its picture and moves on
};

TEST_P(DeadEndTest, LeavesThePlayerOnAWorkingSceneWithTouchesOn) {
  const DeadEnd& c = GetParam();
  AssetOverlay overlay(TB_ASSET_DIR, dataDir / "assets", c.missing, c.garbage);
  start(c.from());
  mark();
  c.go(*this);
  run(1.5);
  EXPECT_EQ(sceneClassName(scene()), c.landsOn) << traceText();
  runUntilTouchesOn(2);  // a new map's exit dialog holds them for its first 3 s
  if (c.reported) {
    EXPECT_FALSE(since({"asset-error", {{"path", c.reported}}}).empty()) << traceText();
  }
  // The scene reacts: a touch goes to its listener.
  EXPECT_GT(events().listenerCount(), 0u);
}

// The activity's own way out: next into an activity that cannot be built keeps this one going.
TEST_F(DeadEndTest, NextIntoABrokenActivityKeepsThisOneGoing) {
  services->scenes.activities[1] = [] { return engine::Scene::create(); };
  start(GamePlaySceneFirstDaySchool::createScene());
  run(3.1);
  mark();
  tap(engine::Vec2{320, 50});
  run(1);
  EXPECT_EQ(sceneClassName(scene()), "GamePlaySceneFirstDaySchool");
  EXPECT_FALSE(since({"asset-error", {{"path", "activity 2"}}}).empty());
  EXPECT_TRUE(read(keys::touchState));
  tap(std::string_view("clock"));
  EXPECT_FALSE(since({"control", {{"name", "clock"}, {"event", "tap"}}}).empty())
      << "the activity must still hear touches";
}

// The overlay's replay of an activity that can no longer be built leads to the map.
TEST_F(DeadEndTest, ReplayOfABrokenActivityGoesToTheMap) {
  start(GamePlaySceneFirstDaySchool::createScene());
  run(0.5);
  auto* activity = layer<GamePlaySceneFirstDaySchool>();
  ASSERT_NE(activity, nullptr);
  activity->completeActivity();
  run(1);
  services->scenes.activities[0] = [] { return engine::Scene::create(); };
  tap(std::string_view("replay"));
  run(1.5);
  EXPECT_EQ(sceneClassName(scene()), "GamePlaySceneSelection");
  runUntilTouchesOn(2);  // once the map's exit dialog lets them through
}

INSTANTIATE_TEST_SUITE_P(EveryFactory, DeadEndTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tumbleberry::testing
