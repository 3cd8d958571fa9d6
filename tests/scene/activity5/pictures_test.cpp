// Task 3: the picture in the hand goes onto the next empty place on the wall, three times;
// after the last, the classmates sit down and the band button lights up.

#include <string>
#include <vector>

#include "tests/scene/activity5/ClassRoomFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Vec2;

class ClassRoomPicturesTest : public ClassRoomFixture {
 protected:
  // Carries the picture up beside the places first, then straight onto place j, so that it
  // touches no other place on the way.
  void carryTo(int j) {
    const Vec2 to = at(a->pictureSpots[j]);
    press(at(button(1)));
    frames(1);
    moveTo({to.x, 300});
    frames(1);
    moveTo(to);
    frames(1);
    release(to);
  }
};

TEST_F(ClassRoomPicturesTest, PickingThePictureUpShowsItsPlaceAndLettingGoHidesItAgain) {
  toPictures();
  mark();
  const double t0 = now();
  press(at(button(1)));
  EXPECT_EQ(since({"clip", {{"file", "ClassRoomScene.csb"}, {"gotoFrameAndPause", "530"}}}),
            std::vector<double>{t0});
  EXPECT_EQ(effect("sounds/selection.mp3"), std::vector<double>{t0});
  EXPECT_EQ(a->currentPicture, 0);
  EXPECT_TRUE(a->pictureDragging[0]);
  EXPECT_FALSE(a->handPointer->isVisible());
  EXPECT_TRUE(a->pictureSpots[0]->isVisible());
  EXPECT_LT(a->pictureSpots[0]->getOpacity(), 255) << "a pale place until the picture is hung";
  frames(1);
  moveTo({480, 300});
  const double let = now();
  release({480, 300});
  EXPECT_FALSE(a->pictureSpots[0]->isVisible());
  EXPECT_TRUE(a->handPointer->isVisible());
  EXPECT_EQ(button(1)->getPosition(), a->taskButtonHomePositions[1]);
  EXPECT_TRUE(a->pictureReady[0]);
  run(0.4);
  EXPECT_EQ(since({"clip", {{"clip", "btnAni1"}, {"loop", "true"}}}),
            std::vector<double>{due(let + 0.3)});
}

// Picture k goes onto place k and nowhere else; each hung picture brings the next one.
TEST_F(ClassRoomPicturesTest, EachPictureGoesOnlyOntoTheNextEmptyPlace) {
  toPictures();
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE("picture " + std::to_string(k + 1));
    for (int j = 0; j < 3; ++j) {
      if (j == k) continue;
      mark();
      carryTo(j);
      EXPECT_TRUE(effect("sounds/place-pictures.mp3").empty()) << "hung on place " << j + 1;
      EXPECT_TRUE(a->pictureReady[k]);
      EXPECT_EQ(button(1)->getPosition(), a->taskButtonHomePositions[1]);
      run(0.4);
    }
    mark();
    const double t0 = now();
    carryTo(k);
    const double hung = first(effect("sounds/place-pictures.mp3"));
    ASSERT_GE(hung, t0);
    engine::Node* spot = a->pictureSpots[k];
    EXPECT_TRUE(spot->isVisible());
    EXPECT_EQ(spot->getOpacity(), 255);
    EXPECT_FALSE(a->pictureReady[k] || a->pictureDragging[k]);
    EXPECT_FALSE(button(1)->isVisible());
    EXPECT_EQ(button(1)->getPosition(), a->taskButtonHomePositions[1]);
    EXPECT_EQ(scenePosition(a->completionStars[k]), scenePosition(spot));
    EXPECT_TRUE(a->completionStars[k]->isActive());
    if (k == 2) break;
    EXPECT_EQ(runUntilSet(a->pictureReady[k + 1], 1), due(hung + 0.5));
    EXPECT_TRUE(button(1)->isVisible());
    EXPECT_TRUE(showsTexture(dynamic_cast<engine::Sprite*>(button(1)),
                             "ClassRoom/tags" + std::to_string(k + 2) + ".png"));
    EXPECT_TRUE(a->handPointer->isVisible());
    EXPECT_EQ(
        first(since(
            {"clip", {{"clip", "HandPointerAni" + std::to_string(k + 3)}, {"loop", "true"}}})),
        due(hung + 0.5));
    EXPECT_EQ(first(since({"clip", {{"clip", "btnAni1"}, {"loop", "true"}}})), due(hung + 0.5));
  }
}

TEST_F(ClassRoomPicturesTest, AfterTheLastPictureTheClassmatesSitDownAndTheBandButtonLightsUp) {
  toPictures();
  hang(0);
  hang(1);
  mark();
  drag(at(button(1)), at(a->pictureSpots[2]));
  const double t0 = first(effect("sounds/place-pictures.mp3"));
  ASSERT_GE(t0, 0);
  EXPECT_EQ(runUntilSet(a->bandButtonReady, 12), due(t0 + 12));
  const std::pair<double, std::vector<double>> table[] = {
      {2.5, clip("SittingGirl1")},
      {5.0, clip("SittingGirl2")},
      {7.5, clip("SittingGirl3")},
      {12, effect("sounds/braslet-clickstr.mp3")},
      {12, since({"clip", {{"clip", "btnAni2"}, {"loop", "true"}}})},
  };
  for (const auto& [when, seen] : table) {
    ASSERT_EQ(seen.size(), 1u) << when;
    EXPECT_NEAR(seen[0], due(t0 + when), 1e-9) << when;
  }
  // The completion stars one a second from 10 s: the last bursts at 14 s.
  run(13.95 - (now() - t0));
  EXPECT_FALSE(a->completionStars[4]->isActive());
  run(0.1);
  EXPECT_TRUE(a->completionStars[4]->isActive());
  EXPECT_FALSE(a->pictureReady[0] || a->pictureReady[1] || a->pictureReady[2]);
}

}  // namespace
}  // namespace tumbleberry::testing
