/*
 * Shows an animated logo while promotion links are requested, then moves to the next scene. init
 * resets the promotion settings, builds the nodes and starts a 5 s timer;
 * onEnterTransitionDidFinish then plays the clip, bursts and sound, using the particle systems
 * init made without a null check. The timer and outside callers both leave through loadNextScene,
 * where the flag leaving lets one hand-over through.
 */
#include "shell/Splash.h"

#include "app/keys/SettingsKeys.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/net/HttpClient.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "framework/SceneChange.h"
#include "promo/Promotion.h"
#include "shell/GamePlaySceneSelection.h"
#include "shell/MainMenu.h"

namespace tumbleberry {

using namespace engine;

namespace {
constexpr const char* kLayout = "splashLandQORLIN.csb";

// Stopped as soon as it is added, so the burst waits for resetSystem in
// onEnterTransitionDidFinish. Its z-order of 6 puts it above the layout, which is added at 0.
ParticleSystem* burst(Layer* on, const char* file, Vec2 at) {
  ParticleSystem* p = ParticleSystem::create(file);
  p->setPosition(at);
  on->addChild(p, 6);
  p->stopSystem();
  return p;
}
}  // namespace

Scene* Splash::createScene() {
  Scene* scene = Scene::create();
  if (Splash* layer = create()) scene->addChild(layer);
  return scene;
}

Splash* Splash::create() {
  return createAutoreleased<Splash>();
}

bool Splash::init() {
  if (!Layer::init()) return false;
  TextureCache::instance().removeAllTextures();
  // The stored value is the text NULL, not an absent setting. These resets come before
  // callForLinks so that they cannot overwrite anything that call leads to.
  for (const StringKey* k : {&keys::rulesMetaResponce, &keys::rulesExitMetaResponce,
                             &keys::exitImagePath, &keys::adImagePath, &keys::newImagePath}) {
    write(*k, "NULL");
  }
  write(keys::laodingImages, true);
  write(keys::downloadAdImageComplete, false);
  write(keys::downloadExitImageComplete, false);
  write(keys::downloadThumbImageComplete, false);

  podiumParticle = burst(this, "particles/onPodium.plist", {480, 270});
  candyParticle = burst(this, "particles/candy_0.plist", {480, 260});

  splashRoot = loadLayout(kLayout);
  // The 5 s timer below runs on this node, so an empty one stands in for a layout that failed to
  // load.
  if (!splashRoot) splashRoot = Node::create();  // logged; the hand-over must still happen
  splashTimeline = loadTimeline(kLayout);
  splashRoot->setPosition(480, 320);
  splashRoot->setAnchorPoint({0.5f, 0.5f});
  addChild(splashRoot, 0);
  if (splashTimeline) splashRoot->runAction(splashTimeline);

  Promotion::instance().callForLinks();

  // Whatever the promotion server has not answered by then, it never will in this run.
  splashRoot->runAction(Sequence::create({DelayTime::create(5), CallFunc::create([this] {
                                            // After an early hand-over, say at 3 s, the timer
                                            // still fires at 5 s; without this check it would
                                            // destroy the HTTP client under the scene that
                                            // follows.
                                            if (leaving) return;
                                            engine::net::HttpClient::destroyInstance();
                                            loadNextScene();
                                          })}));
  return true;
}

void Splash::onEnterTransitionDidFinish() {
  runAction(Sequence::create({CallFunc::create([this] {
                                if (splashTimeline) splashTimeline->play("timeLineSN", false);
                              }),
                              DelayTime::create(1), CallFunc::create([this] {
                                candyParticle->resetSystem();
                                podiumParticle->resetSystem();
                                playEffect("allPubSounds/qorlin.mp3", false);
                              }),
                              DelayTime::create(1.66)}));
}

void Splash::loadNextScene() {
  if (leaving) return;
  log::debug("load next scene crash");
  // Set before the delay rather than in the callback, so a second call during that 1 s is refused
  // too. Counting the timer's 5 s, an unprompted change comes about 6 s after the timer starts.
  leaving = true;
  runAction(Sequence::create(
      {DelayTime::create(1), CallFunc::create([this] {
         // Must come before the next scene is built, or it would remove that scene's listeners as
         // well.
         Director::instance().eventDispatcher().removeAllEventListeners();
         if (Scene* next =
                 firstBuilt({{&MainMenu::createScene, "the main menu"},
                             {&GamePlaySceneSelection::createScene, "the activity map"}})) {
           runScene(next);
         }
       })}));
}

}  // namespace tumbleberry
