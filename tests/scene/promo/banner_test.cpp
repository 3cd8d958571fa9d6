#include <gtest/gtest.h>

#include "app/DesktopJavaPart.h"
#include "app/keys/SettingsKeys.h"
#include "engine/platform/Bridge.h"
#include "framework/NativeBridge.h"
#include "shell/MainMenu.h"
#include "tests/scene/shell/ShellFixture.h"

namespace tumbleberry::testing {
namespace {

// The main menu with the desktop stand-in answering the bridge, as in the game.
class BannerTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    services->setScreenHeightPx(640);
    write(keys::scaleY, false);
    write(keys::adData, 0);
    engine::bridge::setReceiver([this](const std::string& e) { services->bridge.receive(e); });
  }
  void TearDown() override {
    part.reset();
    engine::bridge::setReceiver(nullptr);
    services->bridge.clear();
    ShellFixture::TearDown();
  }
  void javaPart(int bannerHeightPx) {
    part = std::make_unique<DesktopJavaPart>(
        *director, JavaPartOptions{JavaPartOptions::Mode::Fill, 0.25, bannerHeightPx, 4},
        [] { return 1.0f; });
    part->install();
  }
  // Builds a new menu scene, so a menu pointer from an earlier call must not be used afterwards.
  MainMenu* enterMenu() {
    start(MainMenu::createScene());
    run(1);
    return layer<MainMenu>();
  }
  // Touches Play and returns the menu's vertical scale just after (before the fade).
  float pressPlay(MainMenu* menu) {
    // Makes sent() count from this press on.
    mark();
    press(centreOf("Play"));
    release(centreOf("Play"));
    return menu->getScaleY();
  }
  size_t sent(const char* name) const {
    return since({"bridge", {{"direction", "out"}, {"name", name}}}).size();
  }
  std::unique_ptr<DesktopJavaPart> part;
};

TEST_F(BannerTest, FirstPlayRequestsTheBannerAndALaterOneSqueezesTheMenu) {
  javaPart(60);
  MainMenu* menu = enterMenu();
  EXPECT_FLOAT_EQ(pressPlay(menu), 1.0f);
  EXPECT_EQ(sent("loadAdMobBanner"), 1u);
  EXPECT_EQ(menu->bannerLayer, menu);
  run(1);  // the stand-in answers; the bridge stores the height
  EXPECT_EQ(read(keys::adData), 60);
  EXPECT_TRUE(read(keys::scaleY));

  menu = enterMenu();  // back in the menu: unsqueezed, banner hidden
  EXPECT_FLOAT_EQ(menu->getScaleY(), 1.0f);
  EXPECT_FALSE(part->isBannerShown());
  // The 60 pixels stored after the first press now count: 1 - 60 / 640 = 0.90625.
  EXPECT_FLOAT_EQ(pressPlay(menu), 1.0f - 60.0f / 640.0f);
  EXPECT_EQ(menu->getAnchorPoint(), engine::Vec2(0, 0));
  EXPECT_EQ(sent("loadAdMobBanner"), 0u) << "a known banner is not asked for again";
  EXPECT_TRUE(part->isBannerShown());
}

TEST_F(BannerTest, ABannerOfHeightZeroLeavesTheScaleAtOne) {
  javaPart(0);
  MainMenu* menu = enterMenu();
  pressPlay(menu);
  run(1);
  // The flag means that a height was reported, even one of 0; the scale is then 1 - 0 / 640 = 1.
  EXPECT_TRUE(read(keys::scaleY));
  menu = enterMenu();
  EXPECT_FLOAT_EQ(pressPlay(menu), 1.0f);
}

TEST_F(BannerTest, MenuStretchesItselfBackWhenEntered) {
  write(keys::scaleY, true);
  write(keys::adData, 64);
  MainMenu* menu = enterMenu();
  EXPECT_FLOAT_EQ(menu->getScaleY(), 1.0f);
  EXPECT_TRUE(saw({"bridge", {{"direction", "out"}, {"name", "hideAd"}}}));
}

}  // namespace
}  // namespace tumbleberry::testing
