/*
 * Drives DesktopJavaPart over the game's bridge, as the game itself would, and checks what it
 * answers and shows. A message sent on the bridge reaches the installed part, whose JSON reply
 * comes back through the receiver, which records it and hands it on to the bridge. Each test first
 * calls make() with its own options, then steps time with run() to cross the delays they set.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../GameFixture.h"
#include "app/DesktopJavaPart.h"
#include "app/keys/SettingsKeys.h"
#include "engine/platform/Bridge.h"
#include "engine/render/Image.h"
#include "framework/NativeBridge.h"

namespace tumbleberry::testing {
namespace {

class JavaPartTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    scene_ = engine::Scene::create();
    director->runWithScene(scene_);
    engine::bridge::setReceiver([this](const std::string& e) {
      // Recorded before it is passed on, so the raw text is kept and the bridge still acts on it.
      received.push_back(e);
      services->bridge.receive(e);
    });
  }
  void TearDown() override {
    // The part goes first, while the bridge and director still exist; the receiver captures this
    // fixture, so it must be unset before the fixture is torn down.
    part.reset();
    engine::bridge::setReceiver(nullptr);
    services->bridge.clear();
    GameFixture::TearDown();
  }
  void make(JavaPartOptions o) {
    // A second call destroys the previous part in this assignment, before the new one is
    // installed.
    part = std::make_unique<DesktopJavaPart>(*director, o, [] { return 1.0f; });
    part->install();
  }
  static const BridgeValue& adMob() {
    static const BridgeValue v = BridgeObject{{"bundleid", "loadADMob"}};
    return v;
  }
  engine::Scene* scene_ = nullptr;
  std::unique_ptr<DesktopJavaPart> part;
  std::vector<std::string> received;
};

TEST_F(JavaPartTest, InterstitialShowsAfterTheDelayAndClosesByItselfOrByATap) {
  make({JavaPartOptions::Mode::Fill, 0.5, 60, 4});
  services->bridge.send("loadAdMobInterstitial", adMob());
  // The delay is 0.5 s: nothing at 0.45 s, shown by 0.55 s, and gone by 4.55 s because the card
  // stays for 4 s.
  run(0.45);
  EXPECT_FALSE(part->isInterstitialShown());
  run(0.1);
  EXPECT_TRUE(part->isInterstitialShown());
  run(4);
  EXPECT_FALSE(part->isInterstitialShown());
  EXPECT_EQ(received, (std::vector<std::string>{R"({"calling_method_name":"onCloseReturn"})"}));

  services->bridge.send("loadAdMobInterstitial", adMob());
  // Past the 0.5 s delay but well inside the 4 s of showing, so it is the tap that closes the
  // card.
  run(1);
  ASSERT_TRUE(part->isInterstitialShown());
  int gameTouches = 0;
  auto* l = engine::TouchListener::create();
  l->onTouchBegan = [&](engine::Touch*) { return ++gameTouches, true; };
  events().addEventListenerWithSceneGraphPriority(l, scene_);
  tap({480, 320});
  EXPECT_FALSE(part->isInterstitialShown());
  EXPECT_EQ(gameTouches, 0) << "the card covers the game";
  // Outlasts the card's own 4 s; a closing still pending after the tap would add a third entry.
  run(5);
  EXPECT_EQ(received.size(), 2u) << "the card closed once";
}

TEST_F(JavaPartTest, BannerAnswersWithItsHeightAndFollowsShowAndHide) {
  make({JavaPartOptions::Mode::Fill, 0.25, 90, 4});
  services->bridge.addCallback(
      "returnFromBanner", "bannerSel", [](engine::Node*, const BridgeValue&) {}, scene_);
  services->bridge.send("loadAdMobBanner", adMob());
  run(0.5);
  EXPECT_EQ(
      received,
      (std::vector<std::string>{
          R"({"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":"90"}})"}));
  // The height travels as the text "90" and is stored as a number.
  EXPECT_EQ(read(keys::adData), 90);
  EXPECT_TRUE(read(keys::scaleY));
  EXPECT_FALSE(part->isBannerShown()) << "the bridge answered the report with hideAd";
  services->bridge.send("showAd");
  EXPECT_TRUE(part->isBannerShown());
  services->bridge.send("hideAd");
  EXPECT_FALSE(part->isBannerShown());
}

TEST_F(JavaPartTest, NoFillAndSilentModes) {
  struct Case {
    JavaPartOptions::Mode mode;
    size_t answers;  // returnFromAD only for no fill; nothing at all when silent
  };
  for (const Case& c :
       {Case{JavaPartOptions::Mode::NoFill, 1}, Case{JavaPartOptions::Mode::Silent, 0}}) {
    // Both cases share one fixture, so answers are counted afresh.
    received.clear();
    make({c.mode, 0.1, 60, 4});
    services->bridge.send("requestAdMobInterstitial", adMob());
    services->bridge.send("loadAdMobInterstitial", adMob());
    // Longer than the 0.1 s delay plus 4 s of showing, so a late card or answer would be caught.
    run(6);
    EXPECT_FALSE(part->isInterstitialShown());
    EXPECT_EQ(received.size(), c.answers);
  }
}

// The phone keeps the photo in its gallery; the desktop stand-in copies it, numbered, into the
// user's pictures folder, and says so when there is nothing to copy.
TEST_F(JavaPartTest, SavePhotoCopiesThePhotoIntoThePicturesFolder) {
  make({});
  const std::filesystem::path pictures = dataDir / "Pictures";
  ::setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
  services->bridge.send("savePhoto");
  EXPECT_EQ(timesOf({"java-part", {{"event", "photo-not-saved"}}}).size(), 1u) << "no photo yet";
  const uint8_t rgba[4] = {200, 10, 10, 255};
  ASSERT_TRUE(engine::writePng((dataDir / "GalleryImageName.png").string(), 1, 1, rgba));
  // Saving the same photo twice must give files 1 and 2, not overwrite the first.
  services->bridge.send("savePhoto");
  services->bridge.send("savePhoto");
  ::unsetenv("XDG_PICTURES_DIR");
  EXPECT_TRUE(std::filesystem::is_regular_file(pictures / "Tumbleberry" / "Tumbleberry-1.png"));
  EXPECT_TRUE(std::filesystem::is_regular_file(pictures / "Tumbleberry" / "Tumbleberry-2.png"));
  EXPECT_EQ(timesOf({"java-part", {{"event", "photo-saved"}}}).size(), 2u);
}

}  // namespace
}  // namespace tumbleberry::testing
