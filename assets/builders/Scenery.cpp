/*
 * Paints ready-made pieces of landscape and lettering into the caller's pen, in pixels with y
 * down. The order of calls is the depth order: later shapes cover earlier ones, so a scene goes
 * from sky to hills to trees, and within a piece the back parts come first. No state is kept
 * between calls, and several outline widths are fixed, so they don't grow with a piece's scale.
 * plankFloor differs in taking its height in design points with y up.
 */
#include "assets/builders/Scenery.h"

#include <cmath>

#include "assets/builders/Layouts.h"
#include "assets/builders/Palette.h"
#include "tools/assetgen/kit/Random.h"

namespace assets::scenery {

using namespace palette;

void sky(Pen& pen, double w, double h, const Rgba& top, const Rgba& low) {
  pen.rect(0, 0, w, h);
  pen.fillLinear(0, 0, top, 0, h, low);
}

void sun(Pen& pen, double cx, double cy, double r) {
  // Twelve rays 30 degrees apart close the circle. The save and restore around each ray keep the
  // turns from adding up. A ray runs from 1.13 to 1.55 radii out, so leave 1.55 r of room around
  // the centre.
  for (int i = 0; i < 12; ++i) {
    pen.save();
    pen.translate(cx, cy);
    pen.rotate(i * 30);
    pen.roundRect(-r * 0.12, -r * 1.55, r * 0.24, r * 0.42, r * 0.1);
    pen.fill(kYellow.lighter(0.2));
    pen.restore();
  }
  pen.circle(cx, cy, r);
  pen.fillOutlined(kYellow, kOrange, 4);
  pen.circle(cx - r * 0.3, cy + r * 0.05, r * 0.09);
  pen.fill(kOutline);
  pen.circle(cx + r * 0.3, cy + r * 0.05, r * 0.09);
  pen.fill(kOutline);
  cairo_new_path(pen.cr());
  // With y down, angles from 0.4 to 2.74 pass through the bottom of the circle, which makes a
  // smile; 2.74 is about pi - 0.4, so both ends are level.
  cairo_arc(pen.cr(), cx, cy + r * 0.2, r * 0.32, 0.4, 2.74);
  pen.stroke(kOutline, 4);
}

void cloud(Pen& pen, double cx, double cy, double s) {
  pen.blob({{cx - 70 * s, cy + 18 * s},
            {cx - 62 * s, cy - 8 * s},
            {cx - 32 * s, cy - 22 * s},
            {cx - 8 * s, cy - 40 * s},
            {cx + 28 * s, cy - 32 * s},
            {cx + 52 * s, cy - 12 * s},
            {cx + 72 * s, cy + 4 * s},
            {cx + 64 * s, cy + 22 * s},
            {cx, cy + 26 * s}});
  pen.fill(kWhite);
  pen.ellipse(cx + 10 * s, cy + 20 * s, 54 * s, 6 * s);
  pen.fill(Rgba::hex("#dcecff"));
}

// The top swings between y0 - amp and y0 + amp, one full wave over the width; phase shifts it
// sideways, so stacked hills can differ. Points are 8 pixels apart, and a width divisible by 8,
// such as 960, puts the last one on the right edge.
void hill(Pen& pen, double w, double h, double y0, double amp, double phase, const Rgba& c) {
  cairo_t* cr = pen.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, 0, h);
  for (int x = 0; x <= static_cast<int>(w); x += 8)
    cairo_line_to(cr, x, y0 + amp * std::sin(x / w * 2 * 3.14159 + phase));
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  // The true keeps the path after filling, so the stroke below can follow the same shape.
  pen.fill(c, true);
  pen.stroke(c.lighter(-0.18), 4);
}

void tree(Pen& pen, double x, double g, double s) {
  pen.roundRect(x - 9 * s, g - 70 * s, 18 * s, 72 * s, 6 * s);
  pen.fillOutlined(Rgba::hex("#a8683a"), kOutline, 3);
  // The crown comes down to about 58 s above the ground and the trunk reaches up to 70 s, so the
  // crown hides the trunk's top.
  pen.blob({{x - 46 * s, g - 80 * s},
            {x - 40 * s, g - 120 * s},
            {x, g - 150 * s},
            {x + 40 * s, g - 120 * s},
            {x + 46 * s, g - 80 * s},
            {x, g - 58 * s}});
  pen.fillOutlined(kLeaf, kOutline, 3);
  for (auto [dx, dy] : {std::pair{-18.0, -100.0}, {14.0, -118.0}, {20.0, -84.0}}) {
    pen.circle(x + dx * s, g + dy * s, 5 * s);
    pen.fill(kRed);
  }
}

// (x, y) is the middle of the blossom, not the ground: the stem ends 22 s lower. To stand a flower
// of scale 2 on y = 500, pass y = 456.
void flower(Pen& pen, double x, double y, double s, const Rgba& petals) {
  pen.line(x, y, x, y + 22 * s, kLeaf.lighter(-0.2), 3 * s);
  for (int i = 0; i < 5; ++i) {
    double a = i * 72 * 3.14159 / 180;
    pen.circle(x + 7 * s * std::cos(a), y + 7 * s * std::sin(a), 6 * s);
    pen.fillOutlined(petals, kOutline, 1.5);
  }
  pen.circle(x, y, 5 * s);
  pen.fillOutlined(kYellow, kOutline, 1.5);
}

void grassTufts(Pen& pen, uint64_t salt, double x0, double x1, double y0, double y1, int count) {
  assetgen::Random rng(salt);
  for (int i = 0; i < count; ++i) {
    double x = rng.range(x0, x1), y = rng.range(y0, y1);
    // Three blades fan out from one root: the outer tips are 5 pixels aside and 9 up, the middle
    // one 13 up.
    for (int k = -1; k <= 1; ++k)
      pen.line(x, y, x + k * 5, y - 9 - (k == 0 ? 4 : 0), kGrassDark, 2.5);
  }
}

void waves(Pen& pen, double y, double w, double amp, const Rgba& c) {
  cairo_t* cr = pen.cr();
  cairo_new_path(cr);
  for (double x = 0; x <= w; x += 40) {
    cairo_move_to(cr, x, y);
    // The curve rises to three quarters of its control height, so an amp of 12 gives crests 9
    // pixels high. The last arch may run past w and is left to the picture's edge to cut.
    cairo_curve_to(cr, x + 10, y - amp, x + 30, y - amp, x + 40, y);
  }
  pen.stroke(c, 4);
}

void emojiBadge(Pen& pen, double cx, double cy, double r, const Rgba& colour, char32_t emoji) {
  pen.circle(cx, cy + 4, r);
  pen.fill(kShadow);
  pen.circle(cx, cy, r);
  pen.fill(kOutline);
  // The discs are stacked to leave rings: 3 pixels of outline, then 6 of white. At r = 40 the
  // radii are 40, 37 and 31; r has to be above 9 for a coloured face to remain.
  pen.circle(cx, cy, r - 3);
  pen.fill(kWhite);
  pen.circle(cx, cy, r - 9);
  pen.fillLinear(0, cy - r, colour.lighter(0.3), 0, cy + r, colour.lighter(-0.1));
  pen.emoji(emoji, cx, cy, r * 1.15);
}

void bubbleText(Pen& pen, const char* text, double cx, double cy, double size, const Rgba& fill) {
  // Back to front: a wide dark edge set slightly low, a narrower white one, then the bare letters
  // on top. At size 50 the outline widths are 17 and 10.
  pen.text(text, cx, cy + size * 0.06, size, kOutline, true, &kOutline, size * 0.34);
  pen.text(text, cx, cy, size, fill, true, &kWhite, size * 0.2);
  pen.text(text, cx, cy, size, fill, true);
}

void plankFloor(Pen& pen, double floorY, const Rgba& wood, const Rgba& seams) {
  const double top = down(floorY);
  pen.rect(0, top, 960, floorY);
  pen.fill(wood);
  // Six rows of 25 reach 162 points below the floor line. Odd rows are shifted by 65, half a
  // plank, so the end seams of neighbouring rows don't line up.
  for (int i = 0; i < 6; ++i) {
    const double y = top + 12 + i * 25;
    pen.line(0, y, 960, y, seams, 2);
    for (int j = 0; j < 8; ++j) {
      const double x = 50 + j * 130 + (i % 2) * 65;
      pen.line(x, y, x, y + 25, seams, 2);
    }
  }
  pen.rect(0, top - 6, 960, 12);  // the skirting board
  pen.fillOutlined(kWhite, kOutline, 2);
}

void ribbon(Pen& pen, double width, double tailsReach, double bandMargin, const char* title,
            double titleSize) {
  const double middle = width / 2;
  // The side factor mirrors one tail shape. Its tips lie 28 beyond tailsReach and the notch 10
  // beyond. The band covers the inner edge when width / 2 - bandMargin is at least tailsReach: 600
  // wide with a margin of 40 gives 260, enough for a reach of 250.
  for (double side : {-1.0, 1.0}) {
    const double x = middle + side * tailsReach;
    pen.polygon({{x, 30}, {x + side * 28, 30}, {x + side * 10, 58}, {x + side * 28, 86}, {x, 86}});
    pen.fillOutlined(kBerryDark, kOutline, 4);
  }
  pen.roundRect(bandMargin, 14, width - 2 * bandMargin, 70, 20);
  pen.fillOutlined(kBerry, kOutline, 4);
  bubbleText(pen, title, middle, 50, titleSize, kYellow);
}

}  // namespace assets::scenery
