// "SpaHandPointer.csb": the spa's hint hand. Each clip shows one dragged tool's job, looped:
// the finger presses on the tool, carries it to where it is used and rubs there, lifts and
// fades, and starts again. The hand's group lies at the scene's origin, so the places are
// the scene's.

#include <vector>

#include "assets/builders/HintHand.h"
#include "assets/spa/Spa.h"

namespace assets::spa {
namespace {

constexpr Vec2 kHover{0, 26};
constexpr int kTravel = 30, kRubStroke = 10, kStrokes = 6;

// One demonstration from `from` to each of `to` in turn, starting at `first`; returns its
// last frame. It starts and ends hidden above the tool.
int dragDemo(TimelineBuilder& tl, int first, Vec2 from, const std::vector<Vec2>& to) {
  int f = first;
  tl.position("Hand", f, from + kHover, KeyEase::QuadIn);
  tl.opacity("Hand", f, 0);
  tl.opacity("Hand", f + 8, 255);
  tl.scale("Hand", f, 1.f);
  f += 16;
  tl.position("Hand", f, from, KeyEase::SineInOut);
  tl.scale("Hand", f, 0.92f);
  tl.position("Ring", f, from, KeyEase::Hold);
  tl.opacity("Ring", f - 1, 0, KeyEase::Hold);
  tl.opacity("Ring", f, 255);
  tl.scale("Ring", f, 0.3f);
  tl.opacity("Ring", f + 24, 0, KeyEase::Hold);
  tl.scale("Ring", f + 24, 1.3f, KeyEase::Hold);
  Vec2 at = from;
  for (const Vec2& target : to) {
    f += kTravel;
    tl.position("Hand", f, target, KeyEase::SineInOut);
    for (int s = 1; s <= kStrokes; ++s) {
      tl.position("Hand", f + s * kRubStroke, target + Vec2{s % 2 ? 36.f : -36.f, 0},
                  KeyEase::SineInOut);
    }
    f += kStrokes * kRubStroke + kRubStroke;
    tl.position("Hand", f, target, KeyEase::SineInOut);
    at = target;
  }
  tl.scale("Hand", f, 0.92f);
  tl.position("Hand", f + 10, at + kHover, KeyEase::Hold);
  tl.scale("Hand", f + 10, 1.f);
  tl.opacity("Hand", f + 10, 255);
  tl.opacity("Hand", f + 20, 0, KeyEase::Hold);
  f += 36;
  tl.position("Hand", f, from + kHover);
  tl.opacity("Hand", f, 0);
  tl.opacity("Ring", f, 0);
  tl.scale("Ring", f, 0.3f);
  tl.position("Ring", f, from);
  return f;
}

}  // namespace

LayoutDocument handLayout(PictureStore& pics) {
  HintHandSpec spec;
  spec.clip = m::clip::handHints[0];
  spec.tilt = -15;
  PictureStore shared(pics.tree(), false);  // the hand's pictures come with the map's hand
  LayoutDocument doc = hintHand(shared, m::node::hand, spec);
  const Vec2 face{480, 356};
  const Vec2 mouth = kMouth + Vec2{0, -4};
  struct Demo {
    Vec2 from;
    std::vector<Vec2> to;
  };
  const Demo demos[5] = {
      {m::place::soapHome, {kBodyPatch, kHairPatch}},   // the soap
      {m::place::towelHome, {kBodyPatch, kHairPatch}},  // the towel, after the shower
      {m::place::brushHome, {mouth}},                   // the brush
      {m::place::soapHome, {face}},                     // the face soap
      {m::place::towelHome, {face}},                    // the face towel
  };
  TimelineBuilder tl;
  tl.position("Hand", 0, demos[0].from + kHover);
  tl.opacity("Hand", 0, 0);
  tl.opacity("Ring", 0, 0);
  int first = 1;
  for (int i = 0; i < 5; ++i) {
    const int last = dragDemo(tl, first, demos[i].from, demos[i].to);
    tl.clip(m::clip::handHints[i], first, last);
    first = last + 10;
  }
  doc.timeline = tl.build();
  return doc;
}

}  // namespace assets::spa
