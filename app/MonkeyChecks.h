#pragma once
// What the harness's monkey checks in this game: touches are the scene-touch flag
// ("touchState"), the player always gets back to the activity map, and scenes are named by
// their layer's class, as in the trace. The exit dialog's "yes" (the activities', or the main
// menu panel's copy) is where a touch would end the game; the monkey keeps its fingers off it.

#include "engine/harness/Monkey.h"

namespace tumbleberry {

inline constexpr const char* kMonkeyHomeScene = "GamePlaySceneSelection";

engine::harness::MonkeyChecks monkeyChecks();

}  // namespace tumbleberry
