/*
 * Tells a usable scene from a failed one by looking for a Layer among its direct children, and
 * tries alternatives in turn.
 */
#include "framework/SceneChange.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace tumbleberry {

engine::Scene* builtOrNull(engine::Scene* scene, std::string_view what) {
  if (scene) {
    for (engine::Node* child : scene->getChildren()) {
      if (dynamic_cast<engine::Layer*>(child)) return scene;
    }
  }
  engine::log::assetError(std::string(what), "could not be built; the player stays where they are");
  return nullptr;
}

engine::Scene* firstBuilt(std::initializer_list<SceneOption> options) {
  for (const SceneOption& o : options) {
    // An empty `make` counts as a failed option and is reported too; later options are not built
    // after a success.
    if (engine::Scene* s = builtOrNull(o.make ? o.make() : nullptr, o.what)) return s;
  }
  return nullptr;
}

}  // namespace tumbleberry
