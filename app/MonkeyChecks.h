#pragma once
// What the harness's monkey checks in this game: touches are the scene-touch flag
// ("touchState"), the player always gets back to the activity map, and scenes are named by
// their layer's class, as in the trace.

#include "engine/harness/Monkey.h"

namespace tumbleberry {

inline constexpr const char* kMonkeyHomeScene = "GamePlaySceneSelection";

engine::harness::MonkeyChecks monkeyChecks();

}  // namespace tumbleberry
