// Pictures on atlas pages on a real GL context: they draw what their files drew, pictures of
// one page go out in one draw call, and a page goes up to GL strip by strip between frames.

#include <chrono>
#include <thread>

#include "AtlasFixture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/view/View.h"
#include "engine/view/Window.h"

namespace engine::testing {
namespace {

class AtlasGlTest : public AtlasTest {
 protected:
  void SetUp() override {
    AtlasTest::SetUp();
    WindowConfig config;
    config.headless = true;
    window = Window::open(config);
    ASSERT_TRUE(window);
    view = std::make_unique<View>(*window);
  }
  void TearDown() override {
    view.reset();
    director.reset();
    AutoreleasePool::shared().drain();
    TextureCache::instance().removeAllTextures();
    window.reset();
    RenderTest::TearDown();
  }
  // Turned, scaled and mirrored so that filtering reaches every edge of the pictures.
  void stage() {
    scene->removeAllChildren();
    const struct {
      const char* file;
      Vec2 at;
      float scale, turn;
      bool flip;
    } sprites[] = {{"T/stripes.png", {100, 100}, 3.3f, 17, false},
                   {"T/dot.png", {300, 120}, 5.7f, -31, true},
                   {"T/stripes.png", {520, 300}, 0.8f, 3, true},
                   {"T/dot.png", {700, 400}, 11.1f, 0, false}};
    for (const auto& s : sprites) {
      Sprite* sprite = Sprite::create(s.file);
      sprite->setPosition(s.at);
      sprite->setScale(s.scale);
      sprite->setRotation(s.turn);
      sprite->setFlippedX(s.flip);
      scene->addChild(sprite);
    }
  }
  std::unique_ptr<Window> window;
  std::unique_ptr<View> view;
};

TEST_F(AtlasGlTest, PackedPicturesDrawWhatTheirFilesDrewInOneDrawCall) {
  writeAtlas();
  stage();
  director->mainLoop();
  const std::vector<uint8_t> packed = window->renderer().readWindowPixels();
  EXPECT_EQ(window->renderer().getDrawCalls(), 1u);

  const std::string loose = dir + "/loose";
  writeLooseFiles(loose);
  TextureCache::instance().removeAllTextures();
  FileUtils::instance().setAssetRoot(loose);
  stage();
  director->mainLoop();
  const std::vector<uint8_t> files = window->renderer().readWindowPixels();
  EXPECT_EQ(window->renderer().getDrawCalls(), 4u);

  ASSERT_EQ(packed.size(), files.size());
  int worst = 0;
  size_t drawn = 0;
  for (size_t i = 0; i < files.size(); ++i) {
    worst = std::max(worst, std::abs(packed[i] - files[i]));
    drawn += files[i] != 0 && i % 4 != 3;
  }
  EXPECT_LE(worst, 1);  // texture coordinates on the page round a little differently
  EXPECT_GT(drawn, 5000u);
}

TEST_F(AtlasGlTest, APageGoesUpStripByStripAndIsWaitedForWhenDrawnEarly) {
  writeAtlas();
  Texture* stripes = TextureCache::instance().addImage("T/stripes.png");
  ASSERT_TRUE(stripes);
  const Texture* page = stripes->sheet();
  for (int i = 0; i < 500 && !page->isReadyToUpload(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(page->isReadyToUpload());
  EXPECT_EQ(page->uploadSome(1), 1u);            // making the texture takes the first call
  EXPECT_EQ(page->uploadSome(1), 64u * 4 * 12);  // then a strip at least, of 12 rows
  EXPECT_FALSE(stripes->isUploaded());
  for (int i = 0; i < 500 && !stripes->isUploaded(); ++i) {
    TextureCache::instance().uploadReadyPages(1u << 20);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(stripes->isUploaded());

  // A page drawn before its decoding is done is waited for.
  TextureCache::instance().removeAllTextures();
  ASSERT_EQ(TextureCache::instance().pageCount(), 0u);
  Sprite* s = Sprite::create("T/stripes.png");
  s->setPosition(480, 320);
  scene->addChild(s);
  director->mainLoop();
  uint8_t top[4], bottom[4];
  window->renderer().readPixels(480, 322, 1, 1, top);
  window->renderer().readPixels(480, 317, 1, 1, bottom);
  EXPECT_EQ(top[0], 255);
  EXPECT_EQ(bottom[2], 255);
}

}  // namespace
}  // namespace engine::testing
