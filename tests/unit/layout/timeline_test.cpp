/*
 * Plays the sample layout's timeline on the fixture's tree and checks the poses it gives to the
 * nodes. A test gets a timeline on root from runTimeline, picks a frame with gotoFrameAndPause or
 * a clip with play, steps the director with frames, then reads node properties and the recorded
 * events. The expected numbers follow from the sample's keys: Breath runs over frames 0 to 30 and
 * moves Body from (100, 200) to (160, 260), and Blink runs over frames 31 to 60 and fades Face
 * from 255 to 0. Changing the sample document therefore means working these numbers out again.
 */
#include <gtest/gtest.h>

#include "TimelineFixture.h"
#include "engine/action/IntervalActions.h"
#include "engine/render/Sprite.h"

namespace engine::testing {
namespace {

// The three readers below give a stand-out value when the field is absent or of another type, so a
// check fails with a readable message and no exception is thrown.
std::string text(const trace::Event& e, const char* key) {
  const trace::Value* v = e.find(key);
  return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "<none>";
}
int64_t integer(const trace::Event& e, const char* key) {
  const trace::Value* v = e.find(key);
  return v && std::holds_alternative<int64_t>(*v) ? std::get<int64_t>(*v) : -999;
}
// An absent field reads the same as one that is false.
bool flag(const trace::Event& e, const char* key) {
  const trace::Value* v = e.find(key);
  return v && std::holds_alternative<bool>(*v) && std::get<bool>(*v);
}

TEST_F(TimelineTest, GotoFrameAndPausePosesEveryTrackAndHolds) {
  // The clip events name the node that the timeline runs on, so root gets a name that can be
  // recognised below.
  root->setName("SampleRoot");
  Timeline* t = runTimeline();
  t->gotoFrameAndPause(15);
  expectAt(node("Body"), 130, 230);                                  // linear, half way
  EXPECT_NEAR(node("Body")->getRotation(), 30, 1e-3);                // sine in-out, half way
  // The scale goes from 1 to 3 over frames 0 to 20, so frame 15 is at 0.75, and 0.75 squared is
  // 0.5625.
  EXPECT_NEAR(node("Body/Arm")->getScaleX(), 1 + 2 * 0.5625, 1e-3);  // quad in at 0.75
  EXPECT_EQ(node("Face")->getOpacity(), 255);                        // before its first key
  frames(60);
  expectAt(node("Body"), 130, 230);
  EXPECT_FALSE(t->isPlaying());
  EXPECT_EQ(t->getCurrentFrame(), 15);
  EXPECT_EQ(t->getCurrentClip(), "");

  t->gotoFrameAndPause(70);
  Node* hidden = node("Hidden \"quoted\"");
  EXPECT_FALSE(hidden->isVisible());
  // Red falls to 255 * 20/29 = 175.9 and blue rises to 255 * 9/29 = 79.1, each rounded to the
  // nearest whole number.
  EXPECT_EQ(hidden->getColor(), (Color3B{176, 0, 79}));  // 9/29 of the way to blue
  EXPECT_EQ(hidden->getLocalZOrder(), 3);                // held until frame 80
  EXPECT_EQ(root->getScaleY(), 1);                       // a hold key
  EXPECT_EQ(node("Face")->getOpacity(), 0);
  EXPECT_EQ(static_cast<Sprite*>(node("Face"))->getTexture()->width(), 24);  // face2 from 45

  const auto clips = eventsOf("clip");
  // One event for each gotoFrameAndPause; the 60 frames run in between add none.
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(text(clips[0], "file"), "Sample.csb");
  EXPECT_EQ(text(clips[0], "node"), "SampleRoot");
  EXPECT_EQ(integer(clips[0], "gotoFrameAndPause"), 15);
  EXPECT_EQ(clips[0].find("clip"), nullptr);
}

TEST_F(TimelineTest, ClipPlayedOnceRestsOnItsLastFrame) {
  Timeline* t = runTimeline();
  t->gotoFrameAndPause(0);
  t->play("Blink", false);
  // play() jumps to the clip's first frame at once, before any frame has run.
  EXPECT_EQ(t->getCurrentFrame(), 31);
  EXPECT_EQ(node("Face")->getOpacity(), 255);
  auto* face = static_cast<Sprite*>(node("Face"));
  EXPECT_EQ(face->getTexture()->width(), 16);
  frames(14);  // frame 45: the second picture
  EXPECT_EQ(face->getTexture()->width(), 24);
  frames(14);  // frame 59
  EXPECT_TRUE(t->isPlaying());
  frames(1);
  EXPECT_EQ(t->getCurrentFrame(), 60);
  EXPECT_FALSE(t->isPlaying());
  EXPECT_EQ(node("Face")->getOpacity(), 0);
  frames(120);
  EXPECT_EQ(t->getCurrentFrame(), 60);
  EXPECT_EQ(t->getCurrentClip(), "Blink");
  EXPECT_FALSE(t->isDone());  // it stays on its node

  const auto clips = eventsOf("clip");
  // One event is from gotoFrameAndPause and one from play; reaching the end of the clip records
  // nothing.
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(text(clips[1], "clip"), "Blink");
  EXPECT_FALSE(flag(clips[1], "loop"));
}

TEST_F(TimelineTest, LoopedClipWrapsToItsFirstFrame) {
  Timeline* t = runTimeline();
  t->play("Breath", true);
  EXPECT_TRUE(flag(eventsOf("clip").at(0), "loop"));
  frames(29);
  expectAt(node("Body"), 158, 258);
  // When looping, the last frame stands for the first: the step from 29 to 30 lands on 0, so one
  // round is 30 frames long.
  frames(1);
  EXPECT_EQ(t->getCurrentFrame(), 0);
  expectAt(node("Body"), 100, 200);
  // 45 frames are one whole round and 15 more.
  frames(45);
  EXPECT_EQ(t->getCurrentFrame(), 15);
  EXPECT_TRUE(t->isPlaying());
}

TEST_F(TimelineTest, FramesRunAtSixtyPerSecondWhateverTheInterval) {
  director->setAnimationInterval(1.0 / 30);
  Timeline* t = runTimeline();
  t->play("Breath", false);
  // Each director frame now lasts 1/30 s and moves the timeline on by two frames, so six of them
  // reach frame 12, and x is 100 + 60 * 12/30 = 124.
  frames(6);  // 0.2 s
  EXPECT_EQ(t->getCurrentFrame(), 12);
  expectAt(node("Body"), 124, 224);
}

TEST_F(TimelineTest, TwoTimelinesOfOneFileOnOneNodeMoveOnlyTheirOwnParts) {
  Timeline* body = runTimeline();
  Timeline* face = runTimeline();
  ASSERT_NE(body, face);
  body->gotoFrameAndPause(0);
  face->gotoFrameAndPause(0);
  body->play("Breath", true);
  face->play("Blink", false);
  frames(20);
  // Each at its own frame: the face's clip never resets the body, nor the other way.
  EXPECT_EQ(body->getCurrentFrame(), 20);
  // Blink starts at 31, so 20 frames later it is at 51.
  EXPECT_EQ(face->getCurrentFrame(), 51);
  expectAt(node("Body"), 140, 240);
  EXPECT_NEAR(node("Body/Arm")->getScaleX(), 3, 1e-3);
  EXPECT_EQ(node("Face")->getOpacity(), 79);  // 255 * (1 - 20/29), rounded
  frames(15);
  // Breath loops, 20 + 15 - 30 = 5, while Blink would reach 66 and rests at its last frame, 60.
  EXPECT_EQ(body->getCurrentFrame(), 5);
  EXPECT_EQ(face->getCurrentFrame(), 60);
  EXPECT_EQ(node("Face")->getOpacity(), 0);
}

TEST_F(TimelineTest, StoppingTheNodesActionsStopsTheTimeline) {
  Timeline* t = runTimeline();
  // stopAllActions() makes the node let go of the timeline, so the test needs a reference of its
  // own to go on using t.
  RefPtr<Timeline> keep(t);  // as a scene member would
  t->play("Breath", true);
  frames(10);
  root->stopAllActions();
  EXPECT_EQ(t->getTarget(), nullptr);
  EXPECT_FALSE(t->isPlaying());
  const Vec2 at = node("Body")->getPosition();
  frames(10);
  EXPECT_EQ(node("Body")->getPosition(), at);
  t->play("Breath", true);  // harmless while off its node
  EXPECT_EQ(node("Body")->getPosition(), at);
}

TEST_F(TimelineTest, StopPausesAndStaysOnTheNodeForAReplay) {
  Timeline* t = runTimeline();
  t->play("Breath", false);
  frames(10);
  t->stop();
  frames(10);
  EXPECT_EQ(t->getCurrentFrame(), 10);
  EXPECT_EQ(t->getTarget(), root);
  EXPECT_EQ(root->getNumberOfRunningActions(), 1u);
  // The replay pattern: stop, pause at a frame, play once.
  t->stop();
  t->gotoFrameAndPause(5);
  t->play("Breath", false);
  // Thirty frames cover the whole clip, so it ends at (160, 260).
  frames(30);
  EXPECT_EQ(t->getCurrentFrame(), 30);
  expectAt(node("Body"), 160, 260);
}

TEST_F(TimelineTest, PausedTimelineLeavesItsNodesToOtherActions) {
  Timeline* t = runTimeline();
  t->gotoFrameAndPause(0);
  // Half a second is 30 frames. A paused timeline that still wrote its pose each frame would pull
  // Body back to (100, 200).
  node("Body")->runAction(MoveTo::create(0.5f, {300, 300}));
  frames(30);
  expectAt(node("Body"), 300, 300);

  t->play("Breath", false);
  frames(10);
  t->pause();
  node("Body")->setPosition(1, 1);
  frames(10);
  expectAt(node("Body"), 1, 1);
  EXPECT_EQ(t->getCurrentFrame(), 10);
  // Resuming carries on from frame 10 and poses Body again, which overwrites the position set by
  // hand during the pause.
  t->resume();
  frames(5);
  EXPECT_EQ(t->getCurrentFrame(), 15);
  expectAt(node("Body"), 130, 230);
}

TEST_F(TimelineTest, UnknownClipAndOutOfRangeFramesAreReportedAndHarmless) {
  Timeline* t = runTimeline();
  t->play("Breath", true);
  frames(5);
  t->play("Nope", false);
  // A failed play() changes nothing: the running clip goes on, and no clip event is recorded for
  // the unknown name.
  EXPECT_EQ(t->getCurrentClip(), "Breath");
  EXPECT_TRUE(t->isPlaying());
  const auto errors = eventsOf("asset-error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(text(errors[0], "path"), "Sample.csb");
  EXPECT_EQ(text(errors[0], "reason"), "timeline has no clip 'Nope'");
  EXPECT_EQ(eventsOf("clip").size(), 1u);

  // Frames outside the timeline are clamped to its ends, 0 and 90.
  t->gotoFrameAndPause(500);
  EXPECT_EQ(t->getCurrentFrame(), 90);
  t->gotoFrameAndPause(-3);
  EXPECT_EQ(t->getCurrentFrame(), 0);
  expectAt(node("Body"), 100, 200);
}

TEST_F(TimelineTest, PoseAskedBeforeRunningIsShownWhenItStarts) {
  Timeline* t = loadTimeline("Sample.csb");
  t->gotoFrameAndPause(30);
  expectAt(node("Body"), 100, 200);  // no node yet
  // The frame asked for earlier is kept and posed as soon as the timeline gets its node, without
  // waiting for a director frame.
  root->runAction(t);
  expectAt(node("Body"), 160, 260);
}

}  // namespace
}  // namespace engine::testing
