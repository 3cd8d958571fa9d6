// The camera in the activity, headless: there is no GL context here, so every capture fails as
// on a machine without a window, and the buttons come back after 0.2 s. The photo that works,
// with its pixels and its card, is photo_gl_test.cpp.

#include <string>
#include <vector>

#include "tests/scene/activity3/GettingReadyFixture.h"

namespace tumbleberry::testing {
namespace {

class GettingReadyPhotoTest : public GettingReadyFixture {
 protected:
  void expectPhotoLook(bool photo) {
    EXPECT_EQ(a->homeButton->isVisible(), !photo);
    EXPECT_EQ(a->cameraButton->isVisible(), !photo);
    EXPECT_EQ(a->frameSprite->isVisible(), photo);
    EXPECT_TRUE(a->nextButton->isVisible()) << "next stays throughout";
    EXPECT_EQ(a->isSceneTouchEnable(), !photo);
  }
  double restoredAt() {
    return runUntil({"setting", {{"key", "touchState"}, {"value", "true"}}}, 4);
  }
};

TEST_F(GettingReadyPhotoTest, AFailedCaptureGivesTheButtonsBackAfterAFifthAndThePlayGoesOn) {
  toGlasses();
  joinPieces(1);
  mark();
  tapNode(a->cameraButton);
  EXPECT_EQ(effect("sounds/camera.mp3").size(), 1u);
  expectPhotoLook(true);
  // Touches are off while the photo is on: a piece is not picked, nothing sparkles.
  const engine::Vec2 sparkle = a->tapParticle->getPosition();
  tapNode(piece(1));
  EXPECT_TRUE(since({"control", {}}).empty());
  EXPECT_EQ(a->tapParticle->getPosition(), sparkle);
  const auto captures = since({"capture", {{"file", "GalleryImageName.png"}}});
  ASSERT_EQ(captures.size(), 1u);
  EXPECT_TRUE(since({"capture", {{"result", "false"}}}).size() == 1u);
  EXPECT_NEAR(restoredAt(), due(captures[0] + 0.2), 1e-9);
  expectPhotoLook(false);
  EXPECT_TRUE(clip("snap").empty()) << "no card without a photo";
  // The stage is where it was.
  EXPECT_EQ(a->glassPieceActive, (std::array<bool, 4>{false, true, false, false}));
  dragPiece(1, shadow(1));
  EXPECT_EQ(since(control("glasses", "drop")).size(), 1u);
}

// The hair board's re-arm, due while the photo is on, comes on time; only touches wait.
TEST_F(GettingReadyPhotoTest, APhotoBetweenTwoHairTapsLeavesTheBoardWhereItWas) {
  toHair();
  braid(2);
  run(0.9);
  tapNode(a->cameraButton);
  runUntil(armed("tail"), 0.2);
  EXPECT_TRUE(a->tailActive);
  EXPECT_EQ(a->tailCount, 2);
  mark();
  tapNode(a->tailNode);
  EXPECT_TRUE(clip("TailMaking2").empty());
  restoredAt();
  tapNode(a->tailNode);
  EXPECT_EQ(clip("TailMaking2").size(), 1u);
  EXPECT_EQ(a->tailCount, 3);
}

// Once the overlay has taken over, the camera is gone: its place does nothing, and a photo
// still on when the overlay came leaves home and camera hidden.
TEST_F(GettingReadyPhotoTest, AfterTheHandOverTheCameraIsGoneForGood) {
  toPerfume();
  press(at(a->stepButtons[4]));
  frames(1);
  moveTo(at(a->perfumeBottle));
  release(at(a->perfumeBottle));
  run(5.4);
  tapNode(a->cameraButton);  // just before the overlay
  expectPhotoLook(true);
  runUntil({"clip", {{"file", "levelUpMenu.csb"}}}, 0.3);
  run(0.3);  // the failed capture's 0.2 s are over
  EXPECT_FALSE(a->homeButton->isVisible());
  EXPECT_FALSE(a->cameraButton->isVisible());
  EXPECT_FALSE(a->frameSprite->isVisible());
  mark();
  tapNode(a->cameraButton);
  run(0.5);
  EXPECT_TRUE(effect("sounds/camera.mp3").empty());
  EXPECT_TRUE(since({"capture", {}}).empty());
  EXPECT_FALSE(a->frameSprite->isVisible());
}

}  // namespace
}  // namespace tumbleberry::testing
