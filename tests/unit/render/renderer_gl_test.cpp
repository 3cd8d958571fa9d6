// The renderer on a real GL ES 2 context: what lands in the window's pixels, and how many
// draw calls it takes.

#include "GlFixture.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Sprite.h"

namespace engine::testing {
namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

class RendererTest : public GlTest {
 protected:
  Sprite* sprite(const std::string& file, Vec2 at, Node* parent = nullptr) {
    Sprite* s = Sprite::create(file);
    s->setPosition(at);
    (parent ? parent : static_cast<Node*>(scene))->addChild(s);
    return s;
  }
};

TEST_F(RendererTest, SpriteShowsItsColourAtItsPlaceAndTheClearColourElsewhere) {
  sprite(picture("red.png", 40, 20, kRed), {200, 100});
  frame();
  EXPECT_TRUE(near(pixel(200, 100), kRed, 0));
  // Just inside and just outside each edge of the 40 x 20 box centred on (200, 100).
  EXPECT_TRUE(near(pixel(181, 91), kRed, 0));
  EXPECT_TRUE(near(pixel(218, 108), kRed, 0));
  EXPECT_TRUE(near(pixel(178, 100), kBlack, 0));
  EXPECT_TRUE(near(pixel(222, 100), kBlack, 0));
  EXPECT_TRUE(near(pixel(200, 112), kBlack, 0));
  EXPECT_TRUE(near(pixel(200, 88), kBlack, 0));
}

TEST_F(RendererTest, TextureRowsRunTopDownAndRectanglesPickPartOfThePicture) {
  // Top half red, bottom half blue.
  Image img = solidImage(8, 8, kBlue);
  for (size_t i = 0; i < img.rgba.size() / 2; i += 4) img.rgba[i] = 255, img.rgba[i + 2] = 0;
  ASSERT_TRUE(writePng(dir + "/halves.png", 8, 8, img.rgba.data()));
  Sprite* whole = Sprite::create("halves.png");
  whole->setAnchorPoint({0, 0});
  whole->setPosition(100, 100);
  scene->addChild(whole);
  Sprite* bottom = Sprite::create("halves.png", Rect{0, 4, 8, 4});
  bottom->setAnchorPoint({0, 0});
  bottom->setPosition(300, 100);
  scene->addChild(bottom);
  frame();
  EXPECT_TRUE(near(pixel(104, 106), kRed, 0));   // upper half on screen
  EXPECT_TRUE(near(pixel(104, 101), kBlue, 0));  // lower half
  EXPECT_EQ(bottom->getContentSize(), (Size{8, 4}));
  EXPECT_TRUE(near(pixel(304, 102), kBlue, 0));
  EXPECT_TRUE(near(pixel(304, 105), kBlack, 0));
}

TEST_F(RendererTest, GlobalZOrderWinsOverSceneGraphOrder) {
  const std::string red = picture("red.png", 20, 20, kRed);
  const std::string blue = picture("blue.png", 20, 20, kBlue);
  Sprite* under = sprite(red, {100, 100});
  sprite(blue, {100, 100});  // added later: drawn on top by scene-graph order
  frame();
  EXPECT_TRUE(near(pixel(100, 100), kBlue, 0));
  under->setGlobalZOrder(1);
  frame();
  EXPECT_TRUE(near(pixel(100, 100), kRed, 0));
  // Local z-order only sorts siblings of the same global z.
  under->setGlobalZOrder(0);
  under->setLocalZOrder(5);
  frame();
  EXPECT_TRUE(near(pixel(100, 100), kRed, 0));
}

TEST_F(RendererTest, OpacityAndTintCascadeAndBlendPremultiplied) {
  const std::string white = picture("white.png", 20, 20, {255, 255, 255, 255});
  picture("backdrop.png", 60, 60, kBlue);
  sprite("backdrop.png", {100, 100});
  Node* parent = Node::create();
  scene->addChild(parent);
  Sprite* s = sprite(white, {100, 100}, parent);
  s->setOpacity(128);
  frame();
  // 255 * 128/255 over blue * (1 - 128/255).
  EXPECT_TRUE(near(pixel(100, 100), {128, 128, 255, 255}, 2));

  s->setOpacity(255);
  parent->setOpacity(128);  // cascades to the child
  parent->setColor({255, 0, 0});
  frame();
  EXPECT_TRUE(near(pixel(100, 100), {128, 0, 127, 255}, 2));
}

TEST_F(RendererTest, HalfTransparentPicturesArePremultipliedOnLoad) {
  picture("backdrop.png", 60, 60, kBlue);
  sprite("backdrop.png", {100, 100});
  sprite(picture("halfred.png", 20, 20, {255, 0, 0, 128}), {100, 100});
  frame();
  EXPECT_TRUE(near(pixel(100, 100), {128, 0, 127, 255}, 2));
}

TEST_F(RendererTest, AdditiveBlendingAddsColours) {
  sprite(picture("red.png", 20, 20, kRed), {100, 100});
  Sprite* green = sprite(picture("green.png", 20, 20, {0, 255, 0, 255}), {100, 100});
  green->setBlendFunc(BlendFunc::additive());
  frame();
  EXPECT_TRUE(near(pixel(100, 100), {255, 255, 0, 255}, 0));
}

TEST_F(RendererTest, SolidColourShapesNeedNoTexture) {
  DrawNode* d = DrawNode::create();
  const Vec2 square[4] = {{10, 10}, {50, 10}, {50, 50}, {10, 50}};
  d->drawPolygon(square, 4, {0, 1, 0, 1}, 4, {1, 0, 0, 1});
  scene->addChild(d);
  frame();
  EXPECT_TRUE(near(pixel(30, 30), kGreen, 0));
  EXPECT_TRUE(near(pixel(30, 10), kRed, 0));  // the border sits on the outline
  EXPECT_TRUE(near(pixel(30, 5), kBlack, 0));
}

TEST_F(RendererTest, CustomCommandsRunAtTheirGlobalZ) {
  // A custom command between a red sprite (z 0) and a blue one (z 2) sees only the red.
  sprite(picture("blue.png", 20, 20, kBlue), {100, 100})->setGlobalZOrder(2);
  sprite(picture("red.png", 20, 20, kRed), {100, 100});
  Color4B seen{};
  struct Reader : Node {
    Color4B* out = nullptr;
    void draw(DrawList& list, const VisitState&) override {
      list.addCustom(1, [o = out] {
        uint8_t p[4];
        Renderer::current()->readPixels(100, 100, 1, 1, p);
        *o = {p[0], p[1], p[2], p[3]};
      });
    }
  };
  auto* reader = new Reader();
  reader->out = &seen;
  scene->addChild(reader);
  reader->release();
  frame();
  EXPECT_TRUE(near(seen, kRed, 0));
  EXPECT_TRUE(near(pixel(100, 100), kBlue, 0));
  // The drawing after the custom command still works: the renderer took its state back.
  EXPECT_EQ(renderer().getDrawCalls(), 2u);
}

TEST_F(RendererTest, OneDrawCallPerRunOfTheSameTextureBlendAndShader) {
  const std::string a = picture("a.png", 4, 4, kRed);
  const std::string b = picture("b.png", 4, 4, kBlue);
  for (int i = 0; i < 500; ++i) sprite(a, {float(i % 50) * 10, float(i / 50) * 10});
  frame();
  EXPECT_EQ(renderer().getDrawCalls(), 1u);

  scene->removeAllChildren();
  for (int i = 0; i < 10; ++i) sprite(i % 2 ? a : b, {float(i) * 10, 10});
  frame();
  EXPECT_EQ(renderer().getDrawCalls(), 10u);

  // Same texture but another blend breaks the run too; global z regroups what it sorts.
  scene->removeAllChildren();
  sprite(a, {10, 10});
  sprite(a, {20, 10})->setBlendFunc(BlendFunc::additive());
  sprite(a, {30, 10});
  frame();
  EXPECT_EQ(renderer().getDrawCalls(), 3u);
  scene->removeAllChildren();
  sprite(a, {10, 10});
  sprite(b, {20, 10})->setGlobalZOrder(1);
  sprite(a, {30, 10});
  frame();
  EXPECT_EQ(renderer().getDrawCalls(), 2u);
}

TEST_F(RendererTest, WhatCannotBeSeenIsNotDrawnAndThePixelsStayTheSame) {
  const std::string red = picture("red.png", 20, 20, kRed);
  const std::string blue = picture("blue.png", 20, 20, kBlue);
  Sprite* faded = sprite(blue, {100, 100});
  faded->setOpacity(0);
  // Opacity cascades by default; a child that does not take its parent's keeps showing.
  faded->setCascadeOpacityEnabled(false);
  sprite(red, {60, 10}, faded);  // (150, 100) on screen
  sprite(red, {-30, 300});       // off screen
  frame();
  EXPECT_EQ(renderer().getDrawCalls(), 1u);
  EXPECT_TRUE(near(pixel(100, 100), kBlack, 0));
  EXPECT_TRUE(near(pixel(150, 100), kRed, 0));

  // An opaque picture over the whole screen hides what is under it; one with a hole does not.
  scene->removeAllChildren();
  sprite(red, {100, 100});
  Sprite* cover = sprite(picture("wall.png", 960, 640, kGreen), {480, 320});
  sprite(blue, {300, 300});
  frame();
  EXPECT_EQ(renderer().getDrawCalls(), 2u);
  EXPECT_TRUE(near(pixel(100, 100), kGreen, 0));
  EXPECT_TRUE(near(pixel(300, 300), kBlue, 0));
  cover->setOpacity(254);
  frame();
  EXPECT_EQ(renderer().getDrawCalls(), 3u);
  EXPECT_TRUE(near(pixel(100, 100), {1, 254, 0, 255}, 1));

  // One opaque picture over another it covers wholly: the room scaled down over the room it
  // replaces, and a prop on the old one. A picture that sticks out a little stays.
  scene->removeAllChildren();
  const std::string room = picture("room.png", 960, 640, kBlue);
  Sprite* oldRoom = sprite(room, {480, 320});
  oldRoom->setScale(0.95f);
  sprite(red, {300, 300});
  Sprite* newRoom = sprite(picture("room2.png", 960, 640, kGreen), {480, 320});
  newRoom->setScale(0.95f);
  frame();
  EXPECT_EQ(renderer().getDrawCalls(), 1u);
  EXPECT_TRUE(near(pixel(300, 300), kGreen, 0));
  EXPECT_TRUE(near(pixel(10, 10), kBlack, 0));
  oldRoom->setScale(0.96f);
  frame();
  EXPECT_EQ(renderer().getDrawCalls(), 2u);
  EXPECT_TRUE(near(pixel(21, 320), kBlue, 0));

  // A custom command under the cover may read what was drawn before it: that stays.
  scene->removeAllChildren();
  sprite(red, {100, 100});
  cover = sprite(picture("wall.png", 960, 640, kGreen), {480, 320});
  cover->setOpacity(255);
  Color4B seen{};
  struct Reader : Node {
    std::function<void()> fn;
    void draw(DrawList& list, const VisitState&) override { list.addCustom(getGlobalZOrder(), fn); }
  };
  auto* reader = new Reader();
  reader->fn = [&] { seen = pixel(100, 100); };
  reader->setLocalZOrder(-1);
  cover->addChild(reader);
  reader->release();
  frame();
  EXPECT_TRUE(near(seen, kRed, 0));
  EXPECT_TRUE(near(pixel(100, 100), kGreen, 0));
}

TEST_F(RendererTest, MoreVerticesThanSixteenBitIndicesReachStillDraw) {
  // 20,000 quads = 80,000 vertices: the renderer cuts them into 16-bit segments.
  const std::string a = picture("a.png", 2, 2, kRed);
  for (int i = 0; i < 20000; ++i) sprite(a, {float(i % 400) * 2 + 1, float(i / 400) * 2 + 1});
  sprite(picture("blue.png", 2, 2, kBlue), {958, 638});
  frame();
  EXPECT_TRUE(near(pixel(1, 1), kRed, 0));
  EXPECT_TRUE(near(pixel(799, 99), kRed, 0));  // the last of the red quads
  EXPECT_TRUE(near(pixel(958, 638), kBlue, 0));
  EXPECT_EQ(renderer().getDrawCalls(), 3u);  // two segments of red, then blue
}

TEST_F(RendererTest, TexturesSurviveANewContext) {
  Sprite* s = sprite(picture("red.png", 20, 20, kRed), {100, 100});
  frame();
  RefPtr<Sprite> keep(s);
  scene->removeChild(s);
  view.reset();
  window.reset();  // the old context and its GL objects are gone
  WindowConfig config;
  config.headless = true;
  window = Window::open(config);
  ASSERT_TRUE(window);
  view = std::make_unique<View>(*window);
  scene->addChild(keep.get());
  frame();
  EXPECT_TRUE(near(pixel(100, 100), kRed, 0));
}

class Renderer1080Test : public GlTest {
 protected:
  void SetUp() override { openWindow(1920, 1080); }
};

TEST_F(Renderer1080Test, DesignAreaStretchesOverTheWholeWindow) {
  EXPECT_FLOAT_EQ(view->getScaleX(), 2.0f);
  EXPECT_FLOAT_EQ(view->getScaleY(), 1080.0f / 640.0f);
  EXPECT_EQ(view->getFrameSize(), (Size{1920, 1080}));
  const std::string red = picture("red.png", 2, 2, kRed);
  Sprite* centre = Sprite::create(red);
  centre->setPosition(480, 320);
  scene->addChild(centre);
  Sprite* corner = Sprite::create(picture("blue.png", 2, 2, kBlue));
  corner->setAnchorPoint({0, 0});
  scene->addChild(corner);
  frame();
  EXPECT_TRUE(near(pixel(960, 540), kRed, 0));
  EXPECT_TRUE(near(pixel(958, 538), kRed, 0));
  EXPECT_TRUE(near(pixel(957, 540), kBlack, 0));
  EXPECT_TRUE(near(pixel(0, 0), kBlue, 0));
  // 2 x 2 points are 4 x 3.375 pixels here.
  EXPECT_TRUE(near(pixel(3, 2), kBlue, 0));
  EXPECT_TRUE(near(pixel(4, 2), kBlack, 0));
  EXPECT_TRUE(near(pixel(3, 4), kBlack, 0));
  // Window pixels (y down) to design points (y up) and back.
  EXPECT_EQ(view->windowToDesign({960, 540}), (Vec2{480, 320}));
  EXPECT_EQ(view->windowToDesign({0, 1080}), (Vec2{0, 0}));
  EXPECT_EQ(view->designToWindow({960, 640}), (Vec2{1920, 0}));
}

}  // namespace
}  // namespace engine::testing
