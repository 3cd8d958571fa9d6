// "GettingGlassesMaking.csb": the glasses board. The girl's glasses lie open on a blue tray,
// crack and fall apart into four pieces (the left arm, the left lens, the right lens with the
// bridge, the right arm), which the player puts back one by one on their shadows; the mended
// pair shines and flies onto her nose.
//
// The board is a full-screen group at the origin, so every place here is the scene's. Its
// timeline, frame by frame:
//   0            rest: the whole pair, the pieces invisible where they belong
//   1..56        "glassesBroken": a crack, shards, the pieces fly to their places on the tray
//   then per piece i: "glassAni"i (the piece waits, pulsing, a glow under it), a pose frame
//   (110, 190, 280, 370) where the scene pauses while the piece is held, and "Apply"i (the
//   mended piece appears where it belongs)
//   420..478     "GlassesMoveOn": the mended pair shines, shrinks and flies to the girl's face
// The pieces' places are keyed only by "glassesBroken" and their visibility never, so the
// scene may move and hide them freely.

#include <array>
#include <cmath>

#include "assets/builders/Palette.h"
#include "assets/gettingready/GettingReady.h"

namespace assets::gettingready {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

const Rgba kFrame = Rgba::hex("#7a5cc8");
const Rgba kGlass = Rgba::hex("#dff3ff");

// The pair as it lies on the tray (design points).
constexpr Vec2 kCentre{767, 285};
constexpr Vec2 kLeftLens{717, 250}, kRightLens{817, 250};
constexpr double kRim = 38;

struct Box {
  double x, y, w, h;  // bottom-left corner and size, design points
  Vec2 centre() const { return {static_cast<float>(x + w / 2), static_cast<float>(y + h / 2)}; }
};

// Piece i's box where it belongs: the left arm, the left lens, the right lens with the bridge,
// the right arm.
constexpr std::array<Box, 4> kPieces = {
    {{645, 258, 64, 108}, {668, 204, 94, 92}, {748, 204, 120, 92}, {825, 258, 64, 108}}};
constexpr Box kWhole{645, 204, 244, 162};

enum class Look { Intact, Cracked, Shadow };

// A pen drawing in design points (y up) onto a picture of `box`.
void placePen(Pen& pen, const Box& box) {
  pen.translate(-box.x, box.y + box.h);
  pen.scale(1, -1);
}

void stroked(Pen& pen, Look look, double width) {
  if (look == Look::Shadow) {
    pen.stroke(kOutline.withAlpha(0.3), width + 4);
    return;
  }
  pen.stroke(kOutline, width + 4, true);
  pen.stroke(kFrame, width);
}

void lens(Pen& pen, Vec2 c, Look look) {
  if (look != Look::Shadow) {
    pen.circle(c.x, c.y, kRim - 3);
    pen.fill(kGlass.withAlpha(0.75));
    pen.line(c.x - 18, c.y + 8, c.x - 6, c.y + 22, kWhite, 4);
    if (look == Look::Cracked) {
      const double pts[6][2] = {{-26, 14}, {-8, 2}, {-14, -12}, {6, -4}, {12, -24}, {26, -10}};
      for (int i = 0; i + 1 < 6; ++i) {
        pen.line(c.x + pts[i][0], c.y + pts[i][1], c.x + pts[i + 1][0], c.y + pts[i + 1][1],
                 kOutline.withAlpha(0.7), 2.2);
      }
      pen.line(c.x - 8, c.y + 2, c.x + 4, c.y + 26, kOutline.withAlpha(0.7), 2);
    }
  } else {
    pen.circle(c.x, c.y, kRim);
    pen.fill(kOutline.withAlpha(0.14));
  }
  pen.circle(c.x, c.y, kRim);
  stroked(pen, look, 8);
}

void hinge(Pen& pen, Vec2 lensCentre, double side, Look look) {
  const double x = lensCentre.x + side * (kRim + 2);
  pen.roundRect(std::min(x, x + side * 9), 257, 9, 11, 3);
  if (look == Look::Shadow) {
    pen.fill(kOutline.withAlpha(0.3));
  } else {
    pen.fillOutlined(kFrame, kOutline, 2);
  }
}

void bridge(Pen& pen, Look look) {
  cairo_new_path(pen.cr());
  cairo_move_to(pen.cr(), kLeftLens.x + kRim - 2, 262);
  cairo_curve_to(pen.cr(), 758, 276, 776, 276, kRightLens.x - kRim + 2, 262);
  stroked(pen, look, 7);
}

void arm(Pen& pen, double side, Look look) {
  // An arm from its hinge back to the ear, curling at the end.
  auto x = [side](double leftX) { return side < 0 ? leftX : 2 * 767 - leftX; };
  cairo_new_path(pen.cr());
  cairo_move_to(pen.cr(), x(680), 266);
  cairo_line_to(pen.cr(), x(673), 342);
  cairo_curve_to(pen.cr(), x(671), 356, x(678), 362, x(687), 358);
  stroked(pen, look, 7);
}

void piece(Pen& pen, int i, Look look) {
  switch (i) {
    case 0:
      arm(pen, -1, look);
      break;
    case 1:
      lens(pen, kLeftLens, look);
      hinge(pen, kLeftLens, -1, look);
      break;
    case 2:
      bridge(pen, look);
      lens(pen, kRightLens, look);
      hinge(pen, kRightLens, 1, look);
      break;
    default:
      arm(pen, 1, look);
      break;
  }
}

Image piecePicture(int i, Look look) {
  const Box& b = kPieces[i];
  Image img(static_cast<int>(b.w), static_cast<int>(b.h));
  Pen pen(img);
  placePen(pen, b);
  piece(pen, i, look);
  return img;
}

Image wholePicture() {
  Image img(static_cast<int>(kWhole.w), static_cast<int>(kWhole.h));
  Pen pen(img);
  placePen(pen, kWhole);
  for (int i = 0; i < 4; ++i) piece(pen, i, Look::Intact);
  return img;
}

Image trayPicture() {
  Image img(344, 434);
  Pen pen(img);
  pen.roundRect(4, 10, 336, 420, 34);
  pen.fill(kShadow);
  pen.roundRect(4, 4, 336, 420, 34);
  pen.fillOutlined(Rgba::hex("#9fd0f5"), kOutline, 4);
  pen.roundRect(18, 18, 308, 392, 24);
  pen.fill(Rgba::hex("#bfe2fb"));
  cairo_set_dash(pen.cr(), std::array<double, 2>{8, 7}.data(), 2, 0);
  pen.roundRect(18, 18, 308, 392, 24);
  pen.stroke(kWhite, 3);
  cairo_set_dash(pen.cr(), nullptr, 0, 0);
  // A little spanner and the glasses on a badge: mending time.
  pen.circle(172, 46, 28);
  pen.fillOutlined(kWhite, kOutline, 3);
  pen.emoji(U'\U0001F527', 158, 46, 30);
  pen.emoji(U'\U0001F453', 186, 46, 30);
  return img;
}

Image crackPicture() {
  Image img(180, 180);
  Pen pen(img);
  pen.star(90, 90, 86, 34, 11, 8);
  pen.fillOutlined(kWhite, kYellow, 5);
  pen.star(90, 90, 50, 20, 7);
  pen.fill(kYellow.withAlpha(0.8));
  return img;
}

Image shardPicture() {
  Image img(26, 26);
  Pen pen(img);
  pen.polygon({{4, 20}, {13, 3}, {22, 22}});
  pen.fillOutlined(kGlass, kOutline, 2);
  return img;
}

Image haloPicture() {
  Image img(140, 140);
  Pen pen(img);
  pen.circle(70, 70, 64);
  pen.fillRadial(70, 70, 64, kYellow.withAlpha(0.75), kYellow.withAlpha(0.0));
  pen.circle(70, 70, 50);
  pen.stroke(kWhite.withAlpha(0.9), 4);
  return img;
}

Image glintPicture() {
  Image img(72, 72);
  Pen pen(img);
  pen.star(36, 36, 34, 7, 4);
  pen.fill(kWhite);
  pen.star(36, 36, 20, 5, 4, 45);
  pen.fill(kYellow);
  return img;
}

// --- the timeline's pieces

constexpr int kBreakAt = 11;  // the frame the pair falls apart
constexpr std::array<int, 4> kHintFirst = {60, 152, 238, 326};
constexpr std::array<int, 4> kHintLast = {100, 186, 276, 366};
constexpr std::array<int, 4> kApplyFirst = {115, 195, 285, 375};

std::string pieceName(int i) {
  return m::node::glassPieces[i];
}

void breakApart(TimelineBuilder& tl) {
  tl.opacity("Whole", 0, 255, KeyEase::Hold);
  tl.rotation("Whole", 1, 0, KeyEase::Linear);
  tl.rotation("Whole", 4, -5, KeyEase::Linear);
  tl.rotation("Whole", 7, 5, KeyEase::Linear);
  tl.rotation("Whole", 10, 0);
  tl.opacity("Whole", kBreakAt - 1, 255, KeyEase::Hold);
  tl.opacity("Whole", kBreakAt, 0);
  tl.scale("Crack", 0, 0.2f, KeyEase::Hold);
  tl.scale("Crack", kBreakAt - 1, 0.2f, KeyEase::QuadOut);
  tl.scale("Crack", kBreakAt + 8, 1.3f);
  tl.scale("Crack", kBreakAt + 22, 1.6f);
  tl.opacity("Crack", 0, 0, KeyEase::Hold);
  tl.opacity("Crack", kBreakAt - 1, 255);
  tl.opacity("Crack", kBreakAt + 8, 255);
  tl.opacity("Crack", kBreakAt + 22, 0);
  for (int s = 0; s < 4; ++s) {
    const std::string name = "Shard" + std::to_string(s + 1);
    const double a = (40 + s * 90) * 3.14159265 / 180;
    const Vec2 out{static_cast<float>(std::cos(a) * 110), static_cast<float>(std::sin(a) * 90)};
    tl.position(name, 0, kCentre, KeyEase::Hold);
    tl.position(name, kBreakAt, kCentre, KeyEase::QuadOut);
    tl.position(name, kBreakAt + 30, kCentre + out);
    tl.position(name, kBreakAt + 31, kCentre);
    tl.opacity(name, 0, 0, KeyEase::Hold);
    tl.opacity(name, kBreakAt, 255);
    tl.opacity(name, kBreakAt + 30, 0);
    tl.rotation(name, kBreakAt, 0, KeyEase::Linear);
    tl.rotation(name, kBreakAt + 30, s % 2 ? 300.f : -300.f, KeyEase::Hold);
    tl.rotation(name, kBreakAt + 31, 0);
  }
  for (int i = 0; i < 4; ++i) {
    const std::string name = pieceName(i);
    const Vec2 from = kPieces[i].centre(), to = m::place::glassPieceHomes[i];
    const Vec2 mid = (from + to) * 0.5f + Vec2{(i - 1.5f) * 24.f, 50};
    tl.opacity(name, 0, 0, KeyEase::Hold);
    tl.opacity(name, kBreakAt, 255);
    tl.position(name, 0, from, KeyEase::Hold);
    tl.position(name, kBreakAt, from, KeyEase::QuadOut);
    tl.position(name, kBreakAt + 14, mid, KeyEase::QuadIn);
    tl.position(name, kBreakAt + 29, to, KeyEase::QuadOut);
    tl.position(name, kBreakAt + 35, to + Vec2{0, 9}, KeyEase::QuadIn);
    tl.position(name, kBreakAt + 41, to);
    tl.rotation(name, kBreakAt, 0);
    tl.rotation(name, kBreakAt + 14, i % 2 ? 28.f : -28.f);
    tl.rotation(name, kBreakAt + 29, i % 2 ? -8.f : 8.f);
    tl.rotation(name, kBreakAt + 41, 0);
    tl.scale(name, 0, 1.f);
  }
  tl.clip(m::clip::glassesBroken, 1, kBreakAt + 45);
}

// Piece i waits: it pulses and wiggles on a glow. A loop: it ends as it starts.
void hint(TimelineBuilder& tl, int i) {
  const std::string name = pieceName(i);
  const int a = kHintFirst[i], b = kHintLast[i], mid = (a + b) / 2;
  tl.scale(name, a, 1.f);
  tl.scale(name, mid, 1.14f);
  tl.scale(name, b, 1.f);
  tl.rotation(name, a, 0);
  tl.rotation(name, (a + mid) / 2, -7);
  tl.rotation(name, (mid + b) / 2, 7);
  tl.rotation(name, b, 0);
  tl.position("Halo", a, m::place::glassPieceHomes[i], KeyEase::Hold);
  tl.opacity("Halo", a, 200, KeyEase::Hold);
  tl.opacity("Halo", b, 200, KeyEase::Hold);
  tl.scale("Halo", a, 0.85f);
  tl.scale("Halo", mid, 1.1f);
  tl.scale("Halo", b, 0.85f);
  tl.clip(m::clip::glassAni[i], a, b);
  // Held: the glow goes; the pose frame shows every piece at rest.
  tl.opacity("Halo", m::frame::glassPieceFrames[i], 0, KeyEase::Hold);
}

// The mended piece appears where it belongs, with a glint.
void apply(TimelineBuilder& tl, int i) {
  const std::string fixed = "Mended/Fixed" + std::to_string(i);
  const int a = kApplyFirst[i];
  tl.shown(fixed, 0, false);
  tl.shown(fixed, a, true);
  tl.scale(fixed, a, 1.35f, KeyEase::QuadOut);
  tl.scale(fixed, a + 14, 0.94f);
  tl.scale(fixed, a + 22, 1.f);
  tl.position("Glint", a, kPieces[i].centre(), KeyEase::Hold);
  tl.opacity("Glint", a, 0);
  tl.opacity("Glint", a + 6, 255);
  tl.opacity("Glint", a + 30, 0, KeyEase::Hold);
  tl.scale("Glint", a, 0.3f);
  tl.scale("Glint", a + 12, 1.4f);
  tl.scale("Glint", a + 30, 0.6f);
  tl.rotation("Glint", a, 0, KeyEase::Linear);
  tl.rotation("Glint", a + 30, 90, KeyEase::Hold);
  // Back as it was, unseen, until the next glint.
  tl.rotation("Glint", a + 31, 0, KeyEase::Hold);
  tl.scale("Glint", a + 31, 0.3f, KeyEase::Hold);
  tl.clip(m::clip::Apply[i], a, a + 32);
}

void moveOn(TimelineBuilder& tl) {
  // The whole mended pair shines, then shrinks onto the girl's face: its middle lands on her
  // eyes at the size she wears it.
  const int a = 420, fly = 440, land = 468, last = 478;
  const float s = 0.42f;
  const Vec2 to = girlFace() - kCentre * s;
  tl.position("Glint", a, kCentre, KeyEase::Hold);
  tl.opacity("Glint", a, 0);
  tl.opacity("Glint", a + 8, 255);
  tl.opacity("Glint", fly, 0, KeyEase::Hold);
  tl.scale("Glint", a, 0.5f);
  tl.scale("Glint", a + 10, 2.2f);
  tl.scale("Glint", fly, 1.f);
  tl.rotation("Glint", a, 0, KeyEase::Linear);
  tl.rotation("Glint", fly, 90, KeyEase::Hold);
  tl.rotation("Glint", fly + 1, 0);
  tl.shown("Mended", 0, true);
  tl.position("Mended", 0, {0, 0}, KeyEase::Hold);
  tl.position("Mended", fly, {0, 0}, KeyEase::QuadInOut);
  tl.position("Mended", land, to, KeyEase::Hold);
  tl.scale("Mended", 0, 1.f, KeyEase::Hold);
  tl.scale("Mended", fly, 1.f, KeyEase::QuadInOut);
  tl.scale("Mended", land, s, KeyEase::Hold);
  tl.opacity("Mended", 0, 255, KeyEase::Hold);
  tl.opacity("Mended", land, 255);
  tl.opacity("Mended", last, 0);
  tl.shown("Mended", last, false);
  tl.clip(m::clip::GlassesMoveOn, a, last);
}

}  // namespace

LayoutDocument glassesLayout(PictureStore& pics) {
  const std::string folder = kScenes + "/glasses";
  LayoutDocument doc;
  doc.root = boxGroup(m::node::glassesBoard, {0, 0}, {kDesignWidth, kDesignHeight});
  addChild(doc.root, spriteOf("Tray", pics.add(folder + "/tray.png", trayPicture()), {767, 228}),
           0);
  LayoutNode halo =
      spriteOf("Halo", pics.add(folder + "/halo.png", haloPicture()), m::place::glassPieceHomes[0]);
  halo.opacity = 0;
  addChild(doc.root, halo, 1);
  for (int i = 0; i < 4; ++i) {
    LayoutNode shadow = spriteOf(
        m::node::glassShadows[i],
        pics.add(folder + "/shadow" + std::to_string(i) + ".png", piecePicture(i, Look::Shadow)),
        kPieces[i].centre());
    shadow.visible = false;
    addChild(doc.root, shadow, 2);
  }
  LayoutNode mended = LayoutNode::group("Mended");
  for (int i = 0; i < 4; ++i) {
    LayoutNode fixed = spriteOf(
        "Fixed" + std::to_string(i),
        pics.add(folder + "/fixed" + std::to_string(i) + ".png", piecePicture(i, Look::Intact)),
        kPieces[i].centre());
    fixed.visible = false;
    mended.children.push_back(fixed);
  }
  addChild(doc.root, mended, 3);
  addChild(doc.root,
           spriteOf("Whole", pics.add(folder + "/whole.png", wholePicture()), kWhole.centre()), 4);
  for (int i = 0; i < 4; ++i) {
    // The broken pieces; the ones still to join lie above those joined.
    LayoutNode p = buttonOf(
        m::node::glassPieces[i],
        pics.add(folder + "/piece" + std::to_string(i) + ".png", piecePicture(i, Look::Cracked)),
        kPieces[i].centre());
    p.opacity = 0;
    addChild(doc.root, p, 8 - i);
  }
  LayoutNode crack = spriteOf("Crack", pics.add(folder + "/crack.png", crackPicture()), kCentre);
  crack.opacity = 0;
  addChild(doc.root, crack, 9);
  const Picture shard = pics.add(folder + "/shard.png", shardPicture());
  for (int s = 0; s < 4; ++s) {
    LayoutNode n = spriteOf("Shard" + std::to_string(s + 1), shard, kCentre);
    n.opacity = 0;
    addChild(doc.root, n, 9);
  }
  LayoutNode glint = spriteOf("Glint", pics.add(folder + "/glint.png", glintPicture()), kCentre);
  glint.opacity = 0;
  addChild(doc.root, glint, 10);

  TimelineBuilder tl;
  breakApart(tl);
  for (int i = 0; i < 4; ++i) {
    hint(tl, i);
    apply(tl, i);
  }
  moveOn(tl);
  doc.timeline = tl.build();
  return doc;
}

}  // namespace assets::gettingready
