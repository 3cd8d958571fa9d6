// The girl, who asks for her school things, and her mother, who comes in when the bag is
// packed: paper dolls, each with its own timeline file carrying "Breath" and the face clips.
//
// Frame 0 is the rest pose alone; "Breath" plays on 1..121, and the face clips come after it
// and never key what "Breath" moves (the body's scale, the head's sway), because each doll
// carries two timelines of its file. The frames where the scene poses a face before calming
// it (the girl's 500, the mother's 455) begin those calming clips, at rest.

#include "assets/builders/PaperDoll.h"
#include "assets/itemfinding/ItemFinding.h"

namespace assets::itemfinding {
namespace {

// The face lights up as the bubble comes: within the half second before the lips move.
constexpr int kEyeFirst = 130, kEyeLast = 158;
constexpr int kTalkFirst = 180, kTalkLast = 300;

void lightsUp(const Doll& doll, TimelineBuilder& tl, const char* clip) {
  tl.picture(doll.eyesPath(), kEyeFirst, doll.picture("eyes"));
  tl.picture(doll.mouthPath(), kEyeFirst, doll.picture("mouth"));
  tl.picture(doll.eyesPath(), kEyeFirst + 6, doll.picture("eyesHappy"));
  tl.picture(doll.mouthPath(), kEyeFirst + 6, doll.picture("mouthOpen"));
  tl.picture(doll.eyesPath(), kEyeLast, doll.picture("eyesHappy"));
  tl.clip(clip, kEyeFirst, kEyeLast);
}

// Two seconds of talk that loop seamlessly, one hand going with the words. `palmUp` turns the
// forearm the other way (the girl asks, the mother praises).
void talking(const Doll& doll, TimelineBuilder& tl, const char* clip, bool palmUp) {
  tl.picture(doll.eyesPath(), kTalkFirst, doll.picture("eyes"));
  doll.talk(tl, kTalkFirst, kTalkLast);
  doll.blink(tl, kTalkFirst + 80);
  const std::string upper = doll.armPath(false, 1), fore = doll.armPath(false, 2);
  const float lift = palmUp ? -48.f : -36.f, bend = palmUp ? -70.f : -50.f;
  tl.rotation(upper, kTalkFirst, doll.armRest(false));
  tl.rotation(upper, kTalkFirst + 30, lift);
  tl.rotation(upper, kTalkLast - 30, lift);
  tl.rotation(upper, kTalkLast, doll.armRest(false));
  tl.rotation(fore, kTalkFirst, 0);
  tl.rotation(fore, kTalkFirst + 30, bend);
  tl.rotation(fore, kTalkFirst + 60, bend + 20);
  tl.rotation(fore, kTalkFirst + 90, bend);
  tl.rotation(fore, kTalkLast, 0);
  tl.clip(clip, kTalkFirst, kTalkLast);
}

// Calm again: eyes and mouth at rest from `first`, a blink, arms down.
void calmsDown(const Doll& doll, TimelineBuilder& tl, const char* clip, int first) {
  doll.calmFace(tl, first);
  doll.blink(tl, first + 10);
  tl.picture(doll.mouthPath(), first + 26, doll.picture("mouth"));
  tl.clip(clip, first, first + 26);
}

}  // namespace

LayoutDocument girlLayout(PictureStore& pics) {
  Doll girl(pics, kDolls + "/Girl", m::node::girl, schoolGirlStyle());
  TimelineBuilder tl;
  girl.rest(tl, 0);
  girl.breathLoop(tl);
  lightsUp(girl, tl, m::clip::PopUpeye);
  talking(girl, tl, m::clip::PopLips, true);
  // An item is in the bag: a glad hop, done well before her next bubble two seconds later.
  girl.hop(tl, 320, 420);
  girl.blink(tl, 424);
  tl.picture(girl.eyesPath(), 432, girl.picture("eyes"));
  tl.clip(m::clip::DropAni, 320, 432);
  calmsDown(girl, tl, m::clip::PopEyeRemove, m::frame::girlCalm);
  return dollLayout(girl, tl);
}

LayoutDocument mommyLayout(PictureStore& pics) {
  Doll mommy(pics, kDolls + "/Mommy", m::node::mommy, motherStyle());
  TimelineBuilder tl;
  mommy.rest(tl, 0);
  mommy.breathLoop(tl);
  lightsUp(mommy, tl, m::clip::PopUpeye);
  talking(mommy, tl, m::clip::lipAni, false);
  calmsDown(mommy, tl, m::clip::RemovePopUpexpression, m::frame::mommyCalm);
  return dollLayout(mommy, tl);
}

}  // namespace assets::itemfinding
