// The six sleeping masks, "eyeMask/1.png" to "6.png": each its own colour and pattern (hearts,
// stars, moons, dots, a cat's face, rainbow stripes), with sleepy closed eyes stitched on. The
// girl and her mother wear the same picture; their dolls scale it to their faces. The grid
// shows them larger, on a round cushion each.

#include <cmath>

#include "assets/bedtime/Bedtime.h"
#include "assets/builders/Palette.h"

namespace assets::bedtime {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

// Both the canvas size and the w and h that the drawing functions receive. Places are fractions of
// them, but motif sizes and line widths are fixed pixels, so a new size moves the motifs without
// scaling them.
constexpr int kMaskW = 124, kMaskH = 60;

enum class Pattern { Hearts, Stars, Moons, Dots, Cat, Stripes };

struct MaskStyle {
  Rgba colour;
  Rgba trim;
  Pattern pattern;
};

// The order here sets the numbering: entry i becomes picture i + 1 in writeMasks and item i in
// maskItems.
const MaskStyle kStyles[6] = {
    {Rgba::hex("#ff8fbf"), kWhite, Pattern::Hearts},
    {Rgba::hex("#4a7fe0"), kYellow, Pattern::Stars},
    {Rgba::hex("#8e5ad8"), Rgba::hex("#ffe28a"), Pattern::Moons},
    {Rgba::hex("#34c3a8"), kWhite, Pattern::Dots},
    {Rgba::hex("#ffb347"), Rgba::hex("#7a4a2a"), Pattern::Cat},
    {Rgba::hex("#f2545b"), kWhite, Pattern::Stripes},
};

// The mask's outline: two rounded lobes joined over the nose.
void maskPath(Pen& pen, double w, double h) {
  // Only sets the current path; the caller then fills, clips or strokes it. The right half runs
  // down first and the left half mirrors it, x to w - x, so a changed point needs its twin changed
  // too.
  cairo_t* cr = pen.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, w / 2, h * 0.22);
  cairo_curve_to(cr, w * 0.72, h * 0.02, w * 0.98, h * 0.06, w * 0.98, h * 0.42);
  cairo_curve_to(cr, w * 0.98, h * 0.86, w * 0.72, h * 0.98, w * 0.58, h * 0.86);
  cairo_curve_to(cr, w * 0.54, h * 0.8, w * 0.46, h * 0.8, w * 0.42, h * 0.86);
  cairo_curve_to(cr, w * 0.28, h * 0.98, w * 0.02, h * 0.86, w * 0.02, h * 0.42);
  cairo_curve_to(cr, w * 0.02, h * 0.06, w * 0.28, h * 0.02, w / 2, h * 0.22);
  cairo_close_path(cr);
}

void pattern(Pen& pen, const MaskStyle& s, double w, double h) {
  switch (s.pattern) {
    case Pattern::Hearts:
      for (double x : {0.16, 0.5, 0.84}) {
        pen.heart(w * x, h * 0.3, 10);
        pen.fill(s.trim.withAlpha(0.85));
      }
      break;
    case Pattern::Stars:
      for (int i = 0; i < 5; ++i) {
        // Even stars sit low and odd ones high: x goes 0.12, 0.31, 0.5, 0.69, 0.88 of the width,
        // in a zigzag.
        pen.star(w * (0.12 + i * 0.19), h * (i % 2 ? 0.24 : 0.74), 6, 2.6, 5);
        pen.fill(s.trim);
      }
      break;
    case Pattern::Moons:
      for (double x : {0.14, 0.86}) {
        pen.circle(w * x, h * 0.3, 7);
        pen.fill(s.trim);
        // A smaller disc in the mask's own colour, shifted right and up, covers part of the trim
        // disc and leaves a crescent. This works only on a plain s.colour background.
        pen.circle(w * x + 3, h * 0.3 - 2, 6);
        pen.fill(s.colour);
      }
      pen.star(w * 0.5, h * 0.5, 6, 2.6, 5);
      pen.fill(s.trim);
      break;
    case Pattern::Dots:
      for (int i = 0; i < 9; ++i) {
        pen.circle(w * (0.1 + (i % 5) * 0.2), h * (i < 5 ? 0.26 : 0.72), 4);
        pen.fill(s.trim.withAlpha(0.9));
      }
      break;
    case Pattern::Cat:
      for (double side : {-1.0, 1.0}) {  // ears and whiskers
        const double x = w / 2 + side * w * 0.34;
        pen.polygon({{x - 12, h * 0.22}, {x + 12, h * 0.22}, {x + side * 4, 1.5}});
        pen.fillOutlined(s.colour, kOutline, 2.5);
        for (int k = 0; k < 2; ++k) {
          // The whiskers spread outwards: at h = 60 the upper one rises from y 38.4 to 36, the
          // lower one sinks from 44.4 to 45.6.
          pen.line(w / 2 + side * 10, h * (0.64 + k * 0.1), w / 2 + side * 26, h * (0.6 + k * 0.16),
                   s.trim, 2);
        }
      }
      pen.heart(w / 2, h * 0.62, 7);
      pen.fill(kPink);
      break;
    case Pattern::Stripes: {
      const Rgba band[3] = {kYellow, kGreen, kBlue};
      for (int i = 0; i < 3; ++i) {
        // The bands span the whole canvas and rely on the caller's clip to end at the mask's edge.
        pen.rect(0, h * (0.18 + i * 0.12), w, h * 0.06);
        pen.fill(band[i].withAlpha(0.9));
      }
      break;
    }
  }
}

void sleepyEyes(Pen& pen, const MaskStyle& s, double w, double h) {
  for (double side : {-1.0, 1.0}) {
    const double x = w / 2 + side * w * 0.24, y = h * 0.5;
    cairo_new_path(pen.cr());
    // With y pointing down, going from 3.0 back to 0.14 radians passes through the bottom of the
    // circle, so the lid hangs as a closed eye.
    cairo_arc_negative(pen.cr(), x, y - 2, w * 0.11, 3.0, 0.14);
    pen.stroke(kOutline, 3.5);
    for (int k = -1; k <= 1; ++k) {
      // 1.5708 points straight down; the lashes fan 0.6 radians to either side, starting on the
      // lid's arc.
      const double a = 1.5708 + k * 0.6;
      pen.line(x + std::cos(a) * w * 0.11, y - 2 + std::sin(a) * w * 0.11,
               x + std::cos(a) * w * 0.16, y - 2 + std::sin(a) * w * 0.16, kOutline, 2.5);
    }
  }
  (void)s;
}

Image maskPicture(const MaskStyle& s) {
  Image img(kMaskW, kMaskH);
  Pen pen(img);
  const double w = kMaskW, h = kMaskH;
  maskPath(pen, w, h);
  pen.fill(s.colour);
  pen.save();
  maskPath(pen, w, h);
  // The clip holds the pattern inside the outline until restore, so the eyes and the border after
  // it are drawn unclipped.
  pen.clipToPath();
  pattern(pen, s, w, h);
  pen.restore();
  sleepyEyes(pen, s, w, h);
  maskPath(pen, w, h);
  pen.stroke(kOutline, 3.5);
  if (s.pattern == Pattern::Cat) pattern(pen, s, w, h);  // the ears stand out of the mask
  return img;
}

}  // namespace

void writeMasks(PictureStore& pics) {
  for (int i = 0; i < 6; ++i) {
    pics.add(kMasks + "/" + std::to_string(i + 1) + ".png", maskPicture(kStyles[i]));
  }
}

std::vector<Image> maskItems() {
  std::vector<Image> items;
  for (int i = 0; i < 6; ++i) {
    Image img(120, 120);
    {
      // The inner block ends the pen's life before img is moved into the list.
      Pen pen(img);
      pen.circle(60, 62, 54);
      pen.fill(kStyles[i].colour.lighter(0.75));
      pen.circle(60, 62, 54);
      pen.stroke(kStyles[i].colour.lighter(0.3), 4);
      Image mask = maskPicture(kStyles[i]);
      // 0.42 is half the 0.84 scale, which centres the mask on the cushion: about 104 x 50, its
      // left edge near x 8.
      pen.image(mask, 60 - kMaskW * 0.42, 62 - kMaskH * 0.42, 0.84);
    }
    items.push_back(std::move(img));
  }
  return items;
}

}  // namespace assets::bedtime
