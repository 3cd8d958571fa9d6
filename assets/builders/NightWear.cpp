/*
 * Draws a doll's night dresses, plain nightie and night caps as pictures, and hangs them on the
 * doll's nodes. Each garment is a look (colours, print, shape choices) that drawDress or drawCap
 * paints from back to front on a canvas measured in its bone's space, with y up. The same two
 * canvases supply the sizes and anchors given to the nodes, so the pictures and the doll stay
 * aligned as long as both come from there. Numbered garments count from 1, and the numbered
 * pictures are stored under paths ending in that number. The item functions paint smaller versions
 * on canvases of their own, in plain image space with y down.
 */
#include "assets/builders/NightWear.h"

#include <array>
#include <cmath>

#include "assets/builders/Palette.h"
#include "assets/manifest/NightWear.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;
namespace nw = assets::manifest::nightwear;

namespace {

constexpr double kLine = 3;
constexpr double kPi = 3.14159265358979;
const std::string kFolder = "Armatures/";  // the numbered textures' folders lie below it

// --- the canvases, in their bone's space (points, y up, the bone at the origin)

// A dress: around the waist, from above the shoulders to below the knees of a child doll.
constexpr double kDressLeft = -62, kDressRight = 62, kDressBottom = -80, kDressTop = 68;
// A cap: around the middle of the head, from the eyebrows up to the tip of a bunny's ears.
constexpr double kCapLeft = -96, kCapRight = 96, kCapBottom = 0, kCapTop = 146;

// A rectangle in bone space that gives both the image size and the anchor. One unit is one pixel,
// and the sizes are cut to int, so the bounds should stay whole numbers with the origin inside or
// on the edge.
struct BoneCanvas {
  double left, right, bottom, top;
  int width() const { return static_cast<int>(right - left); }
  int height() const { return static_cast<int>(top - bottom); }
  // Where the bone lies as a fraction of the picture, measured from the left and the bottom. The
  // dress gives 62/124 = 0.5 and 80/148, about 0.54; the cap gives 0.5 and 0, so its bone sits on
  // the bottom edge.
  Vec2 anchor() const {
    return {static_cast<float>(-left / (right - left)),
            static_cast<float>(-bottom / (top - bottom))};
  }
  // A pen on `image` drawing in bone space.
  void start(Pen& pen) const {
    // The shift has to come before the flip. Together they send bone point (x, y) to pixel (x -
    // left, top - y): the dress's origin lands at (62, 68).
    pen.translate(-left, top);
    pen.scale(1, -1);
  }
};

constexpr BoneCanvas kDressCanvas{kDressLeft, kDressRight, kDressBottom, kDressTop};
constexpr BoneCanvas kCapCanvas{kCapLeft, kCapRight, kCapBottom, kCapTop};

// --- the prints of the cloth

enum class Print { None, Hearts, Stars, Moons, Dots, Stripes, Clouds };

// Paints one motif centred on (x, y) in bone space. `odd` means an odd column for stripes and an
// odd row for the other prints; some prints use it to draw a smaller motif, others to leave a gap.
void printAt(Pen& pen, Print print, const Rgba& ink, const Rgba& cloth, double x, double y,
             bool odd) {
  switch (print) {
    case Print::None:
      break;
    case Print::Hearts:
      if (odd) break;
      pen.save();
      pen.translate(x, y);
      // The canvas is already flipped to y up, so this second flip keeps the heart from standing
      // on its head. The path survives the restore, which lets the fill follow it.
      pen.scale(1, -1);
      pen.heart(0, 0, 7);
      pen.restore();
      pen.fill(ink);
      break;
    case Print::Stars:
      pen.star(x, y, odd ? 2.4 : 4, odd ? 1 : 1.7, 5);
      pen.fill(ink);
      break;
    case Print::Moons:
      if (odd) {
        pen.star(x, y, 2.4, 1, 4);
        pen.fill(ink);
        break;
      }
      pen.circle(x, y, 3.6);
      pen.fill(ink);
      // A crescent is a disc with a second disc of the cloth's colour laid over its upper right,
      // which is why this function needs the cloth colour too.
      pen.circle(x + 1.8, y + 1.2, 3.1);
      pen.fill(cloth);
      break;
    case Print::Dots:
      pen.circle(x, y, odd ? 1.8 : 2.6);
      pen.fill(ink);
      break;
    case Print::Stripes:
      if (!odd) break;
      // Each piece is 12 high and clothFill's rows are 12 apart for this print, so the pieces meet
      // end to end as one unbroken stripe. Change the two together.
      pen.rect(x - 2.5, y - 6, 5, 12);
      pen.fill(ink);
      break;
    case Print::Clouds:
      if (odd) break;
      for (double dx : {-3.0, 0.0, 3.0}) {
        pen.circle(x + dx, y + (dx == 0 ? 1.5 : 0), dx == 0 ? 3 : 2.3);
        pen.fill(ink);
      }
      break;
  }
}

// Fills the current path with the cloth and its print over the box, then outlines it.
void clothFill(Pen& pen, const Rgba& cloth, Print print, const Rgba& ink, double x0, double y0,
               double x1, double y1) {
  cairo_t* cr = pen.cr();
  // The clip and the print replace the current path, so a copy is kept for the outline. The copy
  // belongs to this function and must be destroyed after use.
  cairo_path_t* path = cairo_copy_path(cr);
  pen.save();
  pen.clipToPath();
  // The box must cover the whole path: the cloth is painted only where the two overlap. Its corner
  // is also the origin of the print's grid, so moving it shifts the motifs.
  pen.rect(x0, y0, x1 - x0, y1 - y0);
  pen.fill(cloth);
  // Stripes run down the cloth; the other prints lie on a staggered grid.
  const double step = print == Print::Stripes ? 6 : 11;
  int row = 0;
  // Both loops run up to one step past the box, so motifs cut by the far edges are still drawn.
  // Stripes stand in columns 6 apart with every second one painted; other prints sit 11 apart,
  // with odd rows moved 5.5 sideways.
  for (double y = y0; y <= y1 + step; y += (print == Print::Stripes ? 12 : step), ++row) {
    int column = 0;
    for (double x = x0; x <= x1 + step; x += step, ++column) {
      const bool odd = print == Print::Stripes ? column % 2 != 0 : row % 2 != 0;
      printAt(pen, print, ink, cloth, x + (print != Print::Stripes && odd ? step / 2 : 0), y, odd);
    }
  }
  // Dropping the clip before the stroke lets the outline show at its full width; inside the clip
  // its outer half would be cut off. Stroking last also covers the cut edges of the motifs.
  pen.restore();
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  pen.stroke(kOutline, kLine);
}

// --- the night dresses

enum class Hem { Ruffles, Scallops, Waves, Lace, Straight };
enum class Neck { Round, Lace, PeterPan, Frill, Square, Plain };

// Everything that tells one dress from another. Hem sizes are in bone space and must leave room
// for the hem's sag and outline: the deepest here is a scalloped hem at -68, which sags 7.5 to
// -75.5, and half the outline takes it to -77, above the canvas bottom of -80.
struct DressLook {
  Rgba cloth;
  Rgba trim;
  Print print;
  Rgba ink;
  Hem hem;
  Neck neck;
  Rgba bow;        // see-through: none
  double hemHalf;  // half the hem's width
  double hemY;     // how far down it reaches
};

// Its zero alpha is what sashAndBow tests; the colour part is not looked at.
const Rgba kNoBow = Rgba::hex("#00000000");

// Dress n is entry n - 1. dressLook checks n against nw::kChoices and not against this array, so
// the two must change together; the same holds for kCaps.
const std::array<DressLook, 6> kDresses = {{
    {Rgba::hex("#ff9ec8"), kWhite, Print::Hearts, kWhite, Hem::Ruffles, Neck::Round, kBerry, 52,
     -64},
    {Rgba::hex("#c3a6ff"), Rgba::hex("#fff3a8"), Print::Stars, kYellow, Hem::Scallops, Neck::Lace,
     kNoBow, 54, -62},
    {Rgba::hex("#8fd3ff"), kWhite, Print::Moons, Rgba::hex("#fff07a"), Hem::Waves, Neck::PeterPan,
     kNoBow, 50, -66},
    {Rgba::hex("#8ee3c0"), kWhite, Print::Dots, kWhite, Hem::Lace, Neck::Frill, kBerry, 50, -62},
    {Rgba::hex("#ffe27a"), Rgba::hex("#7fc4ff"), Print::Stripes, Rgba::hex("#ffc24a"), Hem::Ruffles,
     Neck::Square, Rgba::hex("#3f8fe0"), 56, -60},
    {Rgba::hex("#ffb98a"), kWhite, Print::Clouds, kWhite, Hem::Scallops, Neck::Round, kNoBow, 52,
     -68},
}};

const DressLook kPlainNightie{
    kCream, Rgba::hex("#a8d8ff"), Print::None, kWhite, Hem::Straight, Neck::Plain, kNoBow, 50, -62};

// The hem, from the right end (x, y) to the left end (-x, y), on the current path.
void hemPath(cairo_t* cr, Hem hem, double half, double y) {
  // The current point must already be (half, y), because each piece starts where the last one
  // ended. The pieces split the width 2 * half evenly, so the last always ends at (-half, y),
  // where gownPath goes on.
  switch (hem) {
    case Hem::Ruffles: {
      const int n = 9;
      for (int i = 0; i < n; ++i) {
        const double a = half - 2 * half * i / n, b = half - 2 * half * (i + 1) / n;
        // Both control points lie 6 below the hem line, and a curve of this kind reaches three
        // quarters of that, so a ruffle hangs 4.5 deep. The scallops' 10 gives 7.5 in the same
        // way.
        cairo_curve_to(cr, a - 1, y - 6, b + 1, y - 6, b, y);
      }
      break;
    }
    case Hem::Scallops: {
      const int n = 5;
      for (int i = 0; i < n; ++i) {
        const double a = half - 2 * half * i / n, b = half - 2 * half * (i + 1) / n;
        cairo_curve_to(cr, a - 2, y - 10, b + 2, y - 10, b, y);
      }
      break;
    }
    case Hem::Waves: {
      const int n = 4;
      for (int i = 0; i < n; ++i) {
        const double a = half - 2 * half * i / n, b = half - 2 * half * (i + 1) / n;
        // Even pieces dip below the hem line and odd ones rise above it, by 3.75 at most, so the
        // hem weaves around y.
        const double dip = i % 2 ? 5 : -5;
        cairo_curve_to(cr, a - (a - b) / 3, y + dip, b + (a - b) / 3, y + dip, b, y);
      }
      break;
    }
    case Hem::Lace:
    case Hem::Straight:
      cairo_curve_to(cr, half * 0.4, y - 5, -half * 0.4, y - 5, -half, y);
      break;
  }
}

// The gown's outline: the bodice of the doll grown a little, flaring from the waist.
void gownPath(Pen& pen, const DressLook& d) {
  // The outline runs clockwise from the left shoulder: across the neck, down the right side, along
  // the hem and up the left side as a mirror image. It only builds the path; clothFill paints it.
  cairo_t* cr = pen.cr();
  const double hb = d.hemHalf, hy = d.hemY;
  cairo_new_path(cr);
  cairo_move_to(cr, -22, 56);
  cairo_curve_to(cr, -10, 63, 10, 63, 22, 56);  // the neckline's top edge
  cairo_curve_to(cr, 27, 54, 29, 48, 29, 40);   // over the shoulder
  cairo_curve_to(cr, 29, 28, 30, 16, 31, 4);    // down the side to the waist
  cairo_curve_to(cr, 40, -20, hb - 4, hy + 16, hb, hy);
  hemPath(cr, d.hem, hb, hy);
  cairo_curve_to(cr, -hb + 4, hy + 16, -40, -20, -31, 4);
  cairo_curve_to(cr, -30, 16, -29, 28, -29, 40);
  cairo_curve_to(cr, -29, 48, -27, 54, -22, 56);
  cairo_close_path(cr);
}

void neckline(Pen& pen, const DressLook& d) {
  // The height of the neck opening, just under the top of the gown; the collars are placed
  // relative to it.
  const double t = 58;
  switch (d.neck) {
    case Neck::Round:
      for (double side : {-1.0, 1.0}) {
        pen.blob({{0, t}, {side * 15, t + 2}, {side * 18, t - 8}, {side * 5, t - 12}});
        pen.fillOutlined(d.trim, kOutline, 2.4);
      }
      break;
    case Neck::Lace:
      for (int i = -3; i <= 3; ++i) {
        // The circles hang in a shallow arc: the middle one sits at 51.5 and the outermost, at x =
        // -18 and 18, at 56.
        const double x = i * 6, y = t - 2 - (3 - std::abs(i)) * 1.5;
        pen.circle(x, y, 4);
        pen.fillOutlined(d.trim, kOutline, 1.6);
      }
      break;
    case Neck::PeterPan:
      for (double side : {-1.0, 1.0}) {
        pen.ellipse(side * 9, t - 5, 10, 7);
        pen.fillOutlined(d.trim, kOutline, 2.2);
      }
      break;
    case Neck::Frill:
      pen.polygon({{-14, t + 1}, {14, t + 1}, {0, t - 18}});
      pen.fillOutlined(d.trim, kOutline, 2.2);
      for (int i = 0; i < 4; ++i) {
        // The buttons sit at 38, 31, 24 and 17, so the lower ones overlap the sash. They show
        // because drawDress calls neckline after sashAndBow.
        pen.circle(0, t - 20 - i * 7, 3.4);
        pen.fillOutlined(d.trim, kOutline, 1.4);
      }
      break;
    case Neck::Square:
      pen.roundRect(-17, t - 20, 34, 22, 4);
      pen.fillOutlined(d.trim, kOutline, 2.2);
      pen.roundRect(-11, t - 14, 22, 12, 3);
      pen.fillOutlined(d.cloth.lighter(0.35), kOutline, 1.6);
      break;
    case Neck::Plain:
      cairo_new_path(pen.cr());
      // With y up, negative angles lie below the centre. The arc therefore runs from the right,
      // down through (0, 49), to the left, like the front of a round collar.
      cairo_arc_negative(pen.cr(), 0, t + 1, 10, -0.35, -kPi + 0.35);
      pen.stroke(d.trim, 3.5);
      break;
  }
}

// A band above the hem, following it (lace holes or a plain ribbon).
void hemBand(Pen& pen, const DressLook& d) {
  cairo_t* cr = pen.cr();
  const double hb = d.hemHalf, y = d.hemY + 9;
  cairo_new_path(cr);
  cairo_move_to(cr, -hb + 1, y);
  cairo_curve_to(cr, -hb * 0.4, y - 5, hb * 0.4, y - 5, hb - 1, y);
  pen.stroke(d.trim, d.hem == Hem::Lace ? 7 : 4);
  if (d.hem != Hem::Lace) return;
  for (int i = 0; i < 9; ++i) {
    const double x = -hb * 0.85 + i * hb * 0.2125;
    // u is how far across the hem a hole lies, from 0 to 1. The parabola below drops 3.8 at the
    // middle and nothing at the ends, close to the 3.75 sag of the band's curve, so the holes stay
    // on the band.
    const double u = (x + hb) / (2 * hb);
    pen.circle(x, y - 3.8 * 4 * u * (1 - u), 1.5);
    pen.fill(d.cloth.lighter(-0.1));
  }
}

void sashAndBow(Pen& pen, const DressLook& d) {
  // A ribbon under the chest, and on some a bow in the middle of it.
  pen.roundRect(-28, 18, 56, 7, 3);
  pen.fillOutlined(d.trim, kOutline, 1.8);
  // Dresses without a bow still get the ribbon. The knot at 21.5 is the ribbon's middle height, as
  // the ribbon spans 18 to 25.
  if (d.bow.a == 0) return;
  const Rgba& bow = d.bow;
  for (double side : {-1.0, 1.0}) {
    pen.polygon({{0, 21.5}, {side * 11, 28}, {side * 11, 15}});
    pen.fillOutlined(bow, kOutline, 1.6);
  }
  pen.line(-2, 20, -6, 10, bow, 3);
  pen.line(2, 20, 6, 10, bow, 3);
  pen.circle(0, 21.5, 3);
  pen.fillOutlined(bow.lighter(-0.15), kOutline, 1.2);
}

// Paints from back to front: cloth, folds, hem band, sash, collar. Nothing after clothFill is
// clipped to the gown, so these details must keep within its outline by their own coordinates.
Image drawDress(const DressLook& d) {
  Image img(kDressCanvas.width(), kDressCanvas.height());
  Pen pen(img);
  kDressCanvas.start(pen);
  gownPath(pen, d);
  clothFill(pen, d.cloth, d.print, d.ink, kDressLeft, kDressBottom, kDressRight, kDressTop);
  // Soft folds from the waist to the hem.
  for (double x : {-0.5, 0.0, 0.5}) {
    pen.line(x * 30, 2, x * d.hemHalf * 0.95, d.hemY + 12, d.cloth.lighter(-0.14), 2);
  }
  hemBand(pen, d);
  sashAndBow(pen, d);
  neckline(pen, d);
  return img;
}

// --- the night caps

enum class CapKind { FloppyRight, FloppyLeft, Bonnet, Bunny, Kitten, Frog };

// One cap's colours, print and kind. The kind decides which parts capExtras puts behind the crown
// and which capFront puts before it.
struct CapLook {
  Rgba cloth;
  Rgba trim;  // the band, the pompom, the ears' insides
  Print print;
  Rgba ink;
  CapKind kind;
};

const std::array<CapLook, 6> kCaps = {{
    {Rgba::hex("#f2545b"), kWhite, Print::Dots, kWhite, CapKind::FloppyRight},
    {Rgba::hex("#4a78d8"), kYellow, Print::Stars, kYellow, CapKind::FloppyLeft},
    {Rgba::hex("#ffb3d6"), kWhite, Print::Hearts, kWhite, CapKind::Bonnet},
    {kWhite, Rgba::hex("#ff9ec8"), Print::None, kWhite, CapKind::Bunny},
    {Rgba::hex("#b48ae8"), Rgba::hex("#ffc2e0"), Print::Stripes, Rgba::hex("#c9a8f2"),
     CapKind::Kitten},
    {Rgba::hex("#7fcf4a"), Rgba::hex("#ffe27a"), Print::Dots, Rgba::hex("#a8e67a"), CapKind::Frog},
}};

// The cap's crown over the top of the head, down to the band just above the fringe.
void crownPath(Pen& pen, double grow) {
  // `grow` moves the sides and the top outward, or inward when negative, but leaves the lower
  // corners at height 14. At -6 the top comes down from 80 to 74 and the half width from 58 to 52.
  cairo_t* cr = pen.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, -58 - grow, 14);
  cairo_curve_to(cr, -62 - grow, 62 + grow, -32, 80 + grow, 0, 80 + grow);
  cairo_curve_to(cr, 32, 80 + grow, 62 + grow, 62 + grow, 58 + grow, 14);
  cairo_curve_to(cr, 30, 26, -30, 26, -58 - grow, 14);
  cairo_close_path(cr);
}

void band(Pen& pen, const Rgba& colour) {
  cairo_t* cr = pen.cr();
  // The same curve is stroked twice, so the path is built anew for each stroke. The wide dark
  // stroke shows 2.75 on either side of the coloured one, (16 - 10.5) / 2, and the band covers the
  // crown's lower edge.
  auto curve = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, -60, 13);
    cairo_curve_to(cr, -30, 25, 30, 25, 60, 13);
  };
  curve();
  pen.stroke(kOutline, 16);
  curve();
  pen.stroke(colour, 10.5);
}

void pompom(Pen& pen, double x, double y, const Rgba& colour) {
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    pen.circle(x + 9 * std::cos(a), y + 9 * std::sin(a), 6);
    pen.fillOutlined(colour, kOutline, 2);
  }
  // This disc has no outline and hides the inner outlines of the ring of eight, leaving one fluffy
  // edge.
  pen.circle(x, y, 9);
  pen.fill(colour);
}

// A long soft cone rising from the crown and flopping over to one side, with a pompom.
void floppyCone(Pen& pen, const CapLook& c, double dir) {
  cairo_t* cr = pen.cr();
  cairo_new_path(cr);
  // `dir` is 1 for right and -1 for left and mirrors every x. The base corners lie just inside the
  // crown's edge, so the crown, painted afterwards, hides the seam.
  cairo_move_to(cr, -dir * 46, 58);
  cairo_curve_to(cr, -dir * 36, 118, dir * 30, 142, dir * 66, 116);
  cairo_curve_to(cr, dir * 80, 104, dir * 84, 88, dir * 80, 74);
  cairo_curve_to(cr, dir * 70, 90, dir * 56, 100, dir * 40, 96);
  cairo_curve_to(cr, dir * 34, 84, dir * 44, 66, dir * 46, 56);
  cairo_close_path(cr);
  clothFill(pen, c.cloth, c.print, c.ink, kCapLeft, 40, kCapRight, kCapTop);
  // The pompom fills the canvas to its side edge: 80 + 9 + 6 and half the outline make 96. A
  // larger one, or one further out, would be cut off.
  pompom(pen, dir * 80, 70, c.trim);
}

void ear(Pen& pen, double x, double tilt, double length, double width, const Rgba& outer,
         const Rgba& inner) {
  pen.save();
  // From here the ear is drawn in its own frame, with its root at the origin, so it tilts about
  // the root. The root at height 66 is later covered by the crown.
  pen.translate(x, 66);
  pen.rotate(tilt);
  pen.ellipse(0, length / 2, width, length / 2);
  pen.fillOutlined(outer, kOutline, kLine);
  // The inside is moved up by 4 and shortened, so it stays within the ear: for a length of 74 it
  // spans 14 to 68. A length of 20 or less would leave it no height.
  pen.ellipse(0, length / 2 + 4, width * 0.5, length / 2 - 10);
  pen.fill(inner);
  pen.restore();
}

// Draws what must lie behind the crown, so drawCap calls it first and the crown hides the lower
// ends of the cones, ears and frog eyes.
void capExtras(Pen& pen, const CapLook& c) {
  switch (c.kind) {
    case CapKind::FloppyRight:
      floppyCone(pen, c, 1);
      break;
    case CapKind::FloppyLeft:
      floppyCone(pen, c, -1);
      break;
    case CapKind::Bonnet:
      break;  // its frill and bow come after the crown
    case CapKind::Bunny:
      ear(pen, -22, 12, 74, 13, c.cloth, c.trim);
      ear(pen, 22, -12, 74, 13, c.cloth, c.trim);
      break;
    case CapKind::Kitten:
      for (double side : {-1.0, 1.0}) {
        pen.polygon({{side * 20, 70}, {side * 52, 54}, {side * 46, 108}});
        pen.fillOutlined(c.cloth, kOutline, kLine);
        pen.polygon({{side * 27, 70}, {side * 46, 61}, {side * 43, 94}});
        pen.fill(c.trim);
      }
      break;
    case CapKind::Frog:
      for (double side : {-1.0, 1.0}) {
        pen.circle(side * 26, 84, 19);
        pen.fillOutlined(c.cloth, kOutline, kLine);
        pen.circle(side * 26, 86, 13);
        pen.fillOutlined(kWhite, kOutline, 2);
        // The pupil is moved 2 outward and its glint 3.5, each away from the middle, so the two
        // eyes mirror each other.
        pen.circle(side * 26 + side * 2, 84, 6.5);
        pen.fill(Rgba::hex("#2e2230"));
        pen.circle(side * 26 + side * 3.5, 87, 2.2);
        pen.fill(kWhite);
      }
      break;
  }
}

void capFront(Pen& pen, const CapLook& c) {
  switch (c.kind) {
    case CapKind::Bonnet: {
      // A frill all round the face, and a bow at the side.
      for (int i = 0; i <= 12; ++i) {
        // Thirteen puffs run from left to right over an arch slightly short of a half circle. The
        // top one is centred at height 80 and reaches 89.
        const double a = kPi * (0.06 + 0.88 * i / 12);
        pen.circle(-std::cos(a) * 62, 12 + std::sin(a) * 68, 9);
        pen.fillOutlined(c.trim, kOutline, 2);
      }
      // The bonnet paints its own smaller crown here, over the inner part of the frill. With its
      // top at 74, the outer part of the puffs stays visible around it.
      crownPath(pen, -6);
      clothFill(pen, c.cloth, c.print, c.ink, kCapLeft, 0, kCapRight, kCapTop);
      const Rgba bow = Rgba::hex("#e6407e");
      for (double side : {-1.0, 1.0}) {
        pen.polygon({{62, 24}, {62 + side * 18, 36}, {62 + side * 18, 12}});
        pen.fillOutlined(bow, kOutline, 2);
      }
      pen.circle(62, 24, 5);
      pen.fillOutlined(bow.lighter(-0.2), kOutline, 1.6);
      break;
    }
    case CapKind::Frog:
      band(pen, c.trim);
      // A wide smile on the band.
      cairo_new_path(pen.cr());
      // Drawn after the band, which would otherwise hide it. The mouth runs from height 24 at its
      // corners to 18 in the middle, within the band's coloured part.
      cairo_move_to(pen.cr(), -16, 24);
      cairo_curve_to(pen.cr(), -8, 16, 8, 16, 16, 24);
      pen.stroke(kOutline, 3);
      break;
    case CapKind::Kitten:
      band(pen, c.trim);
      pen.star(0, 52, 9, 4, 5);
      pen.fillOutlined(kYellow, kOutline, 1.8);
      break;
    default:
      band(pen, c.trim);
      break;
  }
}

Image drawCap(const CapLook& c) {
  Image img(kCapCanvas.width(), kCapCanvas.height());
  Pen pen(img);
  kCapCanvas.start(pen);
  capExtras(pen, c);
  // The bonnet is left out because its crown has to cover the frill, which capFront draws; a crown
  // painted here would end up under it.
  if (c.kind != CapKind::Bonnet) {
    crownPath(pen, 0);
    clothFill(pen, c.cloth, c.print, c.ink, kCapLeft, 0, kCapRight, kCapTop);
    // A soft shine on the crown.
    pen.ellipse(-26, 62, 12, 5);
    pen.fill(kWhite.withAlpha(0.35));
  }
  capFront(pen, c);
  return img;
}

// Turns a number counted from 1 into its look and throws RecipeError for any number outside 1 to
// nw::kChoices. The reference points into the constant table, so it stays valid after the call.
const DressLook& dressLook(int n) {
  if (n < 1 || n > nw::kChoices) {
    throw assetgen::RecipeError("night wear: there is no dress " + std::to_string(n));
  }
  return kDresses[static_cast<size_t>(n - 1)];
}

const CapLook& capLook(int n) {
  if (n < 1 || n > nw::kChoices) {
    throw assetgen::RecipeError("night wear: there is no cap " + std::to_string(n));
  }
  return kCaps[static_cast<size_t>(n - 1)];
}

// Nothing is put between the folder and the number, so the folder constant must end with whatever
// is to stand before the number.
std::string numbered(const char* folder, int n) {
  return kFolder + folder + std::to_string(n) + ".png";
}

// Describes a picture without drawing it. The size matches the stored image because drawDress and
// drawCap size theirs from the same canvases.
Picture canvasPicture(const std::string& path, const BoneCanvas& canvas) {
  return {path, canvas.width(), canvas.height()};
}

// A picture drawn smaller onto a canvas no bigger than a grid's item.
Image shrunk(const Image& picture, double scale, int width, int height) {
  Image img(width, height);
  Pen pen(img);
  // The scaled picture is centred, and nothing checks that it fits. A cap at 0.64 measures 122.88
  // by 93.44, which leaves about 1.5 at the sides and 1.3 above and below on 126 by 96.
  pen.image(picture, (width - picture.width() * scale) / 2, (height - picture.height() * scale) / 2,
            scale);
  return img;
}

}  // namespace

// Starts from the school girl's style and changes only clothes, so whatever else that style sets
// is carried over.
DollStyle nightGirlStyle() {
  DollStyle s = schoolGirlStyle();
  s.top = kWhite;  // the sleeves: white and puffed, under any night dress
  s.topTrim = Rgba::hex("#ffc2e0");
  s.bottom = kCream;
  s.socks = kSkin;  // bare legs
  s.shoes = Rgba::hex("#ffb3d6");
  return s;
}

Image nightDressPicture(int n) {
  return drawDress(dressLook(n));
}

Image plainNightiePicture() {
  return drawDress(kPlainNightie);
}

Image nightCapPicture(int n) {
  return drawCap(capLook(n));
}

Vec2 nightDressAnchor() {
  return kDressCanvas.anchor();
}

Vec2 nightCapAnchor() {
  return kCapCanvas.anchor();
}

// Stores every numbered dress and cap and the plain nightie under the paths that dressForTheNight
// and shareNightWear build, so the naming must stay the same in all three.
void writeNightWear(PictureStore& pics) {
  for (int n = 1; n <= nw::kChoices; ++n) {
    pics.add(numbered(nw::texture::dresses, n), nightDressPicture(n));
    pics.add(numbered(nw::texture::caps, n), nightCapPicture(n));
  }
  pics.add(kFolder + nw::texture::plainNightie, plainNightiePicture());
}

// Both parameters have the same type, so swapping them still compiles. The two doll entries would
// come out the same, but the dresses and caps would be listed for the chooser's scene instead of
// the wearer's.
void shareNightWear(assetgen::AssetTree& out, const NightWearer& chooser,
                    const NightWearer& wearer) {
  out.alsoShownIn(kFolder + nw::texture::dresses, wearer.scene);
  out.alsoShownIn(kFolder + nw::texture::caps, wearer.scene);
  out.alsoShownIn(chooser.doll, wearer.scene);
  out.alsoShownIn(wearer.doll, chooser.scene);
}

void dressForTheNight(Doll& girl) {
  LayoutNode& dress = girl.part(nw::node::dress);
  const Picture nightie = canvasPicture(kFolder + nw::texture::plainNightie, kDressCanvas);
  dress.textureFile = nightie.path;
  // Texture, size and anchor belong together: with the old size or anchor the nightie would be
  // stretched or sit off the waist.
  dress.contentSize = {static_cast<float>(nightie.width), static_cast<float>(nightie.height)};
  dress.anchor = nightDressAnchor();
  girl.part(nw::node::skirt).visible = false;  // the night dress reaches over the knees
  LayoutNode cap =
      spriteOf(nw::node::capPart, canvasPicture(numbered(nw::texture::caps, 1), kCapCanvas), {0, 0},
               nightCapAnchor());
  // The cap starts hidden with the first picture in place. All caps share one canvas, so another
  // cap's picture fits the same size and anchor.
  cap.visible = false;
  cap.localZ = 2;  // above the fringe
  girl.attach(nw::node::hairBone, std::move(cap));
}

Image nightDressItem(int n) {
  // Laid flat with its white puffed sleeves beside it.
  Image dress = nightDressPicture(n);
  Image img(120, 128);
  Pen pen(img);
  const double s = 0.78;
  // This pen is not flipped, so bone height y lands at waistY - y * s. The dress's top comes to 6
  // and its bottom to about 121.4, inside the 128 high image.
  const double waistX = 60, waistY = 6 + kDressTop * s;  // the waist, y down
  for (double side : {-1.0, 1.0}) {
    // The sleeves are painted before the dress, which then covers their inner sides so that they
    // seem to come out from under it.
    pen.circle(waistX + side * 30 * s, waistY - 44 * s, 10);
    pen.fillOutlined(kWhite, kOutline, 2.4);
  }
  pen.image(dress, waistX + kDressLeft * s, waistY - kDressTop * s, s);
  return img;
}

Image nightCapItem(int n) {
  return shrunk(nightCapPicture(n), 0.64, 126, 96);
}

}  // namespace assets
