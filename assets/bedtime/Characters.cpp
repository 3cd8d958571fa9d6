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
#include "engine/layout/LayoutNames.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets::bedtime {
namespace {

using namespace palette;

constexpr int kBreathFirst = 1, kBreathLast = 121;

// Points of the dolls at rest, below their roots: the head's centre less the eyes' and the
// mouth's drop (checked against the dolls when they are made).
constexpr Vec2 kGirlEyesAt{0, 196}, kGirlMouthAt{0, 179};
constexpr Vec2 kMommyEyesAt{0, 246.48f}, kMommyMouthAt{0, 231.52f};

namespace nw = assets::manifest::nightwear;

const DollNames kMommyNames{"MainBone", "BodyBone", "FaceBone"};

// Where a bone lies below the doll's root at rest (positions added up; no bone is turned or
// scaled at rest on these paths).
Vec2 restPoint(const Doll& doll, const std::string& path) {
  Vec2 p{0, 0};
  std::string sofar;
  size_t from = 0;
  while (from <= path.size()) {
    const size_t slash = path.find('/', from);
    sofar += (sofar.empty() ? "" : "/") + path.substr(from, slash - from);
    const LayoutNode* n = engine::findLayoutNode(doll.root(), sofar);
    if (!n) throw assetgen::RecipeError("bedtime: " + doll.root().name + " has no '" + sofar + "'");
    p = p + n->position;
    if (slash == std::string::npos) break;
    from = slash + 1;
  }
  return p;
}

void checkPoint(const Doll& doll, const std::string& path, Vec2 expected) {
  if (restPoint(doll, path).distance(expected) > 1) {
    throw assetgen::RecipeError("bedtime: " + doll.root().name + "'s " + path +
                                " is not where the scene expects it");
  }
}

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

void breath(const Doll& doll, TimelineBuilder& tl) {
  doll.breath(tl, kBreathFirst, kBreathLast);
  doll.blink(tl, 64);
  tl.clip(m::clip::Breath, kBreathFirst, kBreathLast);
}

LayoutDocument finish(const Doll& doll, TimelineBuilder& tl) {
  LayoutDocument doc;
  doc.root = doll.root();
  doc.timeline = tl.build();
  return doc;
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
  checkPoint(girl, m::node::girlEyeMask, kGirlEyesAt);
  checkPoint(girl, m::node::girlDress, {0, 96});
  checkPoint(girl, nw::node::cap, {0, 200});
  TimelineBuilder tl;
  girl.rest(tl, 0);
  breath(girl, tl);
  return finish(girl, tl);
}

LayoutDocument mommyLayout(PictureStore& pics) {
  Doll mommy(pics, kDolls + "/Mommy", m::node::mommy, eveningMotherStyle(), kMommyNames);
  mommy.attach(mommy.facePath(), maskNode(kMommyMaskScale, 46 - 3.52f));
  checkPoint(mommy, m::node::mommyEyeMask, kMommyEyesAt);
  checkPoint(mommy, mommy.facePath(), {0, 204});

  TimelineBuilder tl;
  mommy.rest(tl, 0);
  breath(mommy, tl);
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
  return finish(mommy, tl);
}

}  // namespace assets::bedtime
