// The main menu's promotion panel against the sample promotion server run in-process, with the
// pictures a launch would have left on disk: what the rules switches bring in, the menu never
// left frozen under nothing, the new-apps sheet's tiles and links, the privacy pane, the back
// key, the wait for the exit feed, and nothing pending that reaches the next scene.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/MonkeyChecks.h"
#include "app/keys/SettingsKeys.h"
#include "assets/manifest/ExitMenu.h"
#include "assets/manifest/MainAd.h"
#include "assets/promotion/SampleApps.h"
#include "engine/core/Log.h"
#include "engine/harness/Monkey.h"
#include "engine/layout/Timeline.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Pacing.h"
#include "engine/render/Sprite.h"
#include "promo/PrivacyPage.h"
#include "promo/Promotion.h"
#include "promo/PromotionServer.h"
#include "promo/mainAd.h"
#include "shell/MainMenu.h"
#include "tests/scene/promo/PromoFixture.h"
#include "tools/promo-server/PromoServer.h"
#include "tools/promo-server/SampleFeeds.h"

namespace tumbleberry::testing {
namespace {

namespace fs = std::filesystem;
namespace m = assets::manifest::mainad;
namespace exitm = assets::manifest::exitmenu;
namespace apps = assets::promotion;
using promoserver::Fault;

constexpr const char* kPrivacyPage = "https://qorlin.example/privacy/tumbleberry.html";

// Start rules with the given switches and promoted app, naming the sample server's pictures.
std::string rules(const char* switch0, const char* switch1,
                  const char* promoted = apps::kPromotedApp.storeId) {
  std::string ids;
  for (const apps::SampleApp& a : apps::kNewApps)
    ids += (ids.empty() ? "" : ",") + std::string(a.storeId);
  return std::string("fullScreen=") + switch0 + "|privacy=" + switch1 +
         "|useCase=2|load=5|show=1|newApps=" + ids +
         "|newAppsImage={base}/qorlin_extra/universal/images/newApps.png|promotionApp=" + promoted +
         "|promotionImage={base}/qorlin_extra/universal/images/promotion.png";
}

// Which pictures a launch left on disk, and so which the panel may show.
struct OnDisk {
  bool promotion = false;
  bool sheet = false;
  bool exitSheet = false;
};

class MainAdTest : public PromoFixture {
 protected:
  void SetUp() override {
    PromoFixture::SetUp();
    cursor = 0;  // a test may start over in the middle (TearDown, SetUp)
    setPrivacyPage(kPrivacyPage);
  }
  void TearDown() override {
    setPrivacyPage("");
    PromoFixture::TearDown();
  }

  // The sample server with these rules, and the store as a launch against it leaves it:
  // the feeds' texts and the pictures of `disk`.
  void serve(const std::string& rulesTemplate, OnDisk disk, Fault fault = Fault::None) {
    promoserver::ServerOptions o;
    o.fault = fault;
    o.rulesTemplate = rulesTemplate;
    startServer(o);
    if (HasFatalFailure()) return;
    write(keys::rulesMetaResponce, promoserver::fromTemplate(rulesTemplate, server->baseUrl()));
    write(keys::rulesExitMetaResponce, promoserver::sampleExitFeed(server->baseUrl()));
    place(disk.promotion, apps::kPromotionFile, "adImage.png", keys::adImagePath,
          keys::downloadAdImageComplete);
    place(disk.sheet, apps::kNewAppsSheetFile, "newImage.png", keys::newImagePath,
          keys::downloadThumbImageComplete);
    place(disk.exitSheet, apps::kExitSheetFile, "exitImage.png", keys::exitImagePath,
          keys::downloadExitImageComplete);
  }
  void place(bool there, const char* served, const char* file, const StringKey& path,
             const BoolKey& complete) {
    if (!there) return;
    fs::copy_file(fs::path(pictureDir()) / served, dataDir / file,
                  fs::copy_options::overwrite_existing);
    write(path, (dataDir / file).string());
    write(complete, true);
  }

  // The menu entered as the first scene, and its panel.
  mainAd* enterMenu() {
    start(MainMenu::createScene());
    menu = layer<MainMenu>();
    EXPECT_NE(menu, nullptr);
    mainAd* panel = menu ? menu->promotionPanel : nullptr;
    EXPECT_NE(panel, nullptr);
    return panel;
  }
  // Frames until the panel's feed requests have answered (the next frame, on the virtual
  // clock); returns the time of the last answer.
  double untilAnswered(size_t requests = 1) {
    for (int i = 0; i < 60 && timesOf({"http", {{"tag", "Get Response"}}}).size() < requests; ++i)
      frames(1);
    const auto answers = timesOf({"http", {{"tag", "Get Response"}}});
    EXPECT_EQ(answers.size(), requests) << traceText();
    return answers.empty() ? -1 : answers.back();
  }

  void back() {
    events().keyPressed(engine::KeyCode::Back);
    events().keyReleased(engine::KeyCode::Back);
    frames(1);
  }
  static engine::Vec2 centreOf(const engine::Node* n) { return engine::harness::worldCentre(n); }
  bool everShowing() const {
    return !timesOf({"setting", {{"key", "isAdShowing"}, {"value", "true"}}}).empty();
  }
  // The store button answers (a probe of the menu's touches that leaves the menu running).
  bool menuAnswers() {
    mark();
    tap(centreOf(menu->moreFunNode));
    run(1.1);  // one address a second at most
    return !since({"url", {{"address", MainMenu::kStoreSearchUrl}}}).empty();
  }
  // Every time the panel's layout played the clip.
  std::vector<double> panelClip(const char* name) const {
    return timesOf({"clip", {{"file", m::file::layout}, {"clip", name}}});
  }

  MainMenu* menu = nullptr;
};

// The two switches choose what comes in with the promotion picture on disk, 0.1 s after the
// rules answer; while it is in the menu ignores touches, and closing it lets the menu go.
TEST_F(MainAdTest, TheSwitchesChooseWhatComesIn) {
  struct Row {
    const char* switch0;
    const char* switch1;
    const char* comesIn;  // the clip, or null for nothing
  };
  const Row rows[] = {
      {"on", "off", m::clip::promotionIn},
      {"off", "off", m::clip::promotionIn},
      {"off", "on", m::clip::paneIn},  // the policy pane instead of the promotion
      {"on", "on", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.switch0) + "/" + row.switch1);
    TearDown();
    SetUp();
    serve(rules(row.switch0, row.switch1), {.promotion = true});
    mainAd* panel = enterMenu();
    ASSERT_NE(panel, nullptr);
    const bool privacyBefore = panel->privacyButton->isVisible();
    const double answered = untilAnswered();
    run(1);
    const auto promotion = panelClip(m::clip::promotionIn);
    const auto pane = panelClip(m::clip::paneIn);
    if (!row.comesIn) {
      EXPECT_TRUE(promotion.empty());
      EXPECT_TRUE(pane.empty());
      EXPECT_FALSE(everShowing());
      EXPECT_EQ(panel->privacyButton->isVisible(), privacyBefore);
      EXPECT_TRUE(menuAnswers());
      continue;
    }
    const auto& came = row.comesIn == m::clip::paneIn ? pane : promotion;
    ASSERT_EQ(came.size(), 1u);
    EXPECT_NEAR(came[0], answered + mainAd::kComeInDelay, 1.5 / 60);
    EXPECT_TRUE((row.comesIn == m::clip::paneIn ? promotion : pane).empty());
    EXPECT_TRUE(read(keys::isAdShowing));
    if (row.comesIn == m::clip::paneIn) {
      EXPECT_FALSE(menuAnswers());
      // The pane the rules bring answers its OK like the pane the button brings.
      tap(centreOf(panel->policyOkButton));
    } else {
      EXPECT_EQ(panel->adPicture->getOpacity(), 255);
      tap(centreOf(panel->adCloseButton));
    }
    run(0.6);
    EXPECT_FALSE(read(keys::isAdShowing));
    EXPECT_TRUE(menuAnswers());
  }
}

// Tapping the promotion anywhere but its close button opens the promoted app's page as it goes
// out; the menu under it does not react to that touch.
TEST_F(MainAdTest, ThePromotionLinksToThePromotedApp) {
  serve(rules("on", "off"), {.promotion = true});
  mainAd* panel = enterMenu();
  untilAnswered();
  run(1);
  mark();
  tap(centreOf(menu->playNode));
  run(0.6);
  EXPECT_EQ(urlsSince(), std::vector<std::string>{std::string("market://details?id=") +
                                                  apps::kPromotedApp.storeId});
  EXPECT_EQ(panelClip(m::clip::promotionOut).size(), 1u);
  EXPECT_TRUE(entered("GamePlaySceneSelection").empty());
  EXPECT_EQ(panel->adPicture->getOpacity(), 0) << "gone out, the back key reaches the dialog";
  back();
  EXPECT_TRUE(panel->exitShowing);
}

// The rules name a promoted app, but nothing can come in: the menu is never left frozen under
// nothing. (The design would write "isAdShowing" true here until the player happened to open
// and close the pane or the exit dialog.)
TEST_F(MainAdTest, ThePromotionWithoutItsPictureNeverFreezesTheMenu) {
  struct Row {
    const char* name;
    bool keyTrue;    // "downloadAdImageComplete" true
    bool spoilFile;  // ... but the file is no picture
  };
  const Row rows[] = {{"not downloaded", false, false}, {"a file that does not load", true, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TearDown();
    SetUp();
    serve(rules("on", "off"), {.promotion = row.keyTrue});
    if (row.spoilFile) std::ofstream(dataDir / "adImage.png") << "not a picture";
    mainAd* panel = enterMenu();
    untilAnswered();
    run(1);
    EXPECT_FALSE(everShowing()) << traceText();
    EXPECT_TRUE(panelClip(m::clip::promotionIn).empty());
    EXPECT_TRUE(panel->privacyButton->isVisible());
    EXPECT_TRUE(menuAnswers());
  }
}

// The rules request fails, or the stored rules are gone by the time it answers: with every
// picture on disk nothing comes in and nothing freezes the menu; the panel is plain (the
// privacy button, the built-in exit dialog's), the sheet never shows.
TEST_F(MainAdTest, WithoutUsableRulesThePanelStaysPlain) {
  struct Row {
    const char* name;
    Fault fault;
    bool rulesGoneBeforeTheAnswer;  // "rulesMetaResponce" turned "NULL" after the request
  };
  const Row rows[] = {{"status 500", Fault::Status500, false},
                      {"nothing listens", Fault::Down, false},
                      {"the rules gone", Fault::None, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TearDown();
    SetUp();
    serve(rules("off", "off"), {.promotion = true, .sheet = true}, row.fault);
    mainAd* panel = enterMenu();
    ASSERT_NE(panel, nullptr);
    if (row.rulesGoneBeforeTheAnswer) write(keys::rulesMetaResponce, std::string("NULL"));
    untilAnswered();
    run(1);
    EXPECT_TRUE(panelClip(m::clip::promotionIn).empty());
    EXPECT_TRUE(panelClip(m::clip::paneIn).empty());
    EXPECT_FALSE(everShowing());
    EXPECT_TRUE(panel->privacyButton->isVisible());
    EXPECT_FALSE(panel->newAppsSheet->isVisible() && panel->newAppsSheet->getOpacity() > 0);
    EXPECT_TRUE(menuAnswers());
    // A touch where the sheet would be opens no page of a tile nobody sees.
    mark();
    tap(centreOf(panel->newAppsSheet));
    run(0.6);
    EXPECT_TRUE(urlsSince().empty());
  }
}

// The design leaves the menu frozen after a second back key sends the pane out (the pane gone,
// "isAdShowing" still true); here the menu takes touches again once the pane is out.
TEST_F(MainAdTest, EveryWayThePaneGoesOutLetsTheMenuGo) {
  mainAd* panel = enterMenu();  // no server, no pictures: the built-in dialog at once
  ASSERT_TRUE(panel->privacyButton->isVisible());
  for (int time = 0; time < 3; ++time) {
    SCOPED_TRACE(time);
    tap(centreOf(panel->privacyButton));
    run(0.6);
    ASSERT_TRUE(panel->policyIn);
    EXPECT_TRUE(read(keys::isAdShowing));
    EXPECT_FALSE(menuAnswers());
    back();
    run(0.6);
    EXPECT_FALSE(panel->policyIn);
    EXPECT_FALSE(panel->exitShowing) << "the back key only sent the pane out";
    EXPECT_FALSE(read(keys::isAdShowing));
    EXPECT_TRUE(menuAnswers());
  }
  EXPECT_EQ(panelClip(m::clip::paneOut).size(), 3u);
}

// The pane by the privacy button: it rests exactly over the screen, so its buttons answer
// where they are seen; OK and the close button send it out, the link opens the privacy page.
TEST_F(MainAdTest, ThePrivacyPaneAndItsLink) {
  mainAd* panel = enterMenu();
  engine::Node* pane = panel->policyOkButton->getParent();
  EXPECT_LE(centreOf(pane).y + 320, 0) << "out of view below the screen";
  EXPECT_FALSE(pane->isVisible());
  for (engine::Node* button : {panel->policyOkButton, panel->policyCloseButton}) {
    tap(centreOf(panel->privacyButton));
    run(0.6);
    ASSERT_TRUE(panel->policyIn);
    EXPECT_EQ(pane->convertToWorldSpace({123, 456}), (engine::Vec2{123, 456}));
    EXPECT_FALSE(panel->privacyButton->isVisible());
    mark();
    tap(centreOf(button));
    EXPECT_FALSE(panel->policyIn);
    EXPECT_EQ(since({"clip", {{"file", m::file::layout}, {"clip", m::clip::paneOut}}}).size(), 1u);
    run(0.6);
    EXPECT_TRUE(panel->privacyButton->isVisible());
    EXPECT_TRUE(urlsSince().empty());
  }
  tap(centreOf(panel->privacyButton));
  run(0.6);
  mark();
  tap(centreOf(panel->policyLink));
  EXPECT_EQ(urlsSince(), std::vector<std::string>{kPrivacyPage});
  run(0.3);
  EXPECT_FALSE(panel->policyIn);
  EXPECT_FALSE(read(keys::isAdShowing));
  EXPECT_TRUE(panel->privacyButton->isVisible());
}

// Out of view the pane's buttons are not there: with the privacy button hidden (the exit sheet
// on disk and both switches on, so nothing shows it), touches where they would be open nothing.
TEST_F(MainAdTest, ThePanesButtonsAreNotThereWhileItIsOut) {
  serve(rules("on", "on"), {.exitSheet = true});
  mainAd* panel = enterMenu();
  untilAnswered(2);
  ASSERT_FALSE(panel->touchBlocked);
  ASSERT_FALSE(panel->privacyButton->isVisible());
  run(4);
  mark();
  for (const engine::Node* n :
       {panel->policyLink, panel->policyOkButton, panel->policyCloseButton}) {
    // Where each lies in the pane's space: the screen's point of the same coordinates.
    const engine::Rect box = n->getBoundingBox();
    tap(box.center());
    run(1.1);
  }
  EXPECT_TRUE(urlsSince().empty());
  EXPECT_FALSE(everShowing());
  EXPECT_TRUE(panelClip(m::clip::paneOut).empty());
}

// The sheet shows tile 0 first and the next every 0.7 s, in its frame; a touch opens the page
// of the app on the tile shown, and the menu under it does not react.
TEST_F(MainAdTest, TheNewAppsSheetCyclesAndOpensTheTileShown) {
  serve(rules("on", "on"), {.sheet = true});
  mainAd* panel = enterMenu();
  auto* sheet = panel->newAppsSheet;
  EXPECT_FALSE(sheet->isVisible());
  const double answered = untilAnswered();
  ASSERT_TRUE(sheet->isVisible());
  EXPECT_TRUE(panel->newAppsFrame->isVisible());
  EXPECT_EQ(panel->newAppsFrame->getPosition(), m::place::newAppsFrame);
  const engine::Rect tiles[] = {
      {0, 0, 150, 150}, {150, 0, 150, 150}, {0, 150, 150, 150}, {150, 150, 150, 150}};
  EXPECT_EQ(sheet->getTextureRect(), tiles[0]);
  EXPECT_EQ(panel->tileIndex, 0);
  // Frame by frame for five changes: each shows the next tile, 0.7 s after the one before.
  std::vector<double> changes;
  std::vector<int> shown;
  for (int frame = 0; frame < 60 * 4 && changes.size() < 5; ++frame) {
    const int before = panel->tileIndex;
    frames(1);
    if (panel->tileIndex == before) continue;
    changes.push_back(now());
    shown.push_back(panel->tileIndex);
    EXPECT_EQ(sheet->getTextureRect(), tiles[panel->tileIndex]);
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 0, 1}));
  ASSERT_EQ(changes.size(), 5u);
  EXPECT_NEAR(changes[0] - answered, mainAd::kTileSeconds, 1.5 / 60);
  for (size_t i = 1; i < changes.size(); ++i) {
    EXPECT_NEAR(changes[i] - changes[i - 1], mainAd::kTileSeconds, kTimeTolerance);
  }
  for (int i = 0; i < 3; ++i) {
    run(1.2);  // a new tile, and a second since the last page
    const int onTile = panel->tileIndex;
    mark();
    tap(centreOf(sheet));
    EXPECT_EQ(urlsSince(), std::vector<std::string>{std::string("market://details?id=") +
                                                    apps::kNewApps[onTile].storeId});
  }
  EXPECT_TRUE(entered("GamePlaySceneSelection").empty());
  EXPECT_FALSE(everShowing());
}

// Without any picture the exit dialog is the built-in one, there at once: the first back
// opens it, the second closes it; while it is in, the menu ignores touches.
TEST_F(MainAdTest, WithoutAnyPictureTheFirstBackOpensTheExitDialogAndTheSecondClosesIt) {
  mainAd* panel = enterMenu();
  EXPECT_FALSE(panel->touchBlocked);
  EXPECT_TRUE(read(keys::touchState));
  back();
  EXPECT_TRUE(panel->exitShowing);
  EXPECT_EQ(clip(exitm::file::builtIn, exitm::clip::in).size(), 1u);
  EXPECT_TRUE(read(keys::isAdShowing));
  run(0.5);
  EXPECT_TRUE(panel->quitsAt(centreOf(panel->exitYesButton)));
  EXPECT_FALSE(menuAnswers());
  back();
  EXPECT_FALSE(panel->exitShowing);
  EXPECT_EQ(clip(exitm::file::builtIn, exitm::clip::out).size(), 1u);
  run(0.6);
  EXPECT_FALSE(read(keys::isAdShowing));
  EXPECT_TRUE(menuAnswers());
  // "no" closes it too.
  back();
  run(0.5);
  tap(centreOf(panel->exitNoButton));
  EXPECT_FALSE(panel->exitShowing);
  EXPECT_FALSE(saw({"asset-error", {}})) << traceText();
}

// With the exit sheet on disk the panel takes no touch (and the menu none either) until the
// exit feed answers or 4 s have passed; the back key waits for the dialog.
TEST_F(MainAdTest, WithTheExitSheetOnDiskTouchesWaitForTheExitFeedOrFourSeconds) {
  const auto heard = [&] {
    return since({"log", {{"message", "inside promotion classs touch"}}}).size();
  };
  // The feed answers in the next frame: the dialog with the apps, touches at once.
  serve(rules("on", "on"), {.exitSheet = true});
  mainAd* panel = enterMenu();
  EXPECT_TRUE(panel->touchBlocked);
  mark();
  tap({20, 20});
  untilAnswered(2);
  EXPECT_EQ(heard(), 0u);
  ASSERT_NE(panel->exitIcon0, nullptr);
  EXPECT_FALSE(panel->touchBlocked);
  tap({20, 20});
  EXPECT_EQ(heard(), 1u);
  // The pane counted as in since set-up and nothing sent it out: the first back does that (and
  // shows the privacy button), the second brings the dialog in.
  back();
  EXPECT_TRUE(panel->privacyButton->isVisible());
  EXPECT_FALSE(panel->exitShowing);
  back();
  EXPECT_TRUE(panel->exitShowing);
  EXPECT_EQ(clip(exitm::file::withApps, exitm::clip::in).size(), 1u);

  // The feed never answers (the server holds it; real time does not hold the game here).
  TearDown();
  SetUp();
  engine::net::setVirtualClock(false);
  serve(rules("on", "on"), {.exitSheet = true}, Fault::Slow);
  const double made = now();
  panel = enterMenu();
  mark();
  for (double at : {0.5, 3.9}) {
    run(made + at - now());
    tap({20, 20});
    EXPECT_EQ(heard(), 0u) << at;
    EXPECT_FALSE(read(keys::touchState)) << "the menu's touches are off too";
  }
  run(made + mainAd::kTouchBlockSeconds + 1.0 / 60 - now());
  EXPECT_TRUE(read(keys::touchState));
  tap({20, 20});
  EXPECT_EQ(heard(), 1u);
  back();
  EXPECT_FALSE(panel->exitShowing) << "no dialog yet";
}

// Play pressed just before the panel's 4 s are over: nothing the panel still had pending turns
// the map's touches on while the map's own exit dialog holds them off.
TEST_F(MainAdTest, NothingPendingReachesTheNextScene) {
  enterMenu();
  run(3.7);
  tap(centreOf(menu->playNode));
  const double left = now();
  ASSERT_TRUE(runUntilReady("GamePlaySceneSelection", 1));
  EXPECT_FALSE(read(keys::touchState));
  const double on = runUntilTouchesOn(4);
  EXPECT_GT(on, left + 2.9) << "turned on by the map's dialog, 3 s after it was made";
}

// The monkey from the main menu with every picture on disk: it gets past the panel, never
// touches its "yes", and always finds its way to the map.
TEST_F(MainAdTest, TheMonkeyIsNeverTrappedByThePanel) {
  serve(promoserver::sampleRulesFeed("{base}"),
        {.promotion = true, .sheet = true, .exitSheet = true});
  start(MainMenu::createScene());
  engine::harness::Monkey monkey(*director, 23, monkeyChecks());
  const engine::harness::MonkeyReport report = monkey.run(2000);
  EXPECT_TRUE(report.ok) << report.summary();
  EXPECT_EQ(report.inputs, 2000) << report.summary();
  EXPECT_GE(report.scenesReached.count(kMonkeyHomeScene), 1u) << report.summary();
}

}  // namespace
}  // namespace tumbleberry::testing
