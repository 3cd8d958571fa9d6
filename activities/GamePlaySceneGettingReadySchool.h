#pragma once
// Activity 3, getting ready for school. The girl dresses while her mother watches. Five step
// buttons come one after the other: the first breaks her glasses, which the player mends by
// dragging four pieces onto their shadows in order and then swaps for a new pair from a grid;
// the second opens a dress grid; the third a shoes grid; the fourth a hair board braided by
// five taps; the fifth is a perfume bottle dragged onto the perfume spray. Then the
// level-complete overlay takes over. At any time the camera photographs the scene in a frame
// and shows the photo in a snapshot card.

#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "framework/ActivityScene.h"
#include "framework/SnapShot.h"
#include "framework/controls/DragGroup.h"
#include "framework/controls/ItemGrid.h"
#include "framework/controls/TapGroup.h"
#include "framework/controls/TapTarget.h"

namespace tumbleberry {

class GamePlaySceneGettingReadySchool : public ActivityScene {
 public:
  static engine::Scene* createScene();
  static GamePlaySceneGettingReadySchool* create(engine::PhysicsWorld* world);

  std::vector<Stage> stages() override;
  void onEnterTransitionDidFinish() override;

  // The screen capture's call-back: the photo goes into the snapshot card.
  void onScreenShot(bool succeeded, const std::string& path);

  // --- layout nodes and their timelines (the layout owns the nodes, the nodes their timelines)
  engine::Node* flowerNode = nullptr;
  engine::Timeline* flowerTimeline = nullptr;
  std::array<engine::Node*, 5> stepButtons{};  // "btn0" to "btn4"; "btn4" is the perfume
  std::array<engine::Node*, 3> dummyNodes{};   // where the grids' stars burst
  engine::Node* girlNode = nullptr;
  engine::Timeline* girlBodyTimeline = nullptr;
  engine::Timeline* girlFaceTimeline = nullptr;
  engine::Node* mommyNode = nullptr;
  engine::Timeline* mommyBodyTimeline = nullptr;
  engine::Timeline* mommyFaceTimeline = nullptr;
  engine::Node* glassesBoard = nullptr;
  engine::Timeline* glassesTimeline = nullptr;
  std::array<engine::Node*, 4> glassShadows{};
  engine::Sprite* glassesMoving = nullptr;
  engine::Sprite* dressMoving = nullptr;
  engine::Sprite* shoesMoving = nullptr;
  engine::Node* tailBoard = nullptr;
  engine::Timeline* tailTimeline = nullptr;
  engine::ParticleSystem* tailParticle = nullptr;
  engine::Node* perfumeBottle = nullptr;
  engine::Timeline* perfumeTimeline = nullptr;
  engine::Node* handIndicator = nullptr;  // its timeline is the skeleton's second hand's

  // The girl's dress-up parts, inside "Girl".
  engine::Sprite* coatBodyPart = nullptr;
  engine::Sprite* lowerDressPart = nullptr;
  engine::Sprite* leftArmTopPart = nullptr;
  engine::Sprite* leftArmCenterPart = nullptr;
  engine::Sprite* rightArmTopPart = nullptr;
  engine::Sprite* rightArmCenterPart = nullptr;
  engine::Sprite* glassesPart = nullptr;
  engine::Sprite* hairTailA = nullptr;
  engine::Sprite* hairTailB = nullptr;
  engine::Sprite* leftShoePart = nullptr;
  engine::Sprite* rightShoePart = nullptr;

  // --- the touch controls, in the order a touch tests them; the names after each are the
  // same state seen through the activity's own words.
  // Step buttons 0 to 3 ("btn0" to "btn3").
  TapGroup<4> steps{"steps", [this](int i) { run(stepButtonPressed(i)); }};
  std::array<bool, 4>& stepButtonActive = steps.armed;

  // Step button 4, the perfume: picked up, it is dragged onto the spray. Its flag stays set
  // until it gets there.
  DragItem perfume{"perfume"};
  bool& perfumeButtonActive = perfume.armed[0];
  bool& perfumeDragging = perfume.dragging[0];

  // The four glasses pieces, each offered in its turn and dropped onto its own shadow.
  DragGroup<4> glassPieces{"glasses"};
  std::array<bool, 4>& glassPieceActive = glassPieces.armed;
  std::array<bool, 4>& glassPieceDragging = glassPieces.dragging;
  int lastGlassPiece = 0;

  ItemGrid glassesControls{"glassesGrid"};
  engine::Node*& glassesGrid = glassesControls.grid;
  std::array<engine::Node*, 2>& glassesPageButtons = glassesControls.pageButtons;
  engine::Node*& glassesCloseButton = glassesControls.closeButton;
  std::array<engine::Node*, 6>& glassesItems = glassesControls.items;
  std::array<bool, 2>& glassesPageActive = glassesControls.pageActive;
  bool& glassesCloseActive = glassesControls.closeActive;
  std::array<bool, 6>& glassesItemActive = glassesControls.itemActive;

  ItemGrid coatControls{"coatGrid"};
  engine::Node*& coatGrid = coatControls.grid;
  std::array<engine::Node*, 2>& coatPageButtons = coatControls.pageButtons;
  engine::Node*& coatCloseButton = coatControls.closeButton;
  std::array<engine::Node*, 6>& coatItems = coatControls.items;
  std::array<bool, 2>& coatPageActive = coatControls.pageActive;
  bool& coatCloseActive = coatControls.closeActive;
  std::array<bool, 6>& coatItemActive = coatControls.itemActive;

  ItemGrid shoesControls{"shoesGrid"};
  engine::Node*& shoesGrid = shoesControls.grid;
  std::array<engine::Node*, 2>& shoesPageButtons = shoesControls.pageButtons;
  engine::Node*& shoesCloseButton = shoesControls.closeButton;
  std::array<engine::Node*, 6>& shoesItems = shoesControls.items;
  std::array<bool, 2>& shoesPageActive = shoesControls.pageActive;
  bool& shoesCloseActive = shoesControls.closeActive;
  std::array<bool, 6>& shoesItemActive = shoesControls.itemActive;

  // The hair board: five taps braid the lock.
  TapTarget tail{"tail", [this] { hairTapped(); }};
  engine::Node*& tailNode = tail.node;
  bool& tailActive = tail.armed;
  int tailCount = 0;
  static constexpr int kHairTaps = 5;

  // --- the choices made, 1 to 6 (0: none yet)
  int selectedGlasses = 0;
  int selectedDress = 0;
  int selectedShoes = 0;

  // --- the photo and its card ("snapShot.csb", with the photo in "frame"/"pic")
  SnapShot snapShot{*this, [this] { return handedOver(); }};
  engine::Node*& snapShotNode = snapShot.card;
  engine::Timeline*& snapShotTimeline = snapShot.cardTimeline;
  engine::Sprite*& photoPicture = snapShot.picture;

 protected:
  const ActivityConfig& config() const override;
  bool loadActivity() override;
  void beginActivity() override;
  void cameraTouched() override;

 private:
  // --- loading
  void bindRoom();
  void bindGirl();
  void bindBoards();
  void bindGrids();
  void wireControls();

  // --- the stages, in the order they are played
  Stage opening();
  Stage faceLoop(engine::Timeline* face);
  Stage stepButtonPressed(int index);
  Stage pieceJoined(int piece);
  Stage pieceHint(int piece);
  Stage glassesChosen();
  Stage glassesGridClosed();
  Stage dressChosen();
  Stage dressGridClosed();
  Stage shoesChosen();
  Stage shoesGridClosed();
  Stage hairBraided(int taps);
  Stage perfumeSprayed();
  Stage perfumeHint();

  // --- reactions that pick or place something before their stage runs
  void pickPiece(int piece);
  void releasePiece(int piece);
  void chooseGlasses(int index);
  void chooseDress(int index);
  void chooseShoes(int index);
  void hairTapped();
  void pickPerfume();
  void fadeIn(engine::Sprite* sprite, double seconds);
  void starTo(int star, int dummy);
  void cancel(engine::RefPtr<engine::Action>& pending);

  // Hints on their way (after a piece or the perfume was let go); picking it up cancels them.
  engine::RefPtr<engine::Action> pendingPieceHint;
  engine::RefPtr<engine::Action> pendingPerfumeHint;
};

}  // namespace tumbleberry
