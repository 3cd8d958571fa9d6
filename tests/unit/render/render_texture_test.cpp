// Off-screen drawing, custom shaders, colour masks and read-back: what a pixel-exact hit test
// is built from.

#include <fstream>
#include <utility>

#include "GlFixture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine::testing {
namespace {

// Paints every covered pixel (u_color_red, 0, u_color_blue) with the picture's alpha.
constexpr const char* kSolidVsh = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying vec2 v_texCoord;
void main() { gl_Position = u_projection * a_position; v_texCoord = a_texCoord; }
)";
constexpr const char* kSolidFsh = R"(
precision mediump float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform int u_color_red;
uniform int u_color_blue;
void main() {
  float a = texture2D(u_texture, v_texCoord).a;
  gl_FragColor = vec4(float(u_color_red) / 255.0, 0.0, float(u_color_blue) / 255.0, 1.0) * a;
}
)";

class RenderTextureTest : public GlTest {
 protected:
  void writeFile(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(dir + "/" + name).parent_path());
    std::ofstream(dir + "/" + name) << text;
  }
  Color4B at(RenderTexture* rt, int x, int y) {
    uint8_t p[4] = {};
    EXPECT_TRUE(rt->readPixels(x, y, 1, 1, p));
    return {p[0], p[1], p[2], p[3]};
  }
};

TEST_F(RenderTextureTest, ClearsDrawsANodeAndReadsBackWhenRendered) {
  RenderTexture* rt = RenderTexture::create(64, 32);
  ASSERT_TRUE(rt);
  Sprite* s = Sprite::create(picture("red.png", 10, 10, {255, 0, 0, 255}));
  s->setPosition(20, 10);
  scene->addChild(s);
  rt->beginWithClear(0, 1, 0, 1);
  rt->visitNode(s);
  rt->end();
  EXPECT_EQ(renderer().pendingPasses(), 1u);
  renderer().render();
  EXPECT_EQ(renderer().pendingPasses(), 0u);
  EXPECT_TRUE(near(at(rt, 20, 10), {255, 0, 0, 255}, 0));
  EXPECT_TRUE(near(at(rt, 40, 10), {0, 255, 0, 255}, 0));
  EXPECT_TRUE(near(at(rt, 63, 31), {0, 255, 0, 255}, 0));
}

TEST_F(RenderTextureTest, CustomCommandReadsThePassAtItsPlace) {
  RenderTexture* rt = RenderTexture::create(32, 32);
  Sprite* s = Sprite::create(picture("blue.png", 8, 8, {0, 0, 255, 255}));
  s->setPosition(5, 5);
  uint8_t inPass[4] = {};
  rt->beginWithClear(0, 0, 0, 0);
  rt->visitNode(s);
  rt->commands().addCustom(0, [&inPass] { Renderer::current()->readPixels(5, 5, 1, 1, inPass); });
  rt->end();
  // Not run yet: the pass waits for render().
  EXPECT_EQ(inPass[2], 0);
  renderer().render();
  EXPECT_TRUE(near({inPass[0], inPass[1], inPass[2], inPass[3]}, {0, 0, 255, 255}, 0));
}

TEST_F(RenderTextureTest, ColourMaskLimitsTheChannelsDrawn) {
  RenderTexture* rt = RenderTexture::create(16, 16);
  Sprite* s = Sprite::create(picture("white.png", 16, 16, {255, 255, 255, 255}));
  s->setAnchorPoint({0, 0});
  rt->beginWithClear(0, 0, 0, 0);
  renderer().setColorMask(true, false, false, true);
  rt->visitNode(s);
  rt->end();
  renderer().render();
  renderer().setColorMask(true, true, true, true);
  EXPECT_TRUE(near(at(rt, 8, 8), {255, 0, 0, 255}, 0));
  // The mask does not stop the next clear, and is back to all four afterwards.
  rt->beginWithClear(0, 0, 1, 1);
  rt->visitNode(s);
  rt->end();
  renderer().render();
  EXPECT_TRUE(near(at(rt, 8, 8), {255, 255, 255, 255}, 0));
}

TEST_F(RenderTextureTest, ShaderFromFilesWithIntUniformsAndAdditiveOverlap) {
  writeFile("shader/Solid.vsh", kSolidVsh);
  writeFile("shader/Solid.fsh", kSolidFsh);
  ShaderProgram* program = ShaderProgram::createWithFiles("shader/Solid.vsh", "shader/Solid.fsh");
  ASSERT_TRUE(program);
  EXPECT_FALSE(program->hasFailed());
  const std::string white = picture("white.png", 10, 10, {255, 255, 255, 255});
  Sprite* a = Sprite::create(white);
  Sprite* b = Sprite::create(white);
  a->setPosition(10, 10);
  b->setPosition(15, 10);  // overlaps a on x 10..15
  ShaderState* sa = ShaderState::create(program);
  sa->setUniformInt("u_color_red", 255);
  sa->setUniformInt("u_color_blue", 0);
  ShaderState* sb = ShaderState::create(program);
  sb->setUniformInt("u_color_red", 0);
  sb->setUniformInt("u_color_blue", 255);
  for (Sprite* s : {a, b}) s->setBlendFunc(BlendFunc::additive());
  a->setShaderState(sa);
  b->setShaderState(sb);

  RenderTexture* rt = RenderTexture::create(32, 32);
  rt->beginWithClear(0, 0, 0, 0);
  rt->visitNode(a);
  rt->visitNode(b);
  rt->end();
  renderer().render();
  EXPECT_TRUE(near(at(rt, 7, 10), {255, 0, 0, 255}, 0));     // a only
  EXPECT_TRUE(near(at(rt, 12, 10), {255, 0, 255, 255}, 0));  // both
  EXPECT_TRUE(near(at(rt, 18, 10), {0, 0, 255, 255}, 0));    // b only
}

TEST_F(RenderTextureTest, FloatAndVec2UniformsReachTheProgram) {
  const char* fsh = R"(
precision mediump float;
varying lowp vec4 v_color;
uniform float u_level;
uniform vec2 u_pair;
void main() { gl_FragColor = vec4(u_level, u_pair.x, u_pair.y, 1.0); }
)";
  writeFile("Shaders/Level.fsh", fsh);
  ShaderProgram* program = ShaderProgram::createWithFragmentFile("Shaders/Level.fsh");
  ASSERT_TRUE(program);
  ShaderState* state = ShaderState::create(program);
  state->setUniformFloat("u_level", 0.5f);
  state->setUniformVec2("u_pair", {1.0f, 0.25f});
  Sprite* s = Sprite::create(picture("white.png", 8, 8, {255, 255, 255, 255}));
  s->setPosition(100, 100);
  s->setShaderState(state);
  scene->addChild(s);
  frame();
  EXPECT_TRUE(near(pixel(100, 100), {128, 255, 64, 255}, 1));
}

TEST_F(RenderTextureTest, BrokenOrMissingShaderFilesAreAssetErrors) {
  EXPECT_EQ(ShaderProgram::createWithFiles("shader/none.vsh", "shader/none.fsh"), nullptr);
  EXPECT_EQ(countEvents("asset-error"), 1u);

  writeFile("shader/bad.fsh", "this is not GLSL");
  ShaderProgram* bad = ShaderProgram::createWithFragmentFile("shader/bad.fsh");
  ASSERT_TRUE(bad);
  EXPECT_TRUE(bad->hasFailed());
  EXPECT_EQ(countEvents("asset-error"), 2u);
  // A sprite with the broken program still draws, with the standard shader.
  Sprite* s = Sprite::create(picture("red.png", 8, 8, {255, 0, 0, 255}));
  s->setPosition(100, 100);
  s->setShaderState(ShaderState::create(bad));
  scene->addChild(s);
  frame();
  EXPECT_TRUE(near(pixel(100, 100), {255, 0, 0, 255}, 0));
  EXPECT_EQ(countEvents("asset-error"), 2u);  // reported once, not every frame
}

TEST_F(RenderTextureTest, PassesQueuedBeforeAFrameRunWithIt) {
  RenderTexture* rt = RenderTexture::create(8, 8);
  rt->beginWithClear(1, 0, 0, 1);
  rt->end();
  // The render texture shows its texture as a node, the right way up.
  rt->setPosition(100, 100);
  scene->addChild(rt);
  frame();
  EXPECT_EQ(renderer().pendingPasses(), 0u);
  EXPECT_TRUE(near(pixel(100, 100), {255, 0, 0, 255}, 0));
}

TEST_F(RenderTextureTest, EndAndRenderDrawsNowWithItsOwnMaskAndLeavesQueuedPassesWaiting) {
  Sprite* s = Sprite::create(picture("white.png", 16, 16, {255, 255, 255, 255}));
  s->setAnchorPoint({0, 0});
  RenderTexture* queued = RenderTexture::create(16, 16);
  queued->beginWithClear(0, 1, 0, 1);
  queued->end();
  // Held: frame() below ends the frame, and the pool lets go of what nobody holds.
  RefPtr<RenderTexture> now = RenderTexture::create(16, 16);
  now->beginWithClear(0, 0, 0, 0);
  now->setColorMask({.r = true, .g = false, .b = false, .a = true});
  now->visitNodeAsShown(s);
  ASSERT_TRUE(now->endAndRender());
  EXPECT_TRUE(near(at(now.get(), 8, 8), {255, 0, 0, 255}, 0));
  EXPECT_EQ(renderer().pendingPasses(), 1u) << "a queued pass waits for render()";
  // The pass's mask held for that pass only: the queued pass and the next frame write all
  // four channels.
  renderer().render();
  EXPECT_TRUE(near(at(queued, 8, 8), {0, 255, 0, 255}, 0));
  s->setPosition(100, 100);
  scene->addChild(s);
  frame();
  EXPECT_TRUE(near(pixel(108, 108), {255, 255, 255, 255}, 0));
  // A pass that starts again writes all four channels unless told otherwise.
  now->beginWithClear(0, 0, 1, 1);
  ASSERT_TRUE(now->endAndRender());
  EXPECT_TRUE(near(at(now.get(), 8, 8), {0, 0, 255, 255}, 0));
}

TEST_F(RenderTextureTest, APictureDrawnInAFrameStillDrawsIntoANewRenderTexture) {
  // Making the render texture's own texture binds it; the next pass must not take the
  // picture of the last frame for still bound.
  Sprite* s = Sprite::create(picture("red.png", 8, 8, {255, 0, 0, 255}));
  s->setPosition(20, 20);
  scene->addChild(s);
  frame();
  RenderTexture* rt = RenderTexture::create(32, 32);
  rt->beginWithClear(0, 0, 0, 1);
  rt->visitNode(s);
  rt->end();
  renderer().render();
  EXPECT_TRUE(near(at(rt, 20, 20), {255, 0, 0, 255}, 0));
}

TEST_F(RenderTextureTest, AScissorLimitsThePassAndEndsWithIt) {
  RenderTexture* rt = RenderTexture::create(16, 16);
  Sprite* s = Sprite::create(picture("red.png", 16, 16, {255, 0, 0, 255}));
  s->setAnchorPoint({0, 0});
  rt->beginWithClear(0, 1, 0, 1);
  ASSERT_TRUE(rt->endAndRender());
  // Only the 4 x 2 pixels from (5, 6) are cleared and drawn; the rest stays green.
  rt->beginWithClear(0, 0, 1, 1);
  rt->setScissor({5, 6, 4, 2});
  rt->visitNodeAsShown(s);
  ASSERT_TRUE(rt->endAndRender());
  EXPECT_TRUE(near(at(rt, 5, 6), {255, 0, 0, 255}, 0));
  EXPECT_TRUE(near(at(rt, 8, 7), {255, 0, 0, 255}, 0));
  for (auto [x, y] : {std::pair{4, 6}, std::pair{9, 6}, std::pair{5, 5}, std::pair{5, 8}}) {
    EXPECT_TRUE(near(at(rt, x, y), {0, 255, 0, 255}, 0)) << x << "," << y;
  }
  // The next pass and the next frame cover everything again.
  rt->beginWithClear(0, 0, 1, 1);
  ASSERT_TRUE(rt->endAndRender());
  EXPECT_TRUE(near(at(rt, 0, 0), {0, 0, 255, 255}, 0));
  s->setPosition(500, 300);
  scene->addChild(s);
  frame();
  EXPECT_TRUE(near(pixel(501, 301), {255, 0, 0, 255}, 0));
  EXPECT_TRUE(near(pixel(100, 100), {0, 0, 0, 255}, 0));
}

TEST_F(RenderTextureTest, ANodeVisitedAsShownLandsWhereTheWindowShowsIt) {
  // A 20 x 10 picture, left half red, right half green, inside a turned, scaled and faded
  // parent: the render texture must hold the same pixels as the window.
  Image img = solidImage(20, 10, {255, 0, 0, 255});
  for (int y = 0; y < 10; ++y)
    for (int x = 10; x < 20; ++x) {
      uint8_t* p = &img.rgba[(static_cast<size_t>(y) * 20 + x) * 4];
      p[0] = 0;
      p[1] = 255;
    }
  Node* parent = Node::create();
  parent->setPosition(300, 200);
  parent->setRotation(90);
  parent->setScale(3, 2);
  parent->setOpacity(128);
  Sprite* s = Sprite::createWithTexture(Texture::createWithImage(img));
  s->setPosition(10, 5);
  s->setRotation(30);
  parent->addChild(s);
  scene->addChild(parent);
  frame();
  RenderTexture* rt = RenderTexture::create(960, 640);
  rt->beginWithClear(0, 0, 0, 1);
  rt->visitNodeAsShown(s);
  ASSERT_TRUE(rt->endAndRender());
  int differing = 0, lit = 0;
  for (int y = 130; y < 210; y += 2)
    for (int x = 285; x < 335; x += 2) {
      const Color4B w = pixel(x, y);
      differing += !near(at(rt, x, y), w, 1);
      lit += w.r > 0 || w.g > 0;
    }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(lit, 100) << "the sprite was drawn in the sampled area";
}

TEST_F(RenderTextureTest, AStyleReplacesTheProgramAndBlendOfTheWholeSubtreeForThePassOnly) {
  ShaderProgram* program = ShaderProgram::createWithSource(kSolidVsh, kSolidFsh, "solid");
  ShaderState* blue = ShaderState::create(program);
  blue->setUniformInt("u_color_red", 0);
  blue->setUniformInt("u_color_blue", 255);
  Sprite* s = Sprite::create(picture("red.png", 10, 10, {255, 0, 0, 255}));
  s->setPosition(10, 10);
  Sprite* child = Sprite::create(picture("green.png", 4, 4, {0, 255, 0, 255}));
  child->setPosition(20, 5);  // beside its parent: (23..27, 8..12) in the world
  s->addChild(child);
  RenderTexture* rt = RenderTexture::create(32, 32);
  // Twice additively over a grey background: blue adds up, red and green stay grey.
  rt->beginWithClear(0.25f, 0.25f, 0.25f, 1);
  rt->visitNodeAsShown(s, DrawStyle{blue, BlendFunc::additive()});
  rt->visitNodeAsShown(s, DrawStyle{blue, BlendFunc::additive()});
  ASSERT_TRUE(rt->endAndRender());
  EXPECT_TRUE(near(at(rt, 10, 10), {64, 64, 255, 255}, 1));
  EXPECT_TRUE(near(at(rt, 25, 10), {64, 64, 255, 255}, 1));
  EXPECT_EQ(s->getShaderState(), nullptr);
  EXPECT_EQ(s->getBlendFunc(), BlendFunc::premultiplied());
}

TEST_F(RenderTextureTest, EndAndRenderIsRefusedFromInsideADrawCommand) {
  RenderTexture* inner = RenderTexture::create(8, 8);
  bool drawn = true;
  scene->addChild(Node::create());
  RenderTexture* outer = RenderTexture::create(8, 8);
  outer->beginWithClear(0, 0, 0, 0);
  outer->commands().addCustom(0, [&] {
    inner->beginWithClear(1, 0, 0, 1);
    drawn = inner->endAndRender();
  });
  ASSERT_TRUE(outer->endAndRender());
  EXPECT_FALSE(drawn);
  EXPECT_FALSE(inner->isDrawing());
}

}  // namespace
}  // namespace engine::testing
