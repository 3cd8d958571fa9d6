/*
 * Builds the animated hand that shows where to tap: two pictures, a small node tree and one clip.
 * The spec gives the fingertip's place, the tilt and the length of a tap, and hintHand derives the
 * key frames from them. The hand comes down on the fingertip, rests there and lifts, while a ring
 * spreads from the same point. The timeline finds its nodes by the names "Ring" and "Hand", so
 * both places must change together.
 */
#include "assets/builders/HintHand.h"

#include <cmath>

#include "assets/builders/Palette.h"

namespace assets {
namespace {

using namespace palette;
using assetgen::Image;
using assetgen::Pen;

// A cartoon hand pointing down, its fingertip at the bottom middle of the picture.
Image handPicture() {
  Image img(96, 124);
  Pen pen(img);
  const double lw = 3.5;
  pen.roundRect(20, 4, 60, 20, 6);  // cuff
  pen.fillOutlined(kBlue, kOutline, lw);
  pen.blob({{22, 24}, {76, 24}, {84, 52}, {74, 74}, {56, 80}, {30, 76}, {18, 54}});  // palm
  pen.fillOutlined(kSkin, kOutline, lw);
  // Drawn before the pointing finger, which covers the left edge of the nearer one.
  for (double x : {62.0, 74.0}) {  // folded fingers
    pen.roundRect(x - 7, 56, 14, 24, 7);
    pen.fillOutlined(kSkin, kOutline, lw * 0.8);
  }
  pen.roundRect(38, 52, 20, 68, 10);  // the pointing finger
  pen.fillOutlined(kSkin, kOutline, lw);
  pen.roundRect(42, 104, 12, 10, 5);
  pen.fill(kWhite.withAlpha(0.6));
  pen.ellipse(20, 56, 9, 15);  // thumb
  pen.fillOutlined(kSkin, kOutline, lw * 0.8);
  return img;
}

Image ringPicture() {
  Image img(72, 72);
  Pen pen(img);
  // The yellow line is half as wide as the white one, leaving 1.5 points of white on either side.
  pen.circle(36, 36, 30);
  pen.stroke(kWhite, 6);
  pen.circle(36, 36, 30);
  pen.stroke(kYellow.withAlpha(0.9), 3);
  return img;
}

}  // namespace

HintHandSpec handAni1Spec() {
  HintHandSpec s;
  s.fingertip = {55, -132};
  s.tilt = -28;
  return s;
}

HintHandSpec handAni2Spec() {
  HintHandSpec s;
  s.tilt = -12;
  s.framesPerTap = 54;
  return s;
}

LayoutDocument hintHand(PictureStore& pics, const std::string& rootName, const HintHandSpec& spec) {
  Picture hand = pics.add("misc/hint/hand.png", handPicture());
  Picture ring = pics.add("misc/hint/ring.png", ringPicture());
  LayoutDocument doc;
  doc.root = LayoutNode::group(rootName);
  LayoutNode ringNode = spriteOf("Ring", ring, spec.fingertip);
  ringNode.opacity = 0;
  doc.root.children.push_back(ringNode);
  // Anchored at the bottom middle, so the fingertip stays on its spot whatever the tilt or scale.
  LayoutNode handNode = spriteOf("Hand", hand, spec.fingertip, {0.5f, 0.0f});
  handNode.rotation = spec.tilt;
  handNode.localZ = 1;
  doc.root.children.push_back(handNode);

  // The finger comes down along its own direction, presses, and lifts again.
  const double rad = spec.tilt * 3.14159265 / 180.0;
  // The way back along the tilted finger, 28 points long: a tilt of -28 gives about (-13, 25), up
  // and to the left.
  const Vec2 up{static_cast<float>(std::sin(rad) * 28), static_cast<float>(std::cos(rad) * 28)};
  const Vec2 hover = spec.fingertip + up;
  // Whole-number division: 54 frames press at 21 and lift at 30.
  const int n = spec.framesPerTap, press = n * 2 / 5, lift = press + n / 6;
  TimelineBuilder tl;
  tl.position("Hand", 0, hover);
  tl.position("Hand", press, spec.fingertip, KeyEase::QuadIn);
  tl.position("Hand", lift, spec.fingertip, KeyEase::QuadOut);
  tl.position("Hand", n, hover);
  tl.scale("Hand", 0, 1.0f);
  tl.scale("Hand", press, 0.92f);
  tl.scale("Hand", lift, 0.92f);
  tl.scale("Hand", n, 1.0f);
  tl.scale("Ring", 0, 0.3f);
  tl.scale("Ring", press, 0.3f, KeyEase::QuadOut);
  tl.scale("Ring", n, 1.3f);
  tl.opacity("Ring", 0, 0);
  // Hold keeps the ring hidden right up to the press, where a plain key would start fading it in.
  tl.opacity("Ring", press, 0, KeyEase::Hold);
  tl.opacity("Ring", press + 1, 255);
  // Fully faded at the end, so the jump from scale 1.3 back to 0.3 doesn't show when the clip
  // repeats.
  tl.opacity("Ring", n, 0);
  tl.clip(spec.clip, 0, n);
  doc.timeline = tl.build();
  return doc;
}

}  // namespace assets
