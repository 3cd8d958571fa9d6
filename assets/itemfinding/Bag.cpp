// The school bag on the rug: its back with the open flap, the front with a pocket, and between
// them a copy of every school thing, hidden until its "Drop" clip lets it fall in. A packed
// thing stays, peeking over the edge, so the bag fills up as the girl packs it.

#include <cmath>

#include "assets/builders/Palette.h"
#include "assets/itemfinding/ItemFinding.h"

namespace assets::itemfinding {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

constexpr float kWidth = 190, kHeight = 176;  // the bag's box: what the player drops onto
constexpr float kMouthY = 118;                // the top edge of the front, in the bag's space
const Rgba kBagRed = Rgba::hex("#f2545b");
const Rgba kBagDark = Rgba::hex("#c73a48");

Image backPicture() {
  // The bag's back and open flap, and the dark inside seen over the front's edge.
  Image img(static_cast<int>(kWidth), static_cast<int>(kHeight));
  Pen pen(img);
  const double top = kHeight - kMouthY;  // pen y of the mouth
  pen.roundRect(60, 2, 70, 28, 14);      // the handle
  pen.stroke(kOutline, 12);
  pen.roundRect(60, 2, 70, 28, 14);
  pen.stroke(kBagDark, 6);
  pen.roundRect(16, 18, kWidth - 32, top + 30, 40);  // the back, rising behind the mouth
  pen.fillOutlined(kBagDark, kOutline, 4);
  pen.ellipse(kWidth / 2, top + 8, kWidth / 2 - 24, 16);  // inside
  pen.fill(Rgba::hex("#6e2a3a"));
  return img;
}

Image frontPicture() {
  const int h = static_cast<int>(kMouthY) + 4;
  Image img(static_cast<int>(kWidth), h);
  Pen pen(img);
  pen.roundRect(8, 4, kWidth - 16, h - 10, 30);
  pen.fillOutlined(kBagRed, kOutline, 4);
  pen.roundRect(8, 4, kWidth - 16, 22, 11);  // the rim
  pen.fillOutlined(kBagRed.lighter(0.2), kOutline, 3);
  pen.roundRect(44, 48, kWidth - 88, 52, 16);  // the pocket, with a star
  pen.fillOutlined(kYellow, kOutline, 3.5);
  pen.star(kWidth / 2, 74, 16, 7, 5);
  pen.fillOutlined(kOrange, kOutline, 2);
  for (double x : {30.0, kWidth - 30.0}) {  // straps
    pen.roundRect(x - 7, 26, 14, h - 40, 6);
    pen.fillOutlined(kBagDark, kOutline, 2.5);
  }
  pen.ellipse(44, 38, 12, 6);
  pen.fill(kWhite.withAlpha(0.45));
  return img;
}

// Where each packed thing ends, peeking over the front (in the bag's space), and its tilt.
Vec2 packedAt(int i) {
  const float x = kWidth / 2 + static_cast<float>((i % 6) - 2.5) * 22.f;
  const float y = kMouthY + 14 + static_cast<float>(i / 6) * 12.f + (i % 2 ? 4.f : 0.f);
  return {x, y};
}

float packedTilt(int i) {
  return static_cast<float>(((i * 37) % 50) - 25);
}

}  // namespace

LayoutDocument bagLayout(PictureStore& pics, const std::vector<Picture>& items) {
  LayoutDocument doc;
  doc.root = boxGroup(m::node::bag, {0, 0}, {kWidth, kHeight});
  const Picture back = pics.add(kScenes + "/bagBack.png", backPicture());
  const Picture front = pics.add(kScenes + "/bagFront.png", frontPicture());
  LayoutNode backNode = spriteOf("Back", back, {kWidth / 2, 0}, {0.5f, 0.0f});
  doc.root.children.push_back(backNode);
  TimelineBuilder tl;
  for (int i = 0; i < m::kItemCount; ++i) {
    const std::string name = "Fall" + std::to_string(i + 1);
    const Vec2 rest = packedAt(i), above{rest.x, kHeight + 70};
    LayoutNode fall = spriteOf(name, items.at(static_cast<size_t>(i)), above);
    fall.visible = false;
    fall.localZ = 1;
    doc.root.children.push_back(fall);
    // Frame 0: every copy hidden. Drop<i>: the thing drops into the mouth, the bag gives a
    // little under it, and the thing settles peeking out.
    const int f = 1 + i * 40;
    tl.shown(name, 0, false);
    tl.shown(name, f, true);
    tl.position(name, f, above, KeyEase::QuadIn);
    tl.position(name, f + 16, {rest.x, rest.y - 18}, KeyEase::QuadOut);
    tl.position(name, f + 26, rest);
    tl.scale(name, f, 0.8f);
    tl.scale(name, f + 16, 0.6f);
    tl.scale(name, f + 26, 0.62f);
    tl.rotation(name, f, 0);
    tl.rotation(name, f + 26, packedTilt(i));
    for (const char* part : {"Back", "Front"}) {
      tl.number(part, TrackProperty::ScaleY, f, 1.f);
      tl.number(part, TrackProperty::ScaleY, f + 16, 1.f);
      tl.number(part, TrackProperty::ScaleY, f + 22, 0.9f);
      tl.number(part, TrackProperty::ScaleY, f + 30, 1.04f);
      tl.number(part, TrackProperty::ScaleY, f + 36, 1.f);
    }
    tl.clip(m::clip::drops[i], f, f + 36);
  }
  LayoutNode frontNode = spriteOf("Front", front, {kWidth / 2, 0}, {0.5f, 0.0f});
  frontNode.localZ = 2;
  doc.root.children.push_back(frontNode);
  LayoutNode stars =
      LayoutNode::particle(m::node::magicStar, "particles/itemFindingMagicStar.plist");
  stars.position = {kWidth / 2, kMouthY};
  stars.localZ = 3;
  doc.root.children.push_back(stars);
  doc.timeline = tl.build();
  return doc;
}

}  // namespace assets::itemfinding
