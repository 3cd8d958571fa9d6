// The promotion fetcher in the game, against the sample server run in-process: the launch
// with every fault the server can show, the HTTP client's shut-down by the splash, a second
// call, and the server's rules reaching the next activity's loading overlay.
#include <filesystem>
#include <memory>
#include <string>

#include "app/keys/SettingsKeys.h"
#include "assets/promotion/SampleApps.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Pacing.h"
#include "engine/render/Image.h"
#include "promo/Promotion.h"
#include "promo/PromotionServer.h"
#include "shell/GamePlaySceneSelection.h"
#include "shell/Policy.h"
#include "tests/scene/promo/PromoFixture.h"
#include "tools/promo-server/PromoServer.h"

namespace tumbleberry::testing {
namespace {

namespace fs = std::filesystem;
using promoserver::Fault;
using promoserver::FaultScope;

// Numbers unlike the launch defaults (2, 5, 1), so that it shows whether they came.
const std::string kRules =
    "fullScreen=on|privacy=off|useCase=3|load=0|show=4|newApps=net.qorlin.TrainRide,"
    "net.qorlin.OceanFriends,net.qorlin.PizzaParty,net.qorlin.DinoCare|newAppsImage={base}"
    "/qorlin_extra/universal/images/newApps.png|promotionApp=net.qorlin.PrincessSalon|"
    "promotionImage={base}/qorlin_extra/universal/images/promotion.png";

struct Picture {
  const char* file;
  const StringKey& path;
  const BoolKey& complete;
  const char* served;
};
const Picture kPictures[] = {
    {"exitImage.png", keys::exitImagePath, keys::downloadExitImageComplete, "exitApps.png"},
    {"adImage.png", keys::adImagePath, keys::downloadAdImageComplete, "promotion.png"},
    {"newImage.png", keys::newImagePath, keys::downloadThumbImageComplete, "newApps.png"},
};

class PromotionTest : public PromoFixture {
 protected:
  void serve(Fault fault, FaultScope scope = FaultScope::All) {
    promoserver::ServerOptions o;
    o.fault = fault;
    o.scope = scope;
    o.rulesTemplate = kRules;
    startServer(o);
  }
  std::string served(const char* path) const {
    return std::string(path) == kRulesFeedPath
               ? promoserverRules()
               : "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ids>net.qorlin.PuppyBath,"
                 "net.qorlin.BakeryFun,net.qorlin.PandaDoctor,net.qorlin.FairyGarden</ids><img>" +
                     server->baseUrl() + "/qorlin_extra/universal/images/exitApps.png</img>\n";
  }
  std::string promoserverRules() const {
    std::string r = kRules;
    for (size_t at; (at = r.find("{base}")) != std::string::npos;) {
      r.replace(at, 6, server->baseUrl());
    }
    return r;
  }
  // Policy, splash, main menu, as at launch; then a second for the pictures to land.
  void launch() {
    start(Policy::createScene());
    ASSERT_TRUE(runUntilReady("MainMenu", 8)) << traceText();
    run(1);
  }
  // Play, once the main menu's panel has let the menu go: the promotion it brings in when
  // its picture came covers the menu until the back key sends it out.
  void play() {
    if (read(keys::isAdShowing)) {
      events().keyPressed(engine::KeyCode::Back);
      events().keyReleased(engine::KeyCode::Back);
      run(0.6);
    }
    ASSERT_FALSE(read(keys::isAdShowing));
    tap("Play");
  }
  static std::string fileBytes(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) return {};
    std::string s(static_cast<size_t>(size), '\0');
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return {};
    const size_t n = std::fread(s.data(), 1, s.size(), f);
    std::fclose(f);
    s.resize(n);
    return s;
  }
  // Nothing the downloads left behind is half a file.
  void expectNoPartFiles() const {
    for (const auto& f : fs::directory_iterator(dataDir)) {
      EXPECT_NE(f.path().extension(), ".part") << f.path();
    }
  }
};

enum class Text { Feed, Null };

TEST_F(PromotionTest, EveryFaultLeavesTheGamePlayingAndTheStoreAsTheRulesSay) {
  struct Row {
    Fault fault;
    FaultScope scope;
    Text exitText, rulesText;
    bool numbersCame;    // "useCase", "load", "show" from the server
    bool picturesCame;   // all three on disk, completion keys true
    bool loadingImages;  // "laodingImages" at the end
  };
  const Row rows[] = {
      {Fault::None, FaultScope::All, Text::Feed, Text::Feed, true, true, true},
      {Fault::Down, FaultScope::All, Text::Null, Text::Null, false, false, false},
      {Fault::Status500, FaultScope::All, Text::Null, Text::Null, false, false, false},
      {Fault::Status404, FaultScope::All, Text::Null, Text::Null, false, false, false},
      {Fault::Huge, FaultScope::All, Text::Null, Text::Null, false, false, false},
      {Fault::Drop, FaultScope::All, Text::Null, Text::Null, false, false, false},
      // Half an exit feed names no picture, half the rules half an address: both downloads
      // fail, the first and second errors.
      {Fault::Short, FaultScope::All, Text::Null, Text::Null, true, false, true},
      // Random bytes name no picture either; both texts go back to "NULL" by the error count.
      {Fault::Garbage, FaultScope::All, Text::Null, Text::Null, false, false, true},
      // The feeds come, the pictures fail: the first two errors reset both texts.
      {Fault::NotPng, FaultScope::All, Text::Null, Text::Null, true, false, true},
      {Fault::Status404, FaultScope::Pictures, Text::Null, Text::Null, true, false, true},
      {Fault::Short, FaultScope::Pictures, Text::Null, Text::Null, true, false, true},
      {Fault::Huge, FaultScope::Pictures, Text::Null, Text::Null, true, false, true},
      {Fault::Drop, FaultScope::Pictures, Text::Null, Text::Null, true, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(promoserver::faultName(row.fault)) +
                 (row.scope == FaultScope::Pictures ? " on pictures" : ""));
    TearDown();
    SetUp();
    serve(row.fault, row.scope);
    launch();

    auto text = [&](Text t, const char* path) {
      const std::string feed = served(path);
      return t == Text::Feed ? feed : std::string("NULL");
    };
    EXPECT_EQ(read(keys::rulesExitMetaResponce), text(row.exitText, kExitFeedPath));
    EXPECT_EQ(read(keys::rulesMetaResponce), text(row.rulesText, kRulesFeedPath));
    EXPECT_EQ(read(keys::useCase), row.numbersCame ? 3 : 2);
    EXPECT_EQ(read(keys::load), row.numbersCame ? 0 : 5);
    EXPECT_EQ(read(keys::show), row.numbersCame ? 4 : 1);
    EXPECT_EQ(read(keys::laodingImages), row.loadingImages);
    const std::string folder = dataDir.string() + "/";
    for (const Picture& p : kPictures) {
      SCOPED_TRACE(p.file);
      EXPECT_EQ(read(p.complete), row.picturesCame);
      if (row.picturesCame) {
        ASSERT_EQ(read(p.path), folder + p.file);
        EXPECT_EQ(fileBytes(folder + p.file), fileBytes(pictureDir() + "/" + p.served));
        engine::Image image;
        EXPECT_TRUE(engine::readPng(folder + p.file, image));
      } else {
        EXPECT_FALSE(fs::exists(folder + p.file)) << "a file that is not a whole picture";
      }
    }
    expectNoPartFiles();
    // And the game goes on.
    play();
    EXPECT_TRUE(runUntilReady("GamePlaySceneSelection", 2));
  }
}

// The server takes longer than the splash waits: 5 s after the splash starts, the shared
// HTTP client is shut down, and neither feed's handler ever runs.
TEST_F(PromotionTest, TheSplashShutsDownRequestsStillUnderWay) {
  serve(Fault::Slow);
  launch();
  run(2);
  EXPECT_EQ(server->requestsFor(kRulesFeedPath), 1);
  EXPECT_EQ(server->requestsFor(kExitFeedPath), 1);
  EXPECT_FALSE(saw({"http"})) << "a handler ran";
  EXPECT_EQ(engine::net::HttpClient::getInstance()->pendingCount(), 0u);
  // A handler would have written "laodingImages" false: it is the splash's true still.
  EXPECT_TRUE(read(keys::laodingImages));
  EXPECT_EQ(read(keys::rulesMetaResponce), "NULL");
  EXPECT_EQ(read(keys::rulesExitMetaResponce), "NULL");
  EXPECT_EQ(entered("MainMenu").size(), 1u);
}

// After both feeds came, another callForLinks (the exit dialog makes one) asks again only
// for what is not complete, and never starts a picture twice.
TEST_F(PromotionTest, ASecondCallStartsNoSecondDownload) {
  for (const FaultScope pictures : {FaultScope::All, FaultScope::Pictures}) {
    const bool picturesFail = pictures == FaultScope::Pictures;
    SCOPED_TRACE(picturesFail ? "the pictures fail" : "the pictures come");
    TearDown();
    SetUp();
    serve(picturesFail ? Fault::Status404 : Fault::None, pictures);
    launch();
    // The launch asked once for each feed; the main menu's panel asks again for the feeds
    // whose pictures it shows.
    const int panelAsked = picturesFail ? 0 : 1;
    EXPECT_EQ(server->requestsFor(kExitFeedPath), 1 + panelAsked);
    EXPECT_EQ(server->requestsFor(kRulesFeedPath), 1 + panelAsked);
    const size_t answered = timesOf({"http", {{"tag", "Get Response"}, {"status", "200"}}}).size();
    Promotion::instance().callForLinks();
    run(1);
    // Complete pictures are not asked for again; failed ones make the fetcher ask again.
    const int again = picturesFail ? 1 : 0;
    EXPECT_EQ(server->requestsFor(kExitFeedPath), 1 + panelAsked + again);
    EXPECT_EQ(server->requestsFor(kRulesFeedPath), 1 + panelAsked + again);
    EXPECT_EQ(timesOf({"download", {{"result", "started"}}}).size(), 3u);
    for (const char* picture : {"exitApps.png", "newApps.png", "promotion.png"}) {
      EXPECT_EQ(server->requestsFor(std::string("/qorlin_extra/universal/images/") + picture), 1);
    }
    EXPECT_EQ(timesOf({"http", {{"tag", "Get Response"}, {"status", "200"}}}).size() - answered,
              static_cast<size_t>(2 * again));
  }
}

// The server's "useCase" 3 and "load" 0 drive the loading overlay of the activity the player
// starts next: the interstitial is asked for 0.2 s after the overlay goes up, and the overlay
// is gone 0.2 s later (the launch defaults would take 2 s and 6 s).
TEST_F(PromotionTest, TheServersRulesDriveTheNextActivitysLoadingOverlay) {
  serve(Fault::None);
  launch();
  ASSERT_EQ(read(keys::useCase), 3);
  ASSERT_EQ(read(keys::load), 0);
  play();
  ASSERT_TRUE(runUntilReady("GamePlaySceneSelection", 2));
  mark();
  auto* map = layer<GamePlaySceneSelection>();
  ASSERT_NE(map, nullptr);
  const engine::Vec2 button =
      engine::harness::worldCentre(map->selectionRoot->getChildByName("button0"));
  runUntilTouchesOn();  // the exit dialog's first 3 s
  press(button);
  frames(1);
  release(button);
  ASSERT_TRUE(runUntilReady(activityClass(1), 2));
  run(1);
  const auto asked =
      since({"bridge", {{"direction", "out"}, {"name", "requestAdMobInterstitial"}}});
  const auto loaded = since({"bridge", {{"direction", "out"}, {"name", "loadAdMobInterstitial"}}});
  const auto ended = since({"setting", {{"key", "isOnLoading"}, {"value", "false"}}});
  ASSERT_FALSE(asked.empty());
  ASSERT_FALSE(loaded.empty());
  ASSERT_FALSE(ended.empty());
  EXPECT_NEAR(loaded[0] - asked[0], 0.2, kTimeTolerance);
  EXPECT_NEAR(ended[0] - asked[0], 0.4, kTimeTolerance);
}

}  // namespace
}  // namespace tumbleberry::testing
