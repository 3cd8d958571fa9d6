// Textures, the texture cache and sprites, without any GL context: what node trees rely on.

#include <fstream>

#include "Fixture.h"
#include "engine/render/Quad.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine::testing {
namespace {

class TextureTest : public RenderTest {};

TEST_F(TextureTest, LoadsWithoutGlReportsSizeAndCachesByName) {
  picture("misc/star.png", 12, 7, {255, 255, 0, 255});
  FileUtils::instance().addSearchPath("misc");
  Texture* t = TextureCache::instance().addImage("star.png");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->width(), 12);
  EXPECT_EQ(t->height(), 7);
  EXPECT_EQ(t->path(), dir + "/misc/star.png");
  EXPECT_EQ(t->glName(), 0u);  // no context: nothing uploaded, nothing crashes
  EXPECT_EQ(TextureCache::instance().addImage("star.png"), t);
  EXPECT_EQ(TextureCache::instance().getTextureForKey("star.png"), t);
  EXPECT_EQ(TextureCache::instance().getTextureForKey("other.png"), nullptr);
}

TEST_F(TextureTest, MissingOrBadFileIsOneAssetErrorPerNameAndLoadsOnceItAppears) {
  std::ofstream(dir + "/bad.png") << "not a picture";
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(TextureCache::instance().addImage("nothing.png"), nullptr);
    EXPECT_EQ(TextureCache::instance().addImage("bad.png"), nullptr);
  }
  ASSERT_EQ(countEvents("asset-error"), 2u);
  EXPECT_EQ(std::get<std::string>(*events[0].find("path")), "nothing.png");
  // A file that arrives later (a download) is found on the next call.
  picture("nothing.png", 2, 2, {0, 0, 0, 255});
  EXPECT_NE(TextureCache::instance().addImage("nothing.png"), nullptr);
}

TEST_F(TextureTest, RemovingTexturesNeverPullsOneFromALiveSprite) {
  const std::string a = picture("a.png", 4, 4, {255, 0, 0, 255});
  const std::string b = picture("b.png", 4, 4, {0, 0, 255, 255});
  Sprite* user = Sprite::create(a);
  scene->addChild(user);
  TextureCache::instance().addImage(b);
  AutoreleasePool::shared().drain();  // as at the end of a frame

  TextureCache::instance().removeUnusedTextures();
  EXPECT_EQ(TextureCache::instance().size(), 1u);
  EXPECT_EQ(TextureCache::instance().getTextureForKey(b), nullptr);
  EXPECT_EQ(TextureCache::instance().getTextureForKey(a), user->getTexture());

  Texture* kept = user->getTexture();
  TextureCache::instance().removeAllTextures();
  EXPECT_EQ(TextureCache::instance().size(), 0u);
  EXPECT_EQ(user->getTexture(), kept);  // still valid, owned by the sprite now
  EXPECT_EQ(kept->width(), 4);
  EXPECT_EQ(kept->referenceCount(), 1u);
  // The next request loads a fresh texture.
  EXPECT_NE(TextureCache::instance().addImage(a), kept);
}

TEST_F(TextureTest, SpriteSizeRectangleAndTextureChanges) {
  const std::string big = picture("big.png", 40, 30, {255, 0, 0, 255});
  const std::string small = picture("small.png", 10, 5, {0, 255, 0, 255});
  Sprite* s = Sprite::create(big);
  EXPECT_EQ(s->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(s->getContentSize(), (Size{40, 30}));
  s->setTextureRect({5, 5, 20, 10});
  EXPECT_EQ(s->getContentSize(), (Size{20, 10}));
  EXPECT_EQ(Sprite::create(big, {0, 0, 8, 6})->getContentSize(), (Size{8, 6}));

  s->setTexture(small);  // shows all of the new picture
  EXPECT_EQ(s->getContentSize(), (Size{10, 5}));
  Texture* before = s->getTexture();
  s->setTexture("missing.png");  // keeps what it had
  EXPECT_EQ(s->getTexture(), before);
  EXPECT_EQ(countEvents("asset-error"), 1u);

  Sprite* empty = Sprite::create("missing-too.png");
  ASSERT_TRUE(empty);  // an empty sprite, so the scene goes on
  EXPECT_EQ(empty->getTexture(), nullptr);
  EXPECT_EQ(empty->getContentSize(), (Size{}));
}

TEST_F(TextureTest, SpriteQuadCarriesPlaceTextureCoordinatesAndPremultipliedColour) {
  Sprite* s = Sprite::create(picture("p.png", 40, 20, {255, 255, 255, 255}), {10, 0, 20, 10});
  s->setPosition(100, 50);
  s->setOpacity(128);
  s->setColor({255, 0, 0});
  s->setGlobalZOrder(3);
  DrawList list;
  s->visit(list, VisitState{});
  ASSERT_EQ(list.commands().size(), 1u);
  EXPECT_EQ(list.commands()[0].globalZ, 3);
  EXPECT_EQ(list.commands()[0].texture, s->getTexture());
  const auto& v = list.vertices();
  ASSERT_EQ(v.size(), 4u);
  // bottom-left, bottom-right, top-left, top-right; v = 0 is the picture's top row.
  EXPECT_EQ((Vec2{v[0].x, v[0].y}), (Vec2{90, 45}));
  EXPECT_EQ((Vec2{v[3].x, v[3].y}), (Vec2{110, 55}));
  EXPECT_FLOAT_EQ(v[0].u, 0.25f);
  EXPECT_FLOAT_EQ(v[0].v, 0.5f);
  EXPECT_FLOAT_EQ(v[3].u, 0.75f);
  EXPECT_FLOAT_EQ(v[3].v, 0.0f);
  EXPECT_EQ(v[0].color, (Color4B{128, 0, 0, 128}));

  s->setFlippedX(true);
  s->setFlippedY(true);
  list.clear();
  s->visit(list, VisitState{});
  EXPECT_FLOAT_EQ(list.vertices()[0].u, 0.75f);
  EXPECT_FLOAT_EQ(list.vertices()[0].v, 0.0f);
}

}  // namespace
}  // namespace engine::testing
