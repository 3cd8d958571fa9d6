/*
 * Builds and runs the frame around one activity, with config() supplying the data that differs.
 * init() sets up the physics edges, the listeners and the main layout, then calls loadActivity()
 * and last LoadButton(), so buttons, hands and layout particles are still unset while the activity
 * loads. When the entry transition is over, the start sound plays and the opening delay leads to
 * beginActivity(). A touch passes the scene-touch flag, the buttons and the sparkle before it
 * reaches the controls. Home and next take the listeners away before the next scene is built, and
 * leaveFor() restores them if building fails.
 */
#include "framework/ActivityScene.h"

#include "app/keys/SettingsKeys.h"
#include "assets/manifest/Common.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "framework/ActivityNumbering.h"
#include "framework/GameServices.h"
#include "framework/SceneChange.h"

namespace tumbleberry {

using namespace engine;

namespace {
constexpr const char* kSelectionSound = "sounds/selection.mp3";
constexpr float kEdgeBorder = 3;
}  // namespace

bool ActivityScene::init(PhysicsWorld* world) {
  if (!Layer::init()) return false;
  TextureCache::instance().removeAllTexturesExceptNextScene();
  setPhyWorld(world);
  registerListeners();

  const ActivityConfig& c = config();
  rootNode = loadLayout(c.mainLayout);
  if (!rootNode) return false;
  rootNode->setPosition(480, 320);
  rootNode->setAnchorPoint({0.5f, 0.5f});
  addChild(rootNode, 0);
  // Unlike the layout, the timeline may be missing: rootTimeline is then null and the set-up goes
  // on.
  rootTimeline = attachTimeline(rootNode, c.mainLayout);

  if (!loadActivity()) return false;
  LoadButton();
  return true;
}

// The edge box is as large as the visible area and centred on its node, hence the node's place in
// the middle: 960 by 640 gives (480, 320). Without a world the node is added but carries no body.
void ActivityScene::setPhyWorld(PhysicsWorld* world) {
  phyWorld = world;
  const Size visible = Director::instance().getVisibleSize();
  Node* edgeNode = Node::create();
  edgeNode->setPosition(visible.width / 2, visible.height / 2);
  addChild(edgeNode);
  if (phyWorld) {
    phyWorld->addBody(edgeNode,
                      PhysicsBody::createEdgeBox(visible, PhysicsMaterial{}, kEdgeBorder));
  }
}

// Each call adds a fresh set of listeners and removes none, so the old set must be taken off
// first, as resumeTouches() does, or the sets pile up.
void ActivityScene::registerListeners() {
  EventDispatcher& events = Director::instance().eventDispatcher();
  auto* contact = PhysicsContactListener::create();
  contact->onContactBegin = [this] { return onContactBegin(); };
  contact->onContactPreSolve = [this] { return onContactPreSolve(); };
  contact->onContactPostSolve = [this] { onContactPostSolve(); };
  events.addEventListenerWithSceneGraphPriority(contact, this);

  // The accelerometer is on, but its readings change nothing.
  auto* tilt = AccelerationListener::create([this](const Acceleration&) { onAcceleration(); });
  events.addEventListenerWithSceneGraphPriority(tilt, this);

  auto* touch = TouchListener::create();
  touch->setSwallowTouches(true);
  touch->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
  touch->onTouchMoved = [this](Touch* t) { onTouchMoved(t); };
  touch->onTouchEnded = [this](Touch* t) { onTouchEnded(t); };
  touch->onTouchCancelled = [this](Touch* t) { onTouchCancelled(t); };
  events.addEventListenerWithSceneGraphPriority(touch, this);
}

// A null parent means the layout root. A configured parent that is itself missing therefore logs
// one error, and the search for its child then goes on under the root.
Node* ActivityScene::child(const char* name, Node* parent) {
  Node* from = parent ? parent : rootNode;
  Node* n = from ? from->getChildByName(name) : nullptr;
  if (!n) {
    log::assetError(
        std::string(config().mainLayout) + ":" + (from ? from->getName() : "") + "/" + name,
        "node missing");
  }
  return n;
}

ParticleSystem* ActivityScene::particleChild(const char* name, Node* parent) {
  Node* n = child(name, parent);
  auto* p = dynamic_cast<ParticleSystem*>(n);
  // A missing node was already logged by child(), so only a node of the wrong type is reported
  // here.
  if (n && !p) log::assetError(name, "not a particle node");
  return p;
}

Timeline* ActivityScene::attachTimeline(Node* node, const char* file) {
  if (!node) return nullptr;
  Timeline* t = loadTimeline(file);
  if (!t) return nullptr;
  // The timeline has to run on the node before it can be driven. Pausing it at once holds the node
  // at frame 0 until a clip is played.
  node->runAction(t);
  t->gotoFrameAndPause(0);
  return t;
}

void ActivityScene::LoadButton() {
  const ActivityConfig& c = config();
  if (c.camera) {
    cameraButton = Sprite::create("camera.png");
    cameraButton->setName("cameraButton");  // so scripts can find it
    cameraButton->setPosition(*c.camera);
    addChild(cameraButton, 1);
  }
  if (c.next) {
    nextButton = Sprite::create("next.png");
    nextButton->setPosition(*c.next);
    addChild(nextButton, 1);
  }
  homeButton = Sprite::create("home.png");
  homeButton->setPosition(c.home);
  addChild(homeButton, 1);
  addSoundButton(c.soundButton.x, c.soundButton.y, this);

  completionParticle = particleChild("Complation");
  if (completionParticle) completionParticle->stopSystem();
  for (const ParticleNodeSpec& p : c.particles) {
    Node* parent = p.parent ? child(p.parent) : nullptr;
    ParticleSystem* ps = particleChild(p.node, parent);
    if (ps && p.stop) ps->stopSystem();
    // A null is stored too, so that an index into layoutParticles keeps matching the row's
    // particle list.
    layoutParticles.push_back(ps);
  }
  for (const HandPointerSpec& h : c.hands) {
    Node* parent = h.parent ? child(h.parent) : nullptr;
    Hand hand;
    hand.node = child(h.node, parent);
    hand.timeline = attachTimeline(hand.node, h.timelineFile);
    // A hand without a clip keeps the visibility its layout gave it and stays paused at frame 0,
    // as in activity 7.
    if (hand.node && h.clip) {
      hand.node->setVisible(false);
      if (hand.timeline) hand.timeline->play(h.clip, true);
    }
    // Stored even when the node is missing, so that hands[i] stays the config's i-th entry.
    hands.push_back(hand);
  }
  if (!hands.empty()) {
    handPointer = hands[0].node;
    handPointerTimeline = hands[0].timeline;
  }

  endSceneParticle = ParticleSystem::create(c.endSceneFile);
  endSceneParticle->setPosition(480, 320);
  addChild(endSceneParticle, 5);
  // Each effect is stopped right after it is added, so it waits for a later resetSystem() instead
  // of playing as the scene opens.
  endSceneParticle->stopSystem();
  tapParticle = ParticleSystem::create("particles/tinyExp.plist");
  tapParticle->setPosition(480, 320);
  addChild(tapParticle, 6);
  tapParticle->stopSystem();
  applyParticle = ParticleSystem::create(c.applyParticleFile);
  applyParticle->setPosition(510, 50);
  addChild(applyParticle, 6);
  applyParticle->stopSystem();

  frameSprite = Sprite::create("frame.png");
  frameSprite->setAnchorPoint({0, 0});
  frameSprite->setPosition(0, 0);
  frameSprite->setVisible(false);
  addChild(frameSprite, 20);

  completionEffect = loadLayout("CompletionEffect.csb");
  if (completionEffect) {
    completionEffect->setPosition(480, 320);
    completionEffect->setAnchorPoint({0.5f, 0.5f});
    addChild(completionEffect, 5);
    for (int i = 0; i < 5; ++i) {
      // The layout counts its stars from 1: index 0 holds "Star1" and index 4 holds "Star5".
      const std::string name = "Star" + std::to_string(i + 1);
      completionStars[i] = dynamic_cast<ParticleSystem*>(completionEffect->getChildByName(name));
      if (completionStars[i]) {
        completionStars[i]->stopSystem();
      } else {
        log::assetError("CompletionEffect.csb:" + name, "particle node missing");
      }
    }
  }
  loadInterAd(this, nullptr);
}

// Restarts the stars one second apart, with no wait before the first: they start at 0, 1, 2, 3 and
// 4 seconds. The sequence runs on this layer, so stopAllActions() in homeTouched() cuts it short.
void ActivityScene::ExplosionParticalPlay() {
  std::vector<FiniteTimeAction*> steps;
  for (int i = 0; i < 5; ++i) {
    if (i > 0) steps.push_back(DelayTime::create(1));
    ParticleSystem* star = completionStars[i];
    steps.push_back(CallFunc::create([star] {
      if (star) star->resetSystem();
    }));
  }
  runAction(Sequence::create(steps));
}

void ActivityScene::completeActivity() {
  // Set before the overlay is called, so handedOver() already answers true while the overlay is
  // being put up.
  handedOver_ = true;
  if (homeButton) homeButton->setVisible(false);
  if (nextButton) nextButton->setVisible(false);
  if (cameraButton) cameraButton->setVisible(false);
  hideSoundBtn();
  if (const auto& show = sceneFactories().showLevelComplete) show(*this, config().number);
}

// The exit dialog goes over the activity as it enters, out of view until the back key.
void ActivityScene::onEnter() {
  // The check on exitLayer keeps a second entry from adding another dialog. Depth 100 puts it
  // above everything LoadButton() adds, where the highest is the frame at 20.
  if (!exitLayer && sceneFactories().exitDialog) {
    exitLayer = sceneFactories().exitDialog(nullptr, *this);
    if (exitLayer) addChild(exitLayer, 100);
  }
  loadAd::onEnter();
}

void ActivityScene::onEnterTransitionDidFinish() {
  // Deliberately not the base handler: activities make no banner or ad call here.
  playEffect(config().startSound, false);
  // The wait is an action of this layer, so leaving by home during the delay also cancels
  // beginActivity().
  runAction(Sequence::create(
      {DelayTime::create(config().openingDelay), CallFunc::create([this] { beginActivity(); })}));
}

// The point must be in the layer's space, because the button is a child of the layer and its
// bounding box is measured there. True means the button was hit, even if the way out failed and
// the player stays.
bool ActivityScene::homeTouched(Vec2 point) {
  if (!homeButton || !homeButton->getBoundingBox().containsPoint(point)) return false;
  disableSceneTouch();
  stopAllActions();
  // Comes before the selection sound, which would otherwise be silenced along with the rest.
  stopAllEffect();
  write(keys::handPointerPosition, config().homeHandPointer);
  playEffect(kSelectionSound, false);
  Director::instance().eventDispatcher().removeEventListenersForTarget(this);
  leaveFor(sceneFactories().selection(), "the activity map");
  return true;
}

bool ActivityScene::nextTouched(Vec2 point) {
  if (!nextButton || !nextButton->getBoundingBox().containsPoint(point)) return false;
  // Activity 3 asks for 4. If that slot is empty, the function returns before anything is switched
  // off, and the activity simply goes on.
  const int following = config().number + 1;
  if (!activityExists(following)) return false;  // not built yet: the button waits
  playEffect(kSelectionSound, false);
  stopAllEffect();
  disableSceneTouch();
  Director::instance().eventDispatcher().removeEventListenersForTarget(this);
  leaveFor(activityScene(following), "activity " + std::to_string(following));
  return true;
}

bool ActivityScene::cameraHit(Vec2 point) const {
  return cameraButton && cameraButton->getBoundingBox().containsPoint(point);
}

void ActivityScene::leaveFor(Scene* scene, const std::string& what) {
  if (Scene* next = builtOrNull(scene, what)) {
    runWithInterScene(next);
    return;
  }
  resumeTouches();
}

void ActivityScene::resumeTouches() {
  // Removing first makes this work whether or not the caller had already taken the listeners off,
  // with exactly one set left afterwards.
  Director::instance().eventDispatcher().removeEventListenersForTarget(this);
  registerListeners();
  enableSceneTouch();
}

// Keeps both forms of the point: the world one as delivered, and the layer one that the buttons
// and the sparkle are placed in.
TouchPoint ActivityScene::pointOf(const Touch* touch) const {
  const Vec2 world = touch->getLocation();
  return {world, convertToNodeSpace(world)};
}

bool ActivityScene::onTouchBegan(Touch* touch) {
  // The flag is read only here, at the start of a touch. Switching it off later, as home and next
  // do, does not break off a touch already being handled.
  if (!isSceneTouchEnable()) return false;
  const TouchPoint p = pointOf(touch);
  // Home and next do not end the handler: the touch goes on through the activity's tests.
  homeTouched(p.layer);
  nextTouched(p.layer);
  if (cameraHit(p.layer)) cameraTouched();
  if (tapParticle) {
    tapParticle->setPosition(p.layer);
    tapParticle->resetSystem();
  }
  for (Control* c : controls_) {
    // The first control to claim the touch hides it from the controls after it and from
    // activityTouchBegan().
    if (c->began(p) == Control::Began::Claimed) return true;
  }
  activityTouchBegan(p);
  return true;
}

void ActivityScene::onTouchMoved(Touch* touch) {
  const TouchPoint p = pointOf(touch);
  if (tapParticle) {
    if (config().sparkleOnMove == SparkleOnMove::Follows) tapParticle->setPosition(p.layer);
    if (config().sparkleOnMove == SparkleOnMove::Stops) tapParticle->stopSystem();
  }
  // Every control is told of the move, including those that did not claim the touch or were never
  // asked because an earlier one did. The same holds for ended().
  for (Control* c : controls_) c->moved(p);
  activityTouchMoved(p);
}

void ActivityScene::onTouchEnded(Touch* touch) {
  if (tapParticle) tapParticle->stopSystem();
  const TouchPoint p = pointOf(touch);
  for (Control* c : controls_) c->ended(p);
  activityTouchEnded(p);
}

// Handled as a normal end, so the sparkle stops and the controls get their ended() call here too.
void ActivityScene::onTouchCancelled(Touch* touch) {
  onTouchEnded(touch);
}

Commands ActivityScene::completionSparkle() {
  return {restart(completionParticle), sound(assets::manifest::sound::starParticlesShow)};
}

// Only wraps the call: the buttons are hidden when the stage reaches this command, not when the
// stage is put together.
Command ActivityScene::handOver() {
  return call([this] { completeActivity(); });
}

}  // namespace tumbleberry
