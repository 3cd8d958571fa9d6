#pragma once
// The three classmates at lunch ("EatingGirl1..3.csb", dolls under "Armatures/Eating/Girl1..3"),
// each with "Breath" and her face clips: "popUpEye" (she lights up as her bubble comes),
// "lipAni" (talking, looped), "PopUpRemove" (calm again) and "MainAni" (a bite, chewed). They
// are served in the canteen and are the diners at the cooking scene's table; the shared recipe
// writes their files and pictures once, and both activities embed their trees (with a
// PictureStore that does not write).
//
// Every doll layout keeps frame 0 for the rest pose alone and plays "Breath" on 1..121; the
// face clips come after it and never key what "Breath" moves (the body's scale, the head's
// sway), because each node carries two timelines of its file.

#include "assets/builders/Layouts.h"

namespace assets {

LayoutDocument lunchGirlLayout(PictureStore& pics, int girl);  // girl = 0, 1, 2

}  // namespace assets
