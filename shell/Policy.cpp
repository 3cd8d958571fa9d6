/*
 * Resets the stored settings and the texture cache, then passes on to the splash. The resets run
 * in init, while the layer is being created. The hand-over is queued only when the entering
 * transition is over, so the splash is built after the defaults are stored.
 */
#include "shell/Policy.h"

#include "app/keys/SettingsKeys.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/render/TextureCache.h"
#include "framework/SceneChange.h"
#include "shell/MainMenu.h"
#include "shell/Splash.h"

namespace tumbleberry {

engine::Scene* Policy::createScene() {
  engine::Scene* scene = engine::Scene::create();
  if (Policy* layer = create()) scene->addChild(layer);
  return scene;
}

Policy* Policy::create() {
  return engine::createAutoreleased<Policy>();
}

bool Policy::init() {
  if (!Layer::init()) return false;
  engine::TextureCache::instance().removeAllTextures();
  // The launch defaults, in this order.
  write(keys::scaleY, false);
  // These writes check for no existing value, so whatever an earlier run stored under these keys
  // is replaced.
  write(keys::adData, 0);
  write(keys::soundState, true);
  write(keys::effectState, true);
  write(keys::firstStart, true);
  write(keys::touchState, true);
  write(keys::bannerAllowed, false);
  write(keys::useCase, 2);
  write(keys::load, 5);
  write(keys::show, 1);
  return true;
}

void Policy::onEnterTransitionDidFinish() {
  runAction(engine::Sequence::create(
      {engine::DelayTime::create(0.4), engine::CallFunc::create([this] {
         // With a null result nothing is run and this layer stays on show.
         if (engine::Scene* next = firstBuilt({{&Splash::createScene, "the splash"},
                                               {&MainMenu::createScene, "the main menu"}})) {
           runScene(next);
         }
       })}));
}

}  // namespace tumbleberry
