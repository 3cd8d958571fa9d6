// The two hint hands of the evening besides the shared one that taps the phone's keys: the
// puff's ("SleepingHandPointer.csb"), which presses the puff and drags it over to the girl's
// face, and the music box's ("SleepHandPointer.csb"), which taps its keys one after the other,
// the finish key last. Both are the shared hand (its pictures made by the shared recipe),
// placed on the first thing to touch; their clips key only the hand and its ripple.

#include "assets/builders/HintHand.h"
#include "assets/sleeping/Sleeping.h"

namespace assets::sleeping {

namespace {

constexpr float kTilt = -12;  // as the shared hand that points at its node

Vec2 hover() {
  return {-6, 28};  // the finger lifted along its own direction
}

void tap(TimelineBuilder& tl, Vec2 at, int down) {
  tl.position("Hand", down - 12, at + hover());
  tl.position("Hand", down, at, KeyEase::QuadIn);
  tl.scale("Hand", down - 12, 1.0f);
  tl.scale("Hand", down, 0.92f);
  tl.opacity("Ring", down, 0, KeyEase::Hold);
  tl.opacity("Ring", down + 1, 255);
  tl.opacity("Ring", down + 24, 0, KeyEase::Hold);
  tl.position("Ring", down, at, KeyEase::Hold);
  tl.scale("Ring", down, 0.3f, KeyEase::QuadOut);
  tl.scale("Ring", down + 24, 1.3f, KeyEase::Hold);
}

LayoutDocument sharedHand(PictureStore& shared, const char* name) {
  HintHandSpec spec = handAni2Spec();
  spec.tilt = kTilt;
  return hintHand(shared, name, spec);
}

}  // namespace

LayoutDocument puffHandLayout(PictureStore& shared) {
  LayoutDocument doc = sharedHand(shared, m::node::btnHand);
  const Vec2 face = girlFace() - m::place::puffHome;
  TimelineBuilder tl;
  tl.position("Hand", 0, hover());
  tl.scale("Hand", 0, 1.0f);
  tl.opacity("Ring", 0, 0);
  tl.position("Ring", 0, {0, 0});
  tl.scale("Ring", 0, 0.3f);
  tap(tl, {0, 0}, 22);
  // Holding the puff, over to her face, a little rub there, and back.
  tl.position("Hand", 60, face, KeyEase::QuadInOut);
  tl.position("Hand", 72, face + Vec2{16, 8});
  tl.position("Hand", 84, face + Vec2{-16, -6});
  tl.position("Hand", 96, face);
  tl.scale("Hand", 96, 0.92f);
  tl.scale("Hand", 108, 1.0f);
  tl.position("Hand", 108, face + hover());
  tl.position("Hand", 140, hover(), KeyEase::QuadInOut);
  tl.clip(m::clip::HandPointerAni1, 0, 140);
  doc.timeline = tl.build();
  return doc;
}

LayoutDocument musicHandLayout(PictureStore& shared) {
  LayoutDocument doc = sharedHand(shared, m::node::sleepHand);
  TimelineBuilder tl;
  tl.position("Hand", 0, hover());
  tl.scale("Hand", 0, 1.0f);
  tl.opacity("Ring", 0, 0);
  tl.position("Ring", 0, {0, 0});
  tl.scale("Ring", 0, 0.3f);
  constexpr int kPerKey = 48;
  for (int k = 0; k < 4; ++k) {
    const Vec2 key = musicKeyAt(k) - musicKeyAt(0);
    tap(tl, key, 20 + k * kPerKey);
    tl.position("Hand", 20 + k * kPerKey + 10, key + hover());
    tl.scale("Hand", 20 + k * kPerKey + 10, 1.0f);
  }
  tl.position("Hand", 4 * kPerKey + 20, hover(), KeyEase::QuadInOut);
  tl.clip(m::clip::HandPointerAni, 0, 4 * kPerKey + 20);
  doc.timeline = tl.build();
  return doc;
}

}  // namespace assets::sleeping
