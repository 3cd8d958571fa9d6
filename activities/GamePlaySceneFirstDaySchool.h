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
#include "framework/controls/ItemGrid.h"

namespace engine {
class Action;
class Node;
class ParticleSystem;
class Scene;
class Sprite;
class Timeline;
}  // namespace engine

namespace tumbleberry {

class GamePlaySceneFirstDaySchool : public ActivityScene {
 public:
  static engine::Scene* createScene();
  static GamePlaySceneFirstDaySchool* create(engine::PhysicsWorld* world);

  // --- layout nodes and their timelines (the layout owns the nodes, the nodes their timelines)
  engine::Node* clockNode = nullptr;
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

  // "btn1", "btn2", "btn3", "btn5"; "btn4" is the chalk.
  std::array<engine::Node*, 4> stepButtons{};
  engine::Node* chalkNode = nullptr;
  engine::Node* penNode = nullptr;

  // The three grids keep their controls and flags in an ItemGrid each; the names below are
  // the same members seen through the activity's own words.
  ItemGrid coatControls;
  ItemGrid boardControls;
  ItemGrid starControls;

  engine::Node*& coatGrid = coatControls.grid;
  std::array<engine::Node*, 2>& coatPageButtons = coatControls.pageButtons;
  engine::Node*& coatCloseButton = coatControls.closeButton;
  std::array<engine::Node*, 6>& coatItems = coatControls.items;
  engine::Sprite* coatPreview = nullptr;

  engine::Node*& boardGrid = boardControls.grid;
  std::array<engine::Node*, 2>& boardPageButtons = boardControls.pageButtons;
  engine::Node*& boardCloseButton = boardControls.closeButton;
  std::array<engine::Node*, 6>& boardItems = boardControls.items;
  engine::Sprite* movingBoard = nullptr;
  engine::Sprite* classBoard = nullptr;

  engine::Node*& starGrid = starControls.grid;
  std::array<engine::Node*, 2>& starPageButtons = starControls.pageButtons;
  engine::Node*& starCloseButton = starControls.closeButton;
  std::array<engine::Node*, 6>& starItems = starControls.items;
  engine::Sprite* movingStar = nullptr;

  engine::Sprite* quizStar = nullptr;
  std::array<engine::Node*, 2> answerButtons{};
  std::array<engine::Node*, 2> answerTargets{};
  engine::ParticleSystem* quizHintParticle = nullptr;

  // --- state: which controls react now
  bool clockActive = false;
  std::array<bool, 4> stepButtonActive{};
  std::array<bool, 2>& coatPageActive = coatControls.pageActive;
  bool& coatCloseActive = coatControls.closeActive;
  std::array<bool, 6>& coatItemActive = coatControls.itemActive;
  int selectedCoat = 0;
  bool penActive = false;
  std::array<bool, 2>& boardPageActive = boardControls.pageActive;
  bool& boardCloseActive = boardControls.closeActive;
  std::array<bool, 6>& boardItemActive = boardControls.itemActive;
  int selectedBoard = 0;
  std::array<bool, 2> answerActive{};
  std::array<bool, 3> chalkPhaseActive{};
  std::array<bool, 3> chalkDragging{};
  std::array<bool, 2>& starPageActive = starControls.pageActive;
  bool& starCloseActive = starControls.closeActive;
  std::array<bool, 6>& starItemActive = starControls.itemActive;
  int selectedStar = 0;
  // The teacher's repeating animation, running on the layer between chalk turns 2 and 3.
  engine::RefPtr<engine::Action> teacherLoopAction;

 protected:
  const ActivityConfig& config() const override;
  bool loadActivity() override;
  void beginActivity() override;
  void activityTouchBegan(engine::Touch* touch, engine::Vec2 point) override;
  void activityTouchMoved(engine::Touch* touch, engine::Vec2 point) override;
  void activityTouchEnded(engine::Touch* touch, engine::Vec2 point) override;

 private:
  // --- loading
  void bindBedroom();
  void bindPart2();
  void bindGirl();
  void bindQuiz();
  void bindGrids();

  // --- stages, in the order they are played
  void startAlarm();
  void wakeUp();
  void stepButtonPressed(int index);
  void coatChosen(int index);
  void coatGridClosed();
  void penTapped();
  void boardChosen(int index);
  void boardGridClosed();
  void firstAnswerTapped();
  void secondAnswerTapped();
  void chalkTurnDone(int turn);
  void chalkTurnOneSequence();
  void chalkTurnTwoSequence();
  void chalkTurnThreeSequence();
  void chalkReleasedAway();
  void starChosen(int index);
  void starGridClosed();

  // --- touch tests
  bool clockTouched(engine::Vec2 world);
  bool stepButtonTouched(engine::Vec2 world);
  bool penTouched(engine::Vec2 world);
  bool answerTouched(engine::Vec2 world);
  bool chalkPickedUp(engine::Vec2 world);

  void showChalkHint();
  void setHandVisible(bool visible);
  void startTeacherLoop();
  void stopTeacherLoop();
  // The point in the layer's space where `node`'s anchor lies.
  engine::Vec2 layerPositionOf(engine::Node* node) const;

  // The hint shown again 0.3 s after the chalk was let go; picking the chalk up cancels it.
  engine::RefPtr<engine::Action> pendingChalkHint;
};

}  // namespace tumbleberry
