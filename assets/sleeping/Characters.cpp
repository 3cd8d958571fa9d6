// The characters of the evening, each a paper doll with its own timeline file: the girl in her
// plain nightie with the night wear's slots (the dress on her bodice bone, a hidden cap on her
// hair), her mother watching from beside the bed, and her friend, who answers the phone in its
// bubble.
//
// The girl's layout keeps frame 0 for the rest pose alone, plays "Breath" on 1..121 and her
// face clips after it: "MainAni" (a blink and a smile, looped), "lipAni" (talking, looped),
// frame 400 (listening, where the scene pauses her face) and "CapAni" (glad of her cap). The
// face clips never key what "Breath" moves (the body's scale, the head's sway), because one
// node carries two timelines of the same file.

#include "assets/builders/NightWear.h"
#include "assets/builders/Palette.h"
#include "assets/builders/SpeechBubble.h"
#include "assets/sleeping/Sleeping.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets::sleeping {

using namespace palette;

namespace {

namespace nw = assets::manifest::nightwear;

// Points of the child doll at rest, below her root: her waist (the body bone), the middle of
// her head (the hair bone) and her eyes (checked against the doll when she is made).
constexpr Vec2 kWaist{0, 96}, kHead{0, 200}, kEyes{0, 196};

Vec2 scene(Vec2 dollPoint) {
  return kGirlFeet + dollPoint * kGirlScale;
}

DollStyle friendStyle() {
  DollStyle s = classmateStyle(2);
  s.top = Rgba::hex("#c8a8ff");  // her own pyjamas
  s.topTrim = kWhite;
  s.bottom = Rgba::hex("#c8a8ff");
  s.bottomKind = BottomKind::Shorts;
  s.longSleeves = true;
  return s;
}

// The phone's bubble: a rounded screen with a tail towards the girl, a night sky in it.
constexpr int kPopW = 270, kPopH = 250;

assetgen::Image popScreen() {
  assetgen::Image img(kPopW + 20, kPopH + 40);
  assetgen::Pen pen(img);
  // The tail points down to the left, to the girl.
  pen.polygon({{40, kPopH - 6}, {96, kPopH - 6}, {18, kPopH + 34}});
  pen.fillOutlined(kWhite, kOutline, 4);
  pen.roundRect(6, 6, kPopW, kPopH, 30);
  pen.fillOutlined(kWhite, kOutline, 4);
  pen.roundRect(18, 18, kPopW - 24, kPopH - 24, 22);
  pen.fillLinear(0, 18, Rgba::hex("#2c3a7a"), 0, kPopH, Rgba::hex("#6a6fc8"));
  for (int i = 0; i < 9; ++i) {
    pen.star(34 + (i * 53) % 230, 34 + (i * 37) % 90, i % 2 ? 4 : 6, 2, 5);
    pen.fill(kYellow.withAlpha(0.9));
  }
  pen.circle(kPopW - 40, 46, 16);
  pen.fill(Rgba::hex("#fff3b0"));
  pen.circle(kPopW - 32, 40, 14);
  pen.fill(Rgba::hex("#4a52a0"));
  return img;
}

}  // namespace

Vec2 girlWaist() {
  return scene(kWaist);
}
Vec2 girlHead() {
  return scene(kHead);
}
Vec2 girlFace() {
  return scene(kEyes);
}
Vec2 girlEar() {
  return girlFace() + Vec2{66, -4};
}

LayoutDocument girlLayout(PictureStore& pics) {
  Doll girl(pics, kDolls + "/Girl", m::node::girl, nightGirlStyle());
  dressForTheNight(girl);
  checkRestPoint(girl, girl.bodyPath(), {0, 0}, kWaist, 2);
  checkRestPoint(girl, nw::node::hairBone, {0, 0}, kHead, 2);
  checkRestPoint(girl, girl.facePath(), nw::place::eyesMiddle, kEyes, 2);

  TimelineBuilder tl;
  girl.rest(tl, 0);
  girl.breathLoop(tl);
  // A blink, a happy look round, another blink.
  girl.calmFace(tl, 130);
  girl.blink(tl, 148);
  girl.happyFace(tl, 176, 214);
  girl.blink(tl, 232);
  girl.calmFace(tl, 250);
  tl.clip(m::clip::MainAni, 130, 250);
  // Talking on the phone; the loop wraps from a closed mouth to an open one.
  girl.talk(tl, 260, 300);
  tl.clip(m::clip::lipAni, 260, 300);
  // Listening to her friend: at rest, where the scene pauses her face.
  girl.calmFace(tl, m::frame::girlListening);
  // Glad of her cap: a happy face and both hands up to it, then down again.
  const int capFirst = 410, capLast = 470;
  girl.calmFace(tl, capFirst);
  girl.happyFace(tl, capFirst + 4, capLast - 8);
  for (bool left : {true, false}) {
    const float up = left ? 150.f : -150.f, bend = left ? 40.f : -40.f;
    tl.rotation(girl.armPath(left, 1), capFirst + 16, up);
    tl.rotation(girl.armPath(left, 2), capFirst + 16, bend);
    tl.rotation(girl.armPath(left, 1), capLast - 16, up);
    tl.rotation(girl.armPath(left, 2), capLast - 16, bend);
  }
  girl.calmFace(tl, capLast);
  tl.clip(m::clip::CapAni, capFirst, capLast);
  return dollLayout(girl, tl);
}

LayoutDocument mommyLayout(PictureStore& pics) {
  Doll mommy(pics, kDolls + "/Mommy", m::node::mommy, motherStyle(),
             DollNames{"MainBone", "BodyBone", "FaceBone"});
  TimelineBuilder tl;
  mommy.rest(tl, 0);
  mommy.breathLoop(tl);
  return dollLayout(mommy, tl);
}

LayoutDocument mobilePopLayout(PictureStore& pics) {
  LayoutDocument doc;
  doc.root = LayoutNode::group(m::node::mobilePop);
  // "Pop" is what the main timeline scales in and out; hidden at rest.
  LayoutNode pop = LayoutNode::group("Pop");
  pop.scaleX = pop.scaleY = 0;
  pop.visible = false;
  const Picture screen = pics.add(kScenes + "/phonePop.png", popScreen());
  // Its tail's tip is the group's origin's left: the bubble lies up and to the right of it.
  pop.children.push_back(spriteOf("Bubble", screen, {0, 0}));
  Doll friendDoll(pics, kDolls + "/Friend", "Friend", friendStyle());
  LayoutNode friendNode = friendDoll.root();
  friendNode.position = {-4, -kPopH / 2.0f + 8};
  friendNode.scaleX = friendNode.scaleY = 0.78f;
  friendNode.localZ = 1;
  pop.children.push_back(friendNode);
  doc.root.children.push_back(std::move(pop));

  // Her answer: she talks and waves for five seconds, then rests.
  TimelineBuilder tl;
  TimelineBuilder her = tl.scoped("Pop/Friend");
  friendDoll.rest(her, 0);
  friendDoll.talk(her, 12, 250);
  friendDoll.wave(her, false, 20, 200);
  friendDoll.blink(her, 230);
  friendDoll.rest(her, 300);
  tl.clip(m::clip::lipAni, 0, 300);
  doc.timeline = tl.build();
  return doc;
}

}  // namespace assets::sleeping
