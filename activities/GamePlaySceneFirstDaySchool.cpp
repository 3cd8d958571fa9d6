#include "activities/GamePlaySceneFirstDaySchool.h"

#include <string>

#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Touch.h"
#include "engine/layout/Timeline.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "framework/Steps.h"

namespace tumbleberry {

using namespace engine;

namespace {

// --- layout files, one per animated node
constexpr const char* kMainLayout = "FirstSchoolDay.csb";
constexpr const char* kCloudFile = "FirstSchoolCloud1.csb";
constexpr const char* kFlowerFile = "FirstSchoolflower.csb";
constexpr const char* kMommyFile = "FirstMommy.csb";
constexpr const char* kSittingGirlFile = "FirstSchoolSittingGirl.csb";
constexpr const char* kPopUpFiles[2] = {"FirstSchoolPopUp1.csb", "FirstSchoolPopUp2.csb"};
constexpr const char* kPart2File = "FirstSchoolPart2.csb";
constexpr const char* kDreamFile = "FirstSchoolDreamShow.csb";
constexpr const char* kGirlFile = "FirstSchoolGirl.csb";
constexpr const char* kTeacherFile = "FirstSchoolTeacher.csb";
constexpr const char* kCardFile = "FirstSchoolCardMaking.csb";
constexpr const char* kQuizFile = "FirstSchoolPuzzle.csb";
constexpr const char* kHandFile = "FirstSchoolHandPointer.csb";

// --- node names
constexpr const char* kClock = "clock";
constexpr const char* kCloud = "CloudBg";
constexpr const char* kFlower = "flowerBg";
constexpr const char* kMommy = "Mommy";
constexpr const char* kSittingGirl = "SittingGirl";
constexpr const char* kPopUps[2] = {"PopUp1", "PopUp2"};
constexpr const char* kPart2 = "Part2";
constexpr const char* kDream = "DreamShow";
constexpr const char* kGirl = "Girl";
constexpr const char* kTeacher = "Teacher";
constexpr const char* kCard = "CardBg";
constexpr const char* kQuiz = "QuizBg";
constexpr const char* kPen = "Pen";
constexpr const char* kStepButtonNames[4] = {"btn1", "btn2", "btn3", "btn5"};
constexpr const char* kChalk = "btn4";
constexpr const char* kCoatGrid = "CoatGrid";
constexpr const char* kCoatPreview = "Coat";
constexpr const char* kBoardGrid = "BoardGrid";
constexpr const char* kMovingBoard = "MoveBoard";
constexpr const char* kClassBoard = "board";
constexpr const char* kStarGrid = "StarGrid";
constexpr const char* kMovingStar = "StarMove";
constexpr const char* kQuizStar = "star";
constexpr const char* kAnswerButtons[2] = {"selectans1", "selectans2"};
constexpr const char* kAnswerTargets[2] = {"ans1", "ans2"};
constexpr const char* kQuizHint = "cirlclestar";
constexpr const char* kHandPointer = "HandPointer";
// Inside "Girl": the coat parts and the card, bone by bone.
constexpr const char* kBodyPath = "Main/BodyBone";
constexpr const char* kCoatBodyPath = "DressDownBone2/DressUpper2";
constexpr const char* kLeftArmTopPath = "leftArmBone1/leftArmTop";
constexpr const char* kLeftArmCenterPath = "leftArmBone1/leftArmBone2/leftArmCenter";
constexpr const char* kRightArmTopPath = "RightArmBone1/RightArmTop";
constexpr const char* kRightArmCenterPath = "RightArmBone1/RightArmBone2/RightArmCenter";
constexpr const char* kCardBone = "CardBone";

// --- numbered textures: folder + number + ".png"
constexpr const char* kCoatFolder = "FirstSchool/ApplyCoat/";
constexpr const char* kArmFolders[4] = {"FirstSchool/1/", "FirstSchool/2/", "FirstSchool/3/",
                                        "FirstSchool/4/"};
constexpr const char* kBoardFolder = "FirstSchool/boardColours/";
constexpr const char* kStarFolder = "FirstSchool/stars/";

// --- sounds
constexpr const char* kSelectionSound = "sounds/selection.mp3";
constexpr const char* kAlarmSound = "sounds/alarm-sound.mp3";
constexpr const char* kMommySpeech = "sounds/1stlevel/popup1.mp3";
constexpr const char* kGirlSpeech = "sounds/1stlevel/popup2.mp3";
constexpr const char* kPopUpShowSound = "sounds/popup-show.mp3";
constexpr const char* kStarsShowSound = "sounds/when-star-particles-show.mp3";
constexpr const char* kDreamingSound = "sounds/when-girl-dreaming.mp3";
constexpr const char* kApplySound = "sounds/wear-dressapply.mp3";
constexpr const char* kClothSound = "sounds/wear-cloth.mp3";
constexpr const char* kStarsSound = "sounds/star-particles-2.mp3";
constexpr const char* kIdCardStartSound = "sounds/id-cardstr.mp3";
constexpr const char* kPencilSound = "sounds/PencilSounds.mp3";
constexpr const char* kIdCardWornSound = "sounds/when-wear-id-card.mp3";
constexpr const char* kQuestionSound = "sounds/question-show-on-board.mp3";
constexpr const char* kAnswerTenSound = "sounds/ri8-answer-10.mp3";
constexpr const char* kAnswerEightSound = "sounds/ri8-answer-8.mp3";
constexpr const char* kRightAnswerSound = "sounds/find-ri8-answer.mp3";
constexpr const char* kHavingStarsSound = "sounds/when-having-stars.mp3";

// --- frames at which clips are replayed or the timeline paused
constexpr int kWakeUpFrame = 60;
constexpr int kPenWorkingFrame = 60;
constexpr int kFirstTickFrame = 160;
constexpr int kSecondTickFrame = 340;
constexpr int kChalkRestFrame = 580;

// --- places, in the school part's space
constexpr Vec2 kChalkHome{52.05f, 197.15f};
constexpr Vec2 kTeacherIn{812.15f, 213.49f};
constexpr Vec2 kTeacherOut{1100.f, 213.49f};
constexpr double kTeacherWalk = 1.0;

// The four step buttons: the clip that brings their stage in, at which frame it is replayed,
// and how long until the stage's controls react.
struct StepStage {
  const char* clip;
  int frame;
  double wait;
};
constexpr StepStage kStepStages[4] = {
    {"DressGridComing", 70, 1.0},
    {"CardComing", 240, 1.5},
    {"boardGridCome", 380, 1.0},
    {"StarGridCome", 640, 1.0},
};

// The three chalk turns: what the board shows and where the chalk must go.
struct ChalkTurn {
  const char* clip;
  int target;  // index into answerTargets
};
constexpr ChalkTurn kChalkTurns[3] = {
    {"ChockWorking1", 0},
    {"ChockWorking2", 1},
    {"TeacherGiveNo", 1},
};

const ActivityConfig kConfig{
    1,
    kMainLayout,
    "sounds/firststart.mp3",
    3.0,
    {170, 50},
    Vec2{320, 50},
    {240, 50},
    std::nullopt,
    1,
    "particles/dressExp.plist",
    "particles/endScene.plist",
    {{kHandPointer, kPart2, kHandFile, "HandPointerAni1"}},
    // "cirlclestar" lies deeper than the skeleton looks (Part2/QuizBg); bindQuiz fetches it.
    {},
};

std::string numbered(const char* folder, int n) {
  return folder + std::to_string(n) + ".png";
}

void play(Timeline* t, const char* clip, bool loop = false) {
  if (t) t->play(clip, loop);
}
void stop(Timeline* t) {
  if (t) t->stop();
}
void show(Node* n, bool visible) {
  if (n) n->setVisible(visible);
}
void restart(ParticleSystem* p) {
  if (p) p->resetSystem();
}

// A control is under the finger when its box, in its parent's space, holds the touch.
bool touched(const Node* n, Vec2 world) {
  return n && n->getParent() &&
         n->getBoundingBox().containsPoint(n->getParent()->convertToNodeSpace(world));
}

}  // namespace

Scene* GamePlaySceneFirstDaySchool::createScene() {
  return createSceneFor<GamePlaySceneFirstDaySchool>();
}

GamePlaySceneFirstDaySchool* GamePlaySceneFirstDaySchool::create(PhysicsWorld* world) {
  return createLayer<GamePlaySceneFirstDaySchool>(world);
}

const ActivityConfig& GamePlaySceneFirstDaySchool::config() const {
  return kConfig;
}

// ---------------------------------------------------------------------------------------------
// Loading. A node missing from the layout is an asset error; the stage that needs it then
// simply does nothing, and the rest of the activity goes on.

bool GamePlaySceneFirstDaySchool::loadActivity() {
  bindBedroom();
  bindPart2();
  bindGirl();
  bindQuiz();
  bindGrids();
  return true;
}

void GamePlaySceneFirstDaySchool::bindBedroom() {
  clockNode = child(kClock);
  cloudNode = child(kCloud);
  cloudTimeline = attachTimeline(cloudNode, kCloudFile);
  flowerNode = child(kFlower);
  flowerTimeline = attachTimeline(flowerNode, kFlowerFile);
  play(flowerTimeline, "flowerAni", true);
  mommyNode = child(kMommy);
  mommyBodyTimeline = attachTimeline(mommyNode, kMommyFile);
  mommyFaceTimeline = attachTimeline(mommyNode, kMommyFile);
  play(mommyBodyTimeline, "Breath", true);
  seatedGirlNode = child(kSittingGirl);
  seatedGirlBodyTimeline = attachTimeline(seatedGirlNode, kSittingGirlFile);
  seatedGirlFaceTimeline = attachTimeline(seatedGirlNode, kSittingGirlFile);
  play(seatedGirlBodyTimeline, "Breath", true);
  for (int i = 0; i < 2; ++i) {
    popUpNodes[i] = child(kPopUps[i]);
    popUpTimelines[i] = attachTimeline(popUpNodes[i], kPopUpFiles[i]);
  }
}

void GamePlaySceneFirstDaySchool::bindPart2() {
  part2Node = child(kPart2);
  if (!part2Node) return;
  part2Timeline = attachTimeline(part2Node, kPart2File);
  dreamNode = child(kDream, part2Node);
  dreamTimeline = attachTimeline(dreamNode, kDreamFile);
  girlNode = child(kGirl, part2Node);
  girlBodyTimeline = attachTimeline(girlNode, kGirlFile);
  girlFaceTimeline = attachTimeline(girlNode, kGirlFile);
  play(girlBodyTimeline, "Breath", true);
  teacherNode = child(kTeacher, part2Node);
  teacherBodyTimeline = attachTimeline(teacherNode, kTeacherFile);
  teacherFaceTimeline = attachTimeline(teacherNode, kTeacherFile);
  play(teacherBodyTimeline, "Breath", true);
  cardNode = child(kCard, part2Node);
  cardTimeline = attachTimeline(cardNode, kCardFile);
  quizNode = child(kQuiz, part2Node);
  quizTimeline = attachTimeline(quizNode, kQuizFile);
  for (int i = 0; i < 4; ++i) stepButtons[i] = child(kStepButtonNames[i], part2Node);
  chalkNode = child(kChalk, part2Node);
  if (cardNode) penNode = child(kPen, cardNode);
}

void GamePlaySceneFirstDaySchool::bindGirl() {
  if (!girlNode) return;
  Node* body = girlNode->getChildByPath(kBodyPath);
  auto sprite = [&](const char* path) -> Sprite* {
    Node* n = body ? body->getChildByPath(path) : nullptr;
    auto* s = dynamic_cast<Sprite*>(n);
    if (!s)
      log::assetError(std::string(kGirlFile) + ":" + kBodyPath + "/" + path, "sprite missing");
    return s;
  };
  coatBodyPart = sprite(kCoatBodyPath);
  leftArmTopPart = sprite(kLeftArmTopPath);
  leftArmCenterPart = sprite(kLeftArmCenterPath);
  rightArmTopPart = sprite(kRightArmTopPath);
  rightArmCenterPart = sprite(kRightArmCenterPath);
  idCardNode = body ? child(kCardBone, body) : nullptr;
}

void GamePlaySceneFirstDaySchool::bindQuiz() {
  if (!quizNode) return;
  quizStar = dynamic_cast<Sprite*>(child(kQuizStar, quizNode));
  for (int i = 0; i < 2; ++i) {
    answerButtons[i] = child(kAnswerButtons[i], quizNode);
    answerTargets[i] = child(kAnswerTargets[i], quizNode);
  }
  // Fetched, not stopped: it circles the answer whenever it is shown.
  quizHintParticle = particleChild(kQuizHint, quizNode);
}

void GamePlaySceneFirstDaySchool::bindGrids() {
  if (!part2Node) return;
  coatControls.bind(child(kCoatGrid, part2Node), "dress", this);
  boardControls.bind(child(kBoardGrid, part2Node), "board", this);
  starControls.bind(child(kStarGrid, part2Node), "star", this);
  coatPreview = dynamic_cast<Sprite*>(child(kCoatPreview, part2Node));
  movingBoard = dynamic_cast<Sprite*>(child(kMovingBoard, part2Node));
  classBoard = dynamic_cast<Sprite*>(child(kClassBoard, part2Node));
  movingStar = dynamic_cast<Sprite*>(child(kMovingStar, part2Node));
}

// ---------------------------------------------------------------------------------------------
// Stage 1, the alarm: the opening delay is over.

void GamePlaySceneFirstDaySchool::beginActivity() {
  startAlarm();
}

void GamePlaySceneFirstDaySchool::startAlarm() {
  playEffect(kAlarmSound, false);
  play(rootTimeline, "ClockAni", true);
  clockActive = true;
}

// Stage 2: the clock is tapped; the mother wakes the girl, who sits up, speaks and dreams of
// school until the school part is in and the first step button waits.
void GamePlaySceneFirstDaySchool::wakeUp() {
  stopAllEffect();
  playEffect(kSelectionSound, false);
  replay(rootTimeline, kWakeUpFrame, "GirlWakeUp");
  clockActive = false;
  runSteps(this, {
                     {1.5,
                      [this] {
                        play(popUpTimelines[0], "PopUpcome");
                        play(mommyFaceTimeline, "PopUpeye");
                      }},
                     {0.6666,
                      [this] {
                        play(mommyFaceTimeline, "lipAni", true);
                        playEffect(kMommySpeech, false);
                      }},
                     {3,
                      [this] {
                        stop(mommyFaceTimeline);
                        play(popUpTimelines[0], "PopUpOut");
                        play(mommyFaceTimeline, "RemovePopUpexpression");
                      }},
                     {0.6666, [this] { play(rootTimeline, "SittingGirlShow"); }},
                     {0.5,
                      [this] {
                        playEffect(kPopUpShowSound, false);
                        play(popUpTimelines[1], "PopUpcome");
                        play(seatedGirlFaceTimeline, "PopUpeye");
                      }},
                     {0.6666, [this] { play(seatedGirlFaceTimeline, "lipAni", true); }},
                     {2, [this] { play(cloudTimeline, "CloudMove"); }},
                     {1,
                      [this] {
                        play(popUpTimelines[1], "ChangeText");
                        playEffect(kStarsShowSound, false);
                        restart(endSceneParticle);
                        play(rootTimeline, "ScenePart2Show");
                        play(dreamTimeline, "DreamShow");
                      }},
                     {3.5,
                      [this] {
                        playEffect(kDreamingSound, false);
                        play(dreamTimeline, "DreamOut");
                      }},
                     {1.5,
                      [this] {
                        play(part2Timeline, "btnAni1", true);
                        stepButtonActive[0] = true;
                      }},
                 });
}

// The step buttons: each brings its stage in and, a moment later, lets its controls react.
void GamePlaySceneFirstDaySchool::stepButtonPressed(int index) {
  playEffect(kSelectionSound, false);
  stepButtonActive[index] = false;
  const StepStage& stage = kStepStages[index];
  replay(part2Timeline, stage.frame, stage.clip);
  runSteps(this, {{stage.wait, [this, index] {
                     switch (index) {
                       case 0:
                         coatControls.activate();
                         break;
                       case 1:
                         play(cardTimeline, "PenAni", true);
                         penActive = true;
                         break;
                       case 2:
                         boardControls.activate();
                         break;
                       default:
                         starControls.activate();
                         break;
                     }
                   }}});
}

// Stage 3, the coat grid. The choice flies onto the girl, and the grid offers the coats again,
// unless it was closed meanwhile.
void GamePlaySceneFirstDaySchool::coatChosen(int index) {
  changeTexture(coatPreview, numbered(kCoatFolder, index + 1));
  play(part2Timeline, "DressMoveOngirl");
  selectedCoat = index + 1;
  runSteps(this, {
                     {0.6666,
                      [this] {
                        changeTexture(coatBodyPart, numbered(kCoatFolder, selectedCoat));
                        Sprite* arms[4] = {leftArmTopPart, leftArmCenterPart, rightArmTopPart,
                                           rightArmCenterPart};
                        for (int i = 0; i < 4; ++i)
                          changeTexture(arms[i], numbered(kArmFolders[i], selectedCoat));
                        show(coatBodyPart, true);
                        play(girlFaceTimeline, "DressUpAni0");
                        playEffect(kApplySound, false);
                      }},
                     {2,
                      [this] {
                        playEffect(kClothSound, false);
                        if (coatCloseActive) coatControls.setItemsActive(true);
                      }},
                 });
}

void GamePlaySceneFirstDaySchool::coatGridClosed() {
  play(part2Timeline, "DressGridOut");
  runSteps(this, {
                     {1,
                      [this] {
                        restart(endSceneParticle);
                        playEffect(kStarsSound, false);
                      }},
                     {2,
                      [this] {
                        playEffect(kIdCardStartSound, false);
                        play(part2Timeline, "btnAni2", true);
                        stepButtonActive[1] = true;
                      }},
                 });
}

// Stage 4, the ID card: the pen writes it, and the girl wears it.
void GamePlaySceneFirstDaySchool::penTapped() {
  playEffect(kSelectionSound, false);
  replay(cardTimeline, kPenWorkingFrame, "PenWorking");
  penActive = false;
  runSteps(this, {
                     {0.3333, [this] { playEffect(kPencilSound, true); }},
                     {2, [this] { stopAllEffect(); }},
                     {0.3333, [this] { playEffect(kPencilSound, true); }},
                     {1.5, [this] { stopAllEffect(); }},
                     {1, [this] { play(cardTimeline, "PenOut"); }},
                     {0.6666,
                      [this] {
                        playEffect(kIdCardWornSound, false);
                        show(idCardNode, true);
                        restart(endSceneParticle);
                      }},
                     {2,
                      [this] {
                        play(part2Timeline, "btnAni3", true);
                        stepButtonActive[2] = true;
                      }},
                 });
}

// Stage 5, the board colour grid, and then the first quiz question.
void GamePlaySceneFirstDaySchool::boardChosen(int index) {
  changeTexture(movingBoard, numbered(kBoardFolder, index + 1));
  play(part2Timeline, "BoardMove");
  selectedBoard = index + 1;
  if (applyParticle && classBoard) applyParticle->setPosition(layerPositionOf(classBoard));
  runSteps(this, {{0.6666, [this] {
                     restart(applyParticle);
                     playEffect(kApplySound, false);
                     changeTexture(classBoard, numbered(kBoardFolder, selectedBoard));
                     if (boardCloseActive) boardControls.setItemsActive(true);
                   }}});
}

void GamePlaySceneFirstDaySchool::boardGridClosed() {
  play(part2Timeline, "boardGridOut");
  runSteps(this, {
                     {1, [this] { restart(endSceneParticle); }},
                     {1, [this] { play(quizTimeline, "ShowQuiz1"); }},
                     {1, [this] { playEffect(kQuestionSound, false); }},
                     {2,
                      [this] {
                        playEffect(kAnswerTenSound, false);
                        show(quizHintParticle, true);
                        play(quizTimeline, "BlinkAni1", true);
                        answerActive[0] = true;
                      }},
                 });
}

// Stage 6, the quiz: one tappable answer per question.
void GamePlaySceneFirstDaySchool::firstAnswerTapped() {
  stop(quizTimeline);
  show(quizHintParticle, false);
  if (quizHintParticle && answerButtons[1]) {
    quizHintParticle->setPosition(answerButtons[1]->getPosition());
  }
  replay(quizTimeline, kFirstTickFrame, "TickAns1");
  playEffect(kRightAnswerSound, false);
  answerActive[0] = false;
  runSteps(this, {
                     {1,
                      [this] {
                        play(quizTimeline, "ShowQuiz2");
                        playEffect(kQuestionSound, false);
                      }},
                     {2,
                      [this] {
                        show(quizHintParticle, true);
                        playEffect(kAnswerEightSound, false);
                        play(quizTimeline, "BlinkAni2", true);
                        answerActive[1] = true;
                      }},
                 });
}

void GamePlaySceneFirstDaySchool::secondAnswerTapped() {
  stop(quizTimeline);
  show(quizHintParticle, false);
  replay(quizTimeline, kSecondTickFrame, "TickAns2");
  playEffect(kRightAnswerSound, false);
  answerActive[1] = false;
  runSteps(this, {
                     {1, [this] { restart(endSceneParticle); }},
                     {2,
                      [this] {
                        setHandVisible(true);
                        play(part2Timeline, "ChockAni", true);
                        chalkPhaseActive[0] = true;
                      }},
                 });
}

// Stage 7, the chalk: three turns of drag and drop onto the board.
void GamePlaySceneFirstDaySchool::chalkTurnDone(int turn) {
  setHandVisible(false);
  play(handPointerTimeline, "HandPointerAni2", true);
  show(chalkNode, false);
  chalkNode->setPosition(kChalkHome);
  play(quizTimeline, kChalkTurns[turn].clip);
  chalkPhaseActive[turn] = false;
  chalkDragging[turn] = false;
  if (turn == 0) chalkTurnOneSequence();
  if (turn == 1) chalkTurnTwoSequence();
  if (turn == 2) chalkTurnThreeSequence();
}

void GamePlaySceneFirstDaySchool::chalkTurnOneSequence() {
  runSteps(this, {
                     {0.3, [this] { playEffect(kPencilSound, true); }},
                     {1.5,
                      [this] {
                        stopAllEffect();
                        show(chalkNode, true);
                      }},
                     {1,
                      [this] {
                        restart(endSceneParticle);
                        showChalkHint();
                        chalkPhaseActive[1] = true;
                      }},
                 });
}

void GamePlaySceneFirstDaySchool::chalkTurnTwoSequence() {
  runSteps(this, {
                     {0.3, [this] { playEffect(kPencilSound, true); }},
                     {2,
                      [this] {
                        stopAllEffect();
                        show(chalkNode, true);
                      }},
                     {1, [this] { restart(endSceneParticle); }},
                     {2, [this] { play(quizTimeline, "RemoveAllAns"); }},
                     {0.5,
                      [this] {
                        if (teacherNode)
                          teacherNode->runAction(MoveTo::create(kTeacherWalk, kTeacherIn));
                      }},
                     {1.3333,
                      [this] {
                        startTeacherLoop();
                        showChalkHint();
                        chalkPhaseActive[2] = true;
                      }},
                 });
}

void GamePlaySceneFirstDaySchool::chalkTurnThreeSequence() {
  runSteps(this, {
                     {0.3, [this] { playEffect(kPencilSound, true); }},
                     {3,
                      [this] {
                        stopAllEffect();
                        show(chalkNode, true);
                      }},
                     {1,
                      [this] {
                        restart(endSceneParticle);
                        stopTeacherLoop();
                        play(teacherFaceTimeline, "Empaty");
                        if (teacherNode)
                          teacherNode->runAction(MoveTo::create(kTeacherWalk, kTeacherOut));
                      }},
                     {1,
                      [this] {
                        play(part2Timeline, "btnAni5", true);
                        stepButtonActive[3] = true;
                      }},
                 });
}

// Let go away from the board: the chalk goes home and the hint comes back a moment later.
void GamePlaySceneFirstDaySchool::chalkReleasedAway() {
  chalkNode->setPosition(kChalkHome);
  pendingChalkHint = runSteps(this, {{0.3, [this] {
                                        pendingChalkHint = nullptr;
                                        showChalkHint();
                                      }}});
}

void GamePlaySceneFirstDaySchool::showChalkHint() {
  setHandVisible(true);
  play(part2Timeline, "ChockAni", true);
}

void GamePlaySceneFirstDaySchool::setHandVisible(bool visible) {
  show(handPointer, visible);
}

void GamePlaySceneFirstDaySchool::startTeacherLoop() {
  Timeline* face = teacherFaceTimeline;
  teacherLoopAction = runAction(RepeatForever::create(
      Sequence::create({DelayTime::create(0.5), CallFunc::create([face] { play(face, "MainAni"); }),
                        DelayTime::create(4.5)})));
}

void GamePlaySceneFirstDaySchool::stopTeacherLoop() {
  if (teacherLoopAction) stopAction(teacherLoopAction.get());
  teacherLoopAction = nullptr;
}

// Stage 8, the star grid; closing it brings the girl back home to tell of her day.
void GamePlaySceneFirstDaySchool::starChosen(int index) {
  changeTexture(movingStar, numbered(kStarFolder, index + 1));
  play(part2Timeline, "StarMove");
  selectedStar = index + 1;
  if (applyParticle && quizStar) applyParticle->setPosition(layerPositionOf(quizStar));
  runSteps(this, {
                     {0.6666,
                      [this] {
                        restart(applyParticle);
                        changeTexture(quizStar, numbered(kStarFolder, selectedStar));
                        show(quizStar, true);
                        playEffect(kApplySound, false);
                      }},
                     {2,
                      [this] {
                        playEffect(kHavingStarsSound, false);
                        if (starCloseActive) starControls.setItemsActive(true);
                      }},
                 });
}

void GamePlaySceneFirstDaySchool::starGridClosed() {
  play(part2Timeline, "StarGridOut");
  runSteps(this, {
                     {1, [this] { restart(endSceneParticle); }},
                     {3, [this] { play(cloudTimeline, "CloudMove"); }},
                     {1,
                      [this] {
                        restart(endSceneParticle);
                        play(rootTimeline, "RemoveScenePart2");
                      }},
                     {2,
                      [this] {
                        play(seatedGirlFaceTimeline, "lipAni", true);
                        playEffect(kGirlSpeech, false);
                      }},
                     {5,
                      [this] {
                        stop(seatedGirlFaceTimeline);
                        play(popUpTimelines[1], "PopUpOut");
                        play(seatedGirlFaceTimeline, "RemovePopUpexpression");
                      }},
                     {1.5,
                      [this] {
                        restart(completionParticle);
                        playEffect(kStarsShowSound, false);
                      }},
                     {2, [this] { completeActivity(); }},
                 });
}

// ---------------------------------------------------------------------------------------------
// Touches. Each control reacts only while its flag is set; the tests run in a fixed order and,
// apart from picking up the chalk, several may fire in one touch.

void GamePlaySceneFirstDaySchool::activityTouchBegan(Touch* touch, Vec2 point) {
  (void)touch;
  const Vec2 world = convertToWorldSpace(point);
  if (clockTouched(world)) wakeUp();
  stepButtonTouched(world);
  coatControls.touch(
      world, [this] { coatGridClosed(); }, [this](int i) { coatChosen(i); });
  if (penTouched(world)) penTapped();
  boardControls.touch(
      world, [this] { boardGridClosed(); }, [this](int i) { boardChosen(i); });
  answerTouched(world);
  if (chalkPickedUp(world)) return;
  starControls.touch(
      world, [this] { starGridClosed(); }, [this](int i) { starChosen(i); });
}

bool GamePlaySceneFirstDaySchool::clockTouched(Vec2 world) {
  return clockActive && touched(clockNode, world);
}

bool GamePlaySceneFirstDaySchool::stepButtonTouched(Vec2 world) {
  for (int i = 0; i < 4; ++i) {
    if (stepButtonActive[i] && touched(stepButtons[i], world)) {
      stepButtonPressed(i);
      return true;
    }
  }
  return false;
}

bool GamePlaySceneFirstDaySchool::penTouched(Vec2 world) {
  return penActive && touched(penNode, world);
}

bool GamePlaySceneFirstDaySchool::answerTouched(Vec2 world) {
  if (answerActive[0] && touched(answerButtons[0], world)) {
    firstAnswerTapped();
    return true;
  }
  if (answerActive[1] && touched(answerButtons[1], world)) {
    secondAnswerTapped();
    return true;
  }
  return false;
}

bool GamePlaySceneFirstDaySchool::chalkPickedUp(Vec2 world) {
  for (int t = 0; t < 3; ++t) {
    if (chalkPhaseActive[t] && touched(chalkNode, world)) {
      if (pendingChalkHint) stopAction(pendingChalkHint.get());
      pendingChalkHint = nullptr;
      stop(part2Timeline);
      if (part2Timeline) part2Timeline->gotoFrameAndPause(kChalkRestFrame);
      setHandVisible(false);
      chalkDragging[t] = true;
      return true;
    }
  }
  return false;
}

void GamePlaySceneFirstDaySchool::activityTouchMoved(Touch* touch, Vec2 point) {
  (void)touch;
  if (tapParticle) tapParticle->setPosition(point);
  if (!chalkNode || !chalkNode->getParent()) return;
  const Vec2 world = convertToWorldSpace(point);
  for (int t = 0; t < 3; ++t) {
    if (!chalkDragging[t]) continue;
    chalkNode->setPosition(chalkNode->getParent()->convertToNodeSpace(world));
    const Node* target = answerTargets[kChalkTurns[t].target];
    if (target && worldBox(chalkNode).intersectsRect(worldBox(target))) chalkTurnDone(t);
  }
}

void GamePlaySceneFirstDaySchool::activityTouchEnded(Touch* touch, Vec2 point) {
  (void)touch;
  (void)point;
  bool wasDragging = false;
  for (bool& dragging : chalkDragging) {
    wasDragging = wasDragging || dragging;
    dragging = false;
  }
  if (wasDragging && chalkNode) chalkReleasedAway();
}

Vec2 GamePlaySceneFirstDaySchool::layerPositionOf(Node* node) const {
  if (!node->getParent()) return node->getPosition();
  return convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
}

}  // namespace tumbleberry
