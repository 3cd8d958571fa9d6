#pragma once
// The level-complete overlay put over an activity when it is finished: a short celebration,
// then home, replay and next. It also owns the numbering of the ten activities.

#include "framework/Animations.h"
#include "framework/Music.h"

namespace engine {
class Layer;
class Menu;
class ParticleSystem;
class Scene;
class Timeline;
class TouchListener;
class Touch;
}  // namespace engine

namespace tumbleberry {

class LevelUp : public Animations, public Music {
 public:
  // Null if the set-up fails. The caller adds the overlay (activities at z 20) and calls
  // showLevel().
  static LevelUp* createLevelUp(engine::Menu* menu, engine::Layer* layer, int number);
  static LevelUp* create(engine::Menu* menu, engine::Layer* layer, int number);
  virtual bool init(engine::Menu* menu, engine::Layer* layer, int number);
  void onEnterTransitionDidFinish() override {}

  void showLevel();
  // Replaces the running scene (0.5 s fade) by activity `number`; other numbers do nothing.
  void runSceneNumber(int number);

  // The numbering: a new scene of activity `number`, or null for a number without one.
  static engine::Scene* createActivityScene(int number);
  static bool hasActivity(int number);

  engine::TouchListener* touchListener = nullptr;
  engine::Layer* activityLayer = nullptr;
  engine::Node* replayButton = nullptr;
  engine::Node* homeButton = nullptr;
  engine::Node* nextButton = nullptr;
  int activityNumber = 0;
  engine::Node* levelUpRoot = nullptr;
  engine::Timeline* levelUpTimeline = nullptr;
  engine::ParticleSystem* heart0 = nullptr;
  engine::ParticleSystem* heart1 = nullptr;
  bool buttonsActive = false;

 private:
  bool onTouchBegan(engine::Touch* touch);
  void leave();
  void leaveFor(int number);
};

}  // namespace tumbleberry
