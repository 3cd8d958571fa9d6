/*
 * Drives Directors through scene changes and checks which life-cycle calls come, in which order
 * and on which frame. LoggingScene writes those calls to the fixture's log as text like "new enter
 * @60", so a whole transition is compared as one list. advance() runs frames at 60 per second,
 * which makes a 0.5 s fade 30 frames long. The new scene enters when the fade starts, and the old
 * one exits when it ends or is cut short by another change. Later tests watch the frame sink, the
 * observer, touches and the fade's picture over the same steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fixture.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/input/EventDispatcher.h"

namespace engine::testing {
namespace {

// Logs its life-cycle calls with the frame they happened in.
class LoggingScene : public Scene {
 public:
  // log is borrowed, not owned, and must outlive the scene. Both fields are set before the scene
  // can enter, as note() uses the pointer without a check.
  static LoggingScene* create(std::string name, std::vector<std::string>* log) {
    auto* s = createAutoreleased<LoggingScene>();
    s->name_ = std::move(name);
    s->log_ = log;
    return s;
  }
  void onEnter() override {
    Scene::onEnter();
    note("enter");
  }
  void onEnterTransitionDidFinish() override {
    Scene::onEnterTransitionDidFinish();
    note("finished");
  }
  void onExit() override {
    note("exit");
    Scene::onExit();
  }

 private:
  void note(const char* what) {
    log_->push_back(name_ + " " + what + " @" +
                    std::to_string(Director::instance().getFrameCount()));
  }
  std::string name_;
  std::vector<std::string>* log_ = nullptr;
};

// The tests make their Director as a local, which is gone before TearDown drains the pool; log is
// a member and so still exists then.
class FadeTest : public ::testing::Test {
 protected:
  void TearDown() override { AutoreleasePool::shared().drain(); }
  std::vector<std::string> log;
};

TEST_F(FadeTest, HalfSecondFadeCallsLifeCycleAtTheRightFrames) {
  Director d;
  d.runWithScene(LoggingScene::create("old", &log));
  d.advance(1.0);  // 60 frames
  d.replaceSceneWithFade(LoggingScene::create("new", &log), 0.5f);
  // Asked between frames: the transition starts at once, with the new scene entering.
  EXPECT_TRUE(d.isInTransition());
  d.advance(0.5);
  EXPECT_FALSE(d.isInTransition());
  EXPECT_EQ(log, (std::vector<std::string>{"old enter @0", "old finished @0", "new enter @60",
                                           "old exit @90", "new finished @90"}));
}

TEST_F(FadeTest, FadeAskedDuringAFrameStartsAtTheEndOfThatFrame) {
  Director d;
  d.runWithScene(LoggingScene::create("old", &log));
  Node* n = Node::create();
  d.getRunningScene()->addChild(n);
  // The call-back runs on frame 24 (0.4 * 60). The change waits for that frame's end but still
  // counts as 24, so the fade ends on 24 + 30 = 54.
  n->runAction(Sequence::create({DelayTime::create(0.4), CallFunc::create([this, &d] {
                                   d.replaceSceneWithFade(LoggingScene::create("new", &log), 0.5f);
                                 })}));
  d.advance(2);
  EXPECT_EQ(log, (std::vector<std::string>{"old enter @0", "old finished @0", "new enter @24",
                                           "old exit @54", "new finished @54"}));
}

TEST_F(FadeTest, SceneReplacedHalfwayThroughAFadeLeavesNoSceneBehind) {
  Director d;
  d.runWithScene(LoggingScene::create("a", &log));
  d.replaceSceneWithFade(LoggingScene::create("b", &log), 0.5f);
  d.advance(0.2);
  // Asked on frame 12, with the first fade unfinished. a exits at once, the new fade runs to frame
  // 42, and b, which never got its "finished" call, still gets its exit.
  d.replaceSceneWithFade(LoggingScene::create("c", &log), 0.5f);
  d.advance(0.5);
  EXPECT_EQ(log,
            (std::vector<std::string>{"a enter @0", "a finished @0", "b enter @0", "a exit @12",
                                      "c enter @12", "b exit @42", "c finished @42"}));
  EXPECT_FALSE(d.isInTransition());
}

TEST_F(FadeTest, SceneChangeHooksRunOnceWhenTheChangeIsAskedForBeforeTheSceneEnters) {
  Director d;
  d.runWithScene(LoggingScene::create("old", &log));
  d.advance(0.1);
  d.whenSceneChanges([&] { log.push_back("hook @" + std::to_string(d.getFrameCount())); });
  d.advance(0.1);
  EXPECT_EQ(log.size(), 2u);  // nothing yet
  // The hook fires here, before the new scene enters, and is used up: neither the fade's end nor
  // the later replaceScene fires it again.
  d.replaceSceneWithFade(LoggingScene::create("new", &log), 0.5f);
  d.advance(0.5);  // the fade's own end is a change too: the hook ran already
  d.replaceScene(LoggingScene::create("third", &log));
  EXPECT_EQ(log, (std::vector<std::string>{
                     "old enter @0", "old finished @0", "hook @12", "new enter @12", "old exit @42",
                     "new finished @42", "new exit @42", "third enter @42", "third finished @42"}));
}

TEST_F(FadeTest, TheFrameSinkPreparesEveryFrameDrawnOrNot) {
  struct Sink : FrameSink {
    int prepared = 0, drawn = 0;
    void prepareFrame() override { ++prepared; }
    void drawFrame(const DrawList&) override { ++drawn; }
  } sink;
  Director d;
  d.setFrameSink(&sink);
  d.runWithScene(Scene::create());
  d.advance(0.05);
  d.setDrawingEnabled(false);
  d.advance(0.05);
  // 0.05 s is 3 frames, so six are prepared, and the three with drawing off are not drawn.
  EXPECT_EQ(sink.prepared, 6);
  EXPECT_EQ(sink.drawn, 3);
  d.setFrameSink(nullptr);
}

TEST_F(FadeTest, SceneObserverHearsEnterAndReady) {
  Director d;
  std::vector<std::string> seen;
  d.setSceneObserver([&](Scene*, bool ready) { seen.push_back(ready ? "ready" : "enter"); });
  d.runWithScene(Scene::create());
  d.replaceSceneWithFade(Scene::create(), 0.5f);
  d.advance(0.5);
  EXPECT_EQ(seen, (std::vector<std::string>{"enter", "ready", "enter", "ready"}));
}

TEST_F(FadeTest, TouchesDuringTheFadeReachNobody) {
  Director d;
  d.runWithScene(Scene::create());
  Scene* next = Scene::create();
  int began = 0;
  auto* l = TouchListener::create();
  l->onTouchBegan = [&](Touch*) { return ++began, true; };
  d.eventDispatcher().addEventListenerWithSceneGraphPriority(l, next);
  d.replaceSceneWithFade(next, 0.5f);
  // Half way, next has already entered, so it is the fade and not an off-stage node that keeps the
  // touch from the listener.
  d.advance(0.25);
  d.eventDispatcher().touchBegan(0, {10, 10});
  d.eventDispatcher().touchEnded(0, {10, 10});
  EXPECT_EQ(began, 0);
  d.advance(0.25);
  d.eventDispatcher().touchBegan(0, {10, 10});
  EXPECT_EQ(began, 1);
}

TEST_F(FadeTest, FadeDrawsOldSceneDarkeningThenNewSceneBrightening) {
  Director d;
  d.runWithScene(Scene::create());
  d.replaceSceneWithFade(Scene::create(), 0.5f);
  DrawList list;
  std::vector<int> alphas;
  for (int i = 0; i < 29; ++i) {  // the 30th frame ends the fade
    d.mainLoop();
    d.visitRunningScene(list);
    ASSERT_FALSE(list.vertices().empty());
    // Both scenes are empty, so the vertices come from the fade. Index i is read after frame i +
    // 1: index 14 is frame 15 of 30, the half.
    alphas.push_back(list.vertices().back().color.a);
  }
  EXPECT_EQ(alphas[14], 255);  // black at the half
  EXPECT_LT(alphas[3], alphas[10]);
  EXPECT_GT(alphas[18], alphas[25]);
}

TEST_F(FadeTest, StoppedLoopRunsNoFrames) {
  Director d;
  d.runWithScene(Scene::create());
  d.stopAnimation();
  d.advance(1);
  EXPECT_EQ(d.getFrameCount(), 0u);
  d.startAnimation();
  // Stopped time is not made up for: the count is 60, not 120.
  d.advance(1);
  EXPECT_EQ(d.getFrameCount(), 60u);
}

}  // namespace
}  // namespace engine::testing
