// The coin game, "GameCoinFinding.csb": a table with three cups upside down and a gold coin
// under the first. Its timeline shows the coin, shuffles the cups three times (slow swaps a
// child can follow: the moving pair arc apart, one passing in front, one behind), and lifts
// the first cup over the coin after each turn.
//
// The scene only ever tests the first cup, so the clips carry the coin with it: wherever the
// first cup ends, the coin lies under it. It ends on the left after the first shuffle and in
// the middle after the second and third, where the hint hand points (the manifest's places).

#include <array>

#include "assets/builders/Palette.h"
#include "assets/classgame/ClassGame.h"

namespace assets::classgame {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

Image tablePicture() {
  Image img(700, 200);
  Pen pen(img);
  // The top seen from the front, a cloth hanging over the apron, and two legs.
  pen.rect(70, 120, 22, 80);
  pen.fillOutlined(Rgba::hex("#9b6434"), kOutline, 3);
  pen.rect(608, 120, 22, 80);
  pen.fillOutlined(Rgba::hex("#9b6434"), kOutline, 3);
  pen.roundRect(10, 10, 680, 70, 30);
  pen.fillOutlined(Rgba::hex("#c98a4e"), kOutline, 4);
  pen.blob({{16, 48}, {684, 48}, {676, 150}, {560, 134}, {350, 152}, {140, 134}, {24, 150}});
  pen.fillOutlined(Rgba::hex("#ff8fa0"), kOutline, 4);
  for (int i = 0; i < 7; ++i) {
    pen.circle(60 + i * 96, 100, 10);
    pen.fill(kWhite.withAlpha(0.8));
  }
  return img;
}

Image glassPicture() {
  // A tumbler upside down, opaque and striped, its rim on the table.
  Image img(112, 140);
  Pen pen(img);
  pen.ellipse(56, 132, 52, 7);
  pen.fill(kShadow);
  pen.polygon({{8, 128}, {104, 128}, {86, 14}, {26, 14}});
  pen.fillOutlined(Rgba::hex("#4aa8f0"), kOutline, 4);
  pen.ellipse(56, 14, 30, 8);
  pen.fillOutlined(Rgba::hex("#7cc4ff"), kOutline, 3);
  pen.roundRect(14, 86, 84, 16, 6);
  pen.fill(kWhite.withAlpha(0.85));
  pen.roundRect(22, 50, 68, 12, 5);
  pen.fill(kYellow);
  pen.line(30, 30, 20, 110, kWhite.withAlpha(0.5), 6);
  return img;
}

Image coinPicture() {
  Image img(64, 64);
  Pen pen(img);
  pen.circle(32, 32, 26);
  pen.fillOutlined(Rgba::hex("#ffc53a"), kOutline, 3.5);
  pen.circle(32, 32, 18);
  pen.stroke(Rgba::hex("#e89a10"), 3);
  pen.star(32, 32, 11, 5, 5);
  pen.fill(Rgba::hex("#fff3b0"));
  pen.line(20, 18, 26, 14, kWhite, 3);
  return img;
}

// Where each cup stands: slot indices 0 (left), 1 (middle), 2 (right).
using Slots = std::array<int, 3>;

std::string glass(int g) {
  return m::node::glasses[g];
}

// Keys every cup and the coin standing at `slots` at `frame`.
void standing(TimelineBuilder& tl, int frame, const Slots& slots) {
  for (int g = 0; g < 3; ++g) {
    tl.position(glass(g), frame, kGlassSlots[slots[g]]);
    tl.scale(glass(g), frame, 1.f);
    tl.number(glass(g), TrackProperty::LocalZ, frame, 2, KeyEase::Hold);
  }
  tl.position(m::node::coin, frame, kGlassSlots[slots[0]] + Vec2{0, kCoinAboveBase});
}

// Two cups change places in `length` frames from `frame`: the one going right passes in
// front (lower, bigger), the other behind (higher, smaller). The coin goes with the first cup.
void swapCups(TimelineBuilder& tl, int frame, int length, Slots& slots, int a, int b) {
  const int mid = frame + length / 2, end = frame + length;
  int ga = 0, gb = 0;
  for (int g = 0; g < 3; ++g) {
    if (slots[g] == a) ga = g;
    if (slots[g] == b) gb = g;
  }
  const Vec2 pa = kGlassSlots[a], pb = kGlassSlots[b];
  const Vec2 middle = (pa + pb) * 0.5f;
  const bool aGoesRight = pb.x > pa.x;
  auto arc = [&](int g, Vec2 from, Vec2 to, bool front) {
    tl.position(glass(g), frame, from);
    tl.position(glass(g), mid, middle + Vec2{0, front ? -34.f : 34.f});
    tl.position(glass(g), end, to);
    tl.scale(glass(g), frame, 1.f);
    tl.scale(glass(g), mid, front ? 1.08f : 0.9f);
    tl.scale(glass(g), end, 1.f);
    tl.number(glass(g), TrackProperty::LocalZ, frame, front ? 3 : 1, KeyEase::Hold);
    tl.number(glass(g), TrackProperty::LocalZ, end, 2, KeyEase::Hold);
    if (g == 0) {
      const Vec2 lift{0, kCoinAboveBase};
      tl.position(m::node::coin, frame, from + lift);
      tl.position(m::node::coin, mid, middle + Vec2{0, front ? -34.f : 34.f} + lift);
      tl.position(m::node::coin, end, to + lift);
    }
  };
  arc(ga, pa, pb, aGoesRight);
  arc(gb, pb, pa, !aGoesRight);
  std::swap(slots[ga], slots[gb]);
}

// A shuffle: swaps of `length` frames with a short pause between them.
void shuffle(TimelineBuilder& tl, int first, int length, Slots& slots,
             const std::vector<std::pair<int, int>>& swaps, const std::string& clip) {
  standing(tl, first, slots);
  int f = first + 4;
  for (const auto& [a, b] : swaps) {
    swapCups(tl, f, length, slots, a, b);
    f += length + 6;
  }
  standing(tl, f, slots);
  tl.clip(clip, first, f);
}

// The first cup lifts over the coin (and rests up), or comes down again.
void lift(TimelineBuilder& tl, int first, int last, const Slots& slots, bool up) {
  const Vec2 down = kGlassSlots[slots[0]], raised = down + Vec2{0, kGlassLift};
  tl.position(glass(0), first, up ? down : raised, up ? KeyEase::QuadOut : KeyEase::QuadIn);
  tl.position(glass(0), last, up ? raised : down);
  tl.rotation(glass(0), first, 0);
  tl.rotation(glass(0), (first + last) / 2, up ? -8.f : 4.f);
  tl.rotation(glass(0), last, 0);
}

void showAndHide(TimelineBuilder& tl, int first, const Slots& slots, int turn) {
  lift(tl, first, first + 30, slots, true);
  tl.clip(m::clip::coinShows[turn], first, first + 30);
  lift(tl, first + 40, first + 64, slots, false);
  tl.clip(m::clip::coinHides[turn], first + 40, first + 64);
}

}  // namespace

LayoutDocument coinGameLayout(PictureStore& pics) {
  LayoutDocument doc;
  doc.root = boxGroup(m::node::gameBg, kPanelBelow, {kDesignWidth, kDesignHeight});
  const Picture table = pics.add(kScenes + "/table.png", tablePicture());
  const Picture cup = pics.add(kScenes + "/glass.png", glassPicture());
  const Picture coin = pics.add(kScenes + "/coin.png", coinPicture());
  LayoutNode tableNode = spriteOf("Table", table, {440, 200});
  tableNode.localZ = 0;
  doc.root.children.push_back(tableNode);
  LayoutNode coinNode = spriteOf(m::node::coin, coin, kGlassSlots[1] + Vec2{0, kCoinAboveBase});
  coinNode.localZ = 1;  // always behind the cups: seen only when the first one lifts
  doc.root.children.push_back(coinNode);
  const Slots start = {1, 0, 2};  // the first cup in the middle
  for (int g = 0; g < 3; ++g) {
    LayoutNode n = buttonOf(glass(g), cup, kGlassSlots[start[g]], {0.5f, 0.f});
    n.localZ = 2;
    doc.root.children.push_back(n);
  }

  TimelineBuilder tl;
  Slots slots = start;
  standing(tl, 0, slots);
  tl.rotation(glass(0), 0, 0);
  // The coin is shown: up, a moment to look, down again.
  lift(tl, 10, 30, slots, true);
  lift(tl, 80, 100, slots, false);
  tl.clip(m::clip::CoinSee1, 10, 100);
  // Turn 1: the first cup goes middle, right, left; then the other two change places.
  shuffle(tl, 120, 38, slots, {{1, 2}, {2, 0}, {1, 2}}, m::clip::shuffles[0]);
  showAndHide(tl, 270, slots, 0);
  // Turn 2: left, right, middle, and a last swap of the others.
  shuffle(tl, 350, 34, slots, {{0, 2}, {2, 1}, {0, 2}}, m::clip::shuffles[1]);
  showAndHide(tl, 490, slots, 1);
  // Turn 3, quicker: middle, left, right, middle.
  shuffle(tl, 570, 28, slots, {{1, 0}, {0, 2}, {2, 1}, {0, 2}}, m::clip::shuffles[2]);
  showAndHide(tl, 720, slots, 2);
  doc.timeline = tl.build();
  return doc;
}

}  // namespace assets::classgame
