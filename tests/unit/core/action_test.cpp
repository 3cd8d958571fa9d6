/*
 * Runs actions on nodes and checks the frame on which they fire and the values they leave behind.
 * mark() makes call-backs that append a name and the Director's frame count to a list, so a whole
 * sequence is compared at once. A frame is 1/60 s unless a test changes the interval, so a delay
 * of 0.5 s is due on frame 30. The nodes hang in the running scene that DirectorTest sets up,
 * since actions stay paused outside it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fixture.h"
#include "engine/action/ActionManager.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/Ease.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"

namespace engine::testing {
namespace {

class ActionTest : public DirectorTest {
 protected:
  // Records (name, frame) each time a call-back fires.
  CallFunc* mark(std::string name) {
    // name is captured by copy because the call-back runs after mark() has returned.
    return CallFunc::create([this, name] {
      fired.push_back({name, static_cast<int>(director->getFrameCount())});
    });
  }
  Node* onStage() {
    Node* n = Node::create();
    scene->addChild(n);
    return n;
  }
  struct Fire {
    std::string name;
    int frame;
    bool operator==(const Fire&) const = default;
  };
  std::vector<Fire> fired;
};

// Delays add up from the start: 30 frames, then 15 more, then none, then 60. The zero delay must
// not cost a frame, so b and c share frame 45.
TEST_F(ActionTest, SequenceFiresEachCallbackOnItsExactFrame) {
  Node* n = onStage();
  n->runAction(
      Sequence::create({DelayTime::create(0.5), mark("a"), DelayTime::create(0.25), mark("b"),
                        DelayTime::create(0), mark("c"), DelayTime::create(1.0), mark("d")}));
  frames(200);
  EXPECT_EQ(fired, (std::vector<Fire>{{"a", 30}, {"b", 45}, {"c", 45}, {"d", 105}}));
}

TEST_F(ActionTest, OneLargeStepRunsEveryChildInOrder) {
  Node* n = onStage();
  n->setPosition(0, 0);
  n->runAction(
      Sequence::create({MoveBy::create(0.5, {10, 0}), mark("a"), MoveBy::create(0.5, {0, 10}),
                        mark("b"), DelayTime::create(5), mark("late")}));
  // One step of 2 s covers both half-second moves and their call-backs; the second left over goes
  // into the 5 s delay, so late stays pending.
  director->setAnimationInterval(2.0);
  frames(1);
  EXPECT_EQ(fired, (std::vector<Fire>{{"a", 1}, {"b", 1}}));
  EXPECT_EQ(n->getPosition(), Vec2(10, 10));
}

TEST_F(ActionTest, StoppingActionsCancelsPendingCallbacks) {
  Node* n = onStage();
  n->runAction(Sequence::create({DelayTime::create(1), mark("never")}));
  frames(30);
  n->stopAllActions();
  frames(120);
  EXPECT_TRUE(fired.empty());
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// stopAllActions also takes the second sequence, whose call-back was due on frame 6; that is why
// other is missing too.
TEST_F(ActionTest, CallbackThatStopsItsOwnSequenceEndsIt) {
  Node* n = onStage();
  n->runAction(Sequence::create(
      {mark("first"), CallFunc::create([n] { n->stopAllActions(); }), mark("after-stop")}));
  n->runAction(Sequence::create({DelayTime::create(0.1), mark("other")}));
  frames(30);
  EXPECT_EQ(fired, (std::vector<Fire>{{"first", 1}}));
}

TEST_F(ActionTest, CallbackThatRemovesItsNodeIsSafe) {
  Node* n = onStage();
  n->runAction(Sequence::create({CallFunc::create([n] { n->removeFromParent(); }), mark("x")}));
  frames(3);  // the removal stopped the sequence (cleanup), and freed the node: no crash
  EXPECT_TRUE(fired.empty());
}

TEST_F(ActionTest, ActionsStartedBeforeEnteringCountFromTheEntry) {
  Node* n = Node::create();
  // No parent holds the node during the first 90 frames, so this reference does.
  RefPtr<Node> keep(n);
  n->runAction(Sequence::create({DelayTime::create(1), mark("entered+1s")}));
  frames(90);  // not in the running scene: paused
  EXPECT_TRUE(fired.empty());
  scene->addChild(n);  // entered after frame 90
  frames(100);
  EXPECT_EQ(fired, (std::vector<Fire>{{"entered+1s", 150}}));
}

TEST_F(ActionTest, ActionStartedInACallbackBeginsNextFrame) {
  Node* n = onStage();
  n->runAction(
      Sequence::create({DelayTime::create(0.5), CallFunc::create([this, n] {
                          // Started on frame 30 and first stepped on 31, it needs 30 full frames
                          // and fires on 60; a step within the same frame would make it 59.
                          n->runAction(Sequence::create({DelayTime::create(0.5), mark("chained")}));
                        })}));
  frames(120);
  EXPECT_EQ(fired, (std::vector<Fire>{{"chained", 60}}));
}

TEST_F(ActionTest, RepeatsKeepAnExactPeriod) {
  Node* n = onStage();
  n->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0.5), mark("f")})));
  n->runAction(Repeat::create(Sequence::create({DelayTime::create(0.25), mark("r")}), 3));
  frames(100);
  std::vector<int> forever, three;
  // Both repeats fire on frame 30, so the names are parted first to leave their order within a
  // frame out of the check.
  for (const Fire& f : fired) (f.name == "f" ? forever : three).push_back(f.frame);
  EXPECT_EQ(forever, (std::vector<int>{30, 60, 90}));
  EXPECT_EQ(three, (std::vector<int>{15, 30, 45}));
}

TEST_F(ActionTest, IntervalActionsReachTheirEndValues) {
  Node* n = onStage();
  n->setPosition(10, 10);
  n->setOpacity(0);
  n->runAction(Spawn::create({MoveTo::create(0.5, {100, 50}), ScaleTo::create(1, 2, 3),
                              RotateBy::create(0.2, 90), FadeIn::create(0.3),
                              TintTo::create(0.4, 10, 20, 30)}));
  frames(15);
  EXPECT_NEAR(n->getPositionX(), 55, 1e-3);  // half way
  // 15 + 60 frames are 1.25 s, past the longest action of 1 s, so the whole Spawn has ended and
  // been removed.
  frames(60);
  EXPECT_EQ(n->getPosition(), Vec2(100, 50));
  EXPECT_FLOAT_EQ(n->getScaleX(), 2);
  EXPECT_FLOAT_EQ(n->getScaleY(), 3);
  EXPECT_FLOAT_EQ(n->getRotation(), 90);
  EXPECT_EQ(n->getOpacity(), 255);
  EXPECT_EQ(n->getColor(), (Color3B{10, 20, 30}));
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, EasesStartAtZeroEndAtOneAndShapeTheMiddle) {
  // Counts on SineInOut being the last curve and on the values running from 0 without gaps.
  for (int c = 0; c <= static_cast<int>(EaseCurve::SineInOut); ++c) {
    const auto curve = static_cast<EaseCurve>(c);
    EXPECT_NEAR(applyEase(curve, 0), 0, 1e-9) << c;
    EXPECT_NEAR(applyEase(curve, 1), 1, 1e-9) << c;
  }
  // The first half of the curve is 4t^3: 4 * 0.25^3 = 0.0625, which over 100 units is the 6.25
  // expected below.
  EXPECT_NEAR(applyEase(EaseCurve::CubicInOut, 0.25), 0.0625, 1e-9);
  EXPECT_NEAR(applyEase(EaseCurve::CubicInOut, 0.5), 0.5, 1e-9);

  Node* n = onStage();
  n->runAction(EaseCubicInOut(MoveTo::create(1, {100, 0})));
  frames(15);
  EXPECT_NEAR(n->getPositionX(), 6.25, 1e-3);
  frames(45);
  EXPECT_FLOAT_EQ(n->getPositionX(), 100);
}

TEST_F(ActionTest, EasedForeverSequenceKeepsRunning) {
  // The shape of a pulsing button: bounce-eased scale up and down, endlessly.
  Node* n = onStage();
  n->runAction(RepeatForever::create(
      EaseBounceInOut(Sequence::create({DelayTime::create(0.5), ScaleTo::create(0.5, 1.2f),
                                        DelayTime::create(0.5), ScaleTo::create(0.5, 1.0f)}))));
  // One round is 4 * 0.5 = 2 s or 120 frames, so 600 frames are five rounds.
  frames(60 * 10);
  EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
  EXPECT_NEAR(n->getScale(), 1.0, 1e-3);  // a whole number of periods: back at rest
}

TEST_F(ActionTest, TaggedActionsCanBeFoundAndStopped) {
  Node* n = onStage();
  Action* a = n->runAction(DelayTime::create(10));
  a->setTag(7);
  n->runAction(DelayTime::create(10));
  EXPECT_EQ(n->getActionByTag(7), a);
  n->stopActionByTag(7);
  EXPECT_EQ(n->getActionByTag(7), nullptr);
  EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
}

}  // namespace
}  // namespace engine::testing
