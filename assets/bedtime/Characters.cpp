// The two characters of the evening, each a paper doll with its own timeline file: the girl,
// sitting up in bed in her night dress (the one chosen in activity 9 replaces it when the scene
// starts, and the cap chosen there goes on her head), and her mother, who reads the bedtime
// story. Both have a hidden sleeping mask over the eyes.
//
// Each doll layout keeps frame 0 for the rest pose alone and plays "Breath" on 1..121. The
// mother's reading clips come after it and never key what "Breath" moves (the body's scale,
// the head's sway), because one node carries two timelines of the same file.

#include "assets/bedtime/Bedtime.h"
#include "assets/builders/NightWear.h"
#include "assets/builders/Palette.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets::bedtime {
namespace {

using namespace palette;

// Points of the dolls at rest, below their roots: the head's centre less the eyes' and the
// mouth's drop (checked against the dolls when they are made).
constexpr Vec2 kGirlEyesAt{0, 196}, kGirlMouthAt{0, 179};
constexpr Vec2 kMommyEyesAt{0, 246.48f}, kMommyMouthAt{0, 231.52f};

namespace nw = assets::manifest::nightwear;

const DollNames kMommyNames{"MainBone", "BodyBone", "FaceBone"};

DollStyle eveningMotherStyle() {
  DollStyle s = motherStyle();
  s.top = Rgba::hex("#8fa8f0");  // a cosy evening cardigan
  s.topTrim = kCream;
  s.bottom = Rgba::hex("#5f74c8");
  s.longSleeves = true;
  return s;
}

LayoutNode maskNode(float scale, float eyesDrop) {
  LayoutNode mask = LayoutNode::sprite(nw::node::eyeMaskPart, kMasks + "/1.png");
  mask.position = {0, eyesDrop};
  mask.scaleX = mask.scaleY = scale;
  mask.visible = false;
  mask.localZ = 5;
  return mask;
}

// The breath, with a blink halfway through it.
void breathAndBlink(const Doll& doll, TimelineBuilder& tl) {
  doll.breathLoop(tl);
  doll.blink(tl, 64);
}

}  // namespace

Vec2 girlEyes() {
  return kGirlFeet + kGirlEyesAt * kGirlScale;
}
Vec2 girlMouth() {
  return kGirlFeet + kGirlMouthAt * kGirlScale;
}
Vec2 mommyEyes() {
  return kMommyFeet + kMommyEyesAt * kMommyScale;
}
Vec2 mommyMouth() {
  return kMommyFeet + kMommyMouthAt * kMommyScale;
}

LayoutDocument girlLayout(PictureStore& pics) {
  // The heroine as the sleeping activity dresses her: the plain nightie, which the scene swaps
  // for the night dress chosen there, and the hidden cap.
  Doll girl(pics, kDolls + "/Girl", m::node::girl, nightGirlStyle());
  dressForTheNight(girl);
  girl.attach(nw::node::faceBone, maskNode(kGirlMaskScale, nw::place::eyesMiddle.y));
  checkRestPoint(girl, m::node::girlEyeMask, {0, 0}, kGirlEyesAt, 1);
  checkRestPoint(girl, m::node::girlDress, {0, 0}, {0, 96}, 1);
  checkRestPoint(girl, nw::node::cap, {0, 0}, {0, 200}, 1);
  TimelineBuilder tl;
  girl.rest(tl, 0);
  breathAndBlink(girl, tl);
  return dollLayout(girl, tl);
}

LayoutDocument mommyLayout(PictureStore& pics) {
  Doll mommy(pics, kDolls + "/Mommy", m::node::mommy, eveningMotherStyle(), kMommyNames);
  mommy.attach(mommy.facePath(), maskNode(kMommyMaskScale, 46 - 3.52f));
  checkRestPoint(mommy, m::node::mommyEyeMask, {0, 0}, kMommyEyesAt, 1);
  checkRestPoint(mommy, mommy.facePath(), {0, 0}, {0, 204}, 1);

  TimelineBuilder tl;
  mommy.rest(tl, 0);
  breathAndBlink(mommy, tl);
  // Readingbook1: "a story!" - she smiles, speaks and shows the book with her hand.
  const std::string upper = mommy.armPath(true, 1), fore = mommy.armPath(true, 2);
  mommy.happyFace(tl, 130, 150);
  mommy.talk(tl, 150, 196);
  tl.rotation(upper, 130, mommy.armRest(true));
  tl.rotation(upper, 150, 52);
  tl.rotation(fore, 130, 0);
  tl.rotation(fore, 150, -28);
  tl.rotation(fore, 196, -28);
  tl.rotation(upper, 196, 52);
  tl.rotation(upper, 218, mommy.armRest(true));
  tl.rotation(fore, 218, 0);
  tl.picture(mommy.eyesPath(), 218, mommy.picture("eyes"));
  tl.clip(m::clip::Readingbook1, 130, 220);
  // Readingbook2, looped while she reads: she talks on, with a blink now and then. It and
  // Readingbook3 key her arm at rest too, as either may follow a reading that was cut short.
  tl.picture(mommy.eyesPath(), 230, mommy.picture("eyes"));
  for (int f : {230, 350, 360, 450}) {
    tl.rotation(upper, f, mommy.armRest(true));
    tl.rotation(fore, f, 0);
  }
  mommy.talk(tl, 230, 350);
  mommy.blink(tl, 268);
  mommy.blink(tl, 322);
  tl.clip(m::clip::Readingbook2, 230, 350);
  // Readingbook3: the end of the story, a warm smile and a slow blink.
  mommy.happyFace(tl, 360, 420);
  mommy.blink(tl, 430);
  tl.picture(mommy.eyesPath(), 450, mommy.picture("eyes"));
  tl.clip(m::clip::Readingbook3, 360, 450);
  return dollLayout(mommy, tl);
}

}  // namespace assets::bedtime
