/*
 * Builds the title scene, keeps its figures moving and leads to the activity map. init loads the
 * layout and pauses the timelines, apart from the breathing ones; onEnter sets up music, promotion
 * panel and the stored ad flags; the clips start once the transition has finished. Touches go
 * through onTouchBegan, which refuses them while an ad shows or scene touch is off, then tries the
 * store button and Play. startPlay shuts off input, clears the menu's flag and replaces the scene
 * from an action on the Play node.
 */
#include "shell/MainMenu.h"

#include <string>

#include "app/keys/SettingsKeys.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "framework/GameServices.h"
#include "framework/SceneChange.h"
#include "promo/mainAd.h"
#include "shell/GamePlaySceneSelection.h"

namespace tumbleberry {

using namespace engine;

namespace {
constexpr const char* kLayout = "MainMenu.csb";
constexpr const char* kSelectionSound = "sounds/selection.mp3";

ParticleSystem* stoppedParticle(Layer* on, const char* file, Vec2 at) {
  ParticleSystem* p = ParticleSystem::create(file);
  p->setPosition(at);
  on->addChild(p, 6);
  p->stopSystem();
  return p;
}

// The node's box holds the touch, both in the node's parent's space.
bool touches(const Node* node, Vec2 world) {
  // A node missing from the layout, or one without a parent, counts as not touched, so
  // onTouchBegan needs no checks of its own.
  if (!node || !node->getParent()) return false;
  return node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(world));
}
}  // namespace

Scene* MainMenu::createScene() {
  Scene* scene = Scene::createWithPhysics();
  if (MainMenu* layer = create()) scene->addChild(layer);
  return scene;
}

MainMenu* MainMenu::create() {
  return createAutoreleased<MainMenu>();
}

bool MainMenu::init() {
  if (!Layer::init()) return false;
  // Emptied before the layout is loaded, so the pictures this menu brings in are not dropped from
  // the cache again.
  TextureCache::instance().removeAllTextures();
  touchLocked = false;
  registerTouchListener();
  // The map starts by pointing at the first activity.
  write(keys::handPointerPosition, 0);

  menuRoot = loadLayout(kLayout);
  if (!menuRoot) return false;  // logged; whoever leads here goes elsewhere
  menuRoot->setPosition(480, 320);
  menuRoot->setAnchorPoint({0.5f, 0.5f});
  addChild(menuRoot, 0);
  menuTimeline = loadTimeline(kLayout);
  menuRoot->runAction(menuTimeline);
  menuTimeline->gotoFrameAndPause(0);

  moreFunNode = animatedChild("moreFun", "MoreFun.csb", &moreFunTimeline);
  titleNode = animatedChild("Title", "MainTitle.csb", &titleTimeline);
  playNode = animatedChild("Play", "MainPlay.csb", &playTimeline);

  boyNode = menuRoot->getChildByName("Boy");
  attachFigure(boyNode, "MainBoy.csb", &boyBreathTimeline, &boyActionTimeline);
  // Names count from 1 while the arrays count from 0: i = 0 takes node "Girl1" and file
  // "MainGirl1.csb".
  for (size_t i = 0; i < girlNodes.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    girlNodes[i] = menuRoot->getChildByName("Girl" + n);
    attachFigure(girlNodes[i], ("MainGirl" + n + ".csb").c_str(), &girlBreathTimelines[i],
                 &girlActionTimelines[i]);
  }

  // Neither is started again in this scene.
  fingerParticle = stoppedParticle(this, "particles/tinyExp.plist", {480, 320});
  starsParticle = stoppedParticle(this, "particles/starsExplosion.plist", {182, 526});
  return true;
}

void MainMenu::registerTouchListener() {
  auto* listener = TouchListener::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
  listener->onTouchMoved = [this](Touch* t) { onTouchMoved(t); };
  listener->onTouchEnded = [this](Touch* t) { onTouchEnded(t); };
  listener->onTouchCancelled = [this](Touch* t) { onTouchCancelled(t); };
  Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}

// If the child is missing, *timeline is left as it was. The fields passed in start as null, which
// is what onEnterTransitionDidFinish tests before it plays a clip.
Node* MainMenu::animatedChild(const char* name, const char* file, Timeline** timeline) {
  Node* child = menuRoot->getChildByName(name);
  if (!child) {
    log::assetError(std::string(kLayout) + ":" + name, "node missing");
    return nullptr;
  }
  *timeline = loadTimeline(file);
  child->runAction(*timeline);
  (*timeline)->gotoFrameAndPause(0);
  return child;
}

// Breathing starts at once, while the action timeline waits at frame 0 for repeatAction. For a
// missing figure both pointers stay null, and repeatAction copes with that.
void MainMenu::attachFigure(Node* figure, const char* file, Timeline** breath, Timeline** action) {
  if (!figure) {
    log::assetError(std::string(kLayout) + ": the figure of " + file, "node missing");
    return;
  }
  // One file twice: breathing loops while the action clip plays on top of it.
  *breath = loadTimeline(file);
  figure->runAction(*breath);
  (*breath)->gotoFrameAndPause(0);
  (*breath)->play("Breath", true);
  *action = loadTimeline(file);
  figure->runAction(*action);
  (*action)->gotoFrameAndPause(0);
}

void MainMenu::onEnter() {
  playbackGroundMusic("sounds/bg.mp3");
  addSoundButton(480, 50, this);
  // Lies above the design area and covers the band a banner squeeze uncovers.
  blackBand = Sprite::create("black.png");
  // Anchored at its bottom left corner, the sprite grows upwards from y = 640, the top edge of the
  // design area, and hides nothing below it.
  blackBand->setAnchorPoint({0, 0});
  blackBand->setScale(9.8f, 10);
  blackBand->setPosition(0, 640);
  addChild(blackBand, 20);
  write(keys::bannerAllowed, true);
  // Made before "isOnMain" is written: it reads whether the menu was running already.
  promotionPanel = mainAd::createmainAd(nullptr, this);
  // Reset before the panel is added: a true value left from earlier would make onTouchBegan refuse
  // every touch.
  write(keys::isAdShowing, false);
  write(keys::isOnMain, true);
  // The menu is never squeezed: the banner hides while it shows.
  bridge().send("hideAd");
  setScaleY(1);
  if (promotionPanel) addChild(promotionPanel, 30);
  loadAd::onEnter();
}

void MainMenu::onEnterTransitionDidFinish() {
  loadAd::onEnterTransitionDidFinish();
  playEffect("sounds/welcome.mp3", false);
  // The title, Play and store clips loop from 1 s on. The figures' cycles below run beside this
  // sequence and do not wait for it.
  runAction(Sequence::create({DelayTime::create(1), CallFunc::create([this] {
                                if (playTimeline) playTimeline->play("playAni", true);
                                if (moreFunTimeline) moreFunTimeline->play("moreAni", true);
                                if (titleTimeline) titleTimeline->play("TitleAni", true);
                              })}));
  // A cycle lasts 0.5 s plus the rest. With 7 the clip starts at about 0.5, 8 and 15.5 s, in step
  // with the boy; the second girl's 5.5 gives 0.5, 6.5 and 12.5 s.
  repeatAction(girlActionTimelines[0], "MainAni", 7);
  repeatAction(girlActionTimelines[1], "MainAni", 5.5);
  repeatAction(boyActionTimeline, "GivenKiss", 7);
}

// The rest is counted from the start of the clip, since play does not hold up the sequence; a clip
// longer than rest + 0.5 s would be started over before its end. The lambda keeps only the clip
// pointer, so pass a string literal or other text that outlives the action.
void MainMenu::repeatAction(Timeline* timeline, const char* clip, double rest) {
  runAction(RepeatForever::create(
      Sequence::create({DelayTime::create(0.5), CallFunc::create([timeline, clip] {
                          if (timeline) timeline->play(clip, false);
                        }),
                        DelayTime::create(rest)})));
}

// Returning true claims the touch, which is what brings its later moves to onTouchMoved. A press
// on Play is not claimed, because startPlay has already removed the listeners.
bool MainMenu::onTouchBegan(Touch* touch) {
  if (read(keys::isAdShowing) || !isSceneTouchEnable()) return false;
  const Vec2 world = touch->getLocation();
  if (touches(moreFunNode, world)) {
    stopAllEffect();
    playEffect(kSelectionSound, false);
    openUrl(kStoreSearchUrl);
    // Where the two overlap, Play still follows.
  }
  if (touches(playNode, world)) {
    startPlay();
    return false;
  }
  return !touchLocked;
}

// Reached only after touches() has found playNode, so the node is not null here. Listeners go
// before the next scene is built, because MainMenu::init, the fallback, registers its own while
// building.
void MainMenu::startPlay() {
  stopAllEffect();
  playEffect(kSelectionSound, false);
  disableSceneTouch();
  // Nothing reacts during the fade, so a second press does nothing.
  Director::instance().eventDispatcher().removeAllEventListeners();
  disableSceneTouch();
  loadBannerAd(this);  // asks for the banner the first time, squeezes for it later
  // Cleared on the way out, so that the panel made at the next entry does not read that the menu
  // was already running.
  write(keys::isOnMain, false);
  // Takes back the "hideAd" sent by onEnter.
  bridge().send("showAd");
  // Run on playNode and not on the layer: stopAllActions() inside stops the layer's actions, the
  // endless figure cycles among them, and must not stop the sequence that is making the change.
  playNode->runAction(Sequence::create({CallFunc::create([this] {
    stopAllActions();
    unscheduleAllCallbacks();
    // If the map cannot be built, a new main menu takes over, since this one no longer has any
    // listeners.
    if (Scene* next = firstBuilt({{&GamePlaySceneSelection::createScene, "the activity map"},
                                  {&MainMenu::createScene, "the main menu"}})) {
      runScene(next);
    }
  })}));
}

// The particle is a child of this layer, so the touch is converted to the layer's space before it
// is used as a position.
void MainMenu::onTouchMoved(Touch* touch) {
  fingerParticle->setPosition(convertToNodeSpace(touch->getLocation()));
}

void MainMenu::onTouchEnded(Touch*) {
  fingerParticle->stopSystem();
}

void MainMenu::onTouchCancelled(Touch*) {
  fingerParticle->stopSystem();
}

}  // namespace tumbleberry
