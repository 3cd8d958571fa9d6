// The drawing nodes' own logic, on node trees and draw lists: progress bar, draw node, image
// menu items, frame animation, labels.

#include "Fixture.h"
#include "engine/render/Animate.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/ProgressTimer.h"

namespace engine::testing {
namespace {

// Drives nodes in two ways: some are visited straight into a DrawList, whose vertices and commands
// are then read, and others run actions in the scene while the main loop is stepped by hand.
// Results are read from geometry, visibility and picture sizes, so no window pixels are needed.
// Test pictures get distinct sizes where a test must tell which one is shown.
class NodesTest : public RenderTest {
 protected:
  // The expected values below count one loop as 1/60 s, so 30 frames are half a second; a
  // different step would break every timing here.
  void frames(int n) {
    for (int i = 0; i < n; ++i) director->mainLoop();
  }
};

TEST_F(NodesTest, ProgressBarShowsTheRightPartForMidpointAndRate) {
  ProgressTimer* bar = ProgressTimer::create(Sprite::create(picture("bar.png", 200, 20, {})));
  ASSERT_EQ(bar->getContentSize(), (Size{200, 20}));
  // Along an axis with rate 1 the bar shows percent of its length, and the midpoint shares out the
  // hidden rest: at 25 % of 200 points with midpoint 1, the bar starts at 1 * (200 - 50) = 150. An
  // axis with rate 0 keeps its full length.
  const struct {
    Vec2 mid, rate;
    float percent;
    Rect shown;
  } cases[] = {
      {{0, 0}, {1, 0}, 25, {0, 0, 50, 20}},       // left to right
      {{1, 0}, {1, 0}, 25, {150, 0, 50, 20}},     // right to left
      {{0.5f, 0}, {1, 0}, 50, {50, 0, 100, 20}},  // from the centre
      {{0, 0}, {1, 0}, 0, {0, 0, 0, 20}},
      {{0, 0}, {1, 0}, 250, {0, 0, 200, 20}},  // clamped to 100
      {{0, 0}, {0, 1}, 50, {0, 0, 200, 10}},   // vertical, bottom up
  };
  for (const auto& c : cases) {
    bar->setMidpoint(c.mid);
    bar->setBarChangeRate(c.rate);
    bar->setPercentage(c.percent);
    EXPECT_EQ(bar->visibleRect(), c.shown) << c.percent;
  }
  // Texture coordinates follow: the left quarter of the picture.
  bar->setMidpoint({0, 0});
  // The last case left the bar vertical, so the rate must be set back for a quarter of the width
  // to show.
  bar->setBarChangeRate({1, 0});
  bar->setPercentage(25);
  DrawList list;
  bar->visit(list, VisitState{});
  ASSERT_EQ(list.vertices().size(), 4u);
  EXPECT_FLOAT_EQ(list.vertices()[3].u, 0.25f);
}

TEST_F(NodesTest, ProgressToMovesThePercentageOverItsDuration) {
  ProgressTimer* bar = ProgressTimer::create(Sprite::create(picture("bar.png", 100, 10, {})));
  scene->addChild(bar);
  bar->setPercentage(20);
  bar->runAction(ProgressTo::create(1.0, 100));
  frames(30);
  // Halfway from the value at the start, not from 0: 20 + (100 - 20) * 0.5 = 60.
  EXPECT_NEAR(bar->getPercentage(), 60, 0.01);
  frames(30);
  EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
  bar->runAction(ProgressFromTo::create(0.5, 100, 0));
  frames(30);
  EXPECT_FLOAT_EQ(bar->getPercentage(), 0);
}

TEST_F(NodesTest, DrawNodePolygonWithBorderAndPremultipliedColours) {
  DrawNode* d = DrawNode::create();
  const Vec2 tri[3] = {{0, 0}, {10, 0}, {0, 10}};
  d->drawPolygon(tri, 3, {1, 0, 0, 0.5f}, 2, {0, 0, 1, 1});
  d->drawPolygon(tri, 2, {1, 1, 1, 1}, 0, {});  // too few points: nothing
  DrawList list;
  d->setPosition(100, 100);
  d->visit(list, VisitState{});
  ASSERT_EQ(list.commands().size(), 1u);
  EXPECT_EQ(list.commands()[0].texture, nullptr);
  // One fill triangle, then the border ring of two triangles per edge.
  EXPECT_EQ(list.commands()[0].indexCount, 3u + 3 * 6);
  // Alpha 0.5 becomes 128 and scales red to 128 too. Vertices 0 to 2 are the fill, so the border's
  // colour starts at vertex 3.
  EXPECT_EQ(list.vertices()[0].color, (Color4B{128, 0, 0, 128}));
  EXPECT_EQ((Vec2{list.vertices()[0].x, list.vertices()[0].y}), (Vec2{100, 100}));
  EXPECT_EQ(list.vertices()[3].color, (Color4B{0, 0, 255, 255}));
  d->clear();
  EXPECT_TRUE(d->isEmpty());
}

TEST_F(NodesTest, ImageMenuItemShowsTheImageOfItsStateAndTakesTheNormalSize) {
  const std::string n = picture("n.png", 64, 48, {});
  const std::string s = picture("s.png", 70, 50, {});
  const std::string x = picture("x.png", 64, 48, {});
  int activated = 0;
  MenuItemImage* item = MenuItemImage::create(n, s, x, [&](Ref*) { ++activated; });
  EXPECT_EQ(item->getContentSize(), (Size{64, 48}));
  // Looks at the normal image first, so getting another one back also proves that the normal one
  // is hidden.
  auto shown = [item] {
    for (Sprite* sp : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()})
      if (sp->isVisible()) return sp;
    return static_cast<Sprite*>(nullptr);
  };
  EXPECT_EQ(shown(), item->getNormalImage());
  item->selected();
  EXPECT_EQ(shown(), item->getSelectedImage());
  item->unselected();
  item->setEnabled(false);
  EXPECT_EQ(shown(), item->getDisabledImage());
  item->activate();
  EXPECT_EQ(activated, 0);
  item->setEnabled(true);
  item->activate();
  EXPECT_EQ(activated, 1);

  // Without a selected image the normal one stays up while touched.
  MenuItemImage* plain = MenuItemImage::create(n, "", nullptr);
  plain->selected();
  EXPECT_TRUE(plain->getNormalImage()->isVisible());
  plain->setNormalImage(s);
  EXPECT_EQ(plain->getContentSize(), (Size{70, 50}));
}

TEST_F(NodesTest, FrameAnimationChangesPicturesOnTimeAndRestoresTheOriginal) {
  const std::string orig = picture("orig.png", 3, 5, {});
  std::vector<std::string> files;
  for (int i = 1; i <= 3; ++i)
    files.push_back(picture("f" + std::to_string(i) + ".png", 4 + i, 4, {}));
  Sprite* s = Sprite::create(orig);
  scene->addChild(s);
  // Held by the test because three actions share it across many frames. Three pictures of 0.1 s,
  // played twice, make 0.6 s or 36 frames; their widths 5, 6 and 7 tell them apart from the
  // original's 3.
  RefPtr<Animation> anim = Animation::create(files, 0.1, 2);
  anim->setRestoreOriginalFrame(true);
  EXPECT_DOUBLE_EQ(anim->getDuration(), 0.6);
  s->runAction(Animate::create(anim.get()));
  auto width = [s] { return s->getContentSize().width; };
  frames(1);
  EXPECT_EQ(width(), 4 + 1);  // the first picture from the first step
  frames(5);                  // 0.1 s
  EXPECT_EQ(width(), 4 + 2);
  frames(6);  // 0.2 s
  EXPECT_EQ(width(), 4 + 3);
  frames(6);  // 0.3 s: second loop
  EXPECT_EQ(width(), 4 + 1);
  frames(18);  // 0.6 s: done, original back
  EXPECT_EQ(s->getTexture(), TextureCache::instance().getTextureForKey(orig));
  EXPECT_EQ(s->getNumberOfRunningActions(), 0u);

  // Stopped halfway, it also puts the original back; without the flag it stays.
  s->runAction(Animate::create(anim.get()));
  // Only 0.05 s in, so the first picture is still up when the action is stopped.
  frames(3);
  s->stopAllActions();
  EXPECT_EQ(width(), 3);
  anim->setRestoreOriginalFrame(false);
  s->runAction(Animate::create(anim.get()));
  // Four frames more than the animation lasts, so the last picture is what remains.
  frames(40);
  EXPECT_EQ(width(), 4 + 3);
}

TEST_F(NodesTest, LabelDrawsItsTextIntoATextureThatGrowsWithIt) {
  Label* l = Label::create("Yes", 24);
  ASSERT_TRUE(l->getTexture());
  const Size one = l->getContentSize();
  // Bounds are loose because the exact size depends on the font's metrics.
  EXPECT_GT(one.width, 20);
  EXPECT_GE(one.height, 24);
  l->setString("Yes, please");
  EXPECT_GT(l->getContentSize().width, one.width * 2);
  l->setString("Yes\nNo");
  EXPECT_GT(l->getContentSize().height, one.height * 1.8f);
  EXPECT_EQ(l->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
  Label* missing = Label::create("x", 20, "/no/such/font.ttf");
  EXPECT_EQ(missing->getTexture(), nullptr);
  // Counts the whole test, so it also shows that the label with the default font reported nothing.
  EXPECT_EQ(countEvents("asset-error"), 1u);
}

}  // namespace
}  // namespace engine::testing
