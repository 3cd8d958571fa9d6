#pragma once
// Activity 1, the first day at school. An alarm clock rings; tapping it wakes the girl, her
// mother and she talk in speech bubbles and she dreams of school. In the school part the player
// presses four step buttons in turn: a coat from a grid, an ID card written with a pen, a colour
// for the class board, two quiz questions, the chalk dragged to the board three times while the
// teacher walks in and out, and a star from a grid. Then the girl speaks once more and the
// level-complete overlay takes over.

#include <array>

#include "engine/core/Ref.h"
#include "framework/ActivityScene.h"
#include "framework/controls/DragGroup.h"
#include "framework/controls/ItemGrid.h"
#include "framework/controls/TapGroup.h"
#include "framework/controls/TapTarget.h"

namespace tumbleberry {

class GamePlaySceneFirstDaySchool : public ActivityScene {
 public:
  static engine::Scene* createScene();
  static GamePlaySceneFirstDaySchool* create(engine::PhysicsWorld* world);

  std::vector<Stage> stages() override;

  // --- layout nodes and their timelines (the layout owns the nodes, the nodes their timelines)
  engine::Node* cloudNode = nullptr;
  engine::Timeline* cloudTimeline = nullptr;
  engine::Node* flowerNode = nullptr;
  engine::Timeline* flowerTimeline = nullptr;
  engine::Node* mommyNode = nullptr;
  engine::Timeline* mommyBodyTimeline = nullptr;
  engine::Timeline* mommyFaceTimeline = nullptr;
  engine::Node* seatedGirlNode = nullptr;
  engine::Timeline* seatedGirlBodyTimeline = nullptr;
  engine::Timeline* seatedGirlFaceTimeline = nullptr;
  std::array<engine::Node*, 2> popUpNodes{};
  std::array<engine::Timeline*, 2> popUpTimelines{};
  engine::Node* part2Node = nullptr;
  engine::Timeline* part2Timeline = nullptr;
  engine::Node* dreamNode = nullptr;
  engine::Timeline* dreamTimeline = nullptr;
  engine::Node* girlNode = nullptr;
  engine::Timeline* girlBodyTimeline = nullptr;
  engine::Timeline* girlFaceTimeline = nullptr;
  engine::Node* teacherNode = nullptr;
  engine::Timeline* teacherBodyTimeline = nullptr;
  engine::Timeline* teacherFaceTimeline = nullptr;
  engine::Node* cardNode = nullptr;
  engine::Timeline* cardTimeline = nullptr;
  engine::Node* quizNode = nullptr;
  engine::Timeline* quizTimeline = nullptr;

  // The girl's coat parts and her ID card, inside "Girl".
  engine::Sprite* coatBodyPart = nullptr;
  engine::Sprite* leftArmTopPart = nullptr;
  engine::Sprite* leftArmCenterPart = nullptr;
  engine::Sprite* rightArmTopPart = nullptr;
  engine::Sprite* rightArmCenterPart = nullptr;
  engine::Node* idCardNode = nullptr;

  engine::Sprite* coatPreview = nullptr;
  engine::Sprite* movingBoard = nullptr;
  engine::Sprite* classBoard = nullptr;
  engine::Sprite* movingStar = nullptr;
  engine::Sprite* quizStar = nullptr;
  std::array<engine::Node*, 2> answerTargets{};
  engine::ParticleSystem* quizHintParticle = nullptr;

  // --- the touch controls, in the order a touch tests them; the names after each are the
  // same state seen through the activity's own words.
  TapTarget clock{"clock", [this] { run(wakeUp()); }};
  engine::Node*& clockNode = clock.node;
  bool& clockActive = clock.armed;

  // "btn1", "btn2", "btn3", "btn5" ("btn4" is the chalk).
  TapGroup<4> steps{"steps", [this](int i) { run(stepButtonPressed(i)); }};
  std::array<engine::Node*, 4>& stepButtons = steps.nodes;
  std::array<bool, 4>& stepButtonActive = steps.armed;

  ItemGrid coatControls{"coatGrid"};
  engine::Node*& coatGrid = coatControls.grid;
  std::array<engine::Node*, 2>& coatPageButtons = coatControls.pageButtons;
  engine::Node*& coatCloseButton = coatControls.closeButton;
  std::array<engine::Node*, 6>& coatItems = coatControls.items;
  std::array<bool, 2>& coatPageActive = coatControls.pageActive;
  bool& coatCloseActive = coatControls.closeActive;
  std::array<bool, 6>& coatItemActive = coatControls.itemActive;

  TapTarget pen{"pen", [this] { run(penWriting()); }};
  engine::Node*& penNode = pen.node;
  bool& penActive = pen.armed;

  ItemGrid boardControls{"boardGrid"};
  engine::Node*& boardGrid = boardControls.grid;
  std::array<engine::Node*, 2>& boardPageButtons = boardControls.pageButtons;
  engine::Node*& boardCloseButton = boardControls.closeButton;
  std::array<engine::Node*, 6>& boardItems = boardControls.items;
  std::array<bool, 2>& boardPageActive = boardControls.pageActive;
  bool& boardCloseActive = boardControls.closeActive;
  std::array<bool, 6>& boardItemActive = boardControls.itemActive;

  TapGroup<2> answers{"answers", [this](int i) { run(i == 0 ? firstAnswer() : secondAnswer()); }};
  std::array<engine::Node*, 2>& answerButtons = answers.nodes;
  std::array<bool, 2>& answerActive = answers.armed;

  // The chalk's three turns: one node, a target per turn.
  DragGroup<3> chalk{"chalk"};
  engine::Node* chalkNode = nullptr;
  std::array<bool, 3>& chalkPhaseActive = chalk.armed;
  std::array<bool, 3>& chalkDragging = chalk.dragging;

  ItemGrid starControls{"starGrid"};
  engine::Node*& starGrid = starControls.grid;
  std::array<engine::Node*, 2>& starPageButtons = starControls.pageButtons;
  engine::Node*& starCloseButton = starControls.closeButton;
  std::array<engine::Node*, 6>& starItems = starControls.items;
  std::array<bool, 2>& starPageActive = starControls.pageActive;
  bool& starCloseActive = starControls.closeActive;
  std::array<bool, 6>& starItemActive = starControls.itemActive;

  // --- the choices made, 1 to 6 (0: none yet)
  int selectedCoat = 0;
  int selectedBoard = 0;
  int selectedStar = 0;
  // The teacher's repeating animation, running on the layer between chalk turns 2 and 3.
  engine::RefPtr<engine::Action> teacherLoopAction;

 protected:
  const ActivityConfig& config() const override;
  bool loadActivity() override;
  void beginActivity() override;

 private:
  // --- loading
  void bindBedroom();
  void bindSchool();
  void bindGirl();
  void bindQuiz();
  void bindGrids();
  void wireControls();

  // --- the stages, in the order they are played
  Stage alarm();
  Stage wakeUp();
  Stage stepButtonPressed(int index);
  Stage coatChosen();
  Stage coatGridClosed();
  Stage penWriting();
  Stage boardChosen();
  Stage boardGridClosed();
  Stage firstAnswer();
  Stage secondAnswer();
  Stage chalkTurnDone(int turn);
  Stage chalkHint();
  Stage teacherLoop();
  Stage starChosen();
  Stage starGridClosed();

  // --- reactions that pick or place something before their stage runs
  void chooseCoat(int index);
  void chooseBoard(int index);
  void chooseStar(int index);
  void pickChalk();
  void dressGirl();
  void stopTeacherLoop();
  engine::Vec2 layerPositionOf(engine::Node* node) const;

  // The hint shown again 0.3 s after the chalk was let go; picking the chalk up cancels it.
  engine::RefPtr<engine::Action> pendingChalkHint;
};

}  // namespace tumbleberry
