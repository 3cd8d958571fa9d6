// The pixel test drawn for real: points on and off visible pixels, sprite against sprite with
// and without pixel-perfect testing, turned and scaled sprites against what the window shows,
// and the read-back buffer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PixelFixture.h"
#include "engine/render/DrawNode.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace tumbleberry::testing {
namespace {

using engine::Color4B;
using engine::Vec2;

class PixelCollisionTest : public PixelFixture {};

TEST_F(PixelCollisionTest, APointHitsOnlyWhereTheSpriteShowsRed) {
  // Five bands of 6 columns: red, transparent, blue, green, magenta.
  const Color4B bands[] = {kRed, kClear, kBlue, kGreen, kMagenta};
  // The band index is column / 6, so with the corner at (100, 200) red covers x 100 to 105,
  // transparent 106 to 111, blue 112 to 117, green 118 to 123 and magenta 124 to 129. The point at
  // x 109 is column 9, and 9 / 6 = 1 picks the transparent band.
  engine::Sprite* s = sprite(30, 10, [&](int x, int) { return bands[x / 6]; }, {100, 200});
  struct Case {
    const char* what;
    Vec2 point;
    bool hit;
  };
  const Case cases[] = {
      {"red", {103, 205}, true},
      {"red, on the bottom-left pixel", {100, 200}, true},
      {"transparent", {109, 205}, false},
      {"opaque blue (no red)", {115, 205}, false},
      {"opaque green (no red)", {121, 205}, false},
      {"magenta (some red)", {127, 205}, true},
      {"outside, left", {99.5f, 205}, false},
      {"outside, above", {103, 210.5f}, false},
      {"outside, far away", {700, 500}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pixels->collidesWithPoint(s, c.point), c.hit) << c.what;
    EXPECT_EQ(layer->isPixelTransparentAtLocation(c.point, s), !c.hit) << c.what;
  }
  EXPECT_EQ(pixels->getReaderNode()->readWidth(), 1);
}

TEST_F(PixelCollisionTest, TestsLeaveTheSpritesAndTheNextFrameAsTheyWere) {
  engine::Sprite* s = solid(10, 10, {255, 255, 255, 255}, {50, 50});
  engine::Sprite* other = solid(10, 10, {255, 255, 255, 255}, {55, 55});
  s->setBlendFunc(engine::BlendFunc::additive());
  engine::ShaderState* own = engine::ShaderState::create(engine::ShaderProgram::standard());
  s->setShaderState(own);
  ASSERT_TRUE(pixels->collidesWithPoint(s, {55, 55}));
  ASSERT_TRUE(pixels->collidesWithSprite(s, other));
  EXPECT_EQ(s->getPosition(), Vec2(50, 50));
  EXPECT_EQ(s->getShaderState(), own);
  EXPECT_EQ(s->getBlendFunc(), engine::BlendFunc::additive());
  EXPECT_EQ(other->getShaderState(), nullptr);
  EXPECT_EQ(other->getBlendFunc(), engine::BlendFunc::premultiplied());
  // The window still gets every channel (the test's red-and-alpha mask is gone).
  drawFrame();
  // (52, 52) lies on the first sprite and outside the second, which starts at 55. White needs all
  // four channels, so a mask left on red and alpha would keep green and blue from being written
  // here.
  const Color4B white{255, 255, 255, 255};
  EXPECT_EQ(windowPixel(52, 52), white);
}

TEST_F(PixelCollisionTest, SpriteAgainstSpriteWithAndWithoutPixelPerfectTesting) {
  struct Shape {
    int w, h;
    Painter paint;
    Vec2 corner;
  };
  const Painter red = fill(kRed);
  const Painter faint = fill({255, 0, 0, 20});
  const Painter leftHalfRed = [](int x, int) { return x < 10 ? kRed : kClear; };
  struct Case {
    const char* what;
    Shape a, b;
    bool boxes;  // pixelPerfect false
    bool pixelPerfect;
  };
  // The box test counts touching edges as a hit: one square ends at x 110, where the next begins,
  // yet they share no pixel. The discs at 132 have centres 32 apart on both axes, about 45 in all,
  // more than their two radii of 20 together; centres 25 apart do overlap. Blue against green
  // hits, so red is not required here as it is for a point. Alpha 20 on both sides is too faint to
  // count.
  const Case cases[] = {
      {"touching at an edge", {10, 10, red, {100, 100}}, {10, 10, red, {110, 100}}, true, false},
      {"touching at a corner", {10, 10, red, {100, 100}}, {10, 10, red, {110, 110}}, true, false},
      {"apart", {10, 10, red, {100, 100}}, {10, 10, red, {111, 100}}, false, false},
      {"overlapping only in transparent corners",
       {40, 40, discOf(40, kRed), {100, 100}},
       {40, 40, discOf(40, kRed), {132, 132}},
       true,
       false},
      {"discs overlapping in visible pixels",
       {40, 40, discOf(40, kRed), {100, 100}},
       {40, 40, discOf(40, kRed), {125, 100}},
       true,
       true},
      {"one column in common, blue and green",
       {10, 10, fill(kBlue), {100, 100}},
       {10, 10, fill(kGreen), {109, 105}},
       true,
       true},
      {"faint overlap (alpha 20 each)",
       {10, 10, faint, {100, 100}},
       {10, 10, faint, {105, 100}},
       true,
       false},
      {"overlap where one is transparent",
       {20, 10, leftHalfRed, {100, 100}},
       {10, 10, red, {112, 100}},
       true,
       false},
  };
  for (const Case& c : cases) {
    layer->removeAllChildren();
    engine::Sprite* a = sprite(c.a.w, c.a.h, c.a.paint, c.a.corner);
    engine::Sprite* b = sprite(c.b.w, c.b.h, c.b.paint, c.b.corner);
    EXPECT_EQ(pixels->collidesWithSprite(a, b, false), c.boxes) << c.what;
    EXPECT_EQ(pixels->collidesWithSprite(a, b), c.pixelPerfect) << c.what;
    // The answer must not depend on which sprite is passed first.
    EXPECT_EQ(pixels->collidesWithSprite(b, a), c.pixelPerfect) << c.what << ", b against a";
  }
}

TEST_F(PixelCollisionTest, TurnedAndScaledSpritesAreTestedOnWhatTheWindowShows) {
  // An L of red on a transparent 40 x 24 picture, with a blue bar that never counts.
  const auto paint = [](int x, int y) {
    // The L has ten full columns and eight full rows, a shape without symmetry, so a wrong turn or
    // a missed mirroring changes which points are red.
    if (x < 10 || y < 8) return kRed;
    if (x >= 32) return kBlue;
    return kClear;
  };
  struct Case {
    const char* what;
    float rotation;
    Vec2 scale;
    float parentRotation;
    Vec2 parentScale;
  };
  const Case cases[] = {
      {"turned 30 degrees", 30, {1, 1}, 0, {1, 1}},
      {"scaled 2.5 x 1.5", 0, {2.5f, 1.5f}, 0, {1, 1}},
      {"mirrored and turned", -120, {-1.5f, 2}, 0, {1, 1}},
      {"inside a turned, scaled parent", 15, {1, 1}, 90, {2, 3}},
  };
  for (const Case& c : cases) {
    layer->removeAllChildren();
    engine::Node* parent = engine::Node::create();
    parent->setPosition(300, 300);
    parent->setRotation(c.parentRotation);
    parent->setScale(c.parentScale.x, c.parentScale.y);
    layer->addChild(parent);
    engine::Sprite* s = sprite(40, 24, paint, {}, parent);
    // sprite() anchors at the bottom-left corner. The middle is set instead so that the picture
    // turns and scales about the parent's origin, which is (300, 300) in the window.
    s->setAnchorPoint({0.5f, 0.5f});
    s->setRotation(c.rotation);
    s->setScale(c.scale.x, c.scale.y);
    drawFrame();
    // What the window shows around (300, 300), read at once.
    constexpr int kFrom = 230, kSide = 140;
    // The square runs from 230 to 369 on both axes, about 70 pixels either way from the centre.
    // The largest cases reach about 50, so the whole sprite fits.
    std::vector<uint8_t> shown(kSide * kSide * 4);
    window->renderer().readPixels(kFrom, kFrom, kSide, kSide, shown.data());
    int hits = 0, wrong = 0;
    for (int y = kFrom; y < kFrom + kSide; y += 4)
      for (int x = kFrom; x < kFrom + kSide; x += 4) {
        const bool shownRed = shown[((y - kFrom) * kSide + (x - kFrom)) * 4] > 0;
        // The point test takes its point in the space of the sprite's parent, so the window
        // position is converted first. The added 0.5 aims at the pixel's centre, away from the
        // borders where rounding could pick a neighbour.
        const Vec2 inParent = parent->convertToNodeSpace({x + 0.5f, y + 0.5f});
        const bool hit = pixels->collidesWithPoint(s, inParent);
        wrong += hit != shownRed;
        hits += hit;
      }
    EXPECT_EQ(wrong, 0) << c.what;
    // Guards against agreement on nothing: with an empty picture and no hits, wrong would be 0 as
    // well.
    EXPECT_GT(hits, 25) << c.what;
  }
}

TEST_F(PixelCollisionTest, TurnedSpritesOverlapOnlyWhereTheirPixelsDo) {
  // Two thin bars turned 45 degrees side by side: their boxes overlap, the bars do not.
  engine::Sprite* a = solid(60, 4, kRed, {0, 0});
  engine::Sprite* b = solid(60, 4, kRed, {0, 0});
  for (engine::Sprite* s : {a, b}) {
    s->setAnchorPoint({0.5f, 0.5f});
    s->setRotation(-45);
  }
  // The bars run up to the right, and the offset of (10, -10) is square to that direction: about
  // 14 between their centre lines against a thickness of 4.
  a->setPosition(200, 200);
  b->setPosition(210, 190);
  EXPECT_TRUE(pixels->collidesWithSprite(a, b, false));
  EXPECT_FALSE(pixels->collidesWithSprite(a, b));
  b->setRotation(45);  // now they cross
  EXPECT_TRUE(pixels->collidesWithSprite(a, b));
}

TEST_F(PixelCollisionTest, TheReadBufferGrowsAndNeverShrinks) {
  PixelCollision::PixelReaderNode* reader = pixels->getReaderNode();
  EXPECT_EQ(reader->pixelBuffer().size(), 4u) << "made for one pixel";
  engine::Sprite* big = solid(50, 40, kRed, {100, 100});
  engine::Sprite* over = solid(50, 40, kRed, {110, 100});  // overlap 40 x 40
  ASSERT_TRUE(pixels->collidesWithSprite(big, over));
  EXPECT_EQ(reader->pixelBuffer().size(), 40u * 40 * 4);
  // Kept after the growth, so that the last check can tell a reused block from a new one of the
  // same size.
  const uint8_t* storage = reader->pixelBuffer().data();
  // A point after it reads one pixel into the same, larger buffer, and reads it right.
  EXPECT_TRUE(pixels->collidesWithPoint(big, {105, 105}));
  EXPECT_FALSE(pixels->collidesWithPoint(big, {155, 105}));
  EXPECT_EQ(reader->readWidth(), 1);
  EXPECT_EQ(reader->pixelBuffer().size(), 40u * 40 * 4);
  // A middle-sized read after the point keeps it too.
  over->setPosition(140, 130);  // overlap 10 x 10
  // This overlap needs 400 bytes. The read width follows the request while the buffer keeps its
  // 6400, so the buffer's size does not tell how much of it the last read filled.
  ASSERT_TRUE(pixels->collidesWithSprite(big, over));
  EXPECT_EQ(reader->readWidth(), 10);
  EXPECT_EQ(reader->pixelBuffer().size(), 40u * 40 * 4);
  EXPECT_EQ(reader->pixelBuffer().data(), storage) << "no new allocation";
}

TEST_F(PixelCollisionTest, NothingOutsideTheDesignAreaCountsAsVisible) {
  // Half of it hangs off the left edge of the screen.
  engine::Sprite* s = solid(20, 20, kRed, {-10, 100});
  EXPECT_TRUE(pixels->collidesWithPoint(s, {5, 110}));
  EXPECT_FALSE(pixels->collidesWithPoint(s, {-5, 110}));
  // Spans x -15 to 5, so it shares -10 to 5 with the first sprite, and 0 to 5 of that is on
  // screen.
  engine::Sprite* other = solid(20, 20, kRed, {-15, 100});
  EXPECT_TRUE(pixels->collidesWithSprite(s, other)) << "they share the visible part";
  other->setPosition(-25, 100);  // they overlap only off screen, at x -10 .. -5
  EXPECT_FALSE(pixels->collidesWithSprite(s, other));
}

TEST_F(PixelCollisionTest, IntersectionAndTheDebugRectangle) {
  // In x the rectangles cover 10 to 40 and 25 to 55, in y 20 to 60 and 15 to 25, which leaves 25
  // to 40 and 20 to 25.
  const engine::Rect i = pixels->getIntersection({10, 20, 30, 40}, {25, 15, 30, 10});
  EXPECT_EQ(i, engine::Rect(25, 20, 15, 5));
  EXPECT_EQ(pixels->getIntersection({0, 0, 10, 10}, {10, 0, 10, 10}).size.width, 0);
  // The green passed in colours the border, while the inside is filled red. The node comes back
  // without a parent, so the caller adds it.
  engine::DrawNode* box = pixels->drawRect({200, 100, 40, 20}, {0, 1, 0, 1});
  layer->addChild(box);
  drawFrame();
  EXPECT_EQ(windowPixel(220, 110), kRed) << "filled red";
  // The 1 point border is centred on the edge x = 200.
  EXPECT_TRUE(windowPixel(199, 110).g == 255 || windowPixel(200, 110).g == 255) << "green border";
}

}  // namespace
}  // namespace tumbleberry::testing
