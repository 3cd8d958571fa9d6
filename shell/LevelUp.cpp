/*
 * Runs the overlay shown when an activity is finished and turns a press on home, replay or next
 * into a scene change. init hides the activity's menu, loads the layout and looks up its buttons
 * and hearts; showLevel then plays the entrance and ends by setting buttonsActive, without which
 * onTouchBegan ignores touches. A press that leads somewhere clears the listeners through leave
 * first, then builds the next scene, with a second choice in case the first cannot be built.
 * Layout nodes that are missing stay null and are checked where they are used.
 */
#include "shell/LevelUp.h"

#include "app/keys/SettingsKeys.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Menu.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/ActivityNumbering.h"
#include "framework/SceneChange.h"
#include "shell/GamePlaySceneSelection.h"

namespace tumbleberry {

using namespace engine;

namespace {
constexpr const char* kLayout = "levelUpMenu.csb";

// A missing child and a child of another type end the same way: the cast gives null, the error is
// logged, and the callers skip that heart.
ParticleSystem* heart(Node* root, const char* name) {
  auto* p = dynamic_cast<ParticleSystem*>(root->getChildByName(name));
  if (!p) log::assetError(std::string(kLayout) + ":" + name, "particle node missing");
  return p;
}
}  // namespace

LevelUp* LevelUp::createLevelUp(Menu* menu, Layer* layer, int number) {
  return createAutoreleased<LevelUp>(menu, layer, number);
}

LevelUp* LevelUp::create(Menu* menu, Layer* layer, int number) {
  return createLevelUp(menu, layer, number);
}

bool LevelUp::init(Menu* menu, Layer* layer, int number) {
  if (!Layer::init()) return false;
  activityLayer = layer;
  activityNumber = number;

  touchListener = TouchListener::create();
  touchListener->setSwallowTouches(true);
  touchListener->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
  Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(touchListener,
                                                                                this);
  buttonsActive = false;

  levelUpRoot = loadLayout(kLayout);
  // Comes before the layout check, so the activity's menu is out of the way even when the overlay
  // stays empty.
  if (menu) {
    menu->setEnabled(false);
    menu->setVisible(false);
  }
  if (!levelUpRoot) return true;  // the asset error is logged; the overlay stays empty
  levelUpRoot->setPosition(480, 320);
  levelUpRoot->setAnchorPoint({0.5f, 0.5f});
  levelUpRoot->setScale(1);
  addChild(levelUpRoot, 15);
  levelUpRoot->setGlobalZOrder(10);
  levelUpTimeline = loadTimeline(kLayout);
  if (levelUpTimeline) levelUpRoot->runAction(levelUpTimeline);

  homeButton = levelUpRoot->getChildByName("home");
  nextButton = levelUpRoot->getChildByName("next_btn");
  replayButton = levelUpRoot->getChildByName("replay");
  heart0 = heart(levelUpRoot, "heart0");
  heart1 = heart(levelUpRoot, "heart1");
  // Held back here so that showLevel can start each heart at its own moment with resetSystem.
  if (heart0) heart0->stopSystem();
  if (heart1) heart1->stopSystem();
  return true;
}

// The delays add up: the clip starts at 0 s, heart0 at 0.33 s, and heart1, the sound and the
// buttons at 0.33 + 0.15 = 0.48 s. A touch before that makes no sound and leads nowhere.
void LevelUp::showLevel() {
  runAction(Sequence::create({CallFunc::create([this] {
                                if (levelUpTimeline) levelUpTimeline->play("inComingSE", false);
                              }),
                              DelayTime::create(0.33), CallFunc::create([this] {
                                if (heart0) heart0->resetSystem();
                              }),
                              DelayTime::create(0.15), CallFunc::create([this] {
                                playEffect("sounds/congradulation.mp3", false);
                                if (heart1) heart1->resetSystem();
                                buttonsActive = true;
                              })}));
}

bool LevelUp::onTouchBegan(Touch* touch) {
  if (!buttonsActive) return false;
  const Vec2 p = convertToNodeSpace(touch->getLocation());
  // Sounds for any touch once the buttons are active, even one that hits none of them.
  playEffect("sounds/selection.mp3", false);
  auto hit = [&p](Node* n) { return n && n->getBoundingBox().containsPoint(p); };
  if (hit(homeButton)) {
    leave();
    // The map counts positions from 0, so the unchanged number points one further: leaving
    // activity 3 stores 3, the fourth position.
    write(keys::handPointerPosition, activityNumber);
    // A local copy lets the lambda build the activity without holding on to the overlay.
    const int number = activityNumber;
    if (Scene* next = firstBuilt({{&GamePlaySceneSelection::createScene, "the activity map"},
                                  {[number] { return createActivityScene(number); },
                                   "activity " + std::to_string(number)}})) {
      runScene(next);
    }
  } else if (hit(replayButton)) {
    leaveFor(activityNumber);
  } else if (hit(nextButton)) {
    leaveFor(activityNumber + 1);
  }
  // Never claimed: the activity below hears every touch too.
  return false;
}

// Has to run before the next scene is built: it removes every listener, so one registered while
// that scene is set up would be lost too.
void LevelUp::leave() {
  Director::instance().eventDispatcher().removeAllEventListeners();
}

void LevelUp::leaveFor(int number) {
  // Without the activity the button only sounds: leaving the listeners in place keeps the
  // overlay's other buttons working instead of stranding the player.
  if (!hasActivity(number)) return;
  leave();
  // An activity that cannot be built sends the player to the map instead.
  if (Scene* next = firstBuilt(
          {{[number] { return createActivityScene(number); }, "activity " + std::to_string(number)},
           {&GamePlaySceneSelection::createScene, "the activity map"}})) {
    runScene(next);
  }
}

// Unlike leaveFor, this neither clears the listeners nor falls back to the map; if no scene is
// built, the running one stays.
void LevelUp::runSceneNumber(int number) {
  if (Scene* scene = createActivityScene(number)) runScene(scene);
}

Scene* LevelUp::createActivityScene(int number) {
  return activityScene(number);
}

bool LevelUp::hasActivity(int number) {
  return activityExists(number);
}

}  // namespace tumbleberry
