#pragma once
// Activity 8, cooking. The mother says in her bubble what they are cooking; the player cuts the
// pepper with the knife in four taps, drags the six ingredients into the pot one after another,
// switches the stove on and stirs with the spoon. Then the view moves to the dining table,
// where the player carries the three soup plates to their places and lets the three girls eat
// their bread and drink their soup, one after another. After the third girl has drunk, the
// level-complete overlay takes over.
//
// The whole activity is one strict chain: every stage is started by the last row of the one
// before, and each control reacts only while its ready flag (one at a time) is set.

#include <array>

#include "framework/ActivityScene.h"
#include "framework/controls/DragGroup.h"
#include "framework/controls/TapGroup.h"
#include "framework/controls/TapTarget.h"

namespace tumbleberry {

class GamePlaySceneCooking : public ActivityScene {
 public:
  static constexpr int kCuts = 4;
  static constexpr int kIngredients = 6;
  static constexpr int kDiners = 3;

  static engine::Scene* createScene();
  static GamePlaySceneCooking* create(engine::PhysicsWorld* world);

  std::vector<Stage> stages() override;

  // --- layout nodes and their timelines (the layout owns the nodes, the nodes their timelines)
  engine::Node* mommyNode = nullptr;
  engine::Timeline* mommyTimeline = nullptr;
  engine::Timeline* mommyFaceTimeline = nullptr;
  engine::Node* popUpNode = nullptr;
  engine::Timeline* popUpTimeline = nullptr;
  engine::Node* soupBgNode = nullptr;  // the kitchen
  engine::Timeline* soupTimeline = nullptr;
  engine::Node* bowlFront = nullptr;     // what ingredients are dropped onto
  engine::Node* eatingBgNode = nullptr;  // the dining table
  engine::Timeline* eatingTimeline = nullptr;
  engine::Node* trayNode = nullptr;
  std::array<engine::Node*, kDiners> girlNodes{};
  std::array<engine::Timeline*, kDiners> girlTimelines{};
  std::array<engine::Timeline*, kDiners> girlFaceTimelines{};
  std::array<engine::Node*, kDiners> plateShadows{};  // the plates' places, shown while held
  engine::ParticleSystem* shineStarParticle = nullptr;

  // --- the touch controls, in the order a touch tests them; the names after each are the
  // same state seen through the activity's own words.
  TapGroup<kCuts> knife{"knife", [this](int k) { cut(k); }};
  engine::Node* knifeNode = nullptr;
  std::array<bool, kCuts>& knifeStepReady = knife.armed;

  DragGroup<kIngredients> items{"items"};
  std::array<engine::Node*, kIngredients> itemNodes{};
  std::array<bool, kIngredients>& itemReady = items.armed;
  std::array<bool, kIngredients>& itemDragging = items.dragging;
  int currentItem = 0;
  std::array<engine::Vec2, kIngredients> itemHomePositions{};
  // The kitchen's timeline while ingredient i is held: its hint at rest.
  std::array<int, kIngredients> itemPauseFrames{};

  TapTarget stove{"stove", [this] { switchStoveOn(); }};
  engine::Node*& stoveButton = stove.node;
  bool& stoveReady = stove.armed;

  TapTarget spoon{"spoon", [this] { stir(); }};
  engine::Node*& spoonNode = spoon.node;
  bool& spoonReady = spoon.armed;

  DragGroup<kDiners> plates{"plates"};
  std::array<engine::Node*, kDiners> plateNodes{};
  std::array<bool, kDiners>& plateReady = plates.armed;
  std::array<bool, kDiners>& plateDragging = plates.dragging;
  int currentPlate = 0;
  std::array<engine::Vec2, kDiners> plateHomePositions{};
  // The table's timeline while plate i is held: its hint at rest.
  std::array<int, kDiners> platePauseFrames{};

  // Each girl's bread on the tray, tested in the tray's own space.
  TapGroup<kDiners> trayItems{"trayItems", [this](int i) { eat(i); }};
  std::array<bool, kDiners>& eatReady = trayItems.armed;
  int currentEater = 0;

  // Invisible places over each girl's plate: drink spot i is girl i's.
  TapGroup<kDiners> drinkSpots{"drinkSpots", [this](int i) { drink(i); }};
  std::array<bool, kDiners>& drinkReady = drinkSpots.armed;
  int currentDrinker = 0;

 protected:
  const ActivityConfig& config() const override;
  bool loadActivity() override;
  void beginActivity() override;
  void activityTouchEnded(const TouchPoint& p) override;

 private:
  // --- loading
  void bindCharacters();
  void bindKitchen();
  void bindTable();
  void wireControls();

  // --- the stages, in the order they are played
  Stage opening();
  Stage cutting(int step);
  Stage ingredientDropped(int index);
  Stage ingredientReturns(int index);
  Stage stoveWorking();
  Stage stirring();
  Stage plateDropped(int index);
  Stage plateReturns(int index);
  Stage eating(int girl);
  Stage drinking(int girl);

  // --- the controls' reactions
  void cut(int step);
  void pickIngredient(int index);
  void releaseIngredient(int index);
  void switchStoveOn();
  void stir();
  void pickPlate(int index);
  void releasePlate(int index);
  void eat(int girl);
  void drink(int girl);
  void followFinger(const TouchPoint& p);
  void playWhileEatingSound();
  engine::Vec2 layerPositionOf(const engine::Node* node) const;
};

}  // namespace tumbleberry
