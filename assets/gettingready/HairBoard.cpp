// "GettingReadyTailMaking.csb": the hair board. A close-up of the back of the girl's head,
// with one long loose lock hanging from a hair tie ("Tail", what the player taps). Each tap
// plaits one more piece of it from the top down ("TailMaking0" to "TailMaking4"): the loose
// strand there goes and a braided piece pops in with a glint; the fifth ties a ribbon on.
//
// The board is a full-screen group at the origin; the lock is a box the size of what shows.

#include <cstdlib>

#include "assets/builders/Palette.h"
#include "assets/gettingready/GettingReady.h"

namespace assets::gettingready {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

const Rgba kHair = Rgba::hex("#7b4329");
constexpr int kPieces = 5;
constexpr float kLockW = 120, kLockH = 300;

// Piece k's middle in the lock's own space (origin at its bottom left), from the top down.
Vec2 pieceAt(int k) {
  return {kLockW / 2, kLockH - 31 - k * 56.f};
}

Image boardPicture() {
  Image img(344, 444);
  Pen pen(img);
  pen.roundRect(4, 10, 336, 430, 34);
  pen.fill(kShadow);
  pen.roundRect(4, 4, 336, 430, 34);
  pen.fillOutlined(Rgba::hex("#ffc8e2"), kOutline, 4);
  pen.roundRect(18, 18, 308, 402, 24);
  pen.fill(Rgba::hex("#ffe3f0"));
  for (int i = 0; i < 10; ++i) {
    pen.heart(40 + (i % 5) * 66, i < 5 ? 40 : 400, 16);
    pen.fill(kPink.withAlpha(0.5));
  }
  return img;
}

Image headPicture() {
  Image img(236, 140);
  Pen pen(img);
  pen.ellipse(118, 118, 112, 108);
  pen.fillOutlined(kHair, kOutline, 4);
  // The parting and the shine of brushed hair, gathered to the tie at the bottom.
  for (int i = -3; i <= 3; ++i) {
    cairo_new_path(pen.cr());
    cairo_move_to(pen.cr(), 118 + i * 26, 20 + std::abs(i) * 6);
    cairo_curve_to(pen.cr(), 118 + i * 22, 70, 118 + i * 8, 110, 118, 136);
    pen.stroke(kHair.lighter(-0.25), 2.5);
  }
  pen.ellipse(80, 40, 30, 9);
  pen.fill(kWhite.withAlpha(0.25));
  pen.roundRect(100, 124, 36, 16, 7);
  pen.fillOutlined(kYellow, kOutline, 3);
  return img;
}

Image loosePicture(int k) {
  Image img(74, 62);
  Pen pen(img);
  // A wavy strand, a little untidy, wider further down.
  const double w = 20 + k * 2.5, wave = (k % 2 ? 5 : -5);
  pen.blob({{37 - w, 2},
            {37 + w, 2},
            {37 + w + wave, 31},
            {37 + w, 60},
            {37 - w, 60},
            {37 - w + wave, 31}});
  pen.fillOutlined(kHair, kOutline, 3);
  for (int i = -1; i <= 1; ++i) {
    cairo_new_path(pen.cr());
    cairo_move_to(pen.cr(), 37 + i * w * 0.5, 6);
    cairo_curve_to(pen.cr(), 37 + i * w * 0.5 + wave * 2, 24, 37 + i * w * 0.5 - wave * 2, 40,
                   37 + i * w * 0.5, 58);
    pen.stroke(kHair.lighter(-0.3), 2);
  }
  return img;
}

Image braidPicture() {
  Image img(74, 62);
  Pen pen(img);
  // Two plaited lobes, one leaning each way, the way a braid's strands cross.
  for (int i = 0; i < 2; ++i) {
    const double side = i == 0 ? -1 : 1;
    pen.save();
    pen.translate(37 - side * 5, 17 + i * 28);
    pen.rotate(side * 32);
    pen.ellipse(0, 0, 15, 21);
    pen.fillOutlined(kHair.lighter(i == 0 ? 0.0 : 0.07), kOutline, 3);
    pen.line(-7, -9, 6, 9, kHair.lighter(-0.3), 2);
    pen.restore();
  }
  pen.ellipse(32, 12, 5, 3);
  pen.fill(kWhite.withAlpha(0.3));
  return img;
}

Image bowPicture() {
  Image img(86, 54);
  Pen pen(img);
  for (double side : {-1.0, 1.0}) {
    pen.polygon({{43, 27}, {43 + side * 38, 6}, {43 + side * 38, 48}});
    pen.fillOutlined(kBerry, kOutline, 3);
  }
  pen.circle(43, 27, 9);
  pen.fillOutlined(kBerry.lighter(-0.2), kOutline, 3);
  return img;
}

Image sparklePicture() {
  Image img(72, 72);
  Pen pen(img);
  pen.star(36, 36, 34, 7, 4);
  pen.fill(kWhite);
  pen.star(36, 36, 18, 5, 4, 45);
  pen.fill(kYellow);
  return img;
}

// One tap's step: loose strand k goes, braided piece k comes, with a glint.
void plait(TimelineBuilder& tl, int k) {
  const std::string strand = "Tail/Strand" + std::to_string(k + 1);
  const std::string piece = "Tail/Seg" + std::to_string(k + 1);
  const int a = 1 + 40 * k;
  tl.opacity(strand, 0, 255, KeyEase::Hold);
  tl.opacity(strand, a, 255);
  tl.opacity(strand, a + 12, 0);
  tl.scale(piece, 0, 0, KeyEase::Hold);
  tl.scale(piece, a + 2, 0, KeyEase::QuadOut);
  tl.scale(piece, a + 14, 1.2f);
  tl.scale(piece, a + 22, 1.f);
  tl.rotation(piece, a + 2, -25);
  tl.rotation(piece, a + 22, 0);
  const Vec2 lockOrigin = kTailAt - Vec2{kLockW / 2, kLockH / 2};
  const Vec2 glintAt = lockOrigin + pieceAt(k) + Vec2{26, 10};
  tl.position("Sparkle", a, glintAt, KeyEase::Hold);
  tl.opacity("Sparkle", a, 0);
  tl.opacity("Sparkle", a + 8, 255);
  tl.opacity("Sparkle", a + 28, 0, KeyEase::Hold);
  tl.scale("Sparkle", a, 0.4f);
  tl.scale("Sparkle", a + 14, 1.3f);
  tl.scale("Sparkle", a + 28, 0.5f);
  int last = a + 34;
  if (k == kPieces - 1) {  // the ribbon at the end
    tl.scale("Tail/Bow", 0, 0, KeyEase::Hold);
    tl.scale("Tail/Bow", a + 20, 0, KeyEase::QuadOut);
    tl.scale("Tail/Bow", a + 34, 1.25f);
    tl.scale("Tail/Bow", a + 44, 1.f);
    last = a + 46;
  }
  tl.clip(m::clip::TailMaking[k], a, last);
}

}  // namespace

LayoutDocument tailLayout(PictureStore& pics) {
  const std::string folder = kScenes + "/hair";
  LayoutDocument doc;
  doc.root = boxGroup(m::node::tailBoard, {0, 0}, {kDesignWidth, kDesignHeight});
  doc.root.children.push_back(
      spriteOf("Board", pics.add(folder + "/board.png", boardPicture()), {770, 252}));
  LayoutNode head = spriteOf("Head", pics.add(folder + "/head.png", headPicture()),
                             kTailAt + Vec2{0, kLockH / 2 + 56});
  head.localZ = 1;
  doc.root.children.push_back(head);

  LayoutNode lock = boxGroup(m::node::tail, {0, 0}, {kLockW, kLockH});
  lock.anchor = {0.5f, 0.5f};
  lock.position = kTailAt;
  lock.localZ = 2;
  const Picture braid = pics.add(folder + "/braid.png", braidPicture());
  for (int k = 0; k < kPieces; ++k) {
    const std::string n = std::to_string(k + 1);
    LayoutNode strand = spriteOf(
        "Strand" + n, pics.add(folder + "/loose" + n + ".png", loosePicture(k)), pieceAt(k));
    LayoutNode piece = spriteOf("Seg" + n, braid, pieceAt(k));
    piece.scaleX = piece.scaleY = 0;
    piece.localZ = 1 + k;  // each piece overlaps the one above it a little
    lock.children.push_back(strand);
    lock.children.push_back(piece);
  }
  LayoutNode bow = spriteOf("Bow", pics.add(folder + "/bow.png", bowPicture()), {kLockW / 2, 8});
  bow.scaleX = bow.scaleY = 0;
  bow.localZ = 8;
  lock.children.push_back(bow);
  doc.root.children.push_back(lock);
  LayoutNode sparkle =
      spriteOf("Sparkle", pics.add(folder + "/sparkle.png", sparklePicture()), kTailAt);
  sparkle.opacity = 0;
  sparkle.localZ = 3;
  doc.root.children.push_back(sparkle);

  TimelineBuilder tl;
  for (int k = 0; k < kPieces; ++k) plait(tl, k);
  doc.timeline = tl.build();
  return doc;
}

}  // namespace assets::gettingready
