#include "app/MonkeyChecks.h"

#include "app/SceneTrace.h"
#include "app/keys/SettingsKeys.h"

namespace tumbleberry {

engine::harness::MonkeyChecks monkeyChecks() {
  engine::harness::MonkeyChecks checks;
  checks.touchesOn = [] { return read(keys::touchState); };
  checks.homeScene = kMonkeyHomeScene;
  checks.sceneName = [](const engine::Scene* scene) { return sceneClassName(scene); };
  return checks;
}

}  // namespace tumbleberry
