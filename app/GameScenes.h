#pragma once
// Fills the framework's scene table with the game's scenes: the map, the activities, the
// level-complete overlay. The app does it once at start-up; scene tests do it per test.

namespace tumbleberry {

struct SceneFactories;

void fillSceneFactories(SceneFactories& scenes);

}  // namespace tumbleberry
