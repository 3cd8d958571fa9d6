// Tasks 1 and 2: the microphone dragged onto the teacher's desk, then three taps on it, each
// an announcement in the teacher's bubble and a classmate walking in.

#include <functional>
#include <string>
#include <vector>

#include "tests/scene/activity5/ClassRoomFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Vec2;

class ClassRoomMicrophoneTest : public ClassRoomFixture {};

TEST_F(ClassRoomMicrophoneTest, TheMicrophoneButtonAsksToBeDraggedASecondAfterTheStartLine) {
  EXPECT_EQ(effect("sounds/classroomstart.mp3"), std::vector<double>{0.0});
  run(0.7);
  drag(at(button(0)), at(a->micSpot));  // a fifth of a second
  EXPECT_TRUE(clip("MicPlace").empty());
  EXPECT_FALSE(a->handPointer->isVisible());
  run(0.2);
  EXPECT_NEAR(first(since({"clip", {{"clip", "btnAni0"}, {"loop", "true"}}})), due(1.0), 1e-9);
  EXPECT_TRUE(a->handPointer->isVisible());
  EXPECT_TRUE(a->micButtonReady);
}

TEST_F(ClassRoomMicrophoneTest, TheDropIsDecidedAtTheFirstMoveThatTouchesTheDesksPlace) {
  toMicrophone();
  const Vec2 over = at(a->micSpot);
  // Lifting the finger over the place without a move in between is no drop.
  press(at(button(0)));
  EXPECT_TRUE(a->micDragging);
  frames(1);
  release(over);
  EXPECT_FALSE(a->micDragging);
  EXPECT_TRUE(a->micButtonReady);
  EXPECT_EQ(button(0)->getPosition(), a->taskButtonHomePositions[0]);
  EXPECT_TRUE(clip("MicPlace").empty());
  run(0.4);
  // One move onto the place drops it there, before the finger is lifted.
  mark();
  const double t0 = now();
  press(at(button(0)));
  EXPECT_EQ(since({"clip", {{"file", "ClassRoomScene.csb"}, {"gotoFrameAndPause", "70"}}}),
            std::vector<double>{t0});
  EXPECT_EQ(effect("sounds/selection.mp3"), std::vector<double>{t0});
  EXPECT_TRUE(a->applyParticle->isActive());
  moveTo(over);
  EXPECT_EQ(clip("MicPlace"), std::vector<double>{t0});
  EXPECT_EQ(effect("sounds/mike-move.mp3"), std::vector<double>{t0});
  EXPECT_FALSE(a->micDragging);
  EXPECT_FALSE(a->micButtonReady);
  EXPECT_FALSE(button(0)->isVisible());
  EXPECT_FALSE(a->applyParticle->isActive());
  moveTo({100, 100});  // the rest of the move no longer carries it
  release({100, 100});
  run(0.45);
  EXPECT_FALSE(a->shineStarParticle->isActive());
  run(0.1);
  EXPECT_TRUE(a->shineStarParticle->isActive());
  EXPECT_FALSE(a->micTapReady[0]);
  EXPECT_EQ(runUntilSet(a->micTapReady[0], 1.5), due(t0 + 1.5));
  EXPECT_TRUE(a->mikeHandPointer->isVisible());
}

// Let go anywhere else (or the touch cancelled), it comes home and its hint returns 0.3 s
// later; picking it up again in between keeps the hint from coming back over the drop.
TEST_F(ClassRoomMicrophoneTest, LetGoAwayItComesHomeAndItsHintReturns) {
  toMicrophone();
  for (bool cancelled : {false, true}) {
    SCOPED_TRACE(cancelled ? "cancelled" : "released");
    press(at(button(0)));
    frames(1);
    moveTo({300, 300});
    EXPECT_EQ(button(0)->getPosition(), Vec2(300, 300));
    EXPECT_EQ(a->applyParticle->getPosition(), Vec2(300, 300));
    EXPECT_FALSE(a->tapParticle->isActive()) << "the tap sparkle stops as the finger moves";
    const double t0 = markAndLetGo({300, 300}, cancelled);
    EXPECT_EQ(button(0)->getPosition(), a->taskButtonHomePositions[0]);
    EXPECT_TRUE(a->handPointer->isVisible());
    EXPECT_FALSE(a->applyParticle->isActive());
    run(0.4);
    EXPECT_EQ(since({"clip", {{"clip", "btnAni0"}, {"loop", "true"}}}),
              std::vector<double>{due(t0 + 0.3)});
  }
  release({300, 300});
  press(at(button(0)));
  frames(1);
  release({300, 300});
  run(0.1);
  mark();
  drag(at(button(0)), at(a->micSpot), 4);
  run(0.5);
  EXPECT_EQ(clip("MicPlace").size(), 1u);
  EXPECT_TRUE(clip("btnAni0").empty()) << "the old hint came back over the placed microphone";
}

// The k-th tap runs the k-th announcement; the table lists when each row's effect happens.
TEST_F(ClassRoomMicrophoneTest, EachTapOnTheMicrophoneRunsItsAnnouncement) {
  struct Row {
    double at;
    const char* what;
    std::function<std::vector<double>()> seen;
  };
  toMicTaps();
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE("announcement " + std::to_string(k + 1));
    const std::string bubble = "ClassTeacherPop.csb", face = "ClassRoomTeacher.csb";
    const std::string comes[3] = {"PopUpcome", "PopUpcome1", "PopUpcome2"};
    const std::string goes[3] = {"PopUpOut", "PopUpOut1", "PopUpOut2"};
    const std::string lines[3] = {"pop1", "pop3", "pop4"};
    const double out = 3;  // the first says two lines in the same three seconds
    mark();
    const double t0 = now();
    tapNode(a->micSpot);
    EXPECT_FALSE(a->micTapReady[k]);
    EXPECT_FALSE(a->mikeHandPointer->isVisible());
    run(k < 2 ? 8.1 : 9.1);
    std::vector<Row> rows = {
        {0, "selection", [&] { return effect("sounds/selection.mp3"); }},
        {0.5, "face lights up", [&] { return clip("PopUpEye", face); }},
        {0.5, "bubble comes", [&] { return clip(comes[k], bubble); }},
        {1, "lips move",
         [&] {
           return since({"clip", {{"clip", "lipAni"}, {"loop", "true"}}});
         }},
        {1, "the line", [&] { return effect("sounds/ClassRoomscene/" + lines[k] + ".mp3"); }},
        {out, "face calms", [&] { return clip("PopEnd", face); }},
        {out, "bubble goes", [&] { return clip(goes[k], bubble); }},
        {out + 1, "idle face",
         [&] {
           return since({"clip", {{"clip", "MainAni"}, {"loop", "true"}}});
         }},
        {out + 1, "classmate walks in", [&] { return clip("GirlCome" + std::to_string(k + 1)); }},
    };
    if (k == 0) {
      rows.push_back({2, "bubble changes", [&] { return clip("ChangeText", bubble); }});
      rows.push_back({2, "second line", [&] { return effect("sounds/ClassRoomscene/pop2.mp3"); }});
    }
    for (const Row& r : rows) {
      const auto seen = r.seen();
      ASSERT_EQ(seen.size(), 1u) << r.what;
      EXPECT_NEAR(seen[0], due(t0 + r.at), 1e-9) << r.what;
    }
    if (k < 2) {
      EXPECT_TRUE(a->micTapReady[k + 1]);
      EXPECT_TRUE(a->mikeHandPointer->isVisible());
    } else {
      EXPECT_NEAR(first(since({"clip", {{"clip", "HandPointerAni2"}, {"loop", "true"}}})),
                  due(t0 + 9), 1e-9);
      EXPECT_NEAR(first(since({"clip", {{"clip", "btnAni1"}, {"loop", "true"}}})), due(t0 + 9),
                  1e-9);
      EXPECT_TRUE(a->pictureReady[0]);
      EXPECT_TRUE(a->handPointer->isVisible());
    }
  }
}

TEST_F(ClassRoomMicrophoneTest, TheClassmatesParticlesEndEachAnnouncement) {
  toMicTaps();
  for (int k = 0; k < 3; ++k) {
    const double t0 = now();
    tapNode(a->micSpot);
    run(6.95 - (now() - t0));
    EXPECT_FALSE(a->completionParticle->isActive() || a->endSceneParticle->isActive()) << k;
    run(0.1);
    EXPECT_EQ(a->completionParticle->isActive(), k < 2) << k;
    EXPECT_EQ(a->endSceneParticle->isActive(), k == 2) << k;
    runUntilSet(k < 2 ? a->micTapReady[k + 1] : a->pictureReady[0], 3);
  }
}

// Only the placed microphone's box counts: the hand pointing at it lies beside it, and a tap
// there does nothing.
TEST_F(ClassRoomMicrophoneTest, ATapMustHitThePlacedMicrophoneNotTheHandPointingAtIt) {
  toMicTaps();
  const Vec2 hand = at(a->mikeHandPointer->getChildByName("Hand"));
  ASSERT_FALSE(a->micSpot->getBoundingBox().containsPoint(a->convertToNodeSpace(hand)));
  mark();
  tap(hand);
  run(1);
  EXPECT_TRUE(effect("sounds/selection.mp3").empty());
  EXPECT_TRUE(clip("PopUpEye").empty());
  EXPECT_TRUE(a->micTapReady[0]);
  tapNode(a->micSpot);
  EXPECT_EQ(effect("sounds/selection.mp3").size(), 1u);
}

// While the teacher speaks and a classmate comes in, nothing waits for a touch: every tap
// only sparkles, wherever it lands and whenever.
TEST_F(ClassRoomMicrophoneTest, DuringAnAnnouncementTouchesOnlySparkle) {
  toMicTaps();
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE("announcement " + std::to_string(k + 1));
    const double t0 = now();
    tapNode(a->micSpot);
    const std::vector<engine::Node*> everything = {
        a->micSpot, button(0),          button(1),      button(2),         button(3),
        button(4),  a->pictureSpots[0], a->teacherNode, a->mikeHandPointer};
    for (double when : {0.2, 1.5, 3.5, 6.0, 7.5}) {
      run(when - (now() - t0));
      mark();
      for (engine::Node* n : everything) {
        press(at(n));
        EXPECT_TRUE(a->tapParticle->isActive());
        frames(1);
        release(at(n));
      }
      EXPECT_TRUE(effect("sounds/selection.mp3").empty()) << when;
      EXPECT_TRUE(since({"control", {}}).empty()) << when;
    }
    runUntilSet(k < 2 ? a->micTapReady[k + 1] : a->pictureReady[0], 2);
  }
}

}  // namespace
}  // namespace tumbleberry::testing
