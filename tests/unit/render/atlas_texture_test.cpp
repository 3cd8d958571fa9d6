// Pictures on atlas pages, without a window: found by the names their files would have, with
// their own sizes and paths; a loose file at the same place wins; sprites draw only the stored
// box; the purge of a scene being built keeps what it asks for again.

#include <gtest/gtest.h>

#include "AtlasFixture.h"
#include "engine/render/Quad.h"
#include "engine/render/Sprite.h"

namespace engine::testing {
namespace {

TEST_F(AtlasTest, PackedPicturesAreFoundByNameAsIfTheyWereFiles) {
  writeAtlas();
  TextureCache& cache = TextureCache::instance();
  Texture* stripes = cache.addImage("T/stripes.png");  // through the search path "scenes"
  Texture* dot = cache.addImage("scenes/T/dot.png");
  ASSERT_TRUE(stripes && dot);
  EXPECT_EQ(stripes->width(), 20);
  EXPECT_EQ(stripes->height(), 10);
  EXPECT_EQ(stripes->path(), dir + "/scenes/T/stripes.png");
  EXPECT_EQ(dot->getContentSize(), (Size{16, 16}));
  EXPECT_EQ(dot->visibleBox(), (Rect{5, 4, 6, 7}));
  EXPECT_EQ(stripes->visibleBox(), (Rect{0, 0, 20, 10}));
  EXPECT_EQ(stripes->sheet(), dot->sheet());
  EXPECT_TRUE(stripes->sheet()->isAtlasPage());
  EXPECT_EQ(cache.pageCount(), 1u);
  EXPECT_EQ(cache.addImage("T/stripes.png"), stripes);
  EXPECT_TRUE(cache.hasImage("T/dot.png"));
  EXPECT_FALSE(cache.hasImage("T/none.png"));
  EXPECT_EQ(countEvents("asset-error"), 0u);
}

TEST_F(AtlasTest, ALooseFileWinsOnlyAtTheSamePlaceOrAnEarlierOne) {
  writeAtlas();
  FileUtils::instance().addSearchPath("misc");  // searched after "scenes"
  picture("scenes/T/stripes.png", 8, 8, kGreen);
  picture("misc/T/dot.png", 8, 8, kGreen);
  Texture* stripes = TextureCache::instance().addImage("T/stripes.png");
  Texture* dot = TextureCache::instance().addImage("T/dot.png");
  ASSERT_TRUE(stripes && dot);
  EXPECT_EQ(stripes->width(), 8);  // the file, not the packed picture
  EXPECT_EQ(stripes->sheet(), stripes);
  EXPECT_EQ(dot->width(), 16);  // the packed one, found first
  EXPECT_TRUE(dot->sheet()->isAtlasPage());
}

TEST_F(AtlasTest, AMissingPageIsAnAssetErrorAndItsPicturesAreLookedForAsFiles) {
  writeAtlas(false);
  EXPECT_EQ(TextureCache::instance().addImage("T/stripes.png"), nullptr);
  ASSERT_EQ(countEvents("asset-error"), 2u);  // the page, then the picture not found
  picture("scenes/T/stripes.png", 8, 8, kGreen);
  EXPECT_NE(TextureCache::instance().addImage("T/stripes.png"), nullptr);
}

TEST_F(AtlasTest, ASpriteDrawsOnlyTheStoredBoxOfItsPictureFromThePage) {
  writeAtlas();
  struct Case {
    Rect rect;  // the sprite's texture rectangle in the picture
    bool flipX;
    Rect quad;     // what it draws, in its own points
    TexCoords uv;  // on the 64 x 32 page
  };
  const Case cases[] = {
      {{0, 0, 16, 16}, false, {5, 5, 6, 7}, {23 / 64.f, 1 / 32.f, 29 / 64.f, 8 / 32.f}},
      {{0, 0, 8, 8}, false, {5, 0, 3, 4}, {23 / 64.f, 1 / 32.f, 26 / 64.f, 5 / 32.f}},
      {{0, 0, 8, 8}, true, {0, 0, 3, 4}, {26 / 64.f, 1 / 32.f, 23 / 64.f, 5 / 32.f}},
      {{8, 8, 8, 8}, false, {0, 5, 3, 3}, {26 / 64.f, 5 / 32.f, 29 / 64.f, 8 / 32.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rect.minX() + c.flipX);
    Sprite* s = Sprite::create("T/dot.png", c.rect);
    s->setAnchorPoint({0, 0});
    s->setFlippedX(c.flipX);
    EXPECT_EQ(s->getContentSize(), c.rect.size);
    DrawList list;
    s->visit(list, VisitState{});
    ASSERT_EQ(list.vertices().size(), 4u);
    const Vertex& bl = list.vertices()[0];
    const Vertex& tr = list.vertices()[3];
    EXPECT_FLOAT_EQ(bl.x, c.quad.minX());
    EXPECT_FLOAT_EQ(bl.y, c.quad.minY());
    EXPECT_FLOAT_EQ(tr.x, c.quad.maxX());
    EXPECT_FLOAT_EQ(tr.y, c.quad.maxY());
    EXPECT_FLOAT_EQ(bl.u, c.uv.u0);
    EXPECT_FLOAT_EQ(tr.v, c.uv.v0);
    EXPECT_FLOAT_EQ(tr.u, c.uv.u1);
    EXPECT_FLOAT_EQ(bl.v, c.uv.v1);
  }
  // A rectangle of only the transparent border draws nothing.
  DrawList list;
  Sprite::create("T/dot.png", Rect{0, 0, 4, 4})->visit(list, VisitState{});
  EXPECT_TRUE(list.commands().empty());
}

TEST_F(AtlasTest, APackedPicturesPixelsReadBackAsItsFileHeldThem) {
  writeAtlas();
  for (const auto& [name, file] : {std::pair{"T/dot.png", dot()}, {"T/stripes.png", stripes()}}) {
    Image read;
    std::string error;
    ASSERT_TRUE(TextureCache::instance().readImage(name, read, error)) << error;
    EXPECT_EQ(read.width, file.width) << name;
    EXPECT_EQ(read.height, file.height) << name;
    EXPECT_EQ(read.rgba, file.rgba) << name;
  }
  Image none;
  std::string error;
  EXPECT_FALSE(TextureCache::instance().readImage("T/none.png", none, error));
  EXPECT_EQ(TextureCache::instance().size(), 0u);  // nothing cached, no page made
  EXPECT_EQ(TextureCache::instance().pageCount(), 0u);
}

TEST_F(AtlasTest, ThePurgeOfASceneBeingBuiltKeepsWhatItAsksForAgain) {
  writeAtlas();
  TextureCache& cache = TextureCache::instance();
  Texture* stripes = cache.addImage("T/stripes.png");
  RefPtr<Sprite> oldScenesDot(Sprite::create("T/dot.png"));
  const Texture* page = stripes->sheet();
  cache.removeAllTexturesExceptNextScene();
  EXPECT_EQ(cache.addImage("T/stripes.png"), stripes);  // the new scene's
  EXPECT_EQ(cache.size(), 2u);                          // nothing goes before the change
  director->replaceScene(Scene::create());
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(cache.getTextureForKey("T/dot.png"), nullptr);
  EXPECT_EQ(cache.getTextureForKey("T/stripes.png"), stripes);
  EXPECT_EQ(cache.pageCount(), 1u);
  EXPECT_EQ(oldScenesDot->getTexture()->sheet(), page);  // still drawn by the old scene
  // Asked for again later, the dot comes from the page that is still alive.
  EXPECT_EQ(cache.addImage("T/dot.png")->sheet(), page);
}

TEST_F(AtlasTest, AScenesPagesLoadTogetherAndStayWhileAnyOfThemIsUsed) {
  // Three pages of one 4 x 4 picture each: two of the group "atlases/S", one of another.
  std::filesystem::create_directories(dir + "/atlases");
  AtlasIndex index;
  for (const char* name : {"atlases/S-1", "atlases/S-2", "atlases/Other-1"}) {
    AtlasPage page{name, 4, 4, 4, {}};
    page.pictures.push_back({std::string(name) + "/p.png", 0, 0, 4, 4, 0, 0, 4, 4, true});
    const Image pixels = solidImage(4, 4, kRed);
    ASSERT_TRUE(writePng(dir + "/" + stripFile(page, 0), 4, 4, pixels.rgba.data()));
    index.pages.push_back(page);
  }
  std::ofstream(dir + "/" + std::string(kAtlasIndexFile)) << writeAtlasIndex(index);
  TextureCache& cache = TextureCache::instance();
  RefPtr<Sprite> first(Sprite::create("atlases/S-1/p.png"));
  EXPECT_EQ(cache.pageCount(), 2u);  // "S-2" is on its way too, "Other-1" is not
  cache.removeAllTextures();
  EXPECT_EQ(cache.pageCount(), 2u);  // the sprite keeps its group
  RefPtr<Sprite> second(Sprite::create("atlases/S-2/p.png"));
  first.reset();
  AutoreleasePool::shared().drain();
  cache.removeAllTextures();
  EXPECT_EQ(cache.pageCount(), 2u);
  second.reset();
  AutoreleasePool::shared().drain();
  cache.removeAllTextures();
  EXPECT_EQ(cache.pageCount(), 0u);
}

}  // namespace
}  // namespace engine::testing
