// The photo: what it hides and shows while the screen is captured, the card that shows the
// new photo, and the buttons coming back (after the card, or at once after a failure). Scene
// tests have no GL context, so here every capture fails as a missing window does; the
// photo's pixels are tested with a real context (tests/scene/activity3/photo_gl_test.cpp).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TestLayer.h"
#include "engine/core/Node.h"
#include "engine/input/Menu.h"
#include "engine/layout/Timeline.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/SnapShot.h"
#include "tests/scene/GameFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::harness::EventPattern;

class CameraPhotoTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    layer = TestLayer::inNewScene(*director);
    for (engine::Node** n : {&buttons.home, &buttons.camera, &buttons.frame}) {
      *n = engine::Node::create();
      layer->addChild(*n);
    }
    buttons.frame->setVisible(false);
    frames(1);
  }
  static double due(double t) { return std::ceil(t * 60.0 - 1e-4) / 60.0; }
  bool touchOn() { return layer->isSceneTouchEnable(); }
  void expectPhotoLook(bool photo) {
    EXPECT_EQ(buttons.home->isVisible(), !photo);
    EXPECT_EQ(buttons.camera->isVisible(), !photo);
    EXPECT_EQ(buttons.frame->isVisible(), photo);
    EXPECT_EQ(touchOn(), !photo);
  }
  // A picture of w x h pixels as the photo file.
  std::string writePhoto(int w, int h) {
    const std::string path = (dataDir / SnapShot::kPhotoFile).string();
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 200);
    EXPECT_TRUE(engine::writePng(path, w, h, rgba.data()));
    return path;
  }
  // The time the buttons come back: touch is switched on again then.
  double restoredAt() {
    return runUntil({"setting", {{"key", "touchState"}, {"value", "true"}}}, 5);
  }

  TestLayer* layer = nullptr;
  SnapShot::Buttons buttons;
};

TEST_F(CameraPhotoTest, TakingHidesHomeAndCameraShowsTheFrameAndCapturesAfterTheFrame) {
  SnapShot photo(*layer);
  std::vector<bool> results;
  photo.take(buttons, [&](bool ok, const std::string& path) {
    results.push_back(ok);
    EXPECT_EQ(path, (dataDir / SnapShot::kPhotoFile).string());
    // The frame is still up when the capture reports: it was drawn into the photo.
    EXPECT_TRUE(buttons.frame->isVisible());
  });
  expectPhotoLook(true);
  EXPECT_TRUE(saw({"effect", {{"path", "sounds/camera.mp3"}}}));
  EXPECT_TRUE(results.empty()) << "captured before the frame was drawn";
  frames(1);
  // No window here: the capture fails, and says so once.
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(timesOf({"capture", {{"file", "GalleryImageName.png"}, {"result", "false"}}}).size(),
            1u);
}

TEST_F(CameraPhotoTest, AFailedCaptureGivesTheButtonsBackAfterAFifthOfASecondWithoutTheCard) {
  SnapShot photo(*layer);
  ASSERT_TRUE(photo.loadCard("snapShot.csb", 3));
  photo.take(buttons, [&](bool ok, const std::string& path) { photo.showInCard(ok, path); });
  frames(1);
  const double t0 = now();
  EXPECT_NEAR(restoredAt(), due(t0 + SnapShot::kFailedSeconds), 1e-9);
  expectPhotoLook(false);
  EXPECT_FALSE(saw({"clip", {{"clip", "snap"}}}));
}

TEST_F(CameraPhotoTest, APhotoGoesIntoTheCardWhichPlaysUntilTheButtonsComeBack) {
  SnapShot photo(*layer);
  ASSERT_TRUE(photo.loadCard("snapShot.csb", 3));
  EXPECT_EQ(photo.card->getParent(), layer);
  EXPECT_EQ(photo.card->getLocalZOrder(), 3);
  EXPECT_EQ(photo.card->getPosition(), engine::Vec2(480, 320));
  const engine::Size box{photo.picture->getContentSize().width * photo.picture->getScaleX(),
                         photo.picture->getContentSize().height * photo.picture->getScaleY()};
  photo.take(buttons, nullptr);
  frames(1);

  // A photo of any size fills the card's picture.
  for (const auto& [w, h] : {std::pair{96, 64}, std::pair{48, 40}}) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    const std::string path = writePhoto(w, h);
    const double t0 = now();
    photo.showInCard(true, path);
    EXPECT_FALSE(touchOn());
    ASSERT_NE(photo.picture->getTexture(), nullptr);
    EXPECT_EQ(photo.picture->getTexture()->path(), path);
    EXPECT_EQ(photo.picture->getTexture()->width(), w) << "an earlier photo from the cache";
    EXPECT_NEAR(photo.picture->getContentSize().width * photo.picture->getScaleX(), box.width,
                1e-3);
    EXPECT_NEAR(photo.picture->getContentSize().height * photo.picture->getScaleY(), box.height,
                1e-3);
    EXPECT_EQ(photo.cardTimeline->getCurrentClip(), "snap");
    EXPECT_TRUE(photo.cardTimeline->isPlaying());
    EXPECT_NEAR(restoredAt(), due(t0 + SnapShot::kCardSeconds), 1e-9);
    expectPhotoLook(false);
    photo.take(buttons, nullptr);
    frames(1);
  }
}

TEST_F(CameraPhotoTest, OnceTheOverlayHasTakenOverHomeAndCameraStayHidden) {
  bool handedOver = false;
  SnapShot photo(*layer, [&] { return handedOver; });
  photo.take(buttons, nullptr);
  handedOver = true;  // the closing overlay came while the photo was on
  photo.restore();
  EXPECT_FALSE(buttons.home->isVisible());
  EXPECT_FALSE(buttons.camera->isVisible());
  EXPECT_FALSE(buttons.frame->isVisible());
  EXPECT_TRUE(touchOn());
}

// A photo taken to leave the scene (the last activity's) keeps the sound button and a closing
// overlay out of the picture and fills the whole height; a failed one gives all of it back as
// it was, and then what the scene asked for.
TEST_F(CameraPhotoTest, AFullPhotoPutsSoundAndOverlayAsideAndGivesThemBackAsTheyWere) {
  layer->addSoundButton(110, 50, layer);
  engine::Node* overlay = engine::Node::create();
  layer->addChild(overlay);
  struct Case {
    const char* name;
    bool overlayShown;
    bool handedOver;
  };
  for (const Case& c :
       {Case{"before the overlay", false, false}, Case{"on the overlay", true, true}}) {
    SCOPED_TRACE(c.name);
    overlay->setVisible(c.overlayShown);
    layer->setScaleY(0.9f);  // a banner's squeeze
    if (c.handedOver) {
      layer->hideSoundBtn();
    } else {
      layer->showSoundBtn();
    }
    SnapShot photo(*layer, [&] { return c.handedOver; });
    SnapShot::Buttons full = buttons;
    full.overlay = overlay;
    full.soundButton = true;
    full.fullHeight = true;
    photo.take(full, nullptr);
    EXPECT_FALSE(layer->soundMenu->isVisible());
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_FLOAT_EQ(layer->getScaleY(), 1.f);
    frames(1);
    int thens = 0;
    const double t0 = now();
    photo.restoreAfter(SnapShot::kFailedSeconds, [&] { ++thens; });
    EXPECT_NEAR(restoredAt(), due(t0 + SnapShot::kFailedSeconds), 1e-9);
    EXPECT_EQ(thens, 1);
    EXPECT_EQ(layer->soundMenu->isVisible(), !c.handedOver);
    EXPECT_EQ(overlay->isVisible(), c.overlayShown);
    EXPECT_FLOAT_EQ(layer->getScaleY(), 0.9f);
    EXPECT_EQ(buttons.home->isVisible(), !c.handedOver);
    EXPECT_FALSE(buttons.frame->isVisible());
  }
}

TEST_F(CameraPhotoTest, AMissingCardOrPhotoIsAnAssetErrorAndTheButtonsStillComeBack) {
  SnapShot photo(*layer);
  EXPECT_FALSE(photo.loadCard("noSuchCard.csb", 3));
  EXPECT_TRUE(saw({"asset-error", {{"path", "noSuchCard.csb"}}}));
  photo.take(buttons, nullptr);
  frames(1);
  const double t0 = now();
  photo.showInCard(true, (dataDir / "nothing.png").string());
  EXPECT_NEAR(restoredAt(), due(t0 + SnapShot::kCardSeconds), 1e-9);
  expectPhotoLook(false);
  EXPECT_EQ(SnapShot::loadPhoto((dataDir / "nothing.png").string()), nullptr);
}

}  // namespace
}  // namespace tumbleberry::testing
