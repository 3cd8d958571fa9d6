#pragma once
// Activity 10, bedtime, the last of the day. The girl, in the night dress and cap chosen in
// activity 9, sits up in bed beside her mother. Three stage buttons come one after the other:
// the milk (the jug pours, two spoons of sugar, she drinks, then four fruits are fed to her and
// her mother, each onto its own face), the story book (the player opens it, the mother reads),
// after which a grid of six sleeping masks puts the same mask on both; and the night (the lamp
// goes out, a clock runs through the night), ended by a tap on the clock and a morning bubble.
// The game then ends with its own overlay: home, replay and a capture that takes the photo to
// the photo scene. The camera button does the same at any time before.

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

class GamePlayScenelast : public ActivityScene {
 public:
  static engine::Scene* createScene();
  static GamePlayScenelast* create(engine::PhysicsWorld* world);

  bool init(engine::PhysicsWorld* world) override;
  std::vector<Stage> stages() override;

  // The camera button or the overlay's capture: the photo, then the photo scene.
  void forwardButtonTapped();
  // The capture's call-back: on to the photo scene, or (failed) everything back as it was.
  void onScreenShot(bool succeeded, const std::string& path);
  // The closing overlay comes in, with its sounds, hearts and stars.
  void completionendShow();
  // The overlay has come (its keys lead on, home and camera are gone).
  bool endShown() const { return endShown_; }

  // --- layout nodes and their timelines (the layout owns the nodes, the nodes their timelines)
  engine::Node* flowerNode = nullptr;
  engine::Timeline* flowerTimeline = nullptr;
  engine::Node* popUpNode = nullptr;
  engine::Timeline* popUpTimeline = nullptr;
  engine::Node* clockBgNode = nullptr;
  engine::Timeline* clockTimeline = nullptr;
  engine::Node* girlNode = nullptr;
  engine::Timeline* girlTimeline = nullptr;
  engine::Sprite* girlEyeMask = nullptr;
  engine::Sprite* dressSprite = nullptr;
  engine::Sprite* capSprite = nullptr;
  engine::Node* mommyNode = nullptr;
  engine::Timeline* mommyTimeline = nullptr;
  engine::Timeline* mommyFaceTimeline = nullptr;
  engine::Sprite* mommyEyeMask = nullptr;
  std::array<engine::Node*, 4> fruitTargets{};
  engine::Node* milkNode = nullptr;
  engine::Timeline* milkTimeline = nullptr;
  std::array<engine::Node*, 4> fruitNodes{};
  engine::Node* bookNode = nullptr;
  engine::Timeline* bookTimeline = nullptr;
  std::array<engine::Sprite*, 2> maskMoveSprites{};
  engine::Node* nightClockNode = nullptr;
  engine::Timeline* nightClockTimeline = nullptr;
  engine::Node* endOverlay = nullptr;
  engine::Timeline* endOverlayTimeline = nullptr;
  std::array<engine::ParticleSystem*, 2> overlayHearts{};
  engine::ParticleSystem* lastFlowerParticle = nullptr;

  // --- the touch controls, in the order a touch tests them; the names after each are the
  // same state seen through the activity's own words.
  // The closing overlay's keys: home, replay, capture (armed when the overlay comes).
  TapGroup<3> overlayKeys{"overlay", [this](int k) { overlayKeyTouched(k); }};
  engine::Node*& overlayHome = overlayKeys.nodes[0];
  engine::Node*& overlayReplay = overlayKeys.nodes[1];
  engine::Node*& overlayCapture = overlayKeys.nodes[2];

  // The stage buttons: 0 milk, 1 story book, 2 night.
  TapGroup<3> stageControls{"stages", [this](int k) { run(stageButtonPressed(k)); }};
  std::array<engine::Node*, 3>& stageButtons = stageControls.nodes;
  std::array<bool, 3>& stageButtonReady = stageControls.armed;

  // The milk table: jug, sugar spoon, glass, each in its turn.
  TapGroup<3> milkControls{"milk", [this](int k) { run(milkItemTapped(k)); }};
  std::array<engine::Node*, 3>& milkItems = milkControls.nodes;
  std::array<bool, 3>& milkItemReady = milkControls.armed;

  // The four fruits, each in its turn, each onto its own target.
  DragGroup<4> fruits{"fruits"};
  std::array<bool, 4>& fruitReady = fruits.armed;
  std::array<bool, 4>& fruitDragging = fruits.dragging;
  int currentFruit = 0;
  std::array<int, 4> fruitPauseFrames{};  // where the milk table rests while fruit i is held
  std::array<engine::Vec2, 4> fruitHomePositions{};

  // The story book's cover.
  TapTarget page{"page", [this] { run(storyRead()); }};
  engine::Node*& bookPage = page.node;
  bool& pageReady = page.armed;

  // The sleeping masks: two pages of three; closed only once one is chosen.
  ItemGrid maskControls{"maskGrid"};
  engine::Node*& maskGrid = maskControls.grid;
  engine::Node*& maskGridClose = maskControls.closeButton;
  std::array<engine::Node*, 2>& maskPageKeys = maskControls.pageButtons;
  std::array<engine::Node*, 6>& maskItems = maskControls.items;
  std::array<bool, 2>& maskPageReady = maskControls.pageActive;
  bool& maskCloseReady = maskControls.closeActive;
  std::array<bool, 6>& maskItemReady = maskControls.itemActive;
  int chosenMask = 0;  // 1 to 6
  bool firstMaskChoice = true;

  // The night's clock, tapped in the morning.
  TapTarget clock{"clock", [this] { run(morning()); }};
  engine::Node*& clockNode = clock.node;
  bool& clockReady = clock.armed;

  // --- the photo: the frame over the screen, the buttons, the sound button and the overlay
  // out of it, the banner squeeze undone
  SnapShot snapShot{*this, [this] { return endShown_; }};

 protected:
  const ActivityConfig& config() const override;
  bool loadActivity() override;
  void beginActivity() override;
  void cameraTouched() override;
  void activityTouchMoved(const TouchPoint& p) override;
  void activityTouchEnded(const TouchPoint& p) override;

 private:
  // --- loading
  void bindRoom();
  void bindCharacters();
  void bindBoards();
  void bindOverlay();
  void wireControls();
  // The girl in what activity 9 stored: "DressSelect", "CapSelect", "CapSelectCheck".
  void dressForTheNight();

  // --- the stages, in the order they are played
  Stage opening();
  Stage stageButtonPressed(int k);
  Stage milkItemTapped(int k);
  Stage fruitEaten(int i);
  Stage fruitHint(int i);
  Stage storyRead();
  Stage maskChosen();
  Stage maskGridClosed();
  Stage morning();
  Stage endOverlayComes();

  // --- reactions that pick or place something before their stage runs
  void readFruitHomes();
  void pickFruit(int i);
  void releaseFruit(int i);
  void chooseMask(int index);
  void masksOn();
  void moveHand(engine::Vec2 to);
  void overlayKeyTouched(int k);
  void leaveForThePhoto();

  bool endShown_ = false;
  // A fruit's hint on its way back (after it was let go); picking it up cancels it.
  engine::RefPtr<engine::Action> pendingFruitHint;
};

}  // namespace tumbleberry
