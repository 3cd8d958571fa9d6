#pragma once
// Activity 9, sleeping: the girl gets ready for the night. Five stage buttons open the stages
// one after the other: the phone, on which the player dials three keys and places the call,
// and the girl says good night to her friend; the powder puff, rubbed over her face until it
// shines; a grid of six night dresses; a grid of six night caps; and the music box with three
// lullabies and a finish key, after which the level-complete overlay takes over. The chosen
// dress and cap are stored for the bedtime activity.

#include <array>

#include "assets/manifest/Sleeping.h"
#include "engine/core/Ref.h"
#include "framework/ActivityScene.h"
#include "framework/controls/DragGroup.h"
#include "framework/controls/ItemGrid.h"
#include "framework/controls/RubArea.h"
#include "framework/controls/TapGroup.h"

namespace tumbleberry {

class GamePlaySceneSleeping : public ActivityScene {
 public:
  static engine::Scene* createScene();
  static GamePlaySceneSleeping* create(engine::PhysicsWorld* world);

  bool init(engine::PhysicsWorld* world) override;
  std::vector<Stage> stages() override;

  // --- layout nodes and their timelines (the layout owns the nodes, the nodes their timelines)
  engine::Node* flowerNode = nullptr;
  engine::Timeline* flowerTimeline = nullptr;
  engine::Node* girlNode = nullptr;
  engine::Timeline* girlTimeline = nullptr;
  engine::Timeline* girlFaceTimeline = nullptr;
  engine::Sprite* dressSprite = nullptr;
  engine::Sprite* capSprite = nullptr;
  engine::Node* mommyNode = nullptr;
  engine::Timeline* mommyTimeline = nullptr;
  engine::Node* mobilePopNode = nullptr;
  engine::Timeline* mobilePopTimeline = nullptr;
  engine::Node* phoneNode = nullptr;
  engine::Timeline* phoneTimeline = nullptr;
  engine::Node* shineNode = nullptr;
  engine::Timeline* shineTimeline = nullptr;
  engine::Node* faceMask = nullptr;  // its opacity is the powder's progress
  engine::Sprite* dressMoveSprite = nullptr;
  engine::Sprite* capMoveSprite = nullptr;
  engine::Node* musicNode = nullptr;
  engine::Timeline* musicTimeline = nullptr;
  // The hands besides handPointer (the phone's): the puff's and the music box's.
  engine::Node* btnHandPointer = nullptr;
  engine::Timeline* btnHandPointerTimeline = nullptr;
  engine::Node* sleepHandPointer = nullptr;
  engine::Timeline* sleepHandPointerTimeline = nullptr;
  engine::ParticleSystem* shineStarParticle = nullptr;
  engine::ParticleSystem* capStarParticle = nullptr;

  // --- the touch controls, in the order a touch tests them; the names after each are the
  // same state seen through the activity's own words.
  // Stage buttons 0, 2, 3 and 4 ("btn0" to "btn4"); button 1 is the puff, below.
  TapGroup<5> stageTaps{"stageButtons", [this](int k) { stageButtonTouched(k); }};
  std::array<engine::Node*, 5>& stageButtons = stageTaps.nodes;
  std::array<bool, 5>& stageButtonReady = stageTaps.armed;  // [1] stays false: see puffReady

  // Stage button 1, the powder puff: picked up, it is rubbed over the girl's face. Its ready
  // flag (stage button 1's) stays set until the face shines.
  DragItem puff{"puff"};
  bool& puffReady = puff.armed[0];
  bool& puffDragging = puff.dragging[0];
  // Every move of the puff over the face raises the powder by one; a soft dab every 40th
  // move, counted over the whole scene (a release does not start the count again).
  RubArea powder{"powder",
                 {.step = 1,
                  .doneAt = 241,  // past 239: the next move finishes it
                  .settleTo = 255,
                  .soundEvery = 40,
                  .sound = assets::manifest::sleeping::sound::facePowder,
                  .stopSoundsWhenDone = true,
                  .countResetsWhenDone = false}};
  int& rubCount = powder.counter;

  // The phone's keys: three numbers, then the call, each ready in its turn.
  TapGroup<4> phone{"phoneKeys", [this](int k) { phoneKeyTouched(k); }};
  std::array<engine::Node*, 4>& phoneKeys = phone.nodes;
  std::array<bool, 4>& phoneKeyReady = phone.armed;
  int dialledKey = 0;

  ItemGrid dressControls{"dressGrid"};
  engine::Node*& dressGrid = dressControls.grid;
  engine::Node*& dressGridClose = dressControls.closeButton;
  std::array<engine::Node*, 2>& dressPageKeys = dressControls.pageButtons;
  std::array<engine::Node*, 6>& dressItems = dressControls.items;
  std::array<bool, 2>& dressPageReady = dressControls.pageActive;
  bool& dressCloseReady = dressControls.closeActive;
  std::array<bool, 6>& dressItemReady = dressControls.itemActive;

  ItemGrid capControls{"capGrid"};
  engine::Node*& capGrid = capControls.grid;
  engine::Node*& capGridClose = capControls.closeButton;
  std::array<engine::Node*, 2>& capPageKeys = capControls.pageButtons;
  std::array<engine::Node*, 6>& capItems = capControls.items;
  std::array<bool, 2>& capPageReady = capControls.pageActive;
  bool& capCloseReady = capControls.closeActive;
  std::array<bool, 6>& capItemReady = capControls.itemActive;

  // The music box: three tunes, switched at will, and the finish key (the fourth).
  TapGroup<4> music{"musicKeys", [this](int k) { musicKeyTouched(k); }};
  std::array<engine::Node*, 4>& musicKeys = music.nodes;
  std::array<bool, 4>& musicKeyReady = music.armed;
  std::array<bool, 3> musicKeyPressed{};
  int currentTune = 0;

  // --- the choices made, 1 to 6 (0: none yet)
  int chosenDress = 0;
  int chosenCap = 0;

 protected:
  const ActivityConfig& config() const override;
  bool loadActivity() override;
  void beginActivity() override;
  void activityTouchEnded(const TouchPoint& p) override;

 private:
  // --- loading
  void bindRoom();
  void bindGirl();
  void bindStages();
  void wireControls();
  void storeDefaultChoices();

  // --- the stages, in the order they are played
  Stage opening();
  void stageButtonTouched(int k);
  Stage stageButtonPressed(int k);
  void phoneKeyTouched(int k);
  Stage numberDialled(int k);
  Stage callPlaced();
  void pickPuff();
  void releasePuff();
  Stage puffHint();
  Stage faceShines();
  void chooseDress(int index);
  Stage dressChosen();
  Stage dressGridClosed();
  void chooseCap(int index);
  Stage capChosen();
  Stage capGridClosed();
  void musicKeyTouched(int k);
  void playTune(int k);
  Stage musicFinished();

  Command praise();
  void cancel(engine::RefPtr<engine::Action>& pending);

  // The puff's hint on its way back after a release; picking the puff up cancels it.
  engine::RefPtr<engine::Action> pendingPuffHint;
};

}  // namespace tumbleberry
