// The class game's people: the teacher's speech bubble (she is the shared class teacher,
// assets/shared/ClassTeacher.h), and the three classmates who come in through the door and
// cheer whenever the glasses start to move.
//
// Every doll layout keeps frame 0 for the rest pose alone and plays "Breath" on 1..121; face
// clips come after and never key what "Breath" moves (the body's scale, the head's sway),
// because one node carries two timelines of the same file.

#include "assets/builders/Palette.h"
#include "assets/builders/SpeechBubble.h"
#include "assets/classgame/ClassGame.h"

namespace assets::classgame {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

// The bubble's picture: a die, a piano key and a pencil, the three games, under "Games!".
Image gamesCaption() {
  Image img(260, 150);
  Pen pen(img);
  pen.text("Games!", 130, 52, 44, kBerry, true, &kWhite, 2);
  pen.emoji(U'\U0001FA99', 52, 108, 58);   // coin
  pen.emoji(U'\U0001F3B9', 130, 108, 58);  // keyboard
  pen.emoji(U'\u270F', 208, 108, 58);      // pencil
  return img;
}

}  // namespace

LayoutDocument girlLayout(PictureStore& pics, int n) {
  Doll girl(pics, kDolls + "/Girl" + std::to_string(n), "Girl" + std::to_string(n),
            classmateStyle(n));
  TimelineBuilder tl;
  girl.rest(tl, 0);
  girl.breathLoop(tl);
  // "MainAni": the glasses are about to move; she hops, arms up, and cheers the player on.
  // Each girl a little differently, so the three do not move as one.
  const int first = 130 + 6 * (n - 1);
  girl.hop(tl, first, first + 60);
  girl.wave(tl, n % 2 == 1, first + 64, first + 124);
  tl.picture(girl.eyesPath(), first + 128, girl.picture("eyes"));
  tl.clip(m::clip::MainAni, first, first + 128);
  return dollLayout(girl, tl);
}

LayoutDocument teacherPopLayout(PictureStore& pics) {
  SpeechBubbleSpec spec;
  spec.rootName = m::node::teacherPop;
  spec.folder = kScenes + "/teacherPop";
  spec.width = 300;
  spec.height = 170;
  spec.tailLeft = false;  // the teacher stands to the bubble's right
  return speechBubble(pics, spec, gamesCaption(), Image(8, 8));
}

}  // namespace assets::classgame
