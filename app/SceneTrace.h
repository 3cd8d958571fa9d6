#pragma once
// Reports scene changes to the trace under the class name of the scene's layer, as the game
// calls its scenes: {"kind":"scene","name":"MainMenu","phase":"enter"} and phase "ready"
// when the entry transition has finished.

#include <string>

namespace engine {
class Director;
class Scene;
}  // namespace engine

namespace tumbleberry {

void traceScenes(engine::Director& director);
// The class name of the scene's first layer (without namespaces), or "Scene".
std::string sceneClassName(const engine::Scene* scene);

}  // namespace tumbleberry
