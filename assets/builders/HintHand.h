#pragma once
// The hint hand: a group whose "Hand" sprite (a pointing hand, anchored at its fingertip)
// taps again and again on the spot it points at, with a ripple "Ring" at each tap. Its clip
// keys only the children, never the group itself, so a scene may place and show the group.
//
// Where the finger points, relative to the group's position, is `fingertip`: (0, 0) for a hand
// placed on its target, or an offset for scenes that place the hand beside it (the activity
// map's "HandAni1.csb" points 55 points right of and 132 below its node).

#include <string>

#include "assets/builders/Layouts.h"

namespace assets {

struct HintHandSpec {
  std::string clip = "HandAni";
  Vec2 fingertip{0, 0};
  float tilt = 0;         // degrees clockwise; the hand points straight down at 0
  int framesPerTap = 60;  // the clip is one tap; it loops
};

LayoutDocument hintHand(PictureStore& pictures, const std::string& rootName,
                        const HintHandSpec& spec);

// The map's and activities' shared hands: HandAni1 (beside its target) and HandAni2 (on it).
HintHandSpec handAni1Spec();
HintHandSpec handAni2Spec();

}  // namespace assets
