/*
 * Checks the helpers scenes inherit from the chain's base layer: touch state, angles, frame
 * animation, endless actions, the slide off the screen and the fading scene changes. Each test
 * puts a bare layer into a new scene, calls helpers on it and reads back stored settings, node
 * state or the running scene, stepping the clock where the result takes time. Entering replaces
 * the running scene at once, so a test that enters twice goes on with the newer layer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestLayer.h"
#include "app/keys/SettingsKeys.h"
#include "engine/core/Transition.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/scene/GameFixture.h"

namespace tumbleberry::testing {
namespace {

class AnimationsTest : public GameFixture {
 protected:
  // Runs a new scene of the chain at once (replacing any before it).
  TestLayer* enter() { return TestLayer::inNewScene(*director, TestLayer::Start::Replacing); }
};

TEST_F(AnimationsTest, EverySceneStartsWithTouchEnabled) {
  // Turned off beforehand, so the true read below can only come from entering the new scene.
  write(keys::touchState, false);
  TestLayer* l = enter();
  EXPECT_TRUE(read(keys::touchState));
  l->disableSceneTouch();
  EXPECT_FALSE(l->isSceneTouchEnable());
  l->enableSceneTouch();
  EXPECT_TRUE(l->isSceneTouchEnable());
}

TEST_F(AnimationsTest, QuadrantAndAngleFollowTheirTables) {
  TestLayer* l = enter();
  const engine::Vec2 q{100, 100};
  struct Quad {
    engine::Vec2 p;
    int want;
  };
  // A point sharing an x or y with the reference lies in no quadrant: (100, 150) has its x, so the
  // answer is 0.
  for (const Quad& c : {Quad{{50, 50}, 1}, Quad{{150, 50}, 2}, Quad{{150, 150}, 3},
                        Quad{{50, 150}, 4}, Quad{{100, 150}, 0}, Quad{{150, 100}, 0}}) {
    EXPECT_EQ(l->getQuardent(c.p, q), c.want) << c.p.x << "," << c.p.y;
  }
  // Around the window centre (480, 320): a point at 45 degrees in each quarter.
  struct Angle {
    engine::Vec2 p;
    float want;
  };
  // Angles are not brought into a single turn: up and left of the centre gives 405, not 45, and
  // down and right gives -135. A point straight above or level with the centre gives 0.
  for (const Angle& c : {Angle{{580, 420}, 315}, Angle{{380, 420}, 405}, Angle{{380, 220}, 135},
                         Angle{{580, 220}, -135}, Angle{{480, 500}, 0}, Angle{{700, 320}, 0}}) {
    EXPECT_NEAR(l->getAngle(c.p), c.want, 1e-3) << c.p.x << "," << c.p.y;
  }
}

TEST_F(AnimationsTest, FrameAnimationShowsTheNumberedFilesAndPutsBackThePicture) {
  TestLayer* l = enter();
  engine::Sprite* boy = engine::Sprite::create("home.png");
  l->addChild(boy);
  const engine::Texture* original = boy->getTexture();
  // The count is one past the last picture: 101 shows 1.png to 100.png.
  l->playAnimation(boy, 101, "SelectionplayingAni/", 0.1f, 1, false);
  std::vector<std::string> shown;
  // A picture lasts 0.1 s, or 6 frames, so 600 frames show all of them and 12 more let the old
  // texture return. Only changes of path are recorded, which makes entry 99 the hundredth picture.
  for (int i = 0; i < 100 * 6 + 12; ++i) {
    frames(1);
    const std::string& path = boy->getTexture()->path();
    if (shown.empty() || shown.back() != path) shown.push_back(path);
  }
  ASSERT_GE(shown.size(), 101u);
  auto endsWith = [](const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  };
  EXPECT_TRUE(endsWith(shown.front(), "SelectionplayingAni/1.png")) << shown.front();
  EXPECT_TRUE(endsWith(shown[99], "SelectionplayingAni/100.png")) << shown[99];
  EXPECT_EQ(boy->getTexture(), original) << "the picture of before is back";
  EXPECT_EQ(boy->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimationsTest, ForeverHelpersNeverEndByThemselves) {
  TestLayer* l = enter();
  engine::Node* n = engine::Node::create();
  l->addChild(n);
  l->scaleUpDown(n, 0.5f, 1.2f, 1.0f);
  l->eyeBlink(n, 1);
  run(100);
  EXPECT_EQ(n->getNumberOfRunningActions(), 2u);
  // Has to end both endless actions and undo whatever scale the pulse had reached.
  l->reSetNode(n);
  run(0.1);
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
  EXPECT_FLOAT_EQ(n->getScale(), 1.0f);
}

TEST_F(AnimationsTest, RemovedNodeSlidesAwayAndEndsOffScreen) {
  TestLayer* l = enter();
  engine::Node* n = engine::Node::create();
  l->addChild(n);
  n->setPosition(100, 100);
  l->removeNodeFromScreen(n, 1);
  // One second of waiting, then 0.25 s of a 0.5 s slide: x has gone 250 of its 500 points, from
  // 100 to 350.
  run(1.25);
  EXPECT_NEAR(n->getPositionX(), 350, 1e-3);  // half way through the slide
  run(0.3);
  EXPECT_EQ(n->getPosition(), engine::Vec2(-1000, 960));
  EXPECT_EQ(n->getOpacity(), 0);
}

TEST_F(AnimationsTest, BothSceneChangesFadeForHalfASecond) {
  TestLayer* l = enter();
  l->runScene(engine::Scene::create());
  auto* fade = dynamic_cast<engine::TransitionScene*>(director->getRunningScene());
  ASSERT_NE(fade, nullptr);
  EXPECT_FLOAT_EQ(fade->getDuration(), 0.5f);
  // Lets the first fade finish, so the second lookup can only find the second change's transition.
  run(1);
  TestLayer* second = enter();
  second->runWithInterScene(engine::Scene::create());
  fade = dynamic_cast<engine::TransitionScene*>(director->getRunningScene());
  ASSERT_NE(fade, nullptr);
  EXPECT_FLOAT_EQ(fade->getDuration(), 0.5f);
}

}  // namespace
}  // namespace tumbleberry::testing
