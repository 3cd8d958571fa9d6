// Which draw commands can change a pixel: the rules the renderer uses to leave the others out.

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "Fixture.h"
#include "engine/render/Quad.h"
#include "engine/render/Shader.h"
#include "engine/render/Visibility.h"

namespace engine::testing {
namespace {

constexpr Size kScreen{960, 640};
constexpr uint32_t kOne = 1, kZero = 0, kSrcAlpha = 0x302, kOneMinusSrcAlpha = 0x303;

struct QuadCase {
  std::string what;
  Rect box;
  Color4B color;
  BlendFunc blend;
  bool drawsNothing;
  bool covers;
};

// Whether the command paints the whole screen over, whatever was under it.
bool coversScreen(const DrawList& list) {
  const auto area = opaqueArea(list.commands()[0], list.vertices(), list.indices());
  return area && isInside({0, 0, 960, 640}, *area, kScreen);
}

// One quad as a sprite makes it, judged on its own.
std::pair<bool, bool> judge(const QuadCase& c, const Texture* texture = nullptr) {
  DrawList list;
  Vertex quad[4];
  makeQuad(quad, Affine{}, c.box, TexCoords{}, c.color);
  list.addQuad(0, texture, nullptr, c.blend, quad);
  return {drawsNothing(list.commands()[0], list.vertices(), kScreen), coversScreen(list)};
}

TEST(Visibility, QuadsOutsideTransparentOrCoveringTheTarget) {
  const BlendFunc pre = BlendFunc::premultiplied();
  const Color4B opaque{10, 20, 30, 255};
  const QuadCase cases[] = {
      {"inside", {100, 100, 50, 50}, opaque, pre, false, false},
      {"left of the target", {-60, 100, 50, 50}, opaque, pre, true, false},
      {"touching the left edge from outside", {-50, 100, 50, 50}, opaque, pre, true, false},
      {"one point over the left edge", {-49, 100, 50, 50}, opaque, pre, false, false},
      {"above", {100, 640, 50, 50}, opaque, pre, true, false},
      {"right", {960, 0, 10, 640}, opaque, pre, true, false},
      {"below", {0, -20, 960, 20}, opaque, pre, true, false},
      {"opacity 0", {100, 100, 50, 50}, {0, 0, 0, 0}, pre, true, false},
      {"opacity 1", {100, 100, 50, 50}, {0, 0, 0, 1}, pre, false, false},
      // Additive over premultiplied colours (ONE, ONE) adds the colour even at alpha 0.
      {"alpha 0 additive, colour left",
       {100, 100, 50, 50},
       {40, 0, 0, 0},
       {kOne, kOne},
       false,
       false},
      {"alpha 0 with SRC_ALPHA, ONE",
       {100, 100, 50, 50},
       {40, 0, 0, 0},
       {kSrcAlpha, kOne},
       true,
       false},
      // ONE, ZERO writes the zero colour: that is drawing.
      {"opacity 0, opaque blend",
       {100, 100, 50, 50},
       {0, 0, 0, 0},
       BlendFunc::opaque(),
       false,
       false},
      {"whole screen, solid", {0, 0, 960, 640}, opaque, pre, false, true},
      {"larger than the screen", {-10, -10, 980, 660}, opaque, pre, false, true},
      {"whole screen, opaque blend", {0, 0, 960, 640}, opaque, BlendFunc::opaque(), false, true},
      {"whole screen but a point short", {1, 0, 959, 640}, opaque, pre, false, false},
      {"whole screen, half transparent", {0, 0, 960, 640}, {5, 10, 15, 128}, pre, false, false},
      {"whole screen, additive", {0, 0, 960, 640}, opaque, {kSrcAlpha, kOne}, false, false},
      {"whole screen, straight alpha",
       {0, 0, 960, 640},
       opaque,
       {kSrcAlpha, kOneMinusSrcAlpha},
       false,
       true},
      {"whole screen, ONE ZERO spelled out", {0, 0, 960, 640}, opaque, {kOne, kZero}, false, true},
  };
  for (const QuadCase& c : cases) {
    const auto [nothing, covers] = judge(c);
    EXPECT_EQ(nothing, c.drawsNothing) << c.what;
    EXPECT_EQ(covers, c.covers) << c.what;
  }
}

TEST(Visibility, OnlyUprightWholeQuadsCover) {
  const Color4B opaque{255, 255, 255, 255};
  DrawList list;
  // Turned a little: its bounds cover the screen, the quad itself does not.
  Vertex quad[4];
  Affine turn{0.99f, 0.1f, -0.1f, 0.99f, 0, 0};
  makeQuad(quad, turn, {-200, -200, 1400, 1100}, TexCoords{}, opaque);
  list.addQuad(0, nullptr, nullptr, BlendFunc::premultiplied(), quad);
  EXPECT_FALSE(opaqueArea(list.commands()[0], list.vertices(), list.indices()));

  // Two triangles that are not the quad's halves.
  list.clear();
  makeQuad(quad, Affine{}, {0, 0, 960, 640}, TexCoords{}, opaque);
  const uint32_t fan[6] = {0, 1, 2, 0, 2, 3};
  list.addTriangles(0, nullptr, nullptr, BlendFunc::premultiplied(), quad, fan);
  EXPECT_FALSE(opaqueArea(list.commands()[0], list.vertices(), list.indices()));
}

TEST(Visibility, WhatLiesOnTheTargetInsideAnOpaqueAreaIsPaintedOver) {
  const Rect room{24, 16, 912, 608};  // a background scaled down a little
  const std::pair<Rect, bool> cases[] = {
      {room, true},                   // the same picture under it
      {{100, 100, 50, 50}, true},     // a prop on the wall
      {{23.5f, 100, 50, 50}, false},  // half a point over the edge
      {{900, 600, 36, 24}, true},     // in the corner, edges shared
      {{900, 600, 37, 24}, false},
      {{-50, -50, 2000, 2000}, false},  // larger than the area
  };
  for (const auto& [bounds, inside] : cases) {
    EXPECT_EQ(isInside(bounds, room, kScreen), inside)
        << bounds.minX() << "," << bounds.minY() << " " << bounds.size.width;
  }
  // What sticks out over the target's edge does not count: only its pixels can be seen.
  const Rect screen{0, 0, 960, 640};
  EXPECT_TRUE(isInside({-50, -50, 2000, 2000}, screen, kScreen));
  EXPECT_TRUE(isInside({900, 300, 200, 50}, {800, 0, 160, 640}, kScreen));
}

class VisibilityTextureTest : public RenderTest {};

TEST_F(VisibilityTextureTest, APictureCoversOnlyWhenEveryPixelIsOpaque) {
  Texture* solid = TextureCache::instance().addImage(picture("solid.png", 8, 8, {9, 9, 9, 255}));
  Image holed = solidImage(8, 8, {9, 9, 9, 255});
  holed.rgba[4 * 27 + 3] = 254;  // one pixel a little transparent
  ASSERT_TRUE(writePng(dir + "/holed.png", 8, 8, holed.rgba.data()));
  Texture* holedTexture = TextureCache::instance().addImage("holed.png");
  ASSERT_TRUE(solid && holedTexture);
  const QuadCase full{
      "", {0, 0, 960, 640}, {255, 255, 255, 255}, BlendFunc::premultiplied(), false, true};
  EXPECT_TRUE(judge(full, solid).second);
  EXPECT_FALSE(judge(full, holedTexture).second);
  // A custom program is never judged.
  DrawList list;
  Vertex quad[4];
  makeQuad(quad, Affine{}, {0, 0, 960, 640}, TexCoords{}, {0, 0, 0, 0});
  ShaderState* custom = ShaderState::create(ShaderProgram::createWithSource(
      ShaderProgram::standardVertexSource(), ShaderProgram::standardFragmentSource()));
  ASSERT_TRUE(custom);
  list.addQuad(0, solid, custom, BlendFunc::premultiplied(), quad);
  EXPECT_FALSE(drawsNothing(list.commands()[0], list.vertices(), kScreen));
  EXPECT_FALSE(opaqueArea(list.commands()[0], list.vertices(), list.indices()));
}

}  // namespace
}  // namespace engine::testing
