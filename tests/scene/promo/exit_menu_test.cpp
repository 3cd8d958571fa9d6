// The exit dialog over its hosts (the map, an activity, the photo scene), against the sample
// promotion server run in-process and against no server: which dialog is built, the host's
// touches in the first 3 s, the back key, the banner, the rows and their links, and "yes".
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "app/keys/SettingsKeys.h"
#include "assets/manifest/ExitMenu.h"
#include "assets/promotion/SampleApps.h"
#include "engine/core/Log.h"
#include "engine/input/Menu.h"
#include "engine/layout/Timeline.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Pacing.h"
#include "engine/platform/Exit.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/store/Settings.h"
#include "engine/store/SettingsFormat.h"
#include "framework/ActivityNumbering.h"
#include "framework/ActivityScene.h"
#include "promo/ExitDialogLayout.h"
#include "promo/Promotion.h"
#include "promo/PromotionServer.h"
#include "promo/exitMenu.h"
#include "shell/GamePlaySceneSelection.h"
#include "shell/GamePlaySceneSnapShot.h"
#include "shell/Policy.h"
#include "tests/scene/promo/PromoFixture.h"
#include "tools/promo-server/PromoServer.h"

namespace tumbleberry::testing {
namespace {

namespace fs = std::filesystem;
namespace m = assets::manifest::exitmenu;
using promoserver::Fault;
using promoserver::FaultScope;

// Four apps of the sample server, in feed order.
const std::string kFeed =
    "<?xml version=\"1.0\"?><ids>net.qorlin.PuppyBath,net.qorlin.BakeryFun,"
    "net.qorlin.PandaDoctor,net.qorlin.FairyGarden</ids><img>http://x/exitApps.png</img>";

class ExitMenuTest : public PromoFixture {
 protected:
  void SetUp() override {
    PromoFixture::SetUp();
    engine::setUrlOpener("true");
  }
  void TearDown() override {
    engine::resetEndRequest();
    engine::waitForUrlOpeners();
    engine::setUrlOpener("");
    PromoFixture::TearDown();
  }

  void serve(Fault fault = Fault::None, FaultScope scope = FaultScope::All) {
    promoserver::ServerOptions o;
    o.fault = fault;
    o.scope = scope;
    startServer(o);
  }
  // What a launch against the sample server leaves: the exit sheet on disk, its keys, and
  // the exit feed's text.
  void sheetOnDisk(const std::string& feed = kFeed) {
    const fs::path sheet = dataDir / "exitImage.png";
    fs::copy_file(fs::path(TB_ASSET_DIR) / assets::promotion::kPictureFolder /
                      assets::promotion::kExitSheetFile,
                  sheet, fs::copy_options::overwrite_existing);
    write(keys::exitImagePath, sheet.string());
    write(keys::downloadExitImageComplete, true);
    write(keys::rulesExitMetaResponce, feed);
  }

  GamePlaySceneSelection* enterMap() {
    start(GamePlaySceneSelection::createScene());
    GamePlaySceneSelection* map = layer<GamePlaySceneSelection>();
    EXPECT_NE(map, nullptr);
    return map;
  }
  exitMenu* dialogOfMap() {
    GamePlaySceneSelection* map = layer<GamePlaySceneSelection>();
    return map ? map->exitLayer : nullptr;
  }
  // Frames until the dialog is built (the exit feed answered), at most a second.
  void untilBuilt(exitMenu* d) {
    for (int i = 0; i < 60 && !d->exitRoot; ++i) frames(1);
    ASSERT_NE(d->exitRoot, nullptr) << traceText();
  }

  void back() {
    events().keyPressed(engine::KeyCode::Back);
    events().keyReleased(engine::KeyCode::Back);
    frames(1);
  }
  static engine::Vec2 centreOf(const engine::Node* n) { return engine::harness::worldCentre(n); }
  // Where a finger lands on `button` once the dialog is in (its panel at rest in the middle).
  void tapWhenIn(exitMenu* d, const engine::Node* button) {
    run(0.5);  // "exitIn" is over
    tap(centreOf(button));
  }
  std::vector<double> bridgeOut(const char* name) const {
    return since({"bridge", {{"direction", "out"}, {"name", name}}});
  }
  std::string lastBridgeOut() const {
    std::string last;
    for (size_t i = cursor; i < trace().size(); ++i) {
      const auto& e = trace()[i].event;
      if (e.kind != "bridge") continue;
      if (std::get<std::string>(*e.find("direction")) == "out") {
        last = std::get<std::string>(*e.find("name"));
      }
    }
    return last;
  }
};

// Without network the fetcher never stores a sheet, so every dialog is the built-in one; and
// each dialog made asks the fetcher for the feeds again.
TEST_F(ExitMenuTest, RightAfterALaunchWithoutNetworkTheDialogIsTheBuiltInOne) {
  start(Policy::createScene());
  ASSERT_TRUE(runUntilReady("MainMenu", 8));
  run(1);
  mark();
  tap("Play");
  ASSERT_TRUE(runUntilReady("GamePlaySceneSelection", 2));
  exitMenu* d = dialogOfMap();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(since({"http", {{"tag", "Get Response"}}}).size(), 2u) << "exit feed and rules";
  EXPECT_NE(d->exitRoot, nullptr);
  EXPECT_EQ(d->exitIcon0, nullptr);
  EXPECT_EQ(d->exitRateButton, nullptr);
  back();
  EXPECT_TRUE(d->exitShowing);
  EXPECT_EQ(clip(m::file::builtIn, m::clip::in).size(), 1u);
  EXPECT_FALSE(saw({"asset-error", {}})) << traceText();
}

// Each host puts its dialog over itself, out of view; the host's touches are off for the
// dialog's first 3 s and on after, exactly.
TEST_F(ExitMenuTest, EveryHostHoldsItsTouchesForTheDialogsFirstThreeSeconds) {
  struct Host {
    const char* name;
    std::function<engine::Scene*()> make;
    int z;
    float globalZ;
    bool withMenu;
  };
  const Host hosts[] = {
      {"map", &GamePlaySceneSelection::createScene, 100, 0, true},
      {"activity 1", [] { return activityScene(1); }, 100, 0, false},
      {"photo", &GamePlaySceneSnapShot::createScene, 30, 10, false},
  };
  for (const Host& h : hosts) {
    SCOPED_TRACE(h.name);
    write(keys::touchState, true);
    const double made = now();
    start(h.make());
    exitMenu* d = nullptr;
    for (engine::Node* child : scene()->getChildren()) {
      for (engine::Node* n : child->getChildren()) {
        if (auto* e = dynamic_cast<exitMenu*>(n)) d = e;
      }
    }
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getLocalZOrder(), h.z);
    EXPECT_EQ(d->getGlobalZOrder(), h.globalZ);
    EXPECT_EQ(d->hostLayer, d->getParent());
    EXPECT_EQ(d->hostMenu != nullptr, h.withMenu);
    EXPECT_FALSE(d->exitShowing);
    // Out of view: the panel rests above the screen, hidden.
    EXPECT_GT(centreOf(d->exitYesButton).y, 640);
    EXPECT_FALSE(read(keys::touchState));
    run(2.9);
    EXPECT_FALSE(read(keys::touchState));
    const double on = runUntilTouchesOn(0.5);
    EXPECT_NEAR(on, made + exitMenu::kTouchBlockSeconds, 1.5 / 60);
  }
}

// The map's buttons do nothing in the first 3 s; then the same touch starts the activity.
TEST_F(ExitMenuTest, TheMapIgnoresItsButtonsWhileTheDialogHoldsTouches) {
  GamePlaySceneSelection* map = enterMap();
  const engine::Vec2 first = centreOf(map->selectionRoot->getChildByName("button0"));
  run(1);
  tap(first);
  EXPECT_FALSE(map->choiceMade);
  runUntilTouchesOn();
  tap(first);
  EXPECT_TRUE(map->choiceMade);
}

// The built-in dialog is built at set-up: the back key and its buttons work at once, long
// before the 3 s are over.
TEST_F(ExitMenuTest, TheBuiltInDialogTakesTouchesAtOnce) {
  enterMap();
  exitMenu* d = dialogOfMap();
  ASSERT_NE(d->exitNoButton, nullptr);
  EXPECT_FALSE(d->touchBlocked);
  back();
  ASSERT_TRUE(d->exitShowing);
  mark();
  tapWhenIn(d, d->exitNoButton);
  EXPECT_FALSE(d->exitShowing);
  EXPECT_EQ(clip(m::file::builtIn, m::clip::out).size(), 1u);
  EXPECT_LT(now(), exitMenu::kTouchBlockSeconds);
}

// Nothing lets the host's touches through under the open dialog: neither the end of the first
// 3 s nor the release of a closing that the player has already undone.
TEST_F(ExitMenuTest, TheHostsTouchesStayOffWhileTheDialogIsIn) {
  enterMap();
  exitMenu* d = dialogOfMap();
  back();
  run(exitMenu::kTouchBlockSeconds + 0.5);
  ASSERT_TRUE(d->exitShowing);
  EXPECT_FALSE(read(keys::touchState));
  back();
  run(0.2);
  back();  // in again before the closing's 0.5 s are over
  run(1);
  ASSERT_TRUE(d->exitShowing);
  EXPECT_FALSE(read(keys::touchState));
}

// With the sheet on disk the dialog waits for the exit feed: until it answers there is no
// dialog to touch and the back key does nothing; then the dialog with the apps takes touches
// at once.
TEST_F(ExitMenuTest, TheDialogWithAppsWaitsForTheExitFeed) {
  serve();
  sheetOnDisk();
  enterMap();
  exitMenu* d = dialogOfMap();
  EXPECT_TRUE(d->touchBlocked);
  EXPECT_EQ(d->exitRoot, nullptr);
  events().keyPressed(engine::KeyCode::Back);
  events().keyReleased(engine::KeyCode::Back);
  EXPECT_FALSE(d->exitShowing);
  untilBuilt(d);
  EXPECT_FALSE(saw({"asset-error", {}})) << traceText();
  EXPECT_EQ(server->requestsFor(kExitFeedPath), 1);
  EXPECT_FALSE(d->touchBlocked);
  EXPECT_LT(now(), 1);
  ASSERT_NE(d->exitIcon0, nullptr);
  ASSERT_NE(d->exitRateButton, nullptr);
  EXPECT_EQ(d->exitIds[3], "net.qorlin.FairyGarden");
  mark();
  back();
  EXPECT_EQ(clip(m::file::withApps, m::clip::in).size(), 1u);
  tapWhenIn(d, d->exitNoButton);
  EXPECT_FALSE(d->exitShowing);
}

// The sheet on disk, but no dialog with apps to build: the built-in one, whatever went wrong.
TEST_F(ExitMenuTest, WithoutAGoodAnswerOrPictureTheDialogIsTheBuiltInOne) {
  struct Row {
    const char* name;
    Fault fault;
    bool spoilSheet;
  };
  const Row rows[] = {{"status 500", Fault::Status500, false},
                      {"no server", Fault::Down, false},
                      {"a sheet that does not decode", Fault::None, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    serve(r.fault, FaultScope::Feeds);
    sheetOnDisk();
    if (r.spoilSheet) std::ofstream(dataDir / "exitImage.png") << "not a picture";
    engine::TextureCache::instance().removeAllTextures();
    enterMap();
    exitMenu* d = dialogOfMap();
    untilBuilt(d);
    EXPECT_EQ(d->exitIcon0, nullptr);
    EXPECT_EQ(d->exitRateButton, nullptr);
    back();
    EXPECT_TRUE(d->exitShowing);
    back();
    EXPECT_FALSE(d->exitShowing);
  }
}

// Open, close: the banner goes while the dialog is in and comes back after, the host is
// unsqueezed and squeezed again, its menu off and on, its touches back 0.5 s after closing.
// With the loading overlay up the banner stays hidden after closing too.
TEST_F(ExitMenuTest, TwoBackPressesOpenAndCloseAndTheBannerIsGoneWhileItIsIn) {
  write(keys::scaleY, true);  // the Java part has reported a banner of 64 pixels
  write(keys::adData, 64);
  const float squeezed = 1 - 64.f / 640.f;

  GamePlaySceneSelection* map = enterMap();
  exitMenu* d = dialogOfMap();
  EXPECT_FLOAT_EQ(map->getScaleY(), squeezed) << "creating the dialog shows the banner";
  run(3.1);
  mark();
  back();
  EXPECT_TRUE(d->exitShowing);
  EXPECT_EQ(lastBridgeOut(), "hideAd");
  EXPECT_FLOAT_EQ(map->getScaleY(), 1);
  EXPECT_FALSE(map->selectionMenu->isEnabled());
  EXPECT_FALSE(read(keys::touchState));
  mark();
  back();
  const double closed = now();
  EXPECT_FALSE(d->exitShowing);
  EXPECT_EQ(lastBridgeOut(), "showAd");
  EXPECT_FLOAT_EQ(map->getScaleY(), squeezed);
  EXPECT_TRUE(map->selectionMenu->isEnabled());
  EXPECT_EQ(clip(m::file::builtIn, m::clip::out).size(), 1u);
  EXPECT_NEAR(runUntilTouchesOn(1), closed + exitMenu::kReleaseSeconds, 1.5 / 60);

  // An activity while its loading overlay is up ("isOnLoading").
  start(activityScene(1));
  auto* activity = layer<ActivityScene>();
  ASSERT_TRUE(read(keys::isOnLoading));
  auto* ad = dynamic_cast<exitMenu*>(activity->exitLayer);
  ASSERT_NE(ad, nullptr);
  back();
  ASSERT_TRUE(ad->exitShowing);
  mark();
  back();
  EXPECT_FALSE(ad->exitShowing);
  EXPECT_FALSE(bridgeOut("showAd").empty());
  EXPECT_EQ(lastBridgeOut(), "hideAd");
  EXPECT_FLOAT_EQ(activity->getScaleY(), 1);
}

// Every opening draws the row again; what the icons show and where they lead always agree.
TEST_F(ExitMenuTest, EveryOpeningDrawsARowAndTheLinksMatchTheRowShown) {
  serve();
  sheetOnDisk();
  enterMap();
  exitMenu* d = dialogOfMap();
  untilBuilt(d);
  const std::array<engine::Sprite*, 2> icons = {dynamic_cast<engine::Sprite*>(d->exitIcon0),
                                                dynamic_cast<engine::Sprite*>(d->exitIcon1)};
  ASSERT_NE(icons[0], nullptr);
  const engine::Size shownSize = icons[0]->getBoundingBox().size;
  std::set<int> rows;
  for (int opening = 0; opening < 8; ++opening) {
    SCOPED_TRACE(opening);
    back();
    ASSERT_TRUE(d->exitShowing);
    const int row = d->exitRow;
    rows.insert(row);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(icons[i]->getTextureRect(), exitSheetRect({400, 400}, row, i));
      EXPECT_EQ(icons[i]->getBoundingBox().size, shownSize);
    }
    const int icon = opening % 2;
    mark();
    tapWhenIn(d, icons[icon]);
    frames(1);  // the link opens in the dialog's next step
    EXPECT_FALSE(d->exitShowing);
    EXPECT_EQ(urlsSince(), std::vector<std::string>{"market://details?id=" +
                                                    d->exitIds[exitAppIndex(row, icon)]});
    run(1.1);  // one store page a second at most
  }
  EXPECT_EQ(rows.size(), 2u) << "both rows over eight openings";

  back();
  mark();
  tapWhenIn(d, d->exitRateButton);
  EXPECT_FALSE(d->exitShowing);
  EXPECT_EQ(urlsSince(), std::vector<std::string>{"market://details?id=net.qorlin.Tumbleberry"});
}

// Ids that are not package names open nothing; the dialog closes all the same.
TEST_F(ExitMenuTest, AnAppWhoseIdIsNoPackageNameOpensNothing) {
  serve();
  sheetOnDisk("<ids>javascript:x,a b.c,evil.app&x=1,Tumbleberry</ids><img>http://x/e.png</img>");
  enterMap();
  exitMenu* d = dialogOfMap();
  untilBuilt(d);
  for (int icon = 0; icon < 2; ++icon) {
    back();
    mark();
    tapWhenIn(d, icon == 0 ? d->exitIcon0 : d->exitIcon1);
    frames(1);
    EXPECT_FALSE(d->exitShowing);
    EXPECT_TRUE(urlsSince().empty()) << urlsSince().front();
    run(1.1);
  }
}

// "yes" ends the game in the frame it is touched, with status 0, the settings on disk.
TEST_F(ExitMenuTest, YesEndsTheGameAtOnceWithEveryWriteSaved) {
  enterMap();
  exitMenu* d = dialogOfMap();
  back();
  run(0.5);
  const engine::Vec2 yes = centreOf(d->exitYesButton);
  EXPECT_TRUE(d->quitsAt(yes));
  EXPECT_FALSE(d->quitsAt(centreOf(d->exitNoButton)));
  write(keys::handPointerPosition, 7);  // in the same frame as the touch
  press(yes);
  EXPECT_TRUE(director->isEnded());
  EXPECT_TRUE(engine::isEndRequested());
  EXPECT_EQ(engine::exitStatus(), 0);
  EXPECT_TRUE(saw({"exit", {{"status", "0"}}}));
  std::ifstream file(dataDir / "settings.json");
  std::stringstream text;
  text << file.rdbuf();
  const engine::SettingsParse onDisk = engine::parseSettingsFile(text.str());
  ASSERT_TRUE(onDisk.values && onDisk.values->count("HandPointerPosition")) << text.str();
  EXPECT_EQ(onDisk.values->at("HandPointerPosition"), engine::SettingValue(7)) << text.str();
}

// A dialog whose scene has gone keeps no key listener, and a late answer of the exit feed
// builds nothing: the back key reaches the running scene's dialog only.
TEST_F(ExitMenuTest, ADialogWhoseSceneHasGoneHearsNothing) {
  sheetOnDisk();  // no server: the feed request fails in the next frame
  enterMap();
  exitMenu* gone = dialogOfMap();
  gone->retain();
  enterMap();  // before the answer
  exitMenu* d = dialogOfMap();
  frames(2);
  EXPECT_EQ(gone->exitRoot, nullptr) << "the late answer built nothing";
  EXPECT_NE(d->exitRoot, nullptr);
  EXPECT_EQ(events().listenerCount(engine::EventListener::Type::Keyboard), 1u);
  mark();
  back();
  EXPECT_TRUE(d->exitShowing);
  EXPECT_FALSE(gone->exitShowing);
  gone->release();
}

// The map drops every listener when an activity is chosen, its dialog's key listener too; the
// activity's own dialog, built during the fade, must keep the back key all the same.
TEST_F(ExitMenuTest, TheBackKeyFollowsThePlayerFromTheMapIntoAnActivity) {
  serve();
  sheetOnDisk();
  GamePlaySceneSelection* map = enterMap();
  untilBuilt(dialogOfMap());
  runUntilTouchesOn();
  tap(centreOf(map->selectionRoot->getChildByName("button0")));
  ASSERT_TRUE(runUntilReady(activityClass(1), 1));
  auto* d = dynamic_cast<exitMenu*>(layer<ActivityScene>()->exitLayer);
  ASSERT_NE(d, nullptr);
  ASSERT_NE(d->exitIcon0, nullptr) << "built with the apps";
  EXPECT_EQ(events().listenerCount(engine::EventListener::Type::Keyboard), 1u);
  back();
  EXPECT_TRUE(d->exitShowing);
}

}  // namespace
}  // namespace tumbleberry::testing
