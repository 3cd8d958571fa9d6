#pragma once
// A scene whose set-up failed (a main layout missing, truncated or garbage) comes back from its
// factory as a scene without a layer: a blank screen with nothing to touch. Whoever leads there
// checks first, reports it as an asset error, and keeps the player on a scene that works.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {
class Scene;
}

namespace tumbleberry {

// `scene` when it holds its layer; otherwise null, with one asset-error line naming `what`.
engine::Scene* builtOrNull(engine::Scene* scene, std::string_view what);

struct SceneOption {
  std::function<engine::Scene*()> make;
  std::string what;  // for the asset-error line
};
// Builds the options in order until one holds its layer and returns it; null if none does.
engine::Scene* firstBuilt(std::initializer_list<SceneOption> options);

}  // namespace tumbleberry
