// The photo with a real GL ES 2 context (a headless window on llvmpipe): taken from the closing
// overlay of a banner-squeezed scene, the file is the whole design area as drawn with the frame
// over it and without the overlay, the sound button, home or camera; the photo scene then shows
// that file full screen. A photo from the camera in the middle of a stage leads there too, and
// a folder that cannot be written gives the scene back as it was. A machine where no GL ES 2
// context can be made fails these tests with the reason; it does not skip them.

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"
#include "shell/GamePlaySceneSnapShot.h"
#include "tests/scene/PhotoChecks.h"
#include "tests/scene/activity10/BedtimeFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Vec2;

class BedtimePhotoGlTest : public OnScreen<BedtimeFixture> {
 protected:
  void SetUp() override {
    OnScreen<BedtimeFixture>::SetUp();
    frame = asset("frame.png");
  }
  std::string photoPath() const { return (dataDir / "GalleryImageName.png").string(); }
  // Taps `node` and returns the capture's result as traced at the end of that frame.
  std::string photoBy(engine::Node* node) {
    const size_t from = trace().size();
    tapNode(node);
    for (size_t i = from; i < trace().size(); ++i) {
      const auto& e = trace()[i].event;
      if (e.kind != "capture") continue;
      const auto* result = e.find("result");
      return result ? engine::harness::TraceLog::valueText(*result) : "";
    }
    ADD_FAILURE() << "no capture";
    return "";
  }
  GamePlaySceneSnapShot* photoScene() {
    for (engine::Node* c : scene()->getChildren()) {
      if (auto* s = dynamic_cast<GamePlaySceneSnapShot*>(c)) return s;
    }
    return nullptr;
  }
  void expectTheFrameOver(const Pixels& photo) { testing::expectTheFrameOver(frame, photo); }

  // Only the button's pixels the photo frame leaves clear count.
  double shareOf(const Pixels& shot, const Pixels& button, Vec2 centre) {
    return shareOfButton(shot, button, centre,
                         [this](int x, int y) { return frame.at(x, y)[3] == 0; });
  }

  Pixels frame;
};

TEST_F(BedtimePhotoGlTest, TheOverlaysCaptureTakesTheSceneWithoutTheOverlayToThePhotoScene) {
  toTheEnd();
  run(1.0);  // the overlay is in
  // What the photo should be: the scene in its frame, full height, no overlay.
  const Pixels withOverlay = screen();
  const Pixels captureKey = asset("LevelUpEnd/capture.png");
  ASSERT_GT(shareOf(withOverlay, captureKey, {630, 116}), 0.9) << "the key is found";
  a->endOverlay->setVisible(false);
  a->frameSprite->setVisible(true);
  const Pixels expected = screen();
  a->endOverlay->setVisible(true);
  a->frameSprite->setVisible(false);
  a->setScaleY(0.9f);  // as a banner squeezes the scene

  mark();
  ASSERT_EQ(photoBy(a->overlayCapture), "true") << traceText();
  const Pixels photo = readFile(photoPath());
  ASSERT_EQ(photo.width, 960) << "the whole design area";
  ASSERT_EQ(photo.height, 640);
  expectTheFrameOver(photo);
  EXPECT_LT(shareOf(photo, captureKey, {630, 116}), 0.05) << "the overlay is in the photo";
  EXPECT_GT(sameShare(photo, expected), 0.94) << "the particles move on a frame";
  if (std::getenv("TB_PHOTO_DUMP")) {
    engine::writePng("/tmp/a10-photo.png", 960, 640, photo.rgba.data());
    engine::writePng("/tmp/a10-expected.png", 960, 640, expected.rgba.data());
  }
  const Pixels sound = asset("soundOn.png");
  EXPECT_LT(shareOf(photo, sound, {110, 50}), 0.05);

  // The photo scene, after the 0.8 s fade, shows that file over the whole screen.
  runUntil({"scene", {{"name", "GamePlaySceneSnapShot"}, {"phase", "ready"}}}, 1.0);
  EXPECT_NEAR(since({"scene", {{"name", "GamePlaySceneSnapShot"}, {"phase", "ready"}}})[0] -
                  since({"capture", {}})[0],
              0.8, 0.02);
  GamePlaySceneSnapShot* shown = photoScene();
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(shown->photoSprite, nullptr);
  EXPECT_EQ(shown->photoSprite->getTexture()->path(), photoPath());
  const Pixels onScreen = screen();
  EXPECT_GT(sameShare(onScreen, photo), 0.9) << "the photo scene's screen is the photo";
  EXPECT_TRUE(effect("sounds/game-completed.mp3").empty()) << "nothing follows into the photo";
}

// From the camera, in the middle of the milk: no home, camera or sound button in the photo;
// the ticking or pouring of the stage does not follow into the photo scene.
TEST_F(BedtimePhotoGlTest, TheCameraMidStageLeadsToThePhotoSceneToo) {
  toMilk();
  tapNode(a->milkItems[0]);
  run(1.0);                        // pouring
  while (a->loadingBg) frames(1);  // the interstitial's loading overlay is gone
  const Pixels home = asset("home.png"), camera = asset("camera.png");
  const Pixels before = screen();
  ASSERT_GT(shareOf(before, home, {40, 50}), 0.5);
  ASSERT_GT(shareOf(before, camera, {190, 50}), 0.9);
  mark();
  ASSERT_EQ(photoBy(a->cameraButton), "true") << traceText();
  const Pixels photo = readFile(photoPath());
  expectTheFrameOver(photo);
  EXPECT_LT(shareOf(photo, home, {40, 50}), 0.05);
  EXPECT_LT(shareOf(photo, camera, {190, 50}), 0.05);
  EXPECT_EQ(since({"effects-stop-all", {}}).size(), 1u);
  runUntil({"scene", {{"name", "GamePlaySceneSnapShot"}, {"phase", "ready"}}}, 1.0);
  EXPECT_TRUE(clip("SpoonAni").empty()) << "the stage stopped with the photo";
}

TEST_F(BedtimePhotoGlTest, AnUnwritableFolderFailsTheCaptureAndGivesTheSceneBack) {
  toMilk();
  // A folder path that runs through a plain file cannot be written, even by root.
  std::ofstream(dataDir / "plainfile") << "x";
  engine::FileUtils::instance().setWritablePath((dataDir / "plainfile" / "photos").string());
  mark();
  ASSERT_EQ(photoBy(a->cameraButton), "false");
  runUntil({"setting", {{"key", "touchState"}, {"value", "true"}}}, 0.3);
  EXPECT_TRUE(a->homeButton->isVisible());
  EXPECT_TRUE(a->cameraButton->isVisible());
  EXPECT_FALSE(a->frameSprite->isVisible());
  EXPECT_TRUE(since({"scene", {}}).empty()) << "no photo scene without a photo";
  tapNode(a->milkItems[0]);
  EXPECT_EQ(clip("MilkDrop").size(), 1u) << "the listener is back";
}

}  // namespace
}  // namespace tumbleberry::testing
