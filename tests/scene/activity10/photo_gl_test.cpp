// The photo with a real GL ES 2 context (a headless window on llvmpipe): taken from the closing
// overlay of a banner-squeezed scene, the file is the whole design area as drawn with the frame
// over it and without the overlay, the sound button, home or camera; the photo scene then shows
// that file full screen. A photo from the camera in the middle of a stage leads there too, and
// a folder that cannot be written gives the scene back as it was. A machine where no GL ES 2
// context can be made fails these tests with the reason; it does not skip them.

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/view/View.h"
#include "engine/view/Window.h"
#include "shell/GamePlaySceneSnapShot.h"
#include "tests/scene/activity10/BedtimeFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Vec2;

// An RGBA picture, top row first (as PNG files and the window's read-back are).
struct Pixels {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  // The pixel at design point (x, y), origin at the bottom left.
  const uint8_t* at(int x, int y) const {
    return &rgba[(static_cast<size_t>(height - 1 - y) * width + x) * 4];
  }
};

int difference(const uint8_t* p, const uint8_t* q) {
  int d = 0;
  for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int(p[c]) - int(q[c])));
  return d;
}

// The share of all pixels that look the same in both (particles drift over a few of them).
double sameShare(const Pixels& a, const Pixels& b) {
  size_t same = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) same += difference(a.at(x, y), b.at(x, y)) <= 3;
  }
  return static_cast<double>(same) / (static_cast<double>(a.width) * a.height);
}

// The share of a button picture's opaque pixels, drawn with its middle at `centre`, that the
// screen shows as they are: those the photo frame leaves clear.
double shareOfButton(const Pixels& screen, const Pixels& button, Vec2 centre, const Pixels& frame) {
  int same = 0, all = 0;
  for (int v = 0; v < button.height; ++v) {
    for (int u = 0; u < button.width; ++u) {
      const uint8_t* b = &button.rgba[(static_cast<size_t>(v) * button.width + u) * 4];
      const int x = static_cast<int>(centre.x) - button.width / 2 + u;
      const int y = static_cast<int>(centre.y) + button.height / 2 - 1 - v;
      if (b[3] < 255 || frame.at(x, y)[3] > 0) continue;
      ++all;
      same += difference(b, screen.at(x, y)) <= 3;
    }
  }
  return all ? static_cast<double>(same) / all : 0;
}

class BedtimePhotoGlTest : public BedtimeFixture {
 protected:
  void SetUp() override {
    BedtimeFixture::SetUp();
    engine::WindowConfig config;
    config.headless = true;
    config.width = 960;
    config.height = 640;
    std::string error;
    window = engine::Window::open(config, &error);
    ASSERT_TRUE(window) << "no headless GL ES 2 context: " << error;
    view = std::make_unique<engine::View>(*window);
    director->setDrawingEnabled(false);  // drawn only for the photo and the checks
    frame = asset("frame.png");
  }
  void TearDown() override {
    view.reset();
    BedtimeFixture::TearDown();  // the textures go while the context is alive
    window.reset();
  }
  Pixels screen() {
    director->drawNow();
    return {window->widthPx(), window->heightPx(), window->renderer().readWindowPixels()};
  }
  static Pixels readFile(const std::string& path) {
    engine::Image img;
    EXPECT_TRUE(engine::readPng(path, img)) << path;
    return {img.width, img.height, img.rgba};
  }
  // A picture of the asset tree, from its file or its atlas page.
  static Pixels asset(const std::string& name) {
    engine::Image img;
    std::string error;
    EXPECT_TRUE(engine::TextureCache::instance().readImage(name, img, error))
        << name << ": " << error;
    return {img.width, img.height, img.rgba};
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
  // Wherever the frame is opaque, the photo is the frame, unsqueezed: it was drawn over all.
  void expectTheFrameOver(const Pixels& photo) {
    size_t opaque = 0, same = 0;
    for (int y = 0; y < 640; ++y) {
      for (int x = 0; x < 960; ++x) {
        if (frame.at(x, y)[3] < 255) continue;
        ++opaque;
        same += difference(frame.at(x, y), photo.at(x, y)) <= 2;
      }
    }
    ASSERT_GT(opaque, 60000u);
    EXPECT_GE(same, opaque * 995 / 1000) << same << " of " << opaque << " frame pixels";
  }

  double shareOf(const Pixels& shot, const Pixels& button, Vec2 centre) {
    return shareOfButton(shot, button, centre, frame);
  }

  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::View> view;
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
