#pragma once
// The activity map: ten activity buttons on a map, a hint hand and an indicator at the
// activity after the one the player last left ("HandPointerPosition"), a boy playing, two
// dolphins, the home item (back to the main menu), the sound button and the exit dialog
// (the back key).

#include <array>

#include "engine/core/Geometry.h"
#include "framework/loadAd.h"

namespace engine {
class Menu;
class MenuItemImage;
class Ref;
class Scene;
class Timeline;
class Touch;
}  // namespace engine

namespace tumbleberry {

class exitMenu;

class GamePlaySceneSelection : public loadAd {
 public:
  static constexpr int kActivityCount = 10;

  // A plain scene holding the map layer.
  static engine::Scene* createScene();
  static GamePlaySceneSelection* create();
  ~GamePlaySceneSelection() override;
  bool init() override;

  // Claimed exactly when no activity has been chosen, and never while scene touch is off.
  bool onTouchBegan(engine::Touch* touch);
  void onTouchMoved(engine::Touch*) {}
  void onTouchEnded(engine::Touch*) {}
  void onTouchCancelled(engine::Touch*) {}

  // Heard for every touch event on button `index`, touch-down first.
  void activityButtonTouched(int index);
  void menuCallback(engine::Ref* sender);

  // Where the hand and the indicator stand for each value of "HandPointerPosition".
  static const std::array<engine::Vec2, kActivityCount> kHandPositions;
  static const std::array<engine::Vec2, kActivityCount> kIndicatorPositions;

  engine::MenuItemImage* homeItem = nullptr;
  engine::Menu* selectionMenu = nullptr;
  exitMenu* exitLayer = nullptr;
  engine::Node* selectionRoot = nullptr;
  engine::Timeline* selectionTimeline = nullptr;
  engine::Node* boyNode = nullptr;
  engine::Node* handPointer = nullptr;
  engine::Timeline* handTimeline = nullptr;
  engine::Node* indicatorNode = nullptr;
  std::array<engine::Node*, 2> dolphinNodes{};
  std::array<engine::Timeline*, 2> dolphinTimelines{};
  std::array<engine::Vec2, kActivityCount> handPositions{};
  std::array<engine::Vec2, kActivityCount> indicatorPositions{};
  int chosenIndex = 0;
  bool choiceMade = false;

 private:
  void registerTouchListener();
  void loadMap();
  void placeHint();
  void animateDolphins();
  void connectActivityButtons();
};

}  // namespace tumbleberry
