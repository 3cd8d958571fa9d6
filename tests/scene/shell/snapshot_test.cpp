// The photo scene: the photo full screen, home and replay pulsing, save hidden, home to the
// main menu, replay only a sound, and save's capture call-back.

#include <filesystem>
#include <vector>

#include "engine/input/Menu.h"
#include "engine/render/Image.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "shell/GamePlaySceneSnapShot.h"
#include "tests/scene/shell/ShellFixture.h"

namespace tumbleberry::testing {
namespace {

// writePhoto has to run before enter: the scene takes its photo from the data folder while it is
// set up, and without that file photoSprite stays null.
class SnapShotTest : public ShellFixture {
 protected:
  // A photo as a window twice the design size would give.
  void writePhoto(int w, int h) {
    // Four bytes a pixel, all 255, give an opaque white picture; 960 by 640 takes 2457600 bytes.
    std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4), 255);
    ASSERT_TRUE(engine::writePng((dataDir / GamePlaySceneSnapShot::kPhotoFile).string(), w, h,
                                 rgba.data()));
  }
  GamePlaySceneSnapShot* enter() {
    start(GamePlaySceneSnapShot::createScene());
    return layer<GamePlaySceneSnapShot>();
  }
};

TEST_F(SnapShotTest, ThePhotoFillsTheDesignAreaAndSaveStaysHidden) {
  writePhoto(1920, 1280);
  GamePlaySceneSnapShot* s = enter();
  ASSERT_NE(s, nullptr);
  ASSERT_NE(s->photoSprite, nullptr);
  // The bounding box includes the sprite's scale, so the 1920 by 1280 picture must be drawn at
  // half size to measure 960 by 640.
  const engine::Rect box = s->photoSprite->getBoundingBox();
  EXPECT_FLOAT_EQ(box.size.width, 960);
  EXPECT_FLOAT_EQ(box.size.height, 640);
  EXPECT_EQ(box.origin, engine::Vec2(0, 0));
  EXPECT_EQ(s->photoHome->getPosition(), engine::Vec2(84, 220));
  EXPECT_EQ(s->photoReplay->getPosition(), engine::Vec2(84, 80));
  EXPECT_FALSE(s->photoSave->isVisible());
  EXPECT_FALSE(s->photoSave->isEnabled());
  EXPECT_EQ(s->photoMenu->getLocalZOrder(), 5);
}

TEST_F(SnapShotTest, TheButtonsPulseWithoutEnd) {
  writePhoto(960, 640);
  GamePlaySceneSnapShot* s = enter();
  float highest = 0;
  // The scale is sampled after every frame to catch the peak of the pulse; the 0.01 tolerance
  // allows for a peak that falls between two frames. Actions still running after 600 frames show
  // that the pulse repeats.
  for (int i = 0; i < 600; ++i) {  // ten seconds
    frames(1);
    highest = std::max(highest, s->photoHome->getScaleX());
  }
  EXPECT_NEAR(highest, 1.1f, 0.01f);
  EXPECT_GT(s->photoHome->getNumberOfRunningActions(), 0u);
  EXPECT_GT(s->photoReplay->getNumberOfRunningActions(), 0u);
}

TEST_F(SnapShotTest, ReplayOnlySoundsAndHomeLeadsToTheMainMenu) {
  writePhoto(960, 640);
  GamePlaySceneSnapShot* s = enter();
  // Effects are counted from this mark, so only sounds caused by the call-backs below matter.
  mark();
  s->menuCallback(s->photoReplay);
  EXPECT_EQ(effect("sounds/selection.mp3").size(), 1u);
  run(1);
  // Home reaches the main menu within a second, so finding the same layer after that long shows
  // that replay changed no scene.
  EXPECT_EQ(layer<GamePlaySceneSnapShot>(), s);
  s->menuCallback(s->photoHome);
  // Home is disabled inside its own call-back, before the menu arrives, so a second press cannot
  // start another change.
  EXPECT_FALSE(s->photoHome->isEnabled());
  EXPECT_TRUE(runUntilReady("MainMenu", 1));
}

TEST_F(SnapShotTest, SavingSendsTheMessageOnlyForACapturedPhotoAndTheMenuAlwaysComesBack) {
  writePhoto(960, 640);
  GamePlaySceneSnapShot* s = enter();
  mark();
  // Hidden by hand, as the starting state for a capture; the failed call-back must show the menu
  // again and send no message.
  s->photoMenu->setVisible(false);
  s->onScreenShot(false, "");
  EXPECT_TRUE(s->photoMenu->isVisible());
  EXPECT_TRUE(since({"bridge", {{"name", "savePhoto"}}}).empty());
  s->onScreenShot(true, (dataDir / GamePlaySceneSnapShot::kPhotoFile).string());
  EXPECT_EQ(since({"bridge", {{"name", "savePhoto"}}}).size(), 1u);
}

TEST_F(SnapShotTest, WithoutAPhotoTheSceneStillLeads) {
  // No photo is written here, so the scene reports an asset error but must still build its
  // buttons.
  GamePlaySceneSnapShot* s = enter();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->photoSprite, nullptr);
  EXPECT_FALSE(timesOf({"asset-error"}).empty());
  s->menuCallback(s->photoHome);
  EXPECT_TRUE(runUntilReady("MainMenu", 1));
}

}  // namespace
}  // namespace tumbleberry::testing
