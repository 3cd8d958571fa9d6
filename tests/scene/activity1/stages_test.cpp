// Activity 1 from the alarm to the quiz: what each touch starts, and when, on virtual time.

#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "tests/scene/activity1/FirstDayFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Node;

// Follows the activity from the opening to the first chalk hint, checking which controls react at
// each point and when each touch's consequences are traced. A test plays forward with the
// fixture's helpers, marks the trace, keeps the time of the press, and compares later events with
// offsets from it. The mark matters because clips and sounds recur, so an unmarked lookup could
// find an earlier one. Active flags are checked beside the events, since a control can be in the
// scene long before it may react.
class FirstDayStagesTest : public FirstDayFixture {};

TEST_F(FirstDayStagesTest, TheClockRingsAfterTheOpeningDelayAndDoesNothingBefore) {
  EXPECT_EQ(effect("sounds/firststart.mp3"), std::vector<double>{0.0});
  // Stops 0.1 s before the alarm is due at 3.0 s, so this tap falls in the opening delay and must
  // start nothing.
  run(2.9);
  tapNode(a->clockNode);
  EXPECT_FALSE(a->clockActive);
  EXPECT_TRUE(clip("GirlWakeUp").empty());
  run(0.5);
  EXPECT_NEAR(first(effect("sounds/alarm-sound.mp3")), 3.0, 1e-9);
  EXPECT_NEAR(first(since({"clip", {{"clip", "ClockAni"}, {"loop", "true"}}})), 3.0, 1e-9);
  EXPECT_TRUE(a->clockActive);
  // No mark is set in this test, so this covers the early tap too: it must not even make the
  // selection sound.
  EXPECT_TRUE(effect("sounds/selection.mp3").empty());
}

TEST_F(FirstDayStagesTest, WakingUpRunsTheBedroomSequenceToTheFirstStepButton) {
  run(4.0);
  mark();
  const double t0 = now();
  tapNode(a->clockNode);
  EXPECT_FALSE(a->clockActive);
  EXPECT_EQ(since({"clip", {{"file", "FirstSchoolDay.csb"}, {"gotoFrameAndPause", "60"}}}),
            std::vector<double>{t0});
  EXPECT_EQ(clip("GirlWakeUp"), std::vector<double>{t0});
  EXPECT_EQ(effect("sounds/selection.mp3"), std::vector<double>{t0});
  tapNode(a->clockNode);  // a second tap is not a second wake-up
  // The limit of 16 s leaves room for the last row, due 14.9998 s after the tap. The whole
  // sequence has then run, so the count below would also reveal a second wake-up started later.
  runUntil(clipEvent("btnAni1"), 16);
  EXPECT_EQ(clip("GirlWakeUp").size(), 1u);
  // Offsets are running sums of the waits, counted from the tap: 1.5 + 0.6666 = 2.1666, then + 3 =
  // 5.1666, then + 0.6666 = 5.8332. Changing one wait therefore shifts every later row. Rows with
  // the same offset start together.
  const std::vector<Due> table = {
      {1.5, clip("PopUpcome", "FirstSchoolPopUp1.csb"), "mother's bubble"},
      {1.5, clip("PopUpeye", "FirstMommy.csb"), "mother's face"},
      {2.1666, effect("sounds/1stlevel/popup1.mp3"), "mother speaks"},
      {2.1666, clip("lipAni", "FirstMommy.csb"), "mother's lips"},
      {5.1666, clip("PopUpOut", "FirstSchoolPopUp1.csb"), "mother's bubble away"},
      {5.1666, clip("RemovePopUpexpression", "FirstMommy.csb"), "mother's face at rest"},
      {5.8332, clip("SittingGirlShow"), "the girl sits up"},
      {6.3332, effect("sounds/popup-show.mp3"), "the girl's bubble sound"},
      {6.3332, clip("PopUpcome", "FirstSchoolPopUp2.csb"), "the girl's bubble"},
      {6.9998, clip("lipAni", "FirstSchoolSittingGirl.csb"), "the girl's lips"},
      {8.9998, clip("CloudMove"), "clouds"},
      {9.9998, clip("ChangeText"), "the bubble's second text"},
      {9.9998, clip("ScenePart2Show"), "the school part"},
      {9.9998, clip("DreamShow"), "the dream"},
      {13.4998, effect("sounds/when-girl-dreaming.mp3"), "dreaming sound"},
      {13.4998, clip("DreamOut"), "out of the dream"},
      {14.9998, clip("btnAni1"), "the first step button"},
  };
  expectEachOnceAt(t0, table);
  EXPECT_EQ(since({"effect", {{"path", "sounds/1stlevel/popup1.mp3"}, {"loop", "false"}}}).size(),
            1u);
  EXPECT_TRUE(a->stepButtonActive[0]);
  EXPECT_FALSE(a->stepButtonActive[1] || a->stepButtonActive[2] || a->stepButtonActive[3]);
}

TEST_F(FirstDayStagesTest, OnlyTheWaitingStepButtonReacts) {
  toSchool();
  mark();
  // The three later buttons are tapped while only the first is armed; the missing selection sound
  // shows that none of them took the touch.
  for (int i : {1, 2, 3}) tapNode(a->stepButtons[i]);
  EXPECT_TRUE(effect("sounds/selection.mp3").empty());
  const double t0 = now();
  tapNode(a->stepButtons[0]);
  EXPECT_FALSE(a->stepButtonActive[0]);
  EXPECT_EQ(since({"clip", {{"file", "FirstSchoolPart2.csb"}, {"gotoFrameAndPause", "70"}}}),
            std::vector<double>{t0});
  EXPECT_EQ(clip("DressGridComing"), std::vector<double>{t0});
  // The grid's controls wait until it has arrived.
  run(0.9);
  EXPECT_FALSE(a->coatCloseActive);
  run(0.2);
  // Only the first three of the six items become active, because the grid opens on its first half.
  // The controls are still off about 0.9 s after the tap and on by about 1.1 s.
  EXPECT_EQ(a->coatItemActive, (std::array<bool, 6>{true, true, true, false, false, false}));
  EXPECT_EQ(a->coatPageActive, (std::array<bool, 2>{true, true}));
  EXPECT_TRUE(a->coatCloseActive);
}

TEST_F(FirstDayStagesTest, PageButtonsTurnBetweenTheTwoHalvesOfTheGrid) {
  toSchool();
  openGrid(0);
  auto shown = [&] {
    std::array<bool, 6> v{};
    // An item counts only when it is both visible and active. Either alone is not enough: after a
    // choice all six flags are set while half of the items are hidden.
    for (int i = 0; i < 6; ++i) v[i] = a->coatItems[i]->isVisible() && a->coatItemActive[i];
    return v;
  };
  EXPECT_EQ(shown(), (std::array<bool, 6>{true, true, true, false, false, false}));
  // Button 0 turns to items 3 to 5 and button 1 turns back to items 0 to 2; both stay active
  // whichever half is showing.
  tapNode(a->coatPageButtons[0]);
  EXPECT_EQ(shown(), (std::array<bool, 6>{false, false, false, true, true, true}));
  tapNode(a->coatPageButtons[1]);
  EXPECT_EQ(shown(), (std::array<bool, 6>{true, true, true, false, false, false}));
  EXPECT_EQ(a->coatPageActive, (std::array<bool, 2>{true, true}));
}

TEST_F(FirstDayStagesTest, AChosenCoatIsPutOnTheGirlAndTheLastChoiceStays) {
  toSchool();
  openGrid(0);
  mark();
  const double t0 = now();
  tapNode(a->coatItems[1]);
  // The choice is the item's index plus one, so item 1 gives 2, which is also the file number of
  // every texture below. Zero is left to mean that nothing was chosen.
  EXPECT_EQ(a->selectedCoat, 2);
  EXPECT_TRUE(showsTexture(a->coatPreview, "FirstSchool/ApplyCoat/2.png"));
  EXPECT_EQ(clip("DressMoveOngirl"), std::vector<double>{t0});
  EXPECT_EQ(a->coatItemActive, (std::array<bool, 6>{}));
  tapNode(a->coatItems[2]);  // inactive while the coat flies
  EXPECT_EQ(a->selectedCoat, 2);
  // Just past the 0.6666 s at which the coat lands; the textures on the girl are checked only
  // after that, while the preview already has its texture at the tap.
  run(0.7);
  EXPECT_TRUE(showsTexture(a->coatBodyPart, "FirstSchool/ApplyCoat/2.png"));
  // For the arm pieces the folder picks the part, 1 and 2 for the left arm and 3 and 4 for the
  // right, and the file picks the coat, so one choice has to change all four together with the
  // body.
  EXPECT_TRUE(showsTexture(a->leftArmTopPart, "FirstSchool/1/2.png"));
  EXPECT_TRUE(showsTexture(a->leftArmCenterPart, "FirstSchool/2/2.png"));
  EXPECT_TRUE(showsTexture(a->rightArmTopPart, "FirstSchool/3/2.png"));
  EXPECT_TRUE(showsTexture(a->rightArmCenterPart, "FirstSchool/4/2.png"));
  EXPECT_NEAR(first(clip("DressUpAni0")), due(t0 + 0.6666), 1e-9);
  EXPECT_NEAR(first(effect("sounds/wear-dressapply.mp3")), due(t0 + 0.6666), 1e-9);
  // Brings the time to about 2.7 s after the choice, past the second sound at 2.6666 s.
  run(2.0);
  EXPECT_NEAR(first(effect("sounds/wear-cloth.mp3")), due(t0 + 2.6666), 1e-9);
  EXPECT_EQ(a->coatItemActive, (std::array<bool, 6>{true, true, true, true, true, true}));
  // The hidden half still does not react; the second page's coat does.
  tapNode(a->coatItems[4]);
  EXPECT_EQ(a->selectedCoat, 2);
  tapNode(a->coatPageButtons[0]);
  tapNode(a->coatItems[4]);
  EXPECT_EQ(a->selectedCoat, 5);
  run(0.7);
  EXPECT_TRUE(showsTexture(a->coatBodyPart, "FirstSchool/ApplyCoat/5.png"));
  EXPECT_TRUE(showsTexture(a->rightArmCenterPart, "FirstSchool/4/5.png"));
}

// Each grid closed before any choice leaves what it would change as the layout has it.
TEST_F(FirstDayStagesTest, AGridClosedWithoutAChoiceLeavesEverythingAsItWas) {
  toSchool();
  // The textures are kept before any grid opens, so the later comparisons are with what the layout
  // itself set.
  engine::Texture* body = a->coatBodyPart->getTexture();
  engine::Texture* arm = a->leftArmCenterPart->getTexture();
  engine::Texture* board = a->classBoard->getTexture();
  openGrid(0);
  mark();
  const double t0 = now();
  tapNode(a->coatCloseButton);
  EXPECT_EQ(clip("DressGridOut"), std::vector<double>{t0});
  EXPECT_FALSE(a->coatCloseActive);
  EXPECT_EQ(a->coatPageActive, (std::array<bool, 2>{}));
  EXPECT_EQ(a->coatItemActive, (std::array<bool, 6>{}));
  run(3.1);
  EXPECT_EQ(a->coatBodyPart->getTexture(), body);
  EXPECT_EQ(a->leftArmCenterPart->getTexture(), arm);
  EXPECT_EQ(a->selectedCoat, 0);
  EXPECT_NEAR(first(effect("sounds/star-particles-2.mp3")), due(t0 + 1), 1e-9);
  EXPECT_NEAR(first(effect("sounds/id-cardstr.mp3")), due(t0 + 3), 1e-9);
  EXPECT_NEAR(first(since({"clip", {{"clip", "btnAni2"}, {"loop", "true"}}})), due(t0 + 3), 1e-9);
  EXPECT_TRUE(a->stepButtonActive[1]);

  // The board grid comes only after the card step, so the same run goes on through the pen to
  // reach it, still without a choice.
  openGrid(1);
  tapNode(a->penNode);
  runUntil(clipEvent("btnAni3"), 9);
  openGrid(2);
  tapNode(a->boardCloseButton);
  runUntil(clipEvent("BlinkAni1"), 6);
  EXPECT_EQ(a->classBoard->getTexture(), board);
  EXPECT_EQ(a->selectedBoard, 0);
}

// A grid closed while a choice is still on its way stays closed: the choice completes, but the
// items do not come back to life on a grid that is gone.
TEST_F(FirstDayStagesTest, ClosingTheGridDuringAChoiceKeepsItClosed) {
  toSchool();
  openGrid(0);
  tapNode(a->coatItems[0]);
  // The coat needs 0.6666 s to land, so closing at 0.2 s catches it in flight.
  run(0.2);
  tapNode(a->coatCloseButton);
  // This ends about 3.2 s after the choice, later than the 2.7 s at which the coat test sees the
  // items active again, so flags still clear here were not merely early. It also reaches the next
  // step button, due 3 s after the close.
  run(3.0);
  EXPECT_TRUE(showsTexture(a->coatBodyPart, "FirstSchool/ApplyCoat/1.png"));
  EXPECT_EQ(a->coatItemActive, (std::array<bool, 6>{}));
  EXPECT_TRUE(a->stepButtonActive[1]);
}

TEST_F(FirstDayStagesTest, ThePenWritesTheCardAndTheGirlWearsIt) {
  toCardStep();
  mark();
  const double press = now();
  tapNode(a->stepButtons[1]);
  EXPECT_EQ(since({"clip", {{"file", "FirstSchoolPart2.csb"}, {"gotoFrameAndPause", "240"}}}),
            std::vector<double>{press});
  // The pen is tapped before its hint starts at 1.5 s, and must not react yet.
  tapNode(a->penNode);
  EXPECT_FALSE(a->penActive);
  run(1.6);
  EXPECT_NEAR(first(since({"clip", {{"clip", "PenAni"}, {"loop", "true"}}})), due(press + 1.5),
              1e-9);
  EXPECT_TRUE(a->penActive);
  // A new mark, so that the sounds counted below belong to the writing alone.
  mark();
  const double t0 = now();
  tapNode(a->penNode);
  EXPECT_FALSE(a->penActive);
  EXPECT_EQ(since({"clip", {{"file", "FirstSchoolCardMaking.csb"}, {"gotoFrameAndPause", "60"}}}),
            std::vector<double>{t0});
  runUntil(clipEvent("btnAni3"), 9);
  const std::vector<double> pencil =
      since({"effect", {{"path", "sounds/PencilSounds.mp3"}, {"loop", "true"}}});
  // Both sizes are asserted before indexing. The looping pencil sound has to be ended by a stop
  // each time: it runs from 0.3333 to 2.3333 s, and again from 2.6666 to 4.1666 s.
  ASSERT_EQ(pencil.size(), 2u);
  EXPECT_NEAR(pencil[0], due(t0 + 0.3333), 1e-9);
  EXPECT_NEAR(pencil[1], due(t0 + 2.6666), 1e-9);
  const std::vector<double> stops = since({"effects-stop-all", {}});
  ASSERT_EQ(stops.size(), 2u);
  EXPECT_NEAR(stops[0], due(t0 + 2.3333), 1e-9);
  EXPECT_NEAR(stops[1], due(t0 + 4.1666), 1e-9);
  EXPECT_NEAR(first(clip("PenOut")), due(t0 + 5.1666), 1e-9);
  EXPECT_NEAR(first(effect("sounds/when-wear-id-card.mp3")), due(t0 + 5.8332), 1e-9);
  EXPECT_TRUE(a->idCardNode->isVisible());
  EXPECT_NEAR(first(clip("btnAni3")), due(t0 + 7.8332), 1e-9);
  EXPECT_TRUE(a->stepButtonActive[2]);
}

TEST_F(FirstDayStagesTest, AChosenBoardColourGoesOnTheClassBoard) {
  toBoardStep();
  openGrid(2);
  mark();
  const double t0 = now();
  tapNode(a->boardItems[2]);
  EXPECT_EQ(a->selectedBoard, 3);
  EXPECT_TRUE(showsTexture(a->movingBoard, "FirstSchool/boardColours/3.png"));
  EXPECT_EQ(clip("BoardMove"), std::vector<double>{t0});
  // The particle is already in place at the class board when the tap returns, before the colour
  // gets there.
  EXPECT_EQ(a->applyParticle->getPosition(), a->classBoard->getPosition());
  run(0.7);
  EXPECT_TRUE(showsTexture(a->classBoard, "FirstSchool/boardColours/3.png"));
  EXPECT_EQ(a->boardItemActive, (std::array<bool, 6>{true, true, true, true, true, true}));
  // The second half is timed from closing the grid, so the trace is marked again; the hint at 5 s
  // falls within the 6 s limit.
  mark();
  const double closed = now();
  tapNode(a->boardCloseButton);
  runUntil(clipEvent("BlinkAni1"), 6);
  EXPECT_NEAR(first(clip("ShowQuiz1")), due(closed + 2), 1e-9);
  EXPECT_NEAR(first(effect("sounds/question-show-on-board.mp3")), due(closed + 3), 1e-9);
  EXPECT_NEAR(first(effect("sounds/ri8-answer-10.mp3")), due(closed + 5), 1e-9);
  EXPECT_TRUE(a->quizHintParticle->isVisible());
  EXPECT_TRUE(a->answerActive[0]);
  EXPECT_FALSE(a->answerActive[1]);
}

TEST_F(FirstDayStagesTest, EachQuestionHasOneTappableAnswer) {
  toQuiz();
  mark();
  Node* decoy = a->quizNode->getChildByName("wrong1");
  // Stops here if the layout has no such node, because the tap below needs one.
  ASSERT_NE(decoy, nullptr);
  tapNode(decoy);
  tapNode(a->answerButtons[1]);  // the second question's answer is not up yet
  EXPECT_TRUE(clip("TickAns1").empty());
  EXPECT_TRUE(clip("TickAns2").empty());
  const double t0 = now();
  tapNode(a->answerButtons[0]);
  EXPECT_EQ(since({"clip", {{"file", "FirstSchoolPuzzle.csb"}, {"gotoFrameAndPause", "160"}}}),
            std::vector<double>{t0});
  EXPECT_EQ(clip("TickAns1"), std::vector<double>{t0});
  EXPECT_EQ(effect("sounds/find-ri8-answer.mp3"), std::vector<double>{t0});
  EXPECT_FALSE(a->quizHintParticle->isVisible());
  // The hint is moved to the second answer while hidden, so it is already in the right place when
  // it shows again 3 s after this tap.
  EXPECT_EQ(a->quizHintParticle->getPosition(), a->answerButtons[1]->getPosition());
  EXPECT_FALSE(a->answerActive[0]);
  runUntil(clipEvent("BlinkAni2"), 4);
  EXPECT_NEAR(first(clip("ShowQuiz2")), due(t0 + 1), 1e-9);
  EXPECT_NEAR(first(effect("sounds/ri8-answer-8.mp3")), due(t0 + 3), 1e-9);
  EXPECT_TRUE(a->quizHintParticle->isVisible());
  EXPECT_TRUE(a->answerActive[1]);
  mark();
  const double t1 = now();
  tapNode(a->answerButtons[1]);
  EXPECT_EQ(since({"clip", {{"file", "FirstSchoolPuzzle.csb"}, {"gotoFrameAndPause", "340"}}}),
            std::vector<double>{t1});
  EXPECT_FALSE(a->quizHintParticle->isVisible());
  runUntil(clipEvent("ChockAni"), 4);
  EXPECT_NEAR(first(since({"clip", {{"clip", "ChockAni"}, {"loop", "true"}}})), due(t1 + 3), 1e-9);
  EXPECT_TRUE(a->handPointer->isVisible());
  // Only the first chalk turn opens; the other two flags must stay clear until their own turns.
  EXPECT_EQ(a->chalkPhaseActive, (std::array<bool, 3>{true, false, false}));
}

}  // namespace
}  // namespace tumbleberry::testing
