#pragma once
// The demo's one scene: sprites moving with actions, a frame counter label, a progress bar,
// a shape, and a button that answers a click.

#include "engine/core/Scene.h"

namespace demo {

engine::Scene* createDemoScene();

// Design point of the button's centre (the headless run clicks it).
inline constexpr float kButtonX = 480, kButtonY = 90;

}  // namespace demo
