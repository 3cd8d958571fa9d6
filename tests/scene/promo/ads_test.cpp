/*
 * Puts the loading overlay on a bare layer, steps time forward and reads from the trace when the
 * ad requests went out and when the loading flag fell. The settings choose the timing, so start()
 * writes them before it creates the layer whose set-up raises the overlay. closeAd() plays the
 * Java side's message; its effect comes with the next frame, which is why a frame is run after it.
 */
#include <gtest/gtest.h>

#include "../GameFixture.h"
#include "app/keys/SettingsKeys.h"
#include "engine/platform/Bridge.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "framework/NativeBridge.h"
#include "framework/loadAd.h"

namespace tumbleberry::testing {
namespace {

// A scene that puts up the loading overlay as its set-up ends, like every activity does.
class AdScene : public loadAd {
 public:
  bool init() override {
    if (!Layer::init()) return false;
    loadInterAd(this, nullptr);
    return true;
  }
};

class AdsTest : public GameFixture {
 protected:
  void TearDown() override {
    engine::bridge::setJavaSide(nullptr);
    services->bridge.clear();
    GameFixture::TearDown();
  }
  AdScene* start(int useCase, int load, int show) {
    write(keys::useCase, useCase);
    write(keys::load, load);
    write(keys::show, show);
    engine::Scene* s = engine::Scene::create();
    layer = engine::createAutoreleased<AdScene>();
    s->addChild(layer);
    director->runWithScene(s);
    return layer;
  }
  // Time of the first such message in the whole trace, or -1 if none was sent, a value no expected
  // time can equal.
  double firstOut(const char* name) const {
    auto t = timesOf({"bridge", {{"direction", "out"}, {"name", name}}});
    return t.empty() ? -1 : t.front();
  }
  double overlayEnd() const {
    auto t = timesOf({"setting", {{"key", "isOnLoading"}, {"value", "false"}}});
    return t.empty() ? -1 : t.front();
  }
  void closeAd() { services->bridge.receive(R"({"calling_method_name":"onCloseReturn"})"); }
  AdScene* layer = nullptr;
};

TEST_F(AdsTest, OverlayTimingsFollowTheServersRules) {
  struct Case {
    int useCase, load, show;
    double request, end;
  };
  // For use cases 1 and 2 the request leaves at 1 + show and the bar is full at 1 + load: {1, 3,
  // 4} gives 5 and 4. Use case 3 ignores both numbers.
  const Case cases[] = {
      {2, 5, 1, 2.0,
       6.0},  // the launch defaults: gone (bar full) after 1 + 5 s, removed 0.2 s later
      {1, 3, 4, 5.0, 4.0},  // a request may come after the bar is full
      {2, 0, 0, 1.0, 1.0},  // load 0: full at once after the 1 s delay
      {3, 5, 1, 0.2, 0.4},  // at once
      {7, 2, 1, 2.0, 3.0},  // an unknown use case is treated as 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("useCase " + std::to_string(c.useCase));
    // Run by hand to give the case a fresh game, since firstOut() and overlayEnd() take the first
    // match and would otherwise find the previous case's.
    TearDown();
    SetUp();
    start(c.useCase, c.load, c.show);
    EXPECT_TRUE(read(keys::isOnLoading));
    ASSERT_NE(layer->loadingBg, nullptr);
    run(10);
    EXPECT_DOUBLE_EQ(firstOut("requestAdMobInterstitial"), 0.0);
    EXPECT_NEAR(firstOut("loadAdMobInterstitial"), c.request, 1e-9);
    EXPECT_NEAR(overlayEnd(), c.end, 1e-9);
    EXPECT_EQ(layer->loadingBg, nullptr);
    EXPECT_FALSE(read(keys::isOnLoading));
  }
}

TEST_F(AdsTest, OverlayRemovedAfterTheBarPlusAFifthOfASecond) {
  start(2, 5, 1);
  // Between the full bar at 6.0 s and the removal at 6.2 s.
  run(6.15);
  EXPECT_NE(layer->loadingBg, nullptr);
  EXPECT_FLOAT_EQ(layer->loadingBar->getPercentage(), 100);
  run(0.05);
  EXPECT_EQ(layer->loadingBg, nullptr);
}

TEST_F(AdsTest, ClosingTheAdBeforeTheBarIsFullEndsTheOverlayAtOnce) {
  start(2, 5, 1);
  run(3);
  closeAd();
  frames(1);
  EXPECT_EQ(layer->loadingBg, nullptr);
  EXPECT_FALSE(read(keys::isOnLoading));
  const size_t showAds = timesOf({"bridge", {{"direction", "out"}, {"name", "showAd"}}}).size();
  // Goes on to about 8 s, past the 6.2 s at which the sequence would have ended.
  run(5);
  EXPECT_EQ(timesOf({"bridge", {{"direction", "out"}, {"name", "showAd"}}}).size(), showAds)
      << "the bar's sequence must not run any more";
}

TEST_F(AdsTest, CloseAfterTheOverlayIsGoneOnlySqueezesAndClearsTheFlag) {
  write(keys::scaleY, true);
  write(keys::adData, 64);
  services->setScreenHeightPx(640);
  start(3, 5, 1);
  run(1);
  ASSERT_EQ(layer->loadingBg, nullptr);
  // Undoes any squeeze made when the overlay ended, so the 1 - 64 / 640 = 0.9 below must come from
  // the close.
  layer->setScaleY(1);
  closeAd();
  frames(1);
  EXPECT_FLOAT_EQ(layer->getScaleY(), 0.9f);
  EXPECT_FALSE(read(keys::isOnLoading));
}

TEST_F(AdsTest, EndingTheOverlayRequestsABannerOnceBannersAreAllowed) {
  write(keys::scaleY, false);
  write(keys::bannerAllowed, true);
  start(3, 5, 1);
  run(1);
  EXPECT_NEAR(firstOut("loadAdMobBanner"), 0.4, 1e-9);
  EXPECT_EQ(layer->bannerLayer, layer);
}

}  // namespace
}  // namespace tumbleberry::testing
