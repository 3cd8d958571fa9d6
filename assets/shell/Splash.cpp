// The maker's splash "splashLandQORLIN.csb": the letters of the name pop in, the berry mascot
// drops onto its podium at one second (when the scene starts the two bursts and the logo
// sound) and waves. "timeLineSN" lasts 2.5 s and ends at rest.

#include "assets/builders/Layouts.h"
#include "assets/builders/Motions.h"
#include "assets/builders/Palette.h"
#include "assets/builders/Scenery.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Random.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets {
namespace {

using namespace palette;
using assetgen::Image;
using assetgen::Pen;

// Paints the splash's pictures and builds its single layout with one timeline of 150 frames. The
// recipe adds background, podium and mascot first, then measures the letters to place them in a
// centred row, and keys letters and mascot by node name. Letters pop in one after the other while
// the mascot waits above the screen; it lands at frame 60, and a rocking motion runs through both
// before they return to rest by frame 150.
Image background() {
  Image img(960, 640);
  Pen pen(img);
  pen.rect(0, 0, 960, 640);
  pen.fillRadial(480, 300, 620, Rgba::hex("#fff4fb"), Rgba::hex("#f7c6e4"));
  assetgen::Random rng(3);
  const Rgba colours[] = {kYellow, kTeal, kPurple.lighter(0.3), kPink, kBlue.lighter(0.3)};
  for (int i = 0; i < 46; ++i) {
    double x = rng.range(20, 940), y = rng.range(20, 620);
    // The cleared area is x 250 to 710 and y 120 to 560, so fewer than 46 pieces may appear. A
    // skipped piece doesn't draw a random angle, so changing this area also rearranges the pieces
    // after it.
    if (std::abs(x - 480) < 230 && y > 120 && y < 560) continue;  // keep the middle clear
    pen.save();
    pen.translate(x, y);
    pen.rotate(rng.range(0, 180));
    // Drawn around the origin so that the piece turns about its own centre; save and restore stop
    // the moves and turns from adding up.
    pen.roundRect(-7, -3, 14, 6, 3);
    pen.fill(colours[i % 5].withAlpha(0.8));
    pen.restore();
  }
  return img;
}

Image podium() {
  Image img(320, 150);
  Pen pen(img);
  pen.ellipse(160, 128, 150, 18);
  pen.fill(kShadow);
  pen.roundRect(30, 30, 260, 100, 24);
  pen.fillOutlined(kPurple, kOutline, 5);
  // The top face comes after the body and spans the same 30 to 290, so it covers the body's
  // straight upper edge.
  pen.ellipse(160, 32, 130, 24);
  pen.fillOutlined(kPurple.lighter(0.35), kOutline, 5);
  for (int i = 0; i < 5; ++i) {
    pen.star(70 + i * 45, 86, 12, 5, 5);
    pen.fill(kYellow);
  }
  return img;
}

// The mascot: a round berry with a leaf, a happy face and little arms.
Image mascot() {
  Image img(170, 190);
  Pen pen(img);
  pen.ellipse(85, 176, 54, 10);
  pen.fill(kShadow);
  // The leaf goes in before the body, whose circle starts at y 34 and hides the leaf's lower part.
  pen.blob({{40, 10}, {70, 34}, {88, 8}, {96, 38}, {130, 22}});
  pen.fillOutlined(kLeaf, kOutline, 4);
  pen.circle(85, 104, 70);
  pen.fillOutlined(kBerry, kOutline, 5);
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 5 - (row % 2); ++col) {
      double x = 37 + col * 24 + (row % 2) * 12, y = 58 + row * 26;
      // Leaves room for the face. In the row at y 84 the spots at 73 and 97 are skipped, while 49
      // and 121, both 36 from the middle, stay.
      if (std::abs(x - 85) < 34 && y > 80 && y < 150) continue;
      pen.circle(x, y, 9);
      pen.fill(kBerry.lighter(0.2));
    }
  pen.ellipse(85, 116, 40, 32);
  pen.fill(kPink.lighter(0.45));
  for (double x : {70.0, 100.0}) {
    pen.ellipse(x, 106, 6, 9);
    pen.fill(kOutline);
    pen.circle(x + 2, 102, 2.4);
    pen.fill(kWhite);
  }
  cairo_new_path(pen.cr());
  // Angles grow clockwise because image y points down, so the arc passes through the bottom and
  // makes a smile. 2.84 is about pi - 0.3, which keeps it even on both sides. The new path stops
  // cairo from joining the arc to an earlier point.
  cairo_arc(pen.cr(), 85, 120, 14, 0.3, 2.84);
  pen.stroke(kOutline, 4);
  for (double x : {56.0, 114.0}) {
    pen.ellipse(x, 124, 8, 5);
    pen.fill(kBlush);
  }
  return img;
}

Image letter(char c, const Rgba& colour) {
  Image img(110, 120);
  Pen pen(img);
  const char text[2] = {c, 0};
  scenery::bubbleText(pen, text, 55, 62, 96, colour);
  return img;
}

TB_RECIPE("shell/splash", 2, [](assetgen::AssetTree& out) {
  PictureStore pics(out);
  LayoutDocument doc;
  doc.root = sceneRoot("splashLand");
  doc.root.children.push_back(spriteOf(
      "Background", pics.add("scenes/Splash/background.png", background()), {0, 0}, {0, 0}));
  doc.root.children.push_back(
      spriteOf("Podium", pics.add("scenes/Splash/podium.png", podium()), {480, 205}));
  // The anchor near the bottom edge makes the mascot squash and rock about its base, so it stays
  // on the podium.
  LayoutNode berry =
      spriteOf("Mascot", pics.add("scenes/Splash/mascot.png", mascot()), {480, 252}, {0.5f, 0.04f});
  // The letters are added later and would otherwise cover the mascot as it falls through their row
  // at y 500.
  berry.localZ = 1;
  doc.root.children.push_back(berry);
  const char* name = "QORLIN";
  const Rgba colours[] = {kBerry, kOrange, kYellow.lighter(-0.1), kGreen, kBlue, kPurple};
  // Letters are spaced by their own widths, so a narrow I sits as close as a wide O.
  double centres[6];
  {
    // A tiny picture that is never drawn on; a Pen is needed to measure text. The size 96 has to
    // match the one in letter().
    Image scratch(8, 8);
    Pen measure(scratch);
    double widths[6], total = 0;
    constexpr double kGap = 10;
    for (int i = 0; i < 6; ++i) {
      const char text[2] = {name[i], 0};
      widths[i] = measure.textWidth(text, 96) + 12;  // the bubble outline adds a rim
      total += widths[i] + (i ? kGap : 0);
    }
    // If all six widths were 70, the total would be 420 + 50 = 470, the row would start at 245 and
    // the centres would run from 280 to 680, even about 480.
    double x = 480 - total / 2;
    for (int i = 0; i < 6; ++i) {
      centres[i] = x + widths[i] / 2;
      x += widths[i] + kGap;
    }
  }
  TimelineBuilder tl;
  for (int i = 0; i < 6; ++i) {
    const std::string id = "Letter" + std::to_string(i + 1);
    const Picture p = pics.add("scenes/Splash/letter" + std::to_string(i + 1) + ".png",
                               letter(name[i], colours[i]));
    const Vec2 at{static_cast<float>(centres[i]), 500};
    doc.root.children.push_back(spriteOf(id, p, at));
    // Each letter trails the one before by 6 frames, both popping in and rocking later. The last
    // one has f = 30 and finishes rocking at 136, inside the 150 frames.
    const int f = i * 6;
    popIn(tl, id, f, {10, 1.25f, 6});
    tl.rotation(id, 0, 0);
    tl.rotation(id, 90 + f, 0);
    tl.rotation(id, 98 + f, i % 2 ? 10.f : -10.f);
    tl.rotation(id, 106 + f, 0);
    tl.rotation(id, 150, 0);
    tl.scale(id, 150, 1.0f);
  }
  // The mascot falls in, lands at one second with a squash, then bounces happily.
  tl.position("Mascot", 0, {480, 760});
  // Waits out of sight above the 640 high screen until frame 30, then falls with growing speed.
  tl.position("Mascot", 30, {480, 760}, KeyEase::QuadIn);
  tl.position("Mascot", 60, {480, 252});
  tl.position("Mascot", 150, {480, 252});
  tl.number("Mascot", TrackProperty::ScaleX, 0, 1.f);
  tl.number("Mascot", TrackProperty::ScaleY, 0, 1.f);
  // Holds the normal shape until the landing; without these keys the squash would begin in
  // mid-air.
  tl.number("Mascot", TrackProperty::ScaleX, 60, 1.f);
  tl.number("Mascot", TrackProperty::ScaleY, 60, 1.f);
  // Width and height change in opposite directions so the bulk seems constant: 1.22 x 0.78 is
  // about 0.95, and the rebound's 0.94 x 1.08 about 1.02.
  tl.number("Mascot", TrackProperty::ScaleX, 66, 1.22f);
  tl.number("Mascot", TrackProperty::ScaleY, 66, 0.78f);
  tl.number("Mascot", TrackProperty::ScaleX, 78, 0.94f, KeyEase::BounceOut);
  tl.number("Mascot", TrackProperty::ScaleY, 78, 1.08f, KeyEase::BounceOut);
  tl.number("Mascot", TrackProperty::ScaleX, 92, 1.f);
  tl.number("Mascot", TrackProperty::ScaleY, 92, 1.f);
  tl.number("Mascot", TrackProperty::ScaleX, 150, 1.f);
  tl.number("Mascot", TrackProperty::ScaleY, 150, 1.f);
  tl.rotation("Mascot", 0, 0);
  // The rocking waits until the bounce has settled at frame 92.
  tl.rotation("Mascot", 96, 0);
  tl.rotation("Mascot", 108, -8);
  tl.rotation("Mascot", 120, 8);
  tl.rotation("Mascot", 132, 0);
  tl.clip("timeLineSN", 0, 150);
  doc.timeline = tl.build();
  writeLayout(out, "scenes/splashLandQORLIN.csb", doc);
});

}  // namespace
}  // namespace assets
