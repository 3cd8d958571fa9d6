// The two characters of the morning, each a paper doll with its own timeline file: the girl,
// in pyjamas with her hair not yet done and her glasses put away, and her mother, who watches
// and claps.
//
// Each doll layout keeps frame 0 for the rest pose alone, plays "Breath" on 1..121 and its face
// clip "MainAni" after it. "MainAni" never keys what "Breath" moves (the body's scale, the
// head's sway), because one node carries two timelines of the same file.

#include "assets/builders/Palette.h"
#include "assets/gettingready/GettingReady.h"
#include "assets/gettingready/Wardrobe.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets::gettingready {
namespace {

using namespace palette;

// Points of the child doll at rest, below her root: the eyes, the middle of the bodice and of
// the shoes (checked against the doll when she is made).
constexpr Vec2 kEyes{0, 196}, kChest{0, 122}, kShoes{0, 6};

Vec2 scene(Vec2 dollPoint) {
  return kGirlFeet + dollPoint * kGirlScale;
}

DollStyle pyjamaStyle() {
  DollStyle s = schoolGirlStyle();
  s.top = Rgba::hex("#a8d8ff");
  s.bottom = Rgba::hex("#a8d8ff");
  s.bottomKind = BottomKind::Shorts;
  s.socks = kSkin;  // bare feet in slippers
  s.longSleeves = true;
  return s;
}

}  // namespace

Vec2 girlFace() {
  return scene(kEyes);
}
Vec2 girlBody() {
  return scene(kChest);
}
Vec2 girlFeetCentre() {
  return scene(kShoes);
}

Doll makeGirl(PictureStore& pics) {
  Doll girl(pics, kDolls + "/Girl", m::node::girl, pyjamaStyle());
  dressInPyjamas(girl, pics);
  braidTheTails(girl, pics, schoolGirlStyle().hair, kBerry);
  // Her glasses go on her nose once they are mended.
  LayoutNode glasses =
      spriteOf("Glasses", pics.add(kDolls + "/Girl/glasses.png", ownGlassesPicture()), {0, 46});
  glasses.visible = false;
  glasses.localZ = 4;
  girl.attach(girl.facePath(), glasses);
  checkRestPoint(girl, girl.facePath() + "/Glasses", {0, 0}, kEyes, 2);
  checkRestPoint(girl, girl.bodyPath(), {0, 26}, kChest, 2);
  checkRestPoint(girl, girl.mainPath() + "/" + m::node::shoes[0], {14, -4}, kShoes, 2);
  return girl;
}

LayoutDocument girlLayout(PictureStore&, Doll& girl) {
  TimelineBuilder tl;
  girl.rest(tl, 0);
  girl.breathLoop(tl);
  // She looks round with a smile and waves a little, then blinks.
  girl.blink(tl, 134);
  girl.happyFace(tl, 146, 210);
  const std::string upper = girl.armPath(true, 1), fore = girl.armPath(true, 2);
  tl.rotation(upper, 150, girl.armRest(true));
  tl.rotation(upper, 166, 64);
  tl.rotation(fore, 150, 0);
  tl.rotation(fore, 166, 30);
  tl.rotation(fore, 178, -10);
  tl.rotation(fore, 190, 30);
  tl.rotation(fore, 202, 0);
  tl.rotation(upper, 202, 64);
  tl.rotation(upper, 218, girl.armRest(true));
  girl.blink(tl, 226);
  tl.picture(girl.eyesPath(), 240, girl.picture("eyes"));
  tl.clip(m::clip::MainAni, 130, 240);
  return dollLayout(girl, tl);
}

LayoutDocument mommyLayout(PictureStore& pics) {
  Doll mommy(pics, kDolls + "/Mommy", m::node::mommy, motherStyle());
  TimelineBuilder tl;
  mommy.rest(tl, 0);
  mommy.breathLoop(tl);
  // Watching her girl get ready: a proud smile and two claps, then a blink.
  mommy.happyFace(tl, 136, 250);
  for (bool left : {true, false}) {
    const float dir = left ? -1.f : 1.f;  // turning towards the middle
    const std::string upper = mommy.armPath(left, 1), fore = mommy.armPath(left, 2);
    tl.rotation(upper, 140, mommy.armRest(left));
    tl.rotation(upper, 160, dir * 38.f);
    tl.rotation(upper, 236, dir * 38.f);
    tl.rotation(upper, 256, mommy.armRest(left));
    tl.rotation(fore, 140, 0);
    for (int clap = 0; clap < 3; ++clap) {
      const int f = 164 + clap * 24;
      tl.rotation(fore, f, dir * 58.f);
      tl.rotation(fore, f + 12, dir * 88.f);
    }
    tl.rotation(fore, 236, dir * 58.f);
    tl.rotation(fore, 256, 0);
  }
  mommy.blink(tl, 262);
  tl.picture(mommy.eyesPath(), 276, mommy.picture("eyes"));
  tl.clip(m::clip::MainAni, 130, 276);
  return dollLayout(mommy, tl);
}

}  // namespace assets::gettingready
