// Activity 1's content against what the scene does with it: every node found, every control
// big enough for a finger, every clip there and short enough for the wait after it, and every
// frame at which the scene replays or pauses a timeline a true rest pose.

#include <map>
#include <string>
#include <vector>

#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "tests/scene/ContentChecks.h"
#include "tests/scene/PoseChecks.h"
#include "tests/scene/StageChecks.h"
#include "tests/scene/activity1/FirstDayFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Node;

class FirstDayContentTest : public FirstDayFixture {};

TEST_F(FirstDayContentTest, BuildsWithoutAnAssetErrorAndFindsEveryNode) {
  EXPECT_FALSE(saw({"asset-error", {}})) << traceText();
  expectAllBound({{"clockNode", a->clockNode},
                  {"cloudTimeline", a->cloudTimeline},
                  {"flowerTimeline", a->flowerTimeline},
                  {"mommyFaceTimeline", a->mommyFaceTimeline},
                  {"seatedGirlFaceTimeline", a->seatedGirlFaceTimeline},
                  {"popUpTimelines[0]", a->popUpTimelines[0]},
                  {"popUpTimelines[1]", a->popUpTimelines[1]},
                  {"part2Timeline", a->part2Timeline},
                  {"dreamTimeline", a->dreamTimeline},
                  {"girlFaceTimeline", a->girlFaceTimeline},
                  {"teacherFaceTimeline", a->teacherFaceTimeline},
                  {"cardTimeline", a->cardTimeline},
                  {"quizTimeline", a->quizTimeline},
                  {"coatBodyPart", a->coatBodyPart},
                  {"leftArmTopPart", a->leftArmTopPart},
                  {"leftArmCenterPart", a->leftArmCenterPart},
                  {"rightArmTopPart", a->rightArmTopPart},
                  {"rightArmCenterPart", a->rightArmCenterPart},
                  {"idCardNode", a->idCardNode},
                  {"chalkNode", a->chalkNode},
                  {"penNode", a->penNode},
                  {"coatPreview", a->coatPreview},
                  {"movingBoard", a->movingBoard},
                  {"classBoard", a->classBoard},
                  {"movingStar", a->movingStar},
                  {"quizStar", a->quizStar},
                  {"quizHintParticle", a->quizHintParticle},
                  {"handPointer", a->handPointer},
                  {"completionParticle", a->completionParticle}});
  for (int i = 0; i < 4; ++i) EXPECT_NE(a->stepButtons[i], nullptr) << "step button " << i;
  EXPECT_EQ(a->rootNode->getContentSize(), engine::Size(960, 640));
  EXPECT_EQ(a->chalkNode->getPosition(), engine::Vec2(52.05f, 197.15f));
  EXPECT_EQ(a->teacherNode->getPosition(), engine::Vec2(1100.f, 213.49f));
  EXPECT_FALSE(a->idCardNode->isVisible());
  EXPECT_FALSE(a->handPointer->isVisible());
  EXPECT_FALSE(a->quizHintParticle->isVisible());
}

TEST_F(FirstDayContentTest, EveryControlIsBigEnoughForASmallFinger) {
  Touchables controls = {{"clock", a->clockNode},
                         {"chalk", a->chalkNode},
                         {"pen", a->penNode},
                         {"ans1", a->answerTargets[0]},
                         {"ans2", a->answerTargets[1]},
                         {"selectans1", a->answerButtons[0]},
                         {"selectans2", a->answerButtons[1]}};
  for (int i = 0; i < 4; ++i) controls.push_back({"step " + std::to_string(i), a->stepButtons[i]});
  for (const ItemGrid* g : {&a->coatControls, &a->boardControls, &a->starControls}) {
    addGridControls(controls, *g);
  }
  expectFingerSized(controls, Measure::AsDrawn);
}

TEST_F(FirstDayContentTest, EveryClipOfEveryStageExistsAndFitsItsWait) {
  expectClipsFitTheirWaits(a->stages());
  // Loops started outside the stages: the bodies breathing, the flowers, the hand's hint.
  expectClipsExist({{a->flowerTimeline, "flowerAni"},
                    {a->mommyBodyTimeline, "Breath"},
                    {a->seatedGirlBodyTimeline, "Breath"},
                    {a->girlBodyTimeline, "Breath"},
                    {a->teacherBodyTimeline, "Breath"},
                    {a->handPointerTimeline, "HandPointerAni1"}});
}

// --- rest poses: posing a timeline where the scene replays or pauses it moves nothing.

TEST_F(FirstDayContentTest, ReplayFramesAreRestPosesOfTheSchoolPart) {
  using Diff = std::vector<std::string>;
  toSchool();
  // Stage by stage: the look of the school part just before a press, and just after the
  // press has posed the timeline and started the clip (no frame in between).
  // Hidden nodes count too: none of them may move either.
  auto pressAndCompare = [&](Node* control, const std::string& pulsing) {
    return movedByPress(a->part2Node, control, {pulsing, "cirlclestar"}, {.countHidden = true});
  };
  EXPECT_EQ(pressAndCompare(a->stepButtons[0], "btn1"), Diff{});  // frame 70
  runUntil(armed("coatGrid"), 2);
  tapNode(a->coatCloseButton);
  runUntil(clipEvent("btnAni2"), 4);
  EXPECT_EQ(pressAndCompare(a->stepButtons[1], "btn2"), Diff{});  // 240
  runUntil(armed("pen"), 2);
  EXPECT_EQ(pressAndCompare(a->penNode, "Pen"), Diff{});  // the card's 60
  runUntil(clipEvent("btnAni3"), 9);
  EXPECT_EQ(pressAndCompare(a->stepButtons[2], "btn3"), Diff{});  // 380
  runUntil(armed("boardGrid"), 2);
  tapNode(a->boardCloseButton);
  runUntil(clipEvent("BlinkAni1"), 6);
  EXPECT_EQ(pressAndCompare(a->answerButtons[0], "selectans1"), Diff{});  // the quiz's 160
  runUntil(clipEvent("BlinkAni2"), 4);
  EXPECT_EQ(pressAndCompare(a->answerButtons[1], "selectans2"), Diff{});  // 340
  runUntil(clipEvent("ChockAni"), 4);
  // Picking the chalk up pauses the school part at 580.
  EXPECT_EQ(
      movedByPress(a->part2Node, a->chalkNode, {"btn4", "HandPointer"}, {.countHidden = true}),
      Diff{});
  run(0.5);
  chalkTheAnswers();
  EXPECT_EQ(pressAndCompare(a->stepButtons[3], "btn5"), Diff{});  // 640
}

TEST_F(FirstDayContentTest, TheWakeUpFrameIsARestPoseOfTheBedroom) {
  run(3.0);
  auto bedroom = [&] {
    auto s = poseOf(a->rootNode);
    std::erase_if(s, [](const auto& e) {
      // The ringing clock stops where it is; the school part has its own test.
      return e.first.find("/clock") != std::string::npos ||
             e.first.find("/Part2/") != std::string::npos;
    });
    return s;
  };
  run(0.25);
  const auto before = bedroom();
  press(at(a->clockNode));
  const auto after = bedroom();
  EXPECT_EQ(poseDifferences(before, after, {}, {.countHidden = true}), std::vector<std::string>{});
}

}  // namespace
}  // namespace tumbleberry::testing
