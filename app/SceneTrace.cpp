/*
 * Turns each scene notification from the director into a trace event, named after the runtime type
 * of the scene's first direct child that is a layer.
 */
#include "app/SceneTrace.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"

namespace tumbleberry {

namespace {
std::string demangle(const char* mangled) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so std::free is the deleter; on failure the
  // mangled name is used instead.
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string s = status == 0 && name ? name.get() : mangled;
  // Keeps what follows the last "::", so "tumbleberry::MainMenu" becomes "MainMenu".
  const size_t colon = s.rfind("::");
  return colon == std::string::npos ? s : s.substr(colon + 2);
}
}  // namespace

std::string sceneClassName(const engine::Scene* scene) {
  if (!scene) return "Scene";
  for (const engine::Node* child : scene->getChildren()) {
    if (dynamic_cast<const engine::Layer*>(child)) return demangle(typeid(*child).name());
  }
  return "Scene";
}

void traceScenes(engine::Director& director) {
  director.setSceneObserver([](engine::Scene* scene, bool ready) {
    engine::trace::emit("scene",
                        {{"name", sceneClassName(scene)}, {"phase", ready ? "ready" : "enter"}});
  });
}

}  // namespace tumbleberry
