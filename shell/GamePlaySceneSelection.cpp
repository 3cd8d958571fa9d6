/*
 * Builds the activity map and turns a touch on one of its buttons, or on the home item, into a
 * scene change. Set-up loads the layout, places the hand and the indicator from the stored
 * position, starts the looping animations, and then gives a listener to the button of each
 * activity that exists. A choice goes through one path: it is latched in choiceMade, the home menu
 * is disabled, old listeners are dropped, and then the next scene is built and run. Home takes a
 * similar path to the main menu, with a fresh map as the fallback.
 */
#include "shell/GamePlaySceneSelection.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "app/keys/SettingsKeys.h"
#include "assets/manifest/ShellAssets.h"
#include "engine/action/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Menu.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/TextureCache.h"
#include "framework/SceneChange.h"
#include "promo/exitMenu.h"
#include "shell/LevelUp.h"
#include "shell/MainMenu.h"

namespace tumbleberry {

using namespace engine;

namespace {
constexpr const char* kLayout = "SelectionScene.csb";
constexpr const char* kSelectionSound = "sounds/selection.mp3";

// Walks up the parents, since a visible node under a hidden parent does not show. A null node
// counts as shown here; touches() is what turns it down.
bool shownOnScreen(const Node* node) {
  for (const Node* n = node; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

// A bounding box is in the parent's space, so the world point is converted with the parent's
// transform, not the node's own.
bool touches(const Node* node, Vec2 world) {
  if (!node || !node->getParent()) return false;
  return node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(world));
}

// Layout buttons behave as button widgets: a touch that goes down on a shown button belongs
// to it, and every event of that touch (down, moves, up, cancel) calls `onEvent`.
void listenAsButton(Node* button, const std::function<void()>& onEvent) {
  auto* listener = TouchListener::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [button, onEvent](Touch* t) {
    if (!shownOnScreen(button) || !touches(button, t->getLocation())) return false;
    onEvent();
    return true;
  };
  // No position test here: once the button has the touch, a finger that slides off it still calls
  // onEvent. The callback must therefore bear repeated calls for one touch.
  auto follow = [onEvent](Touch*) { onEvent(); };
  listener->onTouchMoved = follow;
  listener->onTouchEnded = follow;
  listener->onTouchCancelled = follow;
  Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(listener, button);
}

// Takes a null parent, so lookups can be chained: a missing "BackBg" gives a logged null for its
// children as well.
Node* namedChild(Node* parent, const std::string& name) {
  Node* n = parent ? parent->getChildByName(name) : nullptr;
  if (!n) log::assetError(std::string(kLayout) + ":" + name, "node missing");
  return n;
}
}  // namespace

const std::array<Vec2, GamePlaySceneSelection::kActivityCount>
    GamePlaySceneSelection::kHandPositions = assets::manifest::kMapHandPositions;
const std::array<Vec2, GamePlaySceneSelection::kActivityCount>
    GamePlaySceneSelection::kIndicatorPositions = assets::manifest::kMapIndicatorPositions;

Scene* GamePlaySceneSelection::createScene() {
  Scene* scene = Scene::create();
  if (GamePlaySceneSelection* layer = create()) scene->addChild(layer);
  return scene;
}

GamePlaySceneSelection* GamePlaySceneSelection::create() {
  return createAutoreleased<GamePlaySceneSelection>();
}

GamePlaySceneSelection::~GamePlaySceneSelection() = default;

bool GamePlaySceneSelection::init() {
  if (!Layer::init()) return false;
  // Comes before the home item and the layout, so that the cache is emptied of earlier pictures
  // and not of the map's own.
  TextureCache::instance().removeAllTextures();
  registerTouchListener();
  handPositions = kHandPositions;
  indicatorPositions = kIndicatorPositions;
  chosenIndex = 0;
  choiceMade = false;

  homeItem = MenuItemImage::create("home.png", "home.png", [this](Ref* s) { menuCallback(s); });
  homeItem->setPosition(510, 60);
  addSoundButton(410, 60, this);
  selectionMenu = Menu::create({homeItem});
  selectionMenu->setPosition(0, 0);
  addChild(selectionMenu, 100);

  // Must precede the next three steps, which use selectionRoot without a null test.
  loadMap();
  placeHint();
  animateDolphins();
  connectActivityButtons();
  exitLayer = exitMenu::createExitMenu(selectionMenu, this);
  if (exitLayer) addChild(exitLayer, 100);
  return true;
}

void GamePlaySceneSelection::registerTouchListener() {
  auto* listener = TouchListener::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
  listener->onTouchMoved = [this](Touch* t) { onTouchMoved(t); };
  listener->onTouchEnded = [this](Touch* t) { onTouchEnded(t); };
  listener->onTouchCancelled = [this](Touch* t) { onTouchCancelled(t); };
  Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}

void GamePlaySceneSelection::loadMap() {
  selectionRoot = loadLayout(kLayout);
  if (!selectionRoot) selectionRoot = Node::create();  // logged; home still leads back
  addChild(selectionRoot, 1);
  selectionTimeline = loadTimeline(kLayout);
  selectionRoot->runAction(selectionTimeline);
  selectionTimeline->gotoFrameAndPause(0);

  Node* back = namedChild(selectionRoot, "BackBg");
  boyNode = namedChild(back, "BoyPlaying");
  // 100 pictures, 0.1 s each, without end.
  if (boyNode)
    playAnimation(boyNode, 101, "SelectionplayingAni/", 0.1f, static_cast<unsigned>(-1), false);
  selectionTimeline->play("Ani", true);
}

void GamePlaySceneSelection::placeHint() {
  handPointer = namedChild(selectionRoot, "HandPointer");
  if (handPointer) {
    handTimeline = loadTimeline("HandAni1.csb");
    handPointer->runAction(handTimeline);
    handTimeline->gotoFrameAndPause(0);
    // Hidden until the stored position has been applied below.
    handPointer->setVisible(false);
    handTimeline->play("HandAni", true);
  }
  const int stored = read(keys::handPointerPosition);
  // Every writer stores 0 to 9; anything else (a hand-edited file) points at the nearest end.
  const int p = std::clamp(stored, 0, kActivityCount - 1);
  // The two differ only when the clamp acted: with ten activities, 12 becomes 9 and -3 becomes 0.
  // The setting itself is not rewritten here.
  if (p != stored)
    log::warning("HandPointerPosition " + std::to_string(stored) + " is out of range");
  if (handPointer) {
    handPointer->setPosition(handPositions[static_cast<size_t>(p)]);
    handPointer->setVisible(true);
  }
  indicatorNode = namedChild(selectionRoot, "IndiPart");
  // Uses the same clamped index as the hand, so both point at one activity.
  if (indicatorNode) indicatorNode->setPosition(indicatorPositions[static_cast<size_t>(p)]);
}

void GamePlaySceneSelection::animateDolphins() {
  Node* back = selectionRoot->getChildByName("BackBg");
  for (size_t i = 0; i < dolphinNodes.size(); ++i) {
    // Names count from 1 and the arrays from 0: index 0 is "Dolphin1" with "SelectionAni1.csb".
    const std::string n = std::to_string(i + 1);
    dolphinNodes[i] = namedChild(back, "Dolphin" + n);
    if (!dolphinNodes[i]) continue;
    dolphinTimelines[i] = loadTimeline("SelectionAni" + n + ".csb");
    dolphinNodes[i]->runAction(dolphinTimelines[i]);
    dolphinTimelines[i]->gotoFrameAndPause(0);
    dolphinTimelines[i]->play("Ani", true);
  }
}

void GamePlaySceneSelection::connectActivityButtons() {
  for (int i = 0; i < kActivityCount; ++i) {
    Node* button = selectionRoot->getChildByName("button" + std::to_string(i));
    // An activity not built yet keeps its button on the map, but it does not react.
    if (!button || !LevelUp::hasActivity(i + 1)) continue;
    listenAsButton(button, [this, i] { activityButtonTouched(i); });
  }
}

// Claims the touch, and being a swallowing listener keeps it from those behind, while scene
// touches are on and nothing is chosen; otherwise the touch passes on.
bool GamePlaySceneSelection::onTouchBegan(Touch*) {
  if (!isSceneTouchEnable()) return false;
  return !choiceMade;
}

void GamePlaySceneSelection::activityButtonTouched(int index) {
  chosenIndex = index;
  // Runs for the down, moves and up of one touch, and the latch lets a single call through. A down
  // refused while scene touches are off can still choose on a later move or up.
  if (choiceMade || !isSceneTouchEnable()) return;
  log::debug("touch is working");
  choiceMade = true;
  selectionMenu->setEnabled(false);
  playEffect(kSelectionSound, false);
  if (Node* button = selectionRoot->getChildByName("button" + std::to_string(index))) {
    char line[80];
    std::snprintf(line, sizeof line, "position x = %f, y = %f",
                  static_cast<double>(button->getPositionX()),
                  static_cast<double>(button->getPositionY()));
    log::debug(line);
  }
  // Has to come before the next scene is built: a scene registers its listeners as it is set up,
  // as init() does here, and a later call would remove those too.
  Director::instance().eventDispatcher().removeAllEventListeners();
  if (handPointer) handPointer->setVisible(false);
  // An activity that cannot be built leaves the player on a fresh map, touches on.
  const int number = index + 1;
  if (Scene* next = firstBuilt({{[number] { return LevelUp::createActivityScene(number); },
                                 "activity " + std::to_string(number)},
                                {&GamePlaySceneSelection::createScene, "the activity map"}})) {
    runScene(next);
  }
}

void GamePlaySceneSelection::menuCallback(Ref* sender) {
  stopAllActions();
  // Before the selection sound below, which it would otherwise cut off.
  stopAllEffect();
  if (sender != homeItem) return;
  // A second press must not start another scene change.
  homeItem->setEnabled(false);
  playEffect(kSelectionSound, false);
  Director::instance().eventDispatcher().removeAllEventListeners();
  if (Scene* next = firstBuilt({{&MainMenu::createScene, "the main menu"},
                                {&GamePlaySceneSelection::createScene, "the activity map"}})) {
    runScene(next);
  }
}

}  // namespace tumbleberry
