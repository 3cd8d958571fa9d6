/*
 * Gives the monkey harness its view of the game: whether touches are on, which scene is home, what
 * a scene is called, and whether a touch at a point would quit.
 */
#include "app/MonkeyChecks.h"

#include "app/SceneTrace.h"
#include "app/keys/SettingsKeys.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "promo/exitMenu.h"
#include "promo/mainAd.h"

namespace tumbleberry {

engine::harness::MonkeyChecks monkeyChecks() {
  engine::harness::MonkeyChecks checks;
  checks.touchesOn = [] { return read(keys::touchState); };
  checks.homeScene = kMonkeyHomeScene;
  checks.sceneName = [](const engine::Scene* scene) { return sceneClassName(scene); };
  checks.endsGameAt = [](engine::Vec2 world) {
    engine::Scene* scene = engine::Director::instance().getCurrentGameScene();
    bool quits = false;
    if (scene) {
      // The walk visits every node, so the answer is gathered in quits; once true, no further
      // quitsAt is called. Without a scene it stays false.
      scene->walkInDrawOrder([&](engine::Node* n) {
        if (auto* dialog = dynamic_cast<const exitMenu*>(n))
          quits = quits || dialog->quitsAt(world);
        if (auto* panel = dynamic_cast<const mainAd*>(n)) quits = quits || panel->quitsAt(world);
      });
    }
    return quits;
  };
  return checks;
}

}  // namespace tumbleberry
