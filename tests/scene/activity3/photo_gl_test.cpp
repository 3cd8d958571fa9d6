// The photo with a real GL ES 2 context (a headless window on llvmpipe): the file is the whole
// design area as drawn with the frame over it, without the home and camera buttons; the card
// shows that file; the stage goes on under the card; and an unwritable folder gives the
// buttons back after 0.2 s. A machine where no GL ES 2 context can be made fails these tests
// with the reason; it does not skip them.

#include <fstream>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "tests/scene/PhotoChecks.h"
#include "tests/scene/activity3/GettingReadyFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Vec2;

// Only the button's pixels left of `xTo` and above the frame's bottom border are clear.
double shareOfButton(const Pixels& screen, const Pixels& button, Vec2 centre, int xTo) {
  return testing::shareOfButton(screen, button, centre,
                                [xTo](int x, int y) { return x < xTo && y >= 36; });
}

class GettingReadyPhotoGlTest : public OnScreen<GettingReadyFixture> {
 protected:
  // The interstitial's loading overlay dims the scene for its first seconds: gone, the photo
  // shows the room as the player sees it.
  void waitForTheLoadingOverlay() {
    for (int i = 0; i < 8 * 60 && a->loadingBg; ++i) frames(1);
    ASSERT_EQ(a->loadingBg, nullptr);
  }
  double restoredAt() {
    return runUntil({"setting", {{"key", "touchState"}, {"value", "true"}}}, 4);
  }
  // The photo's time: the capture's trace event, at the end of the camera's frame.
  double takePhoto() {
    const size_t from = trace().size();
    tapNode(a->cameraButton);
    const engine::harness::EventPattern capture{"capture", {{"file", "GalleryImageName.png"}}};
    for (size_t i = from; i < trace().size(); ++i) {
      if (engine::harness::TraceLog::matches(capture, trace()[i].event)) return trace()[i].time;
    }
    ADD_FAILURE() << "no capture";
    return -1;
  }
};

TEST_F(GettingReadyPhotoGlTest, ThePhotoIsTheScreenWithTheFrameAndWithoutHomeOrCamera) {
  toGlasses();
  joinPieces(1);
  waitForTheLoadingOverlay();
  const Pixels before = screen();
  const Pixels frame = asset("frame.png");
  ASSERT_EQ(frame.width, 960);
  ASSERT_EQ(frame.height, 640);

  mark();
  const double taken = takePhoto();
  ASSERT_EQ(since({"capture", {{"result", "true"}}}).size(), 1u) << traceText();
  const std::string path = (dataDir / "GalleryImageName.png").string();
  const Pixels photo = readFile(path);
  ASSERT_EQ(photo.width, 960) << "the whole design area";
  ASSERT_EQ(photo.height, 640);

  expectTheFrameOver(frame, photo);
  // Home and camera are not in it; the sound button is (in the parts no other button covers;
  // its music notes drift over a few pixels).
  const Pixels home = asset("home.png"), camera = asset("camera.png"),
               sound = asset(a->soundOn ? "soundOn.png" : "soundOff.png");
  EXPECT_GT(shareOfButton(before, home, {190, 50}, 212), 0.9) << "home was there before";
  EXPECT_GT(shareOfButton(before, camera, {400, 50}, 960), 0.5) << "camera was there before";
  EXPECT_LT(shareOfButton(photo, home, {190, 50}, 212), 0.05);
  EXPECT_LT(shareOfButton(photo, camera, {400, 50}, 960), 0.05);
  EXPECT_GT(shareOfButton(photo, sound, {260, 50}, 282), 0.8);
  // Inside the frame, away from the buttons, the photo is the room as it was.
  EXPECT_GT(sameShare(photo, before, 485, 395, 10), 0.9);

  // The card shows that photo: its picture, sampled where the card draws it, matches the file
  // and not the placeholder the card had.
  ASSERT_NE(a->photoPicture->getTexture(), nullptr);
  EXPECT_EQ(a->photoPicture->getTexture()->path(), path);
  EXPECT_EQ(clip("snap"), std::vector<double>{taken});
  run(1.0);
  const Pixels card = screen();
  const Pixels placeholder = asset("GettingReady/snapShot/placeholder.png");
  double toPhoto = 0, toPlaceholder = 0;
  int samples = 0;
  const engine::Size pic = a->photoPicture->getContentSize();
  for (int j = 1; j < 16; ++j) {
    for (int i = 1; i < 24; ++i) {
      const Vec2 p{pic.width * i / 24.f, pic.height * j / 16.f};
      const Vec2 w = a->photoPicture->convertToWorldSpace(p);
      const int px = static_cast<int>(p.x * 960 / pic.width),
                py = static_cast<int>(p.y * 640 / pic.height);
      const uint8_t* shown = card.at(static_cast<int>(w.x), static_cast<int>(w.y));
      toPhoto += difference(shown, photo.at(px, py));
      toPlaceholder += difference(shown, placeholder.at(px, py));
      ++samples;
    }
  }
  toPhoto /= samples;
  toPlaceholder /= samples;
  EXPECT_LT(toPhoto, 25) << "the card does not show the photo";
  EXPECT_GT(toPlaceholder, toPhoto + 30);

  EXPECT_NEAR(restoredAt(), due(taken + 3.5), 1e-9);
  EXPECT_TRUE(a->homeButton->isVisible());
  EXPECT_TRUE(a->cameraButton->isVisible());
  EXPECT_FALSE(a->frameSprite->isVisible());
}

// Taken while a stage is on its way: its rows come on time under the card; only touches wait
// for the buttons, and then the stage goes on.
TEST_F(GettingReadyPhotoGlTest, APhotoInTheMiddleOfAStageLeavesItWhereItWas) {
  toGlasses();
  mark();
  dragPiece(0, shadow(0));
  const double joined = first(clip("Apply0"));
  run(0.5);
  const double taken = takePhoto();
  ASSERT_EQ(since({"capture", {{"result", "true"}}}).size(), 1u) << traceText();
  runUntil(clipEvent("glassAni1"), 0.6);
  EXPECT_NEAR(first(clip("glassAni1")), due(joined + 1), 1e-9);
  EXPECT_TRUE(a->glassPieceActive[1]);
  mark();
  dragPiece(1, shadow(1));
  EXPECT_TRUE(since(control("glasses", "pick")).empty()) << "touches are off under the card";
  EXPECT_NEAR(restoredAt(), due(taken + 3.5), 1e-9);
  dragPiece(1, shadow(1));
  EXPECT_EQ(since(control("glasses", "drop")).size(), 1u);
}

TEST_F(GettingReadyPhotoGlTest, AnUnwritableFolderFailsTheCaptureAndThePlayGoesOn) {
  toGlasses();
  // A folder path that runs through a plain file cannot be written, even by root.
  std::ofstream(dataDir / "plainfile") << "x";
  engine::FileUtils::instance().setWritablePath((dataDir / "plainfile" / "photos").string());
  mark();
  const double taken = takePhoto();
  EXPECT_EQ(since({"capture", {{"result", "false"}}}).size(), 1u);
  EXPECT_NEAR(restoredAt(), due(taken + 0.2), 1e-9);
  EXPECT_TRUE(clip("snap").empty());
  EXPECT_TRUE(a->homeButton->isVisible());
  EXPECT_TRUE(a->cameraButton->isVisible());
  EXPECT_FALSE(a->frameSprite->isVisible());
  dragPiece(0, shadow(0));
  EXPECT_EQ(since(control("glasses", "drop")).size(), 1u);
}

}  // namespace
}  // namespace tumbleberry::testing
