// The numbered pictures the player chooses from: six coats (the body and four sleeve pieces
// each), six board colours and six star stickers, and the grids' item pictures of them.

#include <array>
#include <cmath>

#include "assets/builders/Palette.h"
#include "assets/firstschool/FirstSchool.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets::firstschool {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

// Dots shift every second row by half a step, Stripes go by column, Checks draw full-length lines,
// and Hearts, Stars and Flowers skip the odd rows.
enum class Pattern { Dots, Stripes, Hearts, Checks, Stars, Flowers };

// One coat's colours. The trim paints the lapels and cuffs, and the hearts in a lighter shade; the
// inks of dots, stripes and checks are derived from the cloth.
struct CoatLook {
  Rgba cloth;
  Rgba trim;
  Rgba buttons;
  Pattern pattern;
};

// The order is the numbering: entry 0 becomes picture 1.png and the first grid item, so reordering
// changes both together.
const std::array<CoatLook, 6> kCoats = {{
    {kRed, kWhite, kYellow, Pattern::Dots},
    {kBlue, kWhite, kRed, Pattern::Stripes},
    {kYellow, kOrange, kBerry, Pattern::Hearts},
    {kGreen, kLeaf.lighter(-0.2), kWhite, Pattern::Checks},
    {kPurple, kPink, kYellow, Pattern::Stars},
    {kOrange, kCream, kTeal, Pattern::Flowers},
}};

// The child doll's proportions (points): they must match the parts the coat replaces, which
// part() checks against the doll's own pictures.
constexpr double kTorsoTop = 56, kTorsoBottom = -8, kTorsoHalfTop = 25, kTorsoHalfBottom = 22;
// In part space an arm piece hangs down from its joint at the origin, so an upper arm runs from y
// 0 to -28.
constexpr double kUpperArm = 28, kForeArm = 26, kLimb = 14;
constexpr double kLine = 3;

// Fills the current path with the cloth and its pattern, then outlines it.
void clothFill(Pen& pen, const CoatLook& look, double x0, double y0, double x1, double y1) {
  // The pattern below builds paths of its own, which would lose the caller's outline, so a copy is
  // kept for the final stroke.
  cairo_t* cr = pen.cr();
  cairo_path_t* path = cairo_copy_path(cr);
  pen.save();
  pen.clipToPath();
  pen.rect(x0, y0, x1 - x0, y1 - y0);
  pen.fill(look.cloth);
  const Rgba ink = look.cloth.lighter(0.45);
  const Rgba dark = look.cloth.lighter(-0.18);
  // The grid runs up to one step past the area so that no edge stays bare; the clip trims the
  // excess. For the body, y0 = -15 and y1 = 62 give rows from -15 to 65.
  for (double y = y0; y <= y1 + 10; y += 10) {
    for (double x = x0; x <= x1 + 10; x += 10) {
      // Rounding the row number keeps the parity right if the steps don't add up exactly in
      // floating point.
      const bool odd = static_cast<int>(std::lround((y - y0) / 10)) % 2 != 0;
      const double cx = x + (odd ? 5 : 0);
      switch (look.pattern) {
        case Pattern::Dots:
          pen.circle(cx, y, 1.9);
          pen.fill(ink);
          break;
        case Pattern::Stripes:
          // Only even columns are inked, giving bands 4 wide every 20 points. Each piece reaches 5
          // above and below its row, so the pieces join into one unbroken stripe.
          if (static_cast<int>(std::lround((x - x0) / 10)) % 2 == 0) {
            pen.rect(x, y - 5, 4, 10);
            pen.fill(ink);
          }
          break;
        case Pattern::Hearts:
          if (odd) break;
          // The heart is mirrored in y about its own centre. Cairo keeps path points already
          // transformed, so filling after the restore still paints the mirrored shape.
          pen.save();
          pen.translate(cx, y);
          pen.scale(1, -1);
          pen.heart(0, 0, 6);
          pen.restore();
          pen.fill(look.trim.lighter(0.1));
          break;
        case Pattern::Checks:
          // These lines count down from the top edge: with y1 = 62 the first lies at 61 and the
          // next at 51.
          pen.rect(x, y1 - (y - y0) - 1, x1 - x0 + 20, 2.5);
          pen.fill(dark);
          pen.rect(x - 1, y0, 2.5, y1 - y0);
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
            const double a = p * 72 * 3.14159265 / 180;
            pen.circle(cx + 2.2 * std::cos(a), y + 2.2 * std::sin(a), 1.6);
            pen.fill(kPink);
          }
          pen.circle(cx, y, 1.2);
          pen.fill(kYellow);
          break;
      }
    }
  }
  // Dropping the clip first lets the outline show at its full width; under the clip its outer half
  // would be cut away. A restore doesn't bring back the path, hence the copy.
  pen.restore();
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  pen.stroke(kOutline, kLine);
}

// Takes the part by value, draws into its image and moves that image out, so the caller's
// PartPicture must be a fresh one or a copy.
Image coatBody(PartPicture c, const CoatLook& look) {
  Pen pen(c.image);
  c.toPartSpace(pen);
  // The coat is cut a little larger than the torso: 2 wider on each side at the top, 4 at the
  // bottom, and 3 longer, which puts the hem at -11.
  const double t = kTorsoTop, b = kTorsoBottom - 3, ht = kTorsoHalfTop + 2,
               hb = kTorsoHalfBottom + 4;
  pen.blob({{-hb, b},
            {hb, b},
            {ht, t - 14},
            {ht - 5, t - 1},
            {0, t + 2},
            {-ht + 5, t - 1},
            {-ht, t - 14}});
  clothFill(pen, look, -40, b - 4, 40, t + 6);
  // The opening down the front, two lapels and big buttons.
  pen.line(0, t - 16, 0, b + 2, kOutline, 2);
  for (double side : {-1.0, 1.0}) {
    pen.polygon({{0, t - 2}, {side * 16, t}, {side * 11, t - 12}, {0, t - 18}});
    pen.fillOutlined(look.trim, kOutline, 2);
    // The two x values mirror each other for a width of 14: 6 to 20 on one side, -20 to -6 on the
    // other.
    pen.roundRect(side > 0 ? 6 : -20, b + 6, 14, 10, 3);  // pockets
    pen.fillOutlined(look.cloth.lighter(-0.1), kOutline, 1.6);
  }
  // Buttons sit at heights 32, 21 and 10, just beside the opening line at x = 0.
  for (int i = 0; i < 3; ++i) {
    pen.circle(5, t - 24 - i * 11, 3.2);
    pen.fillOutlined(look.buttons, kOutline, 1.4);
  }
  return std::move(c.image);
}

Image coatUpperArm(PartPicture c, const CoatLook& look) {
  Pen pen(c.image);
  c.toPartSpace(pen);
  const double w = kLimb + 4;
  // With w = 18 the sleeve spans -37 to 9, and its round ends are centred on the shoulder at 0 and
  // the elbow at -28.
  pen.roundRect(-w / 2, -kUpperArm - w / 2, w, kUpperArm + w, w / 2);
  clothFill(pen, look, -20, -kUpperArm - 14, 20, 16);
  // The shoulder seam.
  pen.line(-w / 2 + 1, -3, w / 2 - 1, -3, look.cloth.lighter(-0.25), 2);
  return std::move(c.image);
}

Image coatForeArm(PartPicture c, const CoatLook& look) {
  Pen pen(c.image);
  c.toPartSpace(pen);
  const double w = kLimb + 2;
  // Two points narrower than the upper sleeve and spanning -32 to 8, so its upper end reaches past
  // the elbow and overlaps the upper sleeve.
  pen.roundRect(-w / 2, -kForeArm - w / 2 + 2, w, kForeArm + w - 2, w / 2);
  clothFill(pen, look, -16, -kForeArm - 12, 16, 12);
  pen.roundRect(-w / 2 - 1, -kForeArm - 5, w + 2, 7, 3);  // the cuff
  pen.fillOutlined(look.trim, kOutline, 2);
  return std::move(c.image);
}

struct CoatPictures {
  Image body, leftTop, leftCentre, rightTop, rightCentre;
};

// The pieces are listed in the field order of CoatPictures. All are plain images, so a swapped
// pair would compile and put a sleeve on the wrong arm.
CoatPictures drawCoat(const Doll& girl, PictureStore& pics, const CoatLook& look) {
  const std::string body = girl.bodyPath();
  return {
      coatBody(partLike(girl, body + "/DressDownBone2/DressUpper2", pics), look),
      coatUpperArm(partLike(girl, girl.armPath(true, 1) + "/leftArmTop", pics), look),
      coatForeArm(partLike(girl, girl.armPath(true, 2) + "/leftArmCenter", pics), look),
      coatUpperArm(partLike(girl, girl.armPath(false, 1) + "/RightArmTop", pics), look),
      coatForeArm(partLike(girl, girl.armPath(false, 2) + "/RightArmCenter", pics), look),
  };
}

// --- boards

const std::array<Rgba, 6> kBoardColours = {{
    Rgba::hex("#3f9a5e"),  // green
    Rgba::hex("#2f72b8"),  // blue
    Rgba::hex("#d8528c"),  // pink
    Rgba::hex("#7150b8"),  // purple
    Rgba::hex("#1f9a94"),  // teal
    Rgba::hex("#3c3a4c"),  // night black
}};

constexpr int kBoardW = 460, kBoardH = 270;

// Painted from back to front in image coordinates, y down: shadow, wooden frame, writing surface,
// shine, dust, then the tray with its two chalks.
Image boardPicture(const Rgba& surface, bool dusty) {
  Image img(kBoardW, kBoardH);
  Pen pen(img);
  pen.roundRect(4, 10, kBoardW - 8, kBoardH - 14, 18);
  pen.fill(kShadow);
  pen.roundRect(4, 4, kBoardW - 8, kBoardH - 16, 18);
  pen.fillOutlined(Rgba::hex("#c08850"), kOutline, 4);
  pen.roundRect(22, 20, kBoardW - 44, kBoardH - 56, 8);
  // The gradient ends at kBoardH - 36 = 234, the surface's lower edge (20 + 214).
  pen.fillLinear(0, 20, surface.lighter(0.12), 0, kBoardH - 36, surface.lighter(-0.08), true);
  pen.stroke(kOutline, 3);
  // A soft shine across the surface, and the chalk tray.
  pen.polygon({{60, 22}, {140, 22}, {80, kBoardH - 38.0}, {30, kBoardH - 38.0}});
  pen.fill(kWhite.withAlpha(0.08));
  if (dusty) {
    // Four faint smears, 70 apart, alternating between heights 80 and 150.
    for (int i = 0; i < 4; ++i) {
      pen.ellipse(120 + i * 70, 80 + (i % 2) * 70, 46, 18);
      pen.fill(kWhite.withAlpha(0.09));
    }
  }
  pen.roundRect(60, kBoardH - 34, kBoardW - 120, 14, 6);
  pen.fillOutlined(Rgba::hex("#a86f3c"), kOutline, 3);
  pen.roundRect(110, kBoardH - 40, 26, 8, 3);
  pen.fillOutlined(kWhite, kOutline, 1.5);
  pen.roundRect(150, kBoardH - 40, 22, 8, 3);
  pen.fillOutlined(kPink, kOutline, 1.5);
  return img;
}

// --- stars

struct StarLook {
  Rgba fill;
  Rgba rim;
  int points;
  // When set, six colour bands replace both the fill and the rim.
  bool rainbow;
};

const std::array<StarLook, 6> kStars = {{
    {Rgba::hex("#ffd23f"), Rgba::hex("#ff9a2e"), 5, false},
    {Rgba::hex("#ff8fbf"), Rgba::hex("#e6407e"), 5, false},
    {Rgba::hex("#7cc8ff"), Rgba::hex("#2f72b8"), 5, false},
    {Rgba::hex("#ffffff"), Rgba::hex("#9a6ae0"), 5, true},
    {Rgba::hex("#9be36a"), Rgba::hex("#4fae3a"), 6, false},
    {Rgba::hex("#c8a8ff"), Rgba::hex("#7150b8"), 8, false},
}};

// Nearly every measure is a fraction of the size, so the same drawing serves the stickers and the
// larger grid items.
Image starPicture(const StarLook& look, int size) {
  Image img(size, size);
  Pen pen(img);
  // Stars with more than five points get shallower notches. At size 96, r is 44.16, so even the
  // shadow, 3 lower, ends by 95.16, inside the picture.
  const double c = size / 2.0, r = size * 0.46, inner = r * (look.points > 5 ? 0.62 : 0.5);
  pen.star(c, c + 3, r, inner, look.points);
  pen.fill(kShadow);
  pen.star(c, c, r, inner, look.points);
  if (look.rainbow) {
    // Same steps as in clothFill: copy the outline, paint under its clip, then put it back for the
    // stroke.
    cairo_path_t* path = cairo_copy_path(pen.cr());
    pen.save();
    pen.clipToPath();
    const Rgba bands[] = {kRed, kOrange, kYellow, kGreen, kBlue, kPurple};
    for (int i = 0; i < 6; ++i) {
      // Each band is one pixel taller than its sixth, and the next paints over the surplus, so no
      // seam shows between them.
      pen.rect(0, i * size / 6.0, size, size / 6.0 + 1);
      pen.fill(bands[i]);
    }
    pen.restore();
    cairo_new_path(pen.cr());
    cairo_append_path(pen.cr(), path);
    cairo_path_destroy(path);
    pen.stroke(kOutline, size * 0.04);
  } else {
    pen.fillOutlined(look.fill, kOutline, size * 0.04);
    pen.star(c, c, r * 0.72, inner * 0.72, look.points);
    pen.stroke(look.rim, size * 0.035);
  }
  // A friendly face.
  const double e = size * 0.09;
  pen.circle(c - e, c - size * 0.02, size * 0.035);
  pen.fill(kOutline);
  pen.circle(c + e, c - size * 0.02, size * 0.035);
  pen.fill(kOutline);
  // Without a new path cairo would join the arc to any current point with a line. The angles 0.3
  // to 2.84 are symmetric about straight down, which makes a smile.
  cairo_new_path(pen.cr());
  cairo_arc(pen.cr(), c, c + size * 0.04, size * 0.07, 0.3, 2.84);
  pen.stroke(kOutline, size * 0.03);
  pen.ellipse(c - size * 0.15, c + size * 0.06, size * 0.045, size * 0.028);
  pen.fill(kBlush);
  pen.ellipse(c + size * 0.15, c + size * 0.06, size * 0.045, size * 0.028);
  pen.fill(kBlush);
  pen.ellipse(c - r * 0.25, c - r * 0.45, size * 0.05, size * 0.025);
  pen.fill(kWhite.withAlpha(0.7));
  return img;
}

// A coat as a whole, for its grid item: the body with both sleeves hanging beside it.
Image coatThumbnail(const CoatPictures& coat, const PartPicture& bodyC, const PartPicture& topC,
                    const PartPicture& centreC) {
  Image img(120, 120);
  Pen pen(img);
  const double s = 1.25;
  // Draws one sleeve turned about its shoulder at (x, y). The forearm goes first, its pivot
  // kUpperArm below the shoulder, so that the upper sleeve covers the joint.
  auto sleeve = [&](const Image& top, const Image& centre, double x, double y, double deg) {
    pen.save();
    pen.translate(x, y);
    pen.scale(s, s);
    pen.rotate(deg);
    pen.image(centre, -centreC.pivotX, -centreC.pivotY + kUpperArm);
    pen.image(top, -topC.pivotX, -topC.pivotY);
    pen.restore();
  };
  // Puts the body's pivot at (60, 92). The shoulders lie 50 points above it and 24 to each side,
  // which at scale 1.25 gives (30, 29.5) and (90, 29.5).
  const double bodyX = 60 - bodyC.pivotX * s, bodyY = 92 - bodyC.pivotY * s;
  const double shoulderY = 92 - 50 * s, shoulderX = 24 * s;
  sleeve(coat.leftTop, coat.leftCentre, 60 - shoulderX, shoulderY, 14);
  sleeve(coat.rightTop, coat.rightCentre, 60 + shoulderX, shoulderY, -14);
  // The body is drawn last so that it covers the inner tops of the sleeves.
  pen.image(coat.body, bodyX, bodyY, s);
  return img;
}

}  // namespace

// Folders 1 to 4 hold the left upper, left lower, right upper and right lower sleeve; one coat has
// the same file number in all five folders.
void writeCoats(PictureStore& pics, const Doll& girl) {
  for (int i = 0; i < 6; ++i) {
    CoatPictures c = drawCoat(girl, pics, kCoats[i]);
    const std::string n = std::to_string(i + 1) + ".png";
    pics.add(kScenes + "/ApplyCoat/" + n, std::move(c.body));
    pics.add(kScenes + "/1/" + n, std::move(c.leftTop));
    pics.add(kScenes + "/2/" + n, std::move(c.leftCentre));
    pics.add(kScenes + "/3/" + n, std::move(c.rightTop));
    pics.add(kScenes + "/4/" + n, std::move(c.rightCentre));
  }
}

// Redraws the coats in kCoats order and keeps only the thumbnails. The left arm's pivots serve
// both sleeves, so the right arm's parts must share them.
std::vector<Image> coatItems(const Doll& girl, PictureStore& pics) {
  std::vector<Image> items;
  const std::string body = girl.bodyPath();
  const PartPicture bodyC = partLike(girl, body + "/DressDownBone2/DressUpper2", pics);
  const PartPicture topC = partLike(girl, girl.armPath(true, 1) + "/leftArmTop", pics);
  const PartPicture centreC = partLike(girl, girl.armPath(true, 2) + "/leftArmCenter", pics);
  for (const CoatLook& look : kCoats) {
    items.push_back(coatThumbnail(drawCoat(girl, pics, look), bodyC, topC, centreC));
  }
  return items;
}

void writeBoardColours(PictureStore& pics) {
  for (int i = 0; i < 6; ++i) {
    pics.add(kScenes + "/boardColours/" + std::to_string(i + 1) + ".png",
             boardPicture(kBoardColours[i], false));
  }
}

// A grey, dusty board outside the numbered set, for use before a colour is chosen.
Picture defaultBoard(PictureStore& pics) {
  return pics.add(kScenes + "/board.png", boardPicture(Rgba::hex("#7d8a84"), true));
}

std::vector<Image> boardItems() {
  std::vector<Image> items;
  for (const Rgba& c : kBoardColours) {
    Image big = boardPicture(c, false);
    Image small(116, 72);
    Pen pen(small);
    // Scaled to the item's full width, the board is about 68 high, so with the offset of 2 it fits
    // the 72 rows.
    pen.image(big, 0, 2, 116.0 / kBoardW);
    items.push_back(std::move(small));
  }
  return items;
}

void writeStars(PictureStore& pics) {
  for (int i = 0; i < 6; ++i) {
    pics.add(kScenes + "/stars/" + std::to_string(i + 1) + ".png", starPicture(kStars[i], 96));
  }
}

// Drawn afresh at 104 rather than enlarged from the 96 stickers, in the same order as their
// numbers.
std::vector<Image> starItems() {
  std::vector<Image> items;
  for (const StarLook& s : kStars) items.push_back(starPicture(s, 104));
  return items;
}

}  // namespace assets::firstschool
