// The mother, who says what they are cooking, with her speech bubble. The three girls who eat
// the soup are the shared lunch girls (assets/shared/LunchGirls.h).
//
// The mother's file keeps frame 0 for the rest pose alone and plays "Breath" on 1..121; her
// face clips come after it and never key what "Breath" moves (the body's scale, the head's
// sway), because her node carries two timelines of the file.

#include "assets/builders/Palette.h"
#include "assets/builders/PaperDoll.h"
#include "assets/builders/SpeechBubble.h"
#include "assets/cooking/Cooking.h"

namespace assets::cooking {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

// The face lights up as the bubble comes, within the half second before her lips move.
constexpr int kEyeFirst = 130, kEyeLast = 158;
// Two seconds of talk that loop seamlessly.
constexpr int kTalkFirst = 180, kTalkLast = 300;
constexpr int kCalmFirst = 320, kCalmLast = 346;

Image bubbleText() {
  // A pot of soup with a pepper and a carrot beside it, and the words for the grown-up
  // reading along; the child hears the mother say it.
  Image img(240, 130);
  Pen pen(img);
  pen.emoji(U'\U0001F372', 120, 48, 76);
  pen.emoji(U'\U0001FAD1', 44, 56, 50);
  pen.emoji(U'\U0001F955', 196, 56, 50);
  pen.text("Soup time!", 120, 120, 28, Rgba::hex("#7a2a5a"));
  return img;
}

}  // namespace

LayoutDocument mommyLayout(PictureStore& pics) {
  Doll mommy(pics, kDolls + "/Mommy", m::node::mommy, motherStyle());
  TimelineBuilder tl;
  mommy.rest(tl, 0);
  mommy.breathLoop(tl);

  tl.picture(mommy.eyesPath(), kEyeFirst, mommy.picture("eyes"));
  tl.picture(mommy.mouthPath(), kEyeFirst, mommy.picture("mouth"));
  tl.picture(mommy.eyesPath(), kEyeFirst + 6, mommy.picture("eyesHappy"));
  tl.picture(mommy.mouthPath(), kEyeFirst + 6, mommy.picture("mouthOpen"));
  tl.picture(mommy.eyesPath(), kEyeLast, mommy.picture("eyesHappy"));
  tl.clip(m::clip::PopUpeye, kEyeFirst, kEyeLast);

  // Talking, one hand showing the way to the kitchen.
  tl.picture(mommy.eyesPath(), kTalkFirst, mommy.picture("eyes"));
  mommy.talk(tl, kTalkFirst, kTalkLast);
  mommy.blink(tl, kTalkFirst + 80);
  const std::string upper = mommy.armPath(true, 1), fore = mommy.armPath(true, 2);
  tl.rotation(upper, kTalkFirst, mommy.armRest(true));
  tl.rotation(upper, kTalkFirst + 30, 52);
  tl.rotation(upper, kTalkLast - 30, 52);
  tl.rotation(upper, kTalkLast, mommy.armRest(true));
  tl.rotation(fore, kTalkFirst, 0);
  tl.rotation(fore, kTalkFirst + 30, 40);
  tl.rotation(fore, kTalkFirst + 60, 58);
  tl.rotation(fore, kTalkFirst + 90, 40);
  tl.rotation(fore, kTalkLast, 0);
  tl.clip(m::clip::lipAni, kTalkFirst, kTalkLast);

  // Calm again: eyes and mouth at rest, a blink, the arms down.
  mommy.calmFace(tl, kCalmFirst);
  mommy.blink(tl, kCalmFirst + 10);
  tl.picture(mommy.mouthPath(), kCalmLast, mommy.picture("mouth"));
  tl.clip(m::clip::RemovePopUpexpression, kCalmFirst, kCalmLast);

  return dollLayout(mommy, tl);
}

LayoutDocument bubbleLayout(PictureStore& pics) {
  SpeechBubbleSpec spec;
  spec.rootName = m::node::popUp;
  spec.folder = kScenes + "/popUp";
  spec.width = 270;
  spec.height = 160;
  spec.tailLeft = false;
  spec.fill = Rgba::hex("#fff6d6");
  return speechBubble(pics, spec, bubbleText(), Image(8, 8));
}

}  // namespace assets::cooking
