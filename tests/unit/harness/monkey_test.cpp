#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/harness/Monkey.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"

namespace engine::harness {
namespace {

// Scenes named by their node name; a button is a node with a size (named or not) that, when
// touched, runs `onTap`.
Scene* scene(const std::string& name) {
  Scene* s = Scene::create();
  s->setName(name);
  return s;
}

Node* button(Scene* s, const std::string& name, Vec2 at, std::function<void()> onTap) {
  Node* n = Node::create();
  n->setName(name);
  n->setContentSize({80, 80});
  n->setAnchorPoint({0.5f, 0.5f});
  n->setPosition(at);
  s->addChild(n);
  auto* l = TouchListener::create();
  l->setSwallowTouches(true);
  l->onTouchBegan = [n, onTap = std::move(onTap)](Touch* t) {
    if (!n->getBoundingBox().containsPoint(t->getLocation())) return false;
    onTap();
    return true;
  };
  Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(l, n);
  return n;
}

class MonkeyTest : public ::testing::Test {
 protected:
  void TearDown() override { AutoreleasePool::shared().drain(); }

  MonkeyChecks checks() {
    MonkeyChecks c;
    c.touchesOn = [this] { return touchesOn; };
    c.homeScene = "Home";
    c.sceneName = [](const Scene* s) { return s->getName(); };
    return c;
  }
  // Home has a named button to the activity; the activity's only way out is a small unnamed
  // door, and it takes touches the whole time.
  Scene* homeWithActivity(Director& director) {
    Scene* home = scene("Home");
    button(home, "Play", {480, 320}, [this, &director] {
      Scene* activity = scene("Activity");
      button(activity, "", {900, 600},
             [&director, this] { director.replaceScene(homeWithActivity(director)); });
      button(activity, "Toy", {300, 300}, [] {});
      director.replaceScene(activity);
    });
    return home;
  }

  bool touchesOn = true;
};

TEST_F(MonkeyTest, ADeadEndWithTouchesOffFailsAfterFiveMinutes) {
  Director director;
  director.runWithScene(scene("Stuck"));  // no listener at all
  touchesOn = false;
  Monkey monkey(director, 1, checks());
  const MonkeyReport r = monkey.run(100000);
  ASSERT_FALSE(r.ok);
  EXPECT_NE(r.violation.find("touches off in Stuck for 300.0 s"), std::string::npos) << r.violation;
  EXPECT_NEAR(r.gameSeconds, 300, 0.1);
  EXPECT_NE(r.summary().find("VIOLATION"), std::string::npos);
}

TEST_F(MonkeyTest, AScenePlayableButWithoutAWayHomeFailsAfterTenMinutes) {
  Director director;
  Scene* room = scene("Room");
  button(room, "Ball", {480, 320}, [] {});
  director.runWithScene(room);
  Monkey monkey(director, 2, checks());
  const MonkeyReport r = monkey.run(100000);
  ASSERT_FALSE(r.ok);
  EXPECT_NE(r.violation.find("not back to Home for 600.0 s (stuck in Room)"), std::string::npos)
      << r.violation;
}

// Touches off for minutes (a long cut-scene) is fine, and so is a long activity whose way out
// is a small unnamed button: far from home, the monkey taps everything.
TEST_F(MonkeyTest, LongStaysWithAWayOutPass) {
  Director director;
  director.runWithScene(homeWithActivity(director));
  touchesOn = false;
  director.advance(0);
  Monkey first(director, 3, checks());
  const MonkeyReport calm = first.run(120);  // about two minutes of waits and taps
  EXPECT_TRUE(calm.ok) << calm.summary();
  touchesOn = true;
  Monkey monkey(director, 3, checks());
  const MonkeyReport r = monkey.run(4000);
  EXPECT_TRUE(r.ok) << r.summary();
  EXPECT_GE(r.scenesReached.at("Activity"), 2);
  EXPECT_GE(r.scenesReached.at("Home"), 2);
  EXPECT_GT(r.longestStay, 60);
}

TEST_F(MonkeyTest, OneSeedIsOneRunAndTheGamesRandomNumbersAreLeftAlone) {
  auto play = [this](uint64_t randomSeed) {
    Director director;
    director.runWithScene(homeWithActivity(director));
    Monkey monkey(director, randomSeed, checks());
    const MonkeyReport r = monkey.run(1500);
    AutoreleasePool::shared().drain();
    return r.summary() + std::to_string(director.getFrameCount());
  };
  unsigned short start[3] = {0x330e, 0xabcd, 0x1234};
  seed48(start);
  const std::string a = play(11);
  const long afterRuns = lrand48();
  seed48(start);
  EXPECT_EQ(afterRuns, lrand48()) << "the monkey drew from lrand48";
  EXPECT_EQ(play(11), a);
  EXPECT_NE(play(12), a);
}

}  // namespace
}  // namespace engine::harness
