// The class game's two hint hands, both the game's shared hand picture:
// - "GameClassMikeHandPointer.csb": taps on the spot it is placed on, "HandPointer" at the
//   door and "HandPointer1" at the first glass (the scene moves the node between them);
// - "GameClassHandPointer.csb": lies at the scene's origin and shows, in scene coordinates,
//   what to do next: play the keys and the done button ("HandPointerAni1"), then for the
//   colouring take a pencil and rub its part ("HandPointerAni2" to "HandPointerAni6").
// Their clips key only the children "Hand" and "Ring", never the root.

#include <cmath>
#include <numbers>

#include "assets/builders/HintHand.h"
#include "assets/classgame/ClassGame.h"

namespace assets::classgame {
namespace {

constexpr float kTilt = -14;  // degrees clockwise; the finger points down and a little left
constexpr float kHover = 30;  // how far above its spot the finger waits

Vec2 above(Vec2 p) {
  const double rad = kTilt * std::numbers::pi / 180.0;
  return p + Vec2{static_cast<float>(std::sin(rad) * kHover),
                  static_cast<float>(std::cos(rad) * kHover)};
}

// Keys of the hand's two children, frame by frame.
class HandMoves {
 public:
  explicit HandMoves(TimelineBuilder& tl) : tl_(tl) {}

  // Shown, hovering over `p`, at `frame` (after a jump while hidden).
  void appear(int frame, Vec2 p) {
    tl_.opacity("Hand", frame, 0);
    tl_.opacity("Hand", frame + 6, 255);
    tl_.position("Hand", frame, above(p), KeyEase::Hold);
    tl_.position("Hand", frame + 6, above(p));
    ringOff(frame);
  }
  void vanish(int frame) {
    tl_.opacity("Hand", frame, 255);
    tl_.opacity("Hand", frame + 6, 0, KeyEase::Hold);
  }
  // From hovering at `p`: down, a ring, up again: 24 frames.
  void tap(int frame, Vec2 p) {
    tl_.position("Hand", frame, above(p), KeyEase::QuadIn);
    tl_.position("Hand", frame + 8, p, KeyEase::Hold);
    tl_.position("Hand", frame + 12, p, KeyEase::QuadOut);
    tl_.position("Hand", frame + 24, above(p));
    ring(frame + 8, p);
  }
  // Finger down on `from`, dragged to `to` in `frames` frames (it stays down).
  void press(int frame, Vec2 p) {
    tl_.position("Hand", frame, above(p), KeyEase::QuadIn);
    tl_.position("Hand", frame + 8, p);
    ring(frame + 8, p);
  }
  void drag(int frame, int frames, Vec2 from, Vec2 to) {
    tl_.position("Hand", frame, from, KeyEase::SineInOut);
    tl_.position("Hand", frame + frames, to);
  }
  // Back and forth over `p`, `strokes` times, 10 frames a stroke.
  void rub(int frame, Vec2 p, int strokes) {
    for (int s = 0; s <= strokes; ++s) {
      const float dx = s == 0 || s == strokes ? 0.f : (s % 2 ? 34.f : -34.f);
      tl_.position("Hand", frame + s * 10, p + Vec2{dx, s % 2 ? 8.f : -8.f}, KeyEase::SineInOut);
    }
  }

 private:
  void ringOff(int frame) {
    tl_.opacity("Ring", frame, 0, KeyEase::Hold);
    tl_.scale("Ring", frame, 0.3f);
  }
  void ring(int frame, Vec2 p) {
    tl_.position("Ring", frame, p, KeyEase::Hold);
    tl_.opacity("Ring", frame - 1, 0, KeyEase::Hold);
    tl_.opacity("Ring", frame, 255);
    tl_.opacity("Ring", frame + 16, 0, KeyEase::Hold);
    tl_.scale("Ring", frame, 0.3f, KeyEase::QuadOut);
    tl_.scale("Ring", frame + 16, 1.3f);
  }
  TimelineBuilder& tl_;
};

// The hand's pictures are the shared ones, written by the shared hint hands' recipe.
LayoutDocument sharedHand(PictureStore& pics, const std::string& root, HintHandSpec spec) {
  PictureStore shared(pics.tree(), false);
  return hintHand(shared, root, spec);
}

Vec2 pencilGrip(int i) {
  return kPencilHomes[i] + Vec2{30, 30};  // the middle of the pencil, above its tip
}

}  // namespace

LayoutDocument mikeHandLayout(PictureStore& pics) {
  HintHandSpec spec;
  spec.clip = m::clip::MikeHandPointer;
  spec.tilt = kTilt;
  LayoutDocument doc = sharedHand(pics, m::node::mikeHand, spec);
  // The same tap on a glass.
  const engine::TimelineClip door = doc.timeline.clips.front();
  doc.timeline.clips.push_back({m::clip::MikeHandPointer1, door.first, door.last});
  return doc;
}

LayoutDocument handLayout(PictureStore& pics) {
  HintHandSpec spec;
  spec.clip = m::clip::HandPointerAni1;
  spec.tilt = kTilt;
  LayoutDocument doc = sharedHand(pics, m::node::hand, spec);
  doc.root.children[0].position = {0, 0};
  doc.root.children[1].position = above(keyCentre(2));
  TimelineBuilder tl;
  HandMoves hand(tl);
  tl.position("Hand", 0, above(keyCentre(2)));
  tl.opacity("Hand", 0, 255);
  tl.opacity("Ring", 0, 0);
  tl.scale("Ring", 0, 0.3f);
  tl.position("Ring", 0, {0, 0});

  // The piano: three keys from low to high, then the done button.
  const Vec2 taps[4] = {keyCentre(2), keyCentre(6), keyCentre(10), kDoneButton};
  int f = 1;
  hand.appear(f, taps[0]);
  f += 8;
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      tl.position("Hand", f, above(taps[i - 1]), KeyEase::SineInOut);
      f += 14;
      tl.position("Hand", f, above(taps[i]));
    }
    hand.tap(f, taps[i]);
    f += 30;
  }
  hand.vanish(f);
  f += 10;
  tl.clip(m::clip::HandPointerAni1, 1, f);

  // The colouring: pick pencil c up, bring it to its part (or pencil 1 to the eyes), rub.
  struct Hint {
    int pencil;
    Vec2 target;
  };
  const Hint hints[5] = {{0, kPartCentres[0]},
                         {1, kCatEyes},
                         {1, kPartCentres[1]},
                         {2, kPartCentres[2]},
                         {3, kPartCentres[3]}};
  for (int h = 0; h < 5; ++h) {
    const int first = f + 10;
    const Vec2 grip = pencilGrip(hints[h].pencil);
    hand.appear(first, grip);
    hand.press(first + 8, grip);
    hand.drag(first + 16, 40, grip, hints[h].target);
    hand.rub(first + 56, hints[h].target, 4);
    tl.position("Hand", first + 96, above(hints[h].target));
    hand.vanish(first + 100);
    f = first + 110;
    tl.clip(m::clip::colourHints[h], first, f);
  }
  doc.timeline = tl.build();
  return doc;
}

}  // namespace assets::classgame
