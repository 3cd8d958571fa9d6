// The helpers of the scene chain that use the pixel test, and what the pixel test does in a
// scene built headless without any GL context.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "PixelFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Vec2;

std::pair<int, int> pixelOf(Vec2 p) {
  return {static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
}

class RandomPointTest : public PixelFixture {};

TEST_F(RandomPointTest, FindsTheOnlyVisiblePixelWhereverItIs) {
  // One red pixel of 32 x 32, in two opposite corners and inside (edge rows count too):
  // random draws alone would miss it mostly; the read of the whole box finds it.
  for (const std::pair<int, int>& at : {std::pair{31, 31}, std::pair{0, 0}, std::pair{17, 4}}) {
    const int px = at.first, py = at.second;
    layer->removeAllChildren();
    engine::Sprite* s = sprite(
        32, 32, [=](int x, int y) { return x == px && y == py ? kRed : kClear; }, {300, 200});
    for (int call = 0; call < 3; ++call) {
      EXPECT_EQ(pixelOf(layer->randomPoint(s)), std::pair(300 + px, 200 + py))
          << px << "," << py << " call " << call;
    }
  }
}

TEST_F(RandomPointTest, PointsLieOnVisiblePixelsAllOverTheSprite) {
  // The left half shows red; the right half is blue (which never counts) and transparent.
  engine::Sprite* s = sprite(
      40, 20, [](int x, int y) { return x < 20 ? kRed : (y < 10 ? kBlue : kClear); }, {100, 100});
  s->setScale(2);  // drawn 80 x 40, from (80, 90)
  std::set<std::pair<int, int>> quarters;
  for (int i = 0; i < 40; ++i) {
    const Vec2 p = layer->randomPoint(s);
    ASSERT_TRUE(pixels->collidesWithPoint(s, p)) << p.x << "," << p.y;
    quarters.insert({p.x < 100, p.y < 110});
  }
  EXPECT_EQ(quarters.size(), 2u) << "both quarters of the visible half are drawn";
}

TEST_F(RandomPointTest, ASpriteShowingNothingEndsAtItsCentre) {
  struct Case {
    const char* what;
    engine::Color4B colour;
  };
  for (const Case& c : {Case{"transparent", kClear}, Case{"opaque blue", kBlue}}) {
    layer->removeAllChildren();
    engine::Sprite* s = solid(30, 20, c.colour, {400, 300});
    EXPECT_EQ(layer->randomPoint(s), Vec2(415, 310)) << c.what;
  }
}

TEST_F(RandomPointTest, SparkleOnSpriteKeepsMovingBetweenVisiblePixels) {
  engine::Sprite* s = sprite(
      60, 60,
      [](int x, int y) { return (x - 30) * (x - 30) + (y - 30) * (y - 30) < 100 ? kRed : kClear; },
      {200, 200});
  engine::Sprite* sparkle = solid(4, 4, kGreen);
  layer->randomSparkleOnSprite(sparkle, s);
  std::set<std::pair<int, int>> places;
  Vec2 last = sparkle->getPosition();
  places.insert(pixelOf(last));
  for (int frame = 0; frame < 60 * 5; ++frame) {
    frames(1);
    if (sparkle->getPosition() == last) continue;
    last = sparkle->getPosition();
    places.insert(pixelOf(last));
    EXPECT_TRUE(pixels->collidesWithPoint(s, last)) << last.x << "," << last.y;
  }
  // A new place every 0.6 s: 9 moves in 5 s, nearly all of them to a new pixel.
  EXPECT_GE(places.size(), 7u);
  EXPECT_EQ(sparkle->getNumberOfRunningActions(), 1u) << "it never ends by itself";
}

// No window: scene tests build scenes this way.
class HeadlessPixelTest : public GameFixture {
 protected:
  void TearDown() override {
    PixelCollision::destroyInstance();
    GameFixture::TearDown();
  }
  TestLayer* enter() { return TestLayer::inNewScene(*director, TestLayer::Start::Replacing); }
};

TEST_F(HeadlessPixelTest, ScenesBuildAndTheTestsAnswerFromBoundingBoxes) {
  TestLayer* first = enter();
  ASSERT_NE(first->pixelCollision, nullptr);
  TestLayer* second = enter();
  EXPECT_EQ(second->pixelCollision, first->pixelCollision) << "one for the process";
  PixelCollision* pixels = second->pixelCollision;
  EXPECT_FALSE(pixels->canDraw());

  engine::Sprite* s = engine::Sprite::create("home.png");
  ASSERT_GT(s->getContentSize().width, 0);
  s->setAnchorPoint({0, 0});
  s->setPosition(100, 100);
  second->addChild(s);
  const engine::Rect box = s->getBoundingBox();
  EXPECT_TRUE(pixels->collidesWithPoint(s, {box.minX() + 1, box.minY() + 1}));
  EXPECT_FALSE(pixels->collidesWithPoint(s, {box.minX() - 1, box.minY() + 1}));
  EXPECT_TRUE(box.containsPoint(second->randomPoint(s)));

  engine::Sprite* other = engine::Sprite::create("home.png");
  other->setAnchorPoint({0, 0});
  other->setPosition(box.maxX() - 1, 100);
  second->addChild(other);
  EXPECT_TRUE(pixels->collidesWithSprite(s, other));
  other->setPosition(box.maxX() + 1, 100);
  EXPECT_FALSE(pixels->collidesWithSprite(s, other));
}

}  // namespace
}  // namespace tumbleberry::testing
