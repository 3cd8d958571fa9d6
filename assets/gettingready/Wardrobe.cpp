// What the girl wears: her pyjamas and slippers at the start, and what the player chooses
// from: six glasses, six dresses (a bodice and a skirt each, in the cloth of activity 1's six
// coats, whose sleeves they share) and six pairs of shoes, with the grids' item pictures.
//
// Every dress, skirt and shoe picture is drawn on a canvas of the size and pivot of the doll's
// own part it replaces (looked up in the doll), so a swapped texture stays on its bone.

#include <array>
#include <cmath>

#include "assets/builders/Palette.h"
#include "assets/gettingready/GettingReady.h"
#include "assets/gettingready/Wardrobe.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets::gettingready {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

namespace {

// Draws what goes on the doll and the small pictures for the grids. For a piece that replaces a
// part, partLike supplies a canvas matching that part; the drawing function moves the pen into the
// part's space, where the pivot is the origin and y runs up, draws the piece and returns the
// image. Patterned cloth goes through clothFill, which works on the path the caller has laid.
// dressInPyjamas and braidTheTails change the doll, while writeDressUp and the item functions only
// read it. A dress's index picks its cloth, its cut and its file number.
constexpr double kLine = 3;
constexpr double kPi = 3.14159265358979;

// The six dresses: the cloth and pattern of activity 1's coats, so the sleeves match.
const std::array<Cloth, 6> kDresses = {{
    {kRed, kWhite, Pattern::Dots},
    {kBlue, kWhite, Pattern::Stripes},
    {kYellow, kOrange, Pattern::Hearts},
    {kGreen, kLeaf.lighter(-0.2), Pattern::Checks},
    {kPurple, kPink, Pattern::Stars},
    {kOrange, kCream, Pattern::Flowers},
}};

const Cloth kPyjamas{Rgba::hex("#a8d8ff"), kWhite, Pattern::Moons};

// --- the pattern every piece of cloth is filled with

void patternAt(Pen& pen, const Cloth& cloth, double cx, double y, bool odd, double x0, double y0,
               double x1, double y1) {
  // Both shades come from the cloth's own colour, so a new cloth needs no extra entries for them.
  const Rgba ink = cloth.colour.lighter(0.45);
  const Rgba dark = cloth.colour.lighter(-0.18);
  switch (cloth.pattern) {
    case Pattern::Dots:
      pen.circle(cx, y, 1.9);
      pen.fill(ink);
      break;
    case Pattern::Stripes:
      // Alternate columns get a bar. With a whole x0, even rows have bars at 0, 20 and 40 from it;
      // odd rows are shifted by 5, where lround takes 0.5 up to 1, so theirs come at 15 and 35.
      if (static_cast<int>(std::lround((cx - x0) / 10)) % 2 == 0) {
        pen.rect(cx, y - 5, 4, 10);
        pen.fill(ink);
      }
      break;
    case Pattern::Hearts:
      // Hearts, stars and flowers skip the odd rows, which leaves their rows 20 apart instead of
      // 10 and keeps the larger marks from crowding.
      if (odd) break;
      pen.save();
      pen.translate(cx, y);
      // The heart is drawn for a y that runs down, so it is flipped for part space. In cairo a
      // path isn't part of the saved state, so the flipped heart is still there to fill after the
      // restore.
      pen.scale(1, -1);
      pen.heart(0, 0, 6);
      pen.restore();
      pen.fill(cloth.trim.lighter(0.1));
      break;
    case Pattern::Checks:
      // Each call draws a whole line across and a whole line down, not one crossing. Since odd
      // rows are shifted by 5, the upright lines end up 5 apart and the level ones 10 apart. The
      // overhang of 10 is cut off by clothFill's clip.
      pen.rect(x0 - 10, y - 1, x1 - x0 + 20, 2.5);
      pen.fill(dark);
      pen.rect(cx - 1, y0 - 10, 2.5, y1 - y0 + 20);
      pen.fill(dark);
      break;
    case Pattern::Stars:
      if (odd) break;
      pen.star(cx, y, 3.2, 1.4, 5);
      pen.fill(kWhite.withAlpha(0.85));
      break;
    case Pattern::Flowers:
      if (odd) break;
      for (int p = 0; p < 5; ++p) {
        const double a = p * 72 * kPi / 180;
        pen.circle(cx + 2.2 * std::cos(a), y + 2.2 * std::sin(a), 1.6);
        pen.fill(kPink);
      }
      pen.circle(cx, y, 1.2);
      pen.fill(kYellow);
      break;
    case Pattern::Moons:
      if (odd) {
        pen.star(cx, y, 2.6, 1.1, 5);
        pen.fill(kYellow.withAlpha(0.9));
      } else {
        pen.circle(cx, y, 3);
        pen.fill(kYellow.withAlpha(0.9));
        // A disc in the cloth's colour, set off to one side, bites the yellow disc into a
        // crescent. This works because the ground under it is plain cloth.
        pen.circle(cx + 1.6, y + 1, 2.6);
        pen.fill(cloth.colour);
      }
      break;
  }
}

}  // namespace

// Fills the pen's current path with patterned cloth, then outlines it. The caller must have laid
// the path, and the box from x0, y0 to x1, y1 must cover all of it, because the ground colour is
// painted only inside that box.
void clothFill(Pen& pen, const Cloth& cloth, double x0, double y0, double x1, double y1) {
  cairo_t* cr = pen.cr();
  // Clipping and the marks replace the current path, so a copy is kept for the outline. Its points
  // are in user space, so it must be put back under the same transform, which the restore below
  // ensures. The copy belongs to this function, which has to destroy it.
  cairo_path_t* path = cairo_copy_path(cr);
  pen.save();
  pen.clipToPath();
  pen.rect(x0, y0, x1 - x0, y1 - y0);
  pen.fill(cloth.colour);
  // Rows and columns run one step past the far edges, so the shifted rows leave no bare strip
  // there; the clip removes the excess.
  for (double y = y0; y <= y1 + 10; y += 10) {
    // The row number is worked back from y by rounding, not by cutting off, so a step that comes
    // out as 9.999 still counts as row 1.
    const bool odd = static_cast<int>(std::lround((y - y0) / 10)) % 2 != 0;
    for (double x = x0; x <= x1 + 10; x += 10) {
      patternAt(pen, cloth, x + (odd ? 5 : 0), y, odd, x0, y0, x1, y1);
    }
  }
  pen.restore();
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  // Stroked after the clip is gone, so the line shows at its full width, half of it outside the
  // cloth, and hides the cut edges of the pattern.
  pen.stroke(kOutline, kLine);
}

namespace {

// The doll's proportions in points (a child's), which the pictures below are drawn to.
constexpr double kTorsoTop = 56, kTorsoBottom = -8, kTorsoHalfTop = 25, kTorsoHalfBottom = 22;
// Torso and skirt are both measured from the waist at 0. The skirt starts at 6 and the torso ends
// at -8, an overlap of 14, so no gap shows between them.
constexpr double kSkirtTop = 6, kSkirtBottom = -44, kSkirtHalfTop = 24, kSkirtHalfBottom = 44;
constexpr double kUpperArm = 28, kForeArm = 26, kLimb = 14, kAnkle = 10;

// Lays the torso's path and leaves the filling to the caller. grow widens the sides and lowers the
// bottom edge but leaves the neckline at kTorsoTop, so collars and piping fit whatever its value.
void torsoShape(Pen& pen, double grow) {
  const double t = kTorsoTop, b = kTorsoBottom - grow, ht = kTorsoHalfTop + grow,
               hb = kTorsoHalfBottom + grow;
  pen.blob({{-hb, b},
            {hb, b},
            {ht - 1, t - 14},
            {ht - 6, t - 1},
            {0, t + 2},
            {-ht + 6, t - 1},
            {-ht + 1, t - 14}});
}

// The collar depends on style % 3 and the front on style % 2, so styles 0 to 5 give six different
// pairs. Style 4, for example, has 4 % 3 = 1 and 4 % 2 = 0: a pointed collar with a bow on the
// sash.
Image bodice(PartPicture c, const Cloth& cloth, int style) {
  Pen pen(c.image);
  c.toPartSpace(pen);
  torsoShape(pen, 1.5);
  clothFill(pen, cloth, -36, kTorsoBottom - 6, 36, kTorsoTop + 6);
  const double t = kTorsoTop;
  // A collar of one of three shapes, and a sash at the waist.
  if (style % 3 == 0) {
    for (double side : {-1.0, 1.0}) {
      pen.blob({{0, t - 1}, {side * 15, t + 1}, {side * 18, t - 9}, {side * 5, t - 13}});
      pen.fillOutlined(cloth.trim, kOutline, 2.4);
    }
  } else if (style % 3 == 1) {
    pen.polygon({{-12, t}, {12, t}, {0, t - 16}});
    pen.fillOutlined(cloth.trim, kOutline, 2.4);
  } else {
    pen.roundRect(-13, t - 8, 26, 8, 4);
    pen.fillOutlined(cloth.trim, kOutline, 2.4);
  }
  // The sash runs from -2 to 7, so its middle is 2.5, the height at which the bow's knot is drawn.
  pen.roundRect(-kTorsoHalfBottom - 1, -2, 2 * kTorsoHalfBottom + 2, 9, 3);
  pen.fillOutlined(cloth.trim, kOutline, 2);
  if (style % 2 == 0) {  // a bow on the sash
    for (double side : {-1.0, 1.0}) {
      pen.polygon({{0, 2.5}, {side * 9, 8}, {side * 9, -3}});
      pen.fillOutlined(cloth.trim.lighter(-0.15), kOutline, 1.6);
    }
    pen.circle(0, 2.5, 2.6);
    pen.fillOutlined(cloth.trim.lighter(-0.25), kOutline, 1.2);
  } else {
    for (int i = 0; i < 2; ++i) {
      pen.circle(0, t - 26 - i * 12, 2.8);
      pen.fillOutlined(cloth.trim, kOutline, 1.2);
    }
  }
  // The image is a member of the parameter, so a plain return would copy it. c is this call's own
  // copy, which leaves the caller's canvas free for the next dress.
  return std::move(c.image);
}

Image skirt(PartPicture c, const Cloth& cloth, int style) {
  Pen pen(c.image);
  c.toPartSpace(pen);
  // Odd styles have a hem 6 narrower on each side, 38 instead of 44.
  const double t = kSkirtTop, b = kSkirtBottom, ht = kSkirtHalfTop,
               hb = kSkirtHalfBottom - (style % 2 ? 6 : 0);
  cairo_t* cr = pen.cr();
  cairo_new_path(cr);
  // The path runs along the waist to the right, down the right side, back along the hem and up the
  // left side. Either hem must begin at (hb, b) and end at (-hb, b), where the left side takes
  // over.
  cairo_move_to(cr, -ht, t);
  cairo_line_to(cr, ht, t);
  cairo_curve_to(cr, ht + 6, t - 20, hb - 4, b + 14, hb, b);
  if (style % 3 == 0) {  // scalloped hem
    const int scallops = 5;
    for (int i = 0; i < scallops; ++i) {
      // The hem is cut into five equal arcs from right to left. With hb = 44 each is 17.6 wide, so
      // the first goes from 44 to 26.4 and the last ends exactly at -44. The arcs dip about 5
      // below b, inside the margin of 8 given to clothFill.
      const double x0 = hb - 2 * hb * i / scallops, x1 = hb - 2 * hb * (i + 1) / scallops;
      cairo_curve_to(cr, x0 - 2, b - 7, x1 + 2, b - 7, x1, b);
    }
  } else {
    cairo_curve_to(cr, hb * 0.4, b - 5, -hb * 0.4, b - 5, -hb, b);
  }
  cairo_curve_to(cr, -hb + 4, b + 14, -ht - 6, t - 20, -ht, t);
  cairo_close_path(cr);
  clothFill(pen, cloth, -hb - 8, b - 8, hb + 8, t + 4);
  // Three folds fan out from the waist: the outer ones start about 10.8 from the middle and, on
  // the wide skirt, end about 20.8 from it. They stop 6 short of the hem and waist lines, so they
  // stay on the cloth without a clip.
  for (double x : {-0.45, 0.0, 0.45})
    pen.line(x * ht, t - 6, x * hb * 1.05, b + 6, cloth.colour.lighter(-0.2), 2);
  // A hem band in the trim colour.
  pen.save();
  cairo_new_path(cr);
  cairo_move_to(cr, -hb - 2, b + 9);
  cairo_curve_to(cr, -hb * 0.4, b + 3, hb * 0.4, b + 3, hb + 2, b + 9);
  pen.stroke(cloth.trim, 4);
  pen.restore();
  pen.rect(-ht, t - 5, 2 * ht, 5);
  pen.fill(cloth.trim);
  return std::move(c.image);
}

Image pyjamaTop(PartPicture c) {
  Pen pen(c.image);
  c.toPartSpace(pen);
  torsoShape(pen, 1);
  clothFill(pen, kPyjamas, -36, kTorsoBottom - 6, 36, kTorsoTop + 6);
  // Piping round the neck and down the front, with three buttons.
  cairo_new_path(pen.cr());
  // With y running up, going from -0.3 down to -pi + 0.3 passes through the bottom of the circle,
  // which gives a U-shaped neckline. Its lowest point is at 57 - 9 = 48, and the front piping
  // starts just under it at 47.
  cairo_arc_negative(pen.cr(), 0, kTorsoTop + 1, 9, -0.3, -kPi + 0.3);
  pen.stroke(kWhite, 3);
  pen.line(0, kTorsoTop - 9, 0, kTorsoBottom + 1, kWhite, 2.5);
  for (int i = 0; i < 3; ++i) {
    pen.circle(3.5, kTorsoTop - 18 - i * 13, 2.4);
    pen.fillOutlined(kWhite, kOutline, 1);
  }
  return std::move(c.image);
}

Image pyjamaShorts(PartPicture c) {
  Pen pen(c.image);
  c.toPartSpace(pen);
  const double t = kSkirtTop, ht = kSkirtHalfTop, b = kSkirtBottom * 0.6;
  // The shorts are one outline with a notch between the legs: the inner corners stand at 3 and -3,
  // and the notch rises to 0.35 of the leg length. Each white hem line stops 4 from the middle to
  // keep that gap open.
  pen.polygon({{-ht, t}, {ht, t}, {ht + 6, b}, {3, b}, {0, b * 0.35}, {-3, b}, {-ht - 6, b}});
  clothFill(pen, kPyjamas, -ht - 10, b - 4, ht + 10, t + 4);
  pen.line(-ht - 5, b + 4, -4, b + 4, kWhite, 3);
  pen.line(4, b + 4, ht + 5, b + 4, kWhite, 3);
  return std::move(c.image);
}

Image pyjamaUpperArm(PartPicture c) {
  Pen pen(c.image);
  c.toPartSpace(pen);
  const double w = kLimb + 3;
  // The sleeve hangs from the pivot at 0 and goes half its width past the joint at each end, from
  // 8.5 down to -36.5. The round ends keep the joints covered when the arm bends.
  pen.roundRect(-w / 2, -kUpperArm - w / 2, w, kUpperArm + w, w / 2);
  clothFill(pen, kPyjamas, -20, -kUpperArm - 14, 20, 16);
  return std::move(c.image);
}

Image pyjamaForeArm(PartPicture c) {
  Pen pen(c.image);
  c.toPartSpace(pen);
  const double w = kLimb;
  // The lower end is 2 shorter than a full round end would be, so the sleeve stops at -31, which
  // is also where the cuff below starts.
  pen.roundRect(-w / 2, -kForeArm - w / 2 + 2, w, kForeArm + w - 2, w / 2);
  clothFill(pen, kPyjamas, -16, -kForeArm - 12, 16, 12);
  pen.roundRect(-w / 2 - 1, -kForeArm - 5, w + 2, 6, 3);
  pen.fillOutlined(kWhite, kOutline, 2);
  return std::move(c.image);
}

// --- shoes: front and back alike, so one picture serves both feet

struct ShoeLook {
  Rgba colour;
  Rgba detail;
  int kind;  // 0 strap, 1 sneaker, 2 bow, 3 star, 4 glitter, 5 buckle, 6 slipper
};

// The order here is the order of the files and of the grid: writeDressUp saves entry i under the
// number i + 1, and shoesItems returns them in the same sequence.
const std::array<ShoeLook, 6> kShoes = {{
    {Rgba::hex("#e8364e"), kYellow, 0},
    {Rgba::hex("#3f8fe0"), kWhite, 1},
    {Rgba::hex("#ff8fbf"), kBerry, 2},
    {Rgba::hex("#ffd23f"), kOrange, 3},
    {Rgba::hex("#9a6ae0"), kWhite, 4},
    {Rgba::hex("#8a5a36"), Rgba::hex("#e0c060"), 5},
}};

const ShoeLook kSlippers{Rgba::hex("#ffb3d6"), kWhite, 6};

Image shoe(PartPicture c, const ShoeLook& look) {
  Pen pen(c.image);
  c.toPartSpace(pen);
  const double sole = -kAnkle - 2;
  // The slipper has its own outline and returns early, so the shine and the details of the other
  // kinds don't apply to it.
  if (look.kind == 6) {  // a fluffy slipper with a pompom
    pen.blob({{-13, 1}, {13, 1}, {16, sole + 5}, {12, sole}, {-12, sole}, {-16, sole + 5}});
    pen.fillOutlined(look.colour, kOutline, kLine);
    pen.ellipse(0, sole + 2, 14, 3);
    pen.fill(kWhite.withAlpha(0.7));
    pen.circle(0, -2, 5);
    pen.fillOutlined(look.detail, kOutline, 1.6);
    return std::move(c.image);
  }
  pen.blob({{-10, 4}, {10, 4}, {14, sole + 6}, {12, sole}, {-12, sole}, {-14, sole + 6}});
  pen.fillOutlined(look.colour, kOutline, kLine);
  pen.ellipse(-5, sole + 6, 4, 2);
  pen.fill(kWhite.withAlpha(0.5));
  switch (look.kind) {
    case 0:  // a strap with a button
      pen.line(-10, -1, 10, -1, look.colour.lighter(-0.3), 3);
      pen.circle(6, -1, 2.4);
      pen.fill(look.detail);
      break;
    case 1:  // a white sole and laces
      pen.roundRect(-13, sole - 1, 26, 5, 2);
      pen.fillOutlined(look.detail, kOutline, 1.5);
      for (int i = 0; i < 3; ++i) pen.line(-4, 2 - i * 3.5, 4, 2 - i * 3.5, look.detail, 1.8);
      break;
    case 2:  // a bow on the toe
      for (double side : {-1.0, 1.0}) {
        pen.polygon({{0, -3}, {side * 7, 1}, {side * 7, -7}});
        pen.fillOutlined(look.detail, kOutline, 1.2);
      }
      break;
    case 3:  // a star on the toe
      pen.star(0, -3, 5.5, 2.3, 5);
      pen.fillOutlined(look.detail, kOutline, 1.2);
      break;
    case 4:  // glitter
      for (int i = 0; i < 7; ++i) {
        pen.circle(-9 + i * 3, (i % 2 ? -2 : -6), 1.2);
        pen.fill(look.detail);
      }
      break;
    case 5:  // a buckle
      pen.line(-10, 0, 10, 0, look.colour.lighter(-0.3), 3);
      pen.rect(-3.5, -3, 7, 6);
      pen.stroke(look.detail, 2);
      break;
  }
  return std::move(c.image);
}

// --- glasses, front view, as worn: two lenses 40 points apart, centred on the picture

constexpr int kGlassesW = 96, kGlassesH = 44;

struct GlassesLook {
  Rgba frame;
  int shape;  // 0 round, 1 square, 2 heart, 3 star, 4 cat eye, 5 sunglasses
  // The default lets the table below leave this out; kOwnGlasses sets it and gets a frame 2.6 wide
  // instead of 3.6.
  bool thin = false;
};

const std::array<GlassesLook, 6> kGlasses = {{
    {Rgba::hex("#e8364e"), 0},
    {Rgba::hex("#2f72b8"), 1},
    {Rgba::hex("#ff5fa8"), 2},
    {Rgba::hex("#f5b400"), 3},
    {Rgba::hex("#8a4fd8"), 4},
    {Rgba::hex("#2fae6a"), 5},
}};

// Only lays the path, so one shape can serve for the glass and for both strokes of the rim. side
// is -1 for the left lens and 1 for the right, and matters just for shape 4, which isn't
// symmetrical. Shapes 0 and 5 both fall to the default circle.
void lensPath(Pen& pen, int shape, double cx, double cy, double side) {
  switch (shape) {
    case 1:
      pen.roundRect(cx - 15, cy - 12, 30, 24, 5);
      break;
    case 2:
      pen.heart(cx, cy + 1, 30);
      break;
    case 3:
      pen.star(cx, cy, 18, 9, 5);
      break;
    case 4:  // a cat eye: the outer corner lifted
      pen.blob({{cx - side * 12, cy + 6},
                {cx, cy + 8},
                {cx + side * 18, cy + 12},
                {cx + side * 13, cy - 6},
                {cx, cy - 10},
                {cx - side * 13, cy - 4}});
      break;
    default:
      pen.circle(cx, cy, 14);
      break;
  }
}

Image glassesPicture(const GlassesLook& look, double scale = 1.0) {
  // The canvas grows with scale while the drawing keeps its unscaled coordinates. A scale of 1.25
  // gives 120 by 55; a size that isn't whole is cut down to the pixel below.
  Image img(static_cast<int>(kGlassesW * scale), static_cast<int>(kGlassesH * scale));
  Pen pen(img);
  pen.scale(scale, scale);
  const double cy = kGlassesH / 2.0, width = look.thin ? 2.6 : 3.6;
  // Temples, the bridge, then each lens: tinted glass, a shine, the rim.
  pen.line(4, cy - 4, 12, cy - 2, look.frame, width);
  pen.line(kGlassesW - 4, cy - 4, kGlassesW - 12, cy - 2, look.frame, width);
  cairo_new_path(pen.cr());
  cairo_move_to(pen.cr(), kGlassesW / 2.0 - 8, cy - 1);
  cairo_curve_to(pen.cr(), kGlassesW / 2.0 - 4, cy - 6, kGlassesW / 2.0 + 4, cy - 6,
                 kGlassesW / 2.0 + 8, cy - 1);
  pen.stroke(look.frame, width);
  for (double side : {-1.0, 1.0}) {
    // The picture's middle is 48, so the lenses lie at 28 and 68.
    const double cx = kGlassesW / 2.0 + side * 20;
    lensPath(pen, look.shape, cx, cy, side);
    pen.fill(look.shape == 5 ? Rgba::hex("#2a2a3ae0") : Rgba::hex("#dff3ff66"));
    pen.line(cx - 7, cy - 5, cx - 2, cy - 9, kWhite.withAlpha(0.85), 2.2);
    lensPath(pen, look.shape, cx, cy, side);
    // The dark stroke is 2.4 wider than the coloured one laid over it, which leaves a line of 1.2
    // on each side of the rim.
    pen.stroke(kOutline, width + 2.4);
    lensPath(pen, look.shape, cx, cy, side);
    pen.stroke(look.frame, width);
  }
  if (look.shape == 4) {  // little gems at the corners
    for (double side : {-1.0, 1.0}) {
      pen.circle(kGlassesW / 2.0 + side * 36, cy - 9, 2.4);
      pen.fillOutlined(kYellow, kOutline, 1);
    }
  }
  return img;
}

const GlassesLook kOwnGlasses{Rgba::hex("#7a5cc8"), 0, true};

// --- braids for the two pigtails, and the messy tufts of a girl just out of bed

Image braid(PartPicture c, const Rgba& hair, const Rgba& ribbon, bool left) {
  Pen pen(c.image);
  c.toPartSpace(pen);
  const double dir = left ? -1 : 1;
  // Five plaited lobes hanging down and a little outwards, ending in a tuft.
  for (int i = 4; i >= 0; --i) {
    // Lobes go from the lowest up, so each higher one lies over the one below. They are 10.5 apart
    // and 14 tall, which makes them overlap by 3.5. The lowest, i = 4, is at y = -48 and 10.4
    // outwards before its sideways shift.
    const double y = -6 - i * 10.5, x = dir * (4 + i * 1.6);
    // The shift to alternate sides, with the crease below changing its slant in step, makes the
    // row of ovals look plaited.
    pen.ellipse(x + dir * (i % 2 ? 2.5 : -2.5), y, 8.5, 7);
    pen.fillOutlined(hair, kOutline, 2.4);
    pen.line(x - 5, y + 1 + (i % 2 ? 2 : -2), x + 5, y - 1 - (i % 2 ? 2 : -2), hair.lighter(-0.25),
             1.6);
  }
  const double tipX = dir * 12, tipY = -60;
  pen.polygon({{tipX - 5, tipY + 8}, {tipX + 5, tipY + 8}, {tipX + dir * 3, tipY - 2}});
  pen.fillOutlined(hair, kOutline, 2);
  // A ribbon where it starts.
  for (double side : {-1.0, 1.0}) {
    // The ribbon is drawn last and centred on the pivot, so it hides the top of the first lobe,
    // where the braid joins the head.
    pen.polygon({{0, 0}, {side * 12, 8}, {side * 12, -8}});
    pen.fillOutlined(ribbon, kOutline, 2);
  }
  pen.circle(0, 0, 4.5);
  pen.fillOutlined(ribbon.lighter(-0.15), kOutline, 2);
  return std::move(c.image);
}

Image messyTufts(const Rgba& hair) {
  Image img(104, 44);
  Pen pen(img);
  // Cowlicks sticking up from the crown, y down in the picture.
  const double tufts[4][3] = {{24, 36, -30}, {44, 40, -8}, {62, 40, 14}, {80, 36, 34}};
  // Each row holds x, y and a tilt in degrees. The save and restore make every tuft start from the
  // picture's own space, or the moves and turns would add up.
  for (const auto& t : tufts) {
    pen.save();
    pen.translate(t[0], t[1]);
    pen.rotate(t[2]);
    pen.blob({{-6, 4}, {6, 4}, {4, -9}, {8, -19}, {-1, -13}, {-5, -6}});
    pen.fillOutlined(hair, kOutline, 2.6);
    pen.restore();
  }
  return img;
}

// --- grid items

Image dressThumbnail(const Image& top, const PartPicture& topC, const Image& bottom,
                     const PartPicture& bottomC, const Cloth& cloth) {
  Image img(116, 124);
  Pen pen(img);
  const double s = 1.15, waistX = 58, waistY = 62;  // the waist, y down
  // Puffed sleeves beside the bodice.
  for (double side : {-1.0, 1.0}) {
    const double x = waistX + side * 29 * s, y = waistY - 47 * s;
    // The sleeves are drawn before the bodice so that it covers their inner edges. Their radius is
    // 10.35 at this scale, so the box of 12 each way given to clothFill is large enough.
    pen.circle(x, y, 9 * s);
    clothFill(pen, cloth, x - 12, y - 12, x + 12, y + 12);
  }
  // Taking away the pivot times the scale puts each picture's pivot on the waist point, the same
  // way the parts meet on the doll. The skirt goes first, so the bodice and its sash lie over it.
  pen.image(bottom, waistX - bottomC.pivotX * s, waistY - bottomC.pivotY * s, s);
  pen.image(top, waistX - topC.pivotX * s, waistY - topC.pivotY * s, s);
  return img;
}

}  // namespace

void dressInPyjamas(Doll& girl, PictureStore& pics) {
  auto replace = [&](const std::string& path, const std::string& file, Image image) {
    // Only the texture's path changes; the node keeps its place, anchor and children. That is why
    // the new picture must match the old part's size and pivot.
    girl.part(path).textureFile =
        pics.add(kDolls + "/Girl/" + file + ".png", std::move(image)).path;
  };
  const std::string body = girl.bodyPath();
  const PartPicture top = partLike(girl, body + "/" + m::node::coatBody, pics);
  const PartPicture shorts = partLike(girl, body + "/" + m::node::lowerDress, pics);
  const PartPicture upper = partLike(girl, body + "/" + m::node::arms[0], pics);
  const PartPicture fore = partLike(girl, body + "/" + m::node::arms[1], pics);
  const PartPicture foot = partLike(girl, girl.mainPath() + "/" + m::node::shoes[0], pics);
  replace(body + "/" + m::node::coatBody, "pyjamaTop", pyjamaTop(top));
  replace(body + "/" + m::node::lowerDress, "pyjamaShorts", pyjamaShorts(shorts));
  replace(body + "/" + m::node::arms[0], "pyjamaLeftTop", pyjamaUpperArm(upper));
  replace(body + "/" + m::node::arms[1], "pyjamaLeftCenter", pyjamaForeArm(fore));
  // The right arm is drawn on canvases taken from the left one, so both arms must have parts of
  // the same size and pivot. The shoes below share the left foot's canvas in the same way.
  replace(body + "/" + m::node::arms[2], "pyjamaRightTop", pyjamaUpperArm(upper));
  replace(body + "/" + m::node::arms[3], "pyjamaRightCenter", pyjamaForeArm(fore));
  for (const char* s : m::node::shoes) {
    replace(girl.mainPath() + "/" + s,
            std::string("slipper") + (s == m::node::shoes[0] ? "L" : "R"), shoe(foot, kSlippers));
  }
}

// Turns the two hair tails into braids and adds the messy tufts. The braids start transparent
// while the tufts are left visible, so whoever plays the combing has to swap one for the other.
void braidTheTails(Doll& girl, PictureStore& pics, const Rgba& hair, const Rgba& ribbon) {
  const std::string body = girl.bodyPath();
  for (const char* path : {m::node::hairTailA, m::node::hairTailB}) {
    const std::string full = body + "/" + path;
    // This compares pointers, not text. It works because path is taken from the same two constants
    // in the loop's list.
    const bool left = path == m::node::hairTailB;
    PartPicture c = partLike(girl, full, pics);
    LayoutNode& node = girl.part(full);
    node.textureFile = pics.add(kDolls + "/Girl/braid" + (left ? "L" : "R") + ".png",
                                braid(std::move(c), hair, ribbon, left))
                           .path;
    node.opacity = 0;  // the braids come with the combing
  }
  // The anchor is the middle of the picture's bottom edge, so the tufts stand up from that point
  // on the hair.
  LayoutNode tufts = spriteOf("Messy", pics.add(kDolls + "/Girl/messy.png", messyTufts(hair)),
                              {2, 44}, {0.5f, 0.0f});
  tufts.localZ = 2;
  girl.attach(girl.hairPath(), tufts);
}

void writeDressUp(PictureStore& pics, const Doll& girl) {
  const std::string body = girl.bodyPath();
  const PartPicture top = partLike(girl, body + "/" + m::node::coatBody, pics);
  const PartPicture bottom = partLike(girl, body + "/" + m::node::lowerDress, pics);
  const PartPicture foot = partLike(girl, girl.mainPath() + "/" + m::node::shoes[0], pics);
  // One number ties the files together: Dresses/3.png and lowdresses/3.png are the bodice and
  // skirt of the same dress and must be used as a pair. The limit of 6 has to match the length of
  // the tables.
  for (int i = 0; i < 6; ++i) {
    const std::string n = std::to_string(i + 1) + ".png";
    pics.add(kDressUp + "/glasses/" + n, glassesPicture(kGlasses[i]));
    pics.add(kDressUp + "/Dresses/" + n, bodice(top, kDresses[i], i));
    pics.add(kDressUp + "/lowdresses/" + n, skirt(bottom, kDresses[i], i));
    pics.add(kDressUp + "/shoes/" + n, shoe(foot, kShoes[i]));
  }
}

Image ownGlassesPicture() {
  return glassesPicture(kOwnGlasses);
}

// Returned in table order, so item i shows the glasses that writeDressUp saves as number i + 1.
std::vector<Image> glassesItems() {
  std::vector<Image> items;
  for (const GlassesLook& g : kGlasses) items.push_back(glassesPicture(g, 1.25));
  return items;
}

// Draws each bodice and skirt again at full size and lets dressThumbnail put them together, so the
// grid shows the same style and cloth as the worn pictures.
std::vector<Image> dressItems(const Doll& girl, PictureStore& pics) {
  const std::string body = girl.bodyPath();
  const PartPicture topC = partLike(girl, body + "/" + m::node::coatBody, pics);
  const PartPicture bottomC = partLike(girl, body + "/" + m::node::lowerDress, pics);
  std::vector<Image> items;
  for (int i = 0; i < 6; ++i) {
    items.push_back(dressThumbnail(bodice(topC, kDresses[i], i), topC,
                                   skirt(bottomC, kDresses[i], i), bottomC, kDresses[i]));
  }
  return items;
}

std::vector<Image> shoesItems(const Doll& girl, PictureStore& pics) {
  const PartPicture foot = partLike(girl, girl.mainPath() + "/" + m::node::shoes[0], pics);
  std::vector<Image> items;
  for (const ShoeLook& look : kShoes) {
    const Image one = shoe(foot, look);
    Image pair(124, 80);
    Pen pen(pair);
    // Each shoe's middle is its pivot; the visible shoe lies from 4 above it to 12 below.
    const double s = 2.1;
    // Visible shoe runs from 4 above the pivot to 12 below, so its middle is 4 below. This places
    // that middle at 40, half the picture's height; at a scale of 2.1 the shoe is about 34 tall.
    const double top = 40 - (foot.pivotY + 4) * s;
    // The left shoe is raised by 4 and the right one lowered by 4 for a casual pair. At most 14 *
    // 2.1 = 29.4 wide on each side, they reach from about 3 to 121 across the 124 and don't touch.
    pen.image(one, 32 - foot.pivotX * s, top - 4, s);
    pen.image(one, 92 - foot.pivotX * s, top + 4, s);
    items.push_back(std::move(pair));
  }
  return items;
}

}  // namespace assets::gettingready
