/*
 * Draws a jointed paper doll as separate pictures and hangs them on a tree of nested bones, then
 * writes animation keys that move those bones and swap the face pictures. A style supplies colours
 * and kinds, shapeFor supplies the measures, and the drawing helpers return one picture per part
 * with its joint as the origin; the Doll constructor stores the pictures and builds the tree. The
 * motion methods find bones by path, so the names used in the constructor, the path helpers and
 * walk must agree. Of the motions, blowKiss alone changes the tree, so it must run before
 * dollLayout pairs the tree with the finished timeline.
 */
#include "assets/builders/PaperDoll.h"

#include <cmath>

#include "assets/builders/Palette.h"
#include "assets/manifest/Common.h"
#include "engine/layout/LayoutNames.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

constexpr double kLine = 3.0;  // outline width of every part

// Proportions in points, y up. Children have big heads; adults longer limbs.
struct Shape {
  // hipY must equal thigh + shin + ankleY, or the feet leave the ground: 30 + 28 + 10 = 68 for a
  // child, 46 + 44 + 14 = 104 for an adult. Change one of these and another has to follow.
  double hipX, hipY, thigh, shin, ankleY;
  double waistY;
  // The torso, shoulder and skirt measures count from the body bone at waistY, not from the
  // ground. headY counts from the face bone, which sits two points under torsoTop.
  double torsoBottom, torsoTop, torsoHalfTop, torsoHalfBottom;
  double shoulderX, shoulderY, upperArm, foreArm, hand;
  double headY, headR;
  double skirtTop, skirtBottom, skirtHalfTop, skirtHalfBottom;
  double limb;  // limb width
};

// Both builds are filled in by position, so a field added to or moved within Shape needs the same
// change in both lists here. A slip between two doubles would still compile.
Shape shapeFor(const DollStyle& s) {
  if (s.adult)
    return {16, 104, 46, 44, 14, 132, -10, 74,  28, 22, 27,
            66, 38,  34, 9,  46, 44,  8,   -64, 26, 50, 15};
  return {14, 68, 30, 28, 10, 96, -8, 56, 25, 22, 24, 50, 28, 26, 8, 50, 50, 6, -44, 24, 44, 14};
}

// Stores the part's picture under the doll's folder and returns a sprite whose anchor is the
// part's joint, so the sprite turns about that joint when its bone rotates. The file name defaults
// to the node name; a different one is given where the node later swaps between several pictures.
LayoutNode placePart(PictureStore& store, const std::string& folder, const std::string& name,
                     PartPicture&& part, Vec2 position, int z = 0, const std::string& file = "") {
  // The anchor is worked out from the image's size, so it has to be read before the image is moved
  // into the store.
  Vec2 anchor = part.anchor();
  Picture pic =
      store.add(folder + "/" + (file.empty() ? name : file) + ".png", std::move(part.image));
  LayoutNode n = spriteOf(name, pic, position, anchor);
  n.localZ = z;
  return n;
}

LayoutNode bone(const std::string& name, Vec2 position, int z = 0) {
  LayoutNode n = LayoutNode::group(name);
  n.position = position;
  n.localZ = z;
  return n;
}

// The rounded ends are centred on the two joints, at 0 and at -length, so neighbouring limbs
// overlap in a round knee or elbow at whatever angle. With width 14 and length 28 the shape runs
// from y = 7 down to y = -35.
void limbShape(Pen& pen, double width, double length) {
  pen.roundRect(-width / 2, -length - width / 2, width, length + width, width / 2);
}

// --- parts

PartPicture thigh(const Shape& g, const DollStyle& s) {
  PartPicture p(-g.limb, g.limb, -g.thigh - g.limb, g.limb);
  p.draw([&](Pen& pen) {
    // Two points wider than the shin, so the two outlines do not coincide where the limbs overlap
    // at the knee.
    limbShape(pen, g.limb + 2, g.thigh);
    pen.fillOutlined(s.skin, kOutline, kLine);
  });
  return p;
}

PartPicture shin(const Shape& g, const DollStyle& s) {
  PartPicture p(-g.limb, g.limb, -g.shin - g.limb, g.limb);
  p.draw([&](Pen& pen) {
    limbShape(pen, g.limb, g.shin);
    pen.fillOutlined(s.skin, kOutline, kLine);
    // A bare leg ends here; the shoe helper checks the same flag and draws a foot, so the two stay
    // in step.
    if (s.barefoot) return;
    // Sock over the lower part, with a cuff.
    pen.roundRect(-g.limb / 2, -g.shin - g.limb / 2, g.limb, g.shin * 0.62, g.limb / 2);
    pen.fillOutlined(s.socks, kOutline, kLine);
    pen.rect(-g.limb / 2 - 1, -g.shin * 0.45, g.limb + 2, 4);
    pen.fill(s.socks.lighter(-0.12));
  });
  return p;
}

PartPicture shoe(const Shape& g, const DollStyle& s, bool left) {
  // The x values below are multiplied by dir, so one set of points serves both feet. The origin is
  // the ankle, which rests ankleY above the ground, and the sole at -ankleY - 2 therefore lies two
  // points below the doll's own origin for either build.
  const double dir = left ? -1 : 1;  // toes turn a little outwards
  PartPicture p(-22, 22, -g.ankleY - 6, 8);
  p.draw([&](Pen& pen) {
    pen.blob({{-8 * dir, 4},
              {7 * dir, 4},
              {15 * dir, -g.ankleY + 4},
              {10 * dir, -g.ankleY - 2},
              {-8 * dir, -g.ankleY - 2},
              {-10 * dir, -g.ankleY + 5}});
    if (s.barefoot) {
      pen.fillOutlined(s.skin, kOutline, kLine);
      for (int toe = 0; toe < 3; ++toe) {  // little toes at the front
        pen.circle((7 + toe * 2.5) * dir, -g.ankleY + 2 - toe * 2.2, 2.2);
        pen.fill(s.skin.lighter(-0.08));
      }
      return;
    }
    pen.fillOutlined(s.shoes, kOutline, kLine);
    pen.ellipse(4 * dir, -g.ankleY + 3, 5, 2.5);
    pen.fill(kWhite.withAlpha(0.5));
    // Strap with a button.
    pen.line(-9, -1, 9, -1, s.shoes.lighter(-0.3), 3);
    pen.circle(6 * dir, -1, 2.2);
    pen.fill(kYellow);
  });
  return p;
}

PartPicture skirt(const Shape& g, const DollStyle& s) {
  // The extra room under skirtBottom is for the scallops: their control points lie 7 below the
  // hem, which makes the curve bulge about 5.25, and half the outline adds 1.5. Deeper scallops
  // need a larger margin here or they are cut off.
  PartPicture p(-g.skirtHalfBottom - 6, g.skirtHalfBottom + 6, g.skirtBottom - 8, g.skirtTop + 4);
  p.draw([&](Pen& pen) {
    const double t = g.skirtTop, b = g.skirtBottom, ht = g.skirtHalfTop, hb = g.skirtHalfBottom;
    if (s.bottomKind == BottomKind::Shorts) {
      pen.polygon({{-ht, t},
                   {ht, t},
                   {ht + 4, b * 0.55},
                   {3, b * 0.55},
                   {0, b * 0.2},
                   {-3, b * 0.55},
                   {-ht - 4, b * 0.55}});
      pen.fillOutlined(s.bottom, kOutline, kLine);
      pen.line(-ht + 2, t - 5, ht - 2, t - 5, s.bottom.lighter(-0.2), 2);
      return;
    }
    // A flared skirt with a scalloped hem and soft pleats.
    cairo_t* cr = pen.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, -ht, t);
    cairo_line_to(cr, ht, t);
    cairo_curve_to(cr, ht + 6, t - 20, hb - 4, b + 14, hb, b);
    const int scallops = 5;
    // The path has come down the right side, so the hem is laid from right to left. With a half
    // width of 44 the scallops meet at 44, 26.4, 8.8, -8.8, -26.4 and -44, and the last one ends
    // where the left side begins.
    for (int i = 0; i < scallops; ++i) {
      double x0 = hb - 2 * hb * i / scallops, x1 = hb - 2 * hb * (i + 1) / scallops;
      cairo_curve_to(cr, x0 - 2, b - 7, x1 + 2, b - 7, x1, b);
    }
    cairo_curve_to(cr, -hb + 4, b + 14, -ht - 6, t - 20, -ht, t);
    cairo_close_path(cr);
    pen.fillOutlined(s.bottom, kOutline, kLine);
    for (double x : {-0.45, 0.0, 0.45})
      pen.line(x * ht, t - 6, x * hb * 1.05, b + 6, s.bottom.lighter(-0.15), 2);
    pen.rect(-ht, t - 5, 2 * ht, 5);
    pen.fill(s.topTrim);
  });
  return p;
}

PartPicture torso(const Shape& g, const DollStyle& s) {
  const double w = g.torsoHalfTop + 6;
  PartPicture p(-w - 2, w + 2, g.torsoBottom - 4, g.torsoTop + 8);
  p.draw([&](Pen& pen) {
    const double t = g.torsoTop, b = g.torsoBottom, ht = g.torsoHalfTop, hb = g.torsoHalfBottom;
    pen.blob({{-hb, b},
              {hb, b},
              {ht - 1, t - 14},
              {ht - 6, t - 1},
              {0, t + 2},
              {-ht + 6, t - 1},
              {-ht + 1, t - 14}});
    pen.fillOutlined(s.top, kOutline, kLine);
    // A round collar and three buttons.
    for (double side : {-1.0, 1.0}) {
      pen.blob({{0, t - 1}, {side * 15, t + 1}, {side * 17, t - 8}, {side * 5, t - 12}});
      pen.fillOutlined(s.topTrim, kOutline, kLine * 0.8);
    }
    // The buttons go down from the collar in steps of 12: at 36, 24 and 12 on a child's torso (top
    // 56), which keeps them above the skirt's top edge at 6.
    for (int i = 0; i < 3; ++i) {
      pen.circle(0, t - 20 - i * 12, 2.6);
      pen.fill(s.topTrim.lighter(-0.15));
    }
  });
  return p;
}

PartPicture upperArm(const Shape& g, const DollStyle& s) {
  PartPicture p(-g.limb - 4, g.limb + 4, -g.upperArm - g.limb, g.limb + 4);
  p.draw([&](Pen& pen) {
    limbShape(pen, g.limb - 1, g.upperArm);
    // Long sleeves are just the arm limbs filled with the top's colour, here and in foreArm; the
    // puffed sleeve is drawn over them in both cases.
    pen.fillOutlined(s.longSleeves ? s.top : s.skin, kOutline, kLine);
    // A puffed sleeve over the shoulder.
    pen.blob({{-g.limb / 2 - 3, 3},
              {0, g.limb / 2 + 2},
              {g.limb / 2 + 3, 3},
              {g.limb / 2 + 2, -g.upperArm * 0.5},
              {-g.limb / 2 - 2, -g.upperArm * 0.5}});
    pen.fillOutlined(s.top, kOutline, kLine);
    pen.line(-g.limb / 2, -g.upperArm * 0.45, g.limb / 2, -g.upperArm * 0.45, s.topTrim, 3);
  });
  return p;
}

PartPicture foreArm(const Shape& g, const DollStyle& s) {
  PartPicture p(-g.limb, g.limb, -g.foreArm - g.limb, g.limb);
  p.draw([&](Pen& pen) {
    limbShape(pen, g.limb - 2, g.foreArm);
    pen.fillOutlined(s.longSleeves ? s.top : s.skin, kOutline, kLine);
  });
  return p;
}

PartPicture hand(const Shape& g, const DollStyle& s) {
  const double r = g.hand;
  PartPicture p(-r - 6, r + 6, -2 * r - 6, 6);
  p.draw([&](Pen& pen) {
    pen.circle(0, -r + 1, r);
    pen.fillOutlined(s.skin, kOutline, kLine);
    pen.ellipse(r * 0.8, -r * 0.6, r * 0.35, r * 0.5);
    pen.fillOutlined(s.skin, kOutline, kLine * 0.8);
  });
  return p;
}

PartPicture face(const Shape& g, const DollStyle& s) {
  const double r = g.headR;
  // The origin is the foot of the neck, so the whole head tilts from there. The head's centre lies
  // headY higher, and the parts drawn around that centre are placed at that height by the
  // constructor.
  PartPicture p(-r - 12, r + 12, -10, g.headY + r + 4);
  p.draw([&](Pen& pen) {
    // The neck is drawn first and made long enough to run up under the head: for a child it ends
    // at y = 6 while the head begins at y = 2. The ears come next, so the head's ellipse covers
    // their inner halves.
    pen.roundRect(-8, -8, 16, g.headY - r + 14, 6);  // neck
    pen.fillOutlined(s.skin.lighter(-0.06), kOutline, kLine);
    for (double side : {-1.0, 1.0}) {  // ears
      pen.circle(side * (r - 2), g.headY - 4, 10);
      pen.fillOutlined(s.skin, kOutline, kLine);
    }
    pen.ellipse(0, g.headY, r, r * 0.96);
    pen.fillOutlined(s.skin, kOutline, kLine);
  });
  return p;
}

// Eyes and mouth are drawn around the head's centre (the pivot of these parts).
PartPicture eyes(const Shape& g, const DollStyle& s, const std::string& kind) {
  // The canvas depends on the head's radius and not on kind, which is what lets an animation
  // replace one eye picture by another without a jump. A new kind must fit in the same bounds; a
  // kind not named below is drawn as happy eyes.
  const double r = g.headR, ex = r * 0.36, ey = -r * 0.08;
  PartPicture p(-r * 0.7, r * 0.7, -r * 0.45, r * 0.3);
  p.draw([&](Pen& pen) {
    for (double side : {-1.0, 1.0}) {
      const double x = side * ex;
      if (kind == "eyes" || kind == "eyesWide") {
        const double grow = kind == "eyesWide" ? 1.25 : 1.0;
        pen.ellipse(x, ey, r * 0.12 * grow, r * 0.16 * grow);
        pen.fill(Rgba::hex("#3b2433"));
        pen.circle(x + r * 0.04, ey + r * 0.07, r * 0.05 * grow);
        pen.fill(kWhite);
        pen.circle(x - r * 0.04, ey - r * 0.06, r * 0.025 * grow);
        pen.fill(kWhite);
        if (s.lashes)
          pen.line(x + side * r * 0.1, ey + r * 0.12, x + side * r * 0.19, ey + r * 0.19, kOutline,
                   2.5);
      } else if (kind == "eyesClosed") {
        cairo_new_path(pen.cr());
        cairo_arc_negative(pen.cr(), x, ey + r * 0.03, r * 0.12, 3.14159, 0);
        pen.stroke(kOutline, 3.5);
      } else {  // happy: upside-down arcs
        cairo_new_path(pen.cr());
        cairo_arc(pen.cr(), x, ey - r * 0.06, r * 0.12, 0.2, 2.94);
        pen.stroke(kOutline, 3.5);
      }
    }
    // Glasses are part of each eye picture rather than a node of their own, so they stay on
    // through a blink or any other swap.
    if (s.glasses) {
      for (double side : {-1.0, 1.0}) {
        pen.circle(side * ex, ey, r * 0.22);
        pen.stroke(Rgba::hex("#5b4a8a"), 3);
      }
      pen.line(-ex + r * 0.22, ey, ex - r * 0.22, ey, Rgba::hex("#5b4a8a"), 3);
    }
  });
  return p;
}

PartPicture mouth(const Shape& g, const std::string& kind) {
  // As with the eyes, one canvas serves the four kinds. The widest, mouthOpen, reaches down to
  // about -0.6 r, inside the lower bound of -0.7 r.
  const double r = g.headR, my = -r * 0.42;
  PartPicture p(-r * 0.3, r * 0.3, -r * 0.7, -r * 0.2);
  p.draw([&](Pen& pen) {
    cairo_t* cr = pen.cr();
    const Rgba inside = Rgba::hex("#b8344e"), tongue = Rgba::hex("#ff8a9a");
    if (kind == "mouth") {
      cairo_new_path(cr);
      // In part space y points up, so negative angles lie below the centre. Sweeping from -0.5 to
      // -2.64 passes the lowest point, which makes the line a smile; a sweep the other way would
      // go round over the top.
      cairo_arc_negative(cr, 0, my + r * 0.1, r * 0.16, -0.5, -2.64);
      pen.stroke(kOutline, 3.5);
    } else if (kind == "mouthO") {
      pen.ellipse(0, my, r * 0.07, r * 0.09);
      pen.fillOutlined(inside, kOutline, 3);
    } else {
      // The remaining kinds share one shape, and open sets its depth: mouthOpen is nearly twice as
      // deep as mouthTalk. The tongue is scaled by the same factor so that it stays inside.
      const double open = kind == "mouthOpen" ? 0.2 : 0.11;
      cairo_new_path(cr);
      cairo_move_to(cr, -r * 0.17, my + r * 0.04);
      cairo_curve_to(cr, -r * 0.12, my - r * open * 1.3, r * 0.12, my - r * open * 1.3, r * 0.17,
                     my + r * 0.04);
      cairo_close_path(cr);
      pen.fillOutlined(inside, kOutline, 3);
      pen.ellipse(0, my - r * open * 0.6, r * 0.07, r * open * 0.35);
      pen.fill(tongue);
    }
  });
  return p;
}

PartPicture blush(const Shape& g) {
  const double r = g.headR;
  PartPicture p(-r * 0.75, r * 0.75, -r * 0.45, -r * 0.05);
  p.draw([&](Pen& pen) {
    for (double side : {-1.0, 1.0}) {
      pen.ellipse(side * r * 0.52, -r * 0.27, r * 0.14, r * 0.08);
      pen.fill(kBlush);
    }
  });
  return p;
}

PartPicture hairBack(const Shape& g, const DollStyle& s) {
  const double r = g.headR;
  // How far the hair hangs below the head's centre. For a child's radius of 50 that is 95 for long
  // hair, 45 for a bob and 10 for the remaining styles, which show their hair mainly in the front
  // picture or the pigtails.
  const double down = s.hairStyle == HairStyle::Long  ? r * 1.9
                      : s.hairStyle == HairStyle::Bob ? r * 0.9
                                                      : r * 0.2;
  PartPicture p(-r - 14, r + 14, -down - 6, r + 14);
  p.draw([&](Pen& pen) {
    if (s.hairStyle == HairStyle::Short) {
      pen.circle(0, 4, r + 4);
    } else {
      pen.blob({{-r - 6, 0},
                {-r + 4, r * 0.8},
                {0, r + 8},
                {r - 4, r * 0.8},
                {r + 6, 0},
                {r + 8, -down + 10},
                {r * 0.4, -down},
                {-r * 0.4, -down},
                {-r - 8, -down + 10}});
    }
    pen.fillOutlined(s.hair, kOutline, kLine);
  });
  return p;
}

PartPicture hairFront(const Shape& g, const DollStyle& s) {
  const double r = g.headR;
  // A bun needs a taller canvas: its circle tops out at 1.72 r, just under the 1.75 r allowed
  // here. Moving or enlarging the bun means raising this too.
  PartPicture p(-r - 12, r + 12, -r * 0.6, r + (s.hairStyle == HairStyle::Bun ? r * 0.75 : 14));
  p.draw([&](Pen& pen) {
    if (s.hairStyle == HairStyle::Bun) {
      pen.circle(0, r + r * 0.3, r * 0.42);
      pen.fillOutlined(s.hair, kOutline, kLine);
    }
    // The top of the head with a fringe of soft locks across the forehead.
    cairo_t* cr = pen.cr();
    cairo_new_path(cr);
    // Goes over the crown from left to right, beginning and ending 0.25 radians below the centre
    // line so that the hair reaches down past the temples. The current point is then at the right
    // end, which is where the locks start.
    cairo_arc_negative(cr, 0, 0, r + 5, 3.14159 + 0.25, -0.25);
    const double fy = r * (s.hairStyle == HairStyle::Short ? 0.38 : 0.22);
    const int locks = s.hairStyle == HairStyle::Short ? 4 : 5;
    double x = (r + 5) * std::cos(0.25);
    // The locks share the width equally and run back to the left. With r = 50 the hair is about
    // 106.6 wide, so five locks take about 21.3 each. Alternating the end height by 2 and 6 keeps
    // the fringe uneven, and closing the path returns to the arc's start.
    for (int i = 0; i < locks; ++i) {
      double nx = x - 2 * (r + 5) * std::cos(0.25) / locks;
      cairo_curve_to(cr, x - 2, fy - 4, nx + 6, fy - 12, nx, fy + (i % 2 ? 6 : 2));
      x = nx;
    }
    cairo_close_path(cr);
    pen.fillOutlined(s.hair, kOutline, kLine);
    pen.ellipse(-r * 0.35, r * 0.68, r * 0.22, r * 0.08);
    pen.fill(kWhite.withAlpha(0.3));
  });
  return p;
}

PartPicture pigtail(const Shape& g, const DollStyle& s, bool left) {
  const double r = g.headR, dir = left ? -1 : 1;
  // The origin is the spot where the tail is tied. The ribbon is drawn there last, so it covers
  // the top of the hair and stays put when the tail swings.
  PartPicture p(-r * 0.55, r * 0.55, -r * 1.25, r * 0.3);
  p.draw([&](Pen& pen) {
    pen.blob({{0, 6},
              {dir * r * 0.35, -r * 0.05},
              {dir * r * 0.42, -r * 0.6},
              {dir * r * 0.15, -r * 1.15},
              {dir * r * 0.02, -r * 0.7},
              {-dir * r * 0.12, -r * 0.1}});
    pen.fillOutlined(s.hair, kOutline, kLine);
    // Ribbon.
    for (double side : {-1.0, 1.0}) {
      pen.polygon({{0, 0}, {side * 14, 9}, {side * 14, -9}});
      pen.fillOutlined(s.bow, kOutline, kLine * 0.8);
    }
    pen.circle(0, 0, 5);
    pen.fillOutlined(s.bow.lighter(-0.1), kOutline, kLine * 0.8);
  });
  return p;
}

}  // namespace

// Base for the mother and the classmates, and through the mother for the teacher. A field changed
// here reaches each of them that does not set its own value.
DollStyle schoolGirlStyle() {
  DollStyle s;
  s.skin = kSkin;
  s.hair = Rgba::hex("#7b4329");
  s.hairStyle = HairStyle::Pigtails;
  s.top = kPink;
  s.topTrim = kWhite;
  s.bottom = kBerry;
  s.socks = kWhite;
  s.shoes = Rgba::hex("#d13a6a");
  s.bow = kYellow;
  return s;
}

DollStyle motherStyle() {
  DollStyle s = schoolGirlStyle();
  s.adult = true;
  s.hairStyle = HairStyle::Long;
  s.hair = Rgba::hex("#5a3220");
  s.top = kTeal;
  s.topTrim = kCream;
  s.bottom = Rgba::hex("#2f9c8c");
  s.socks = kSkin;
  s.shoes = Rgba::hex("#8a4a9e");
  s.bow = kTeal;
  return s;
}

DollStyle teacherStyle() {
  // Starts from the mother, so the adult build, the cream trim, the socks and the bow come from
  // there.
  DollStyle s = motherStyle();
  s.skin = kSkinTan;
  s.hairStyle = HairStyle::Bun;
  s.hair = Rgba::hex("#2e2230");
  s.top = kPurple;
  s.bottom = Rgba::hex("#5b4a9a");
  s.longSleeves = true;
  s.glasses = true;
  s.shoes = Rgba::hex("#3b3050");
  return s;
}

DollStyle classmateStyle(int n) {
  DollStyle s = schoolGirlStyle();
  switch (n) {
    case 1:
      s.skin = kSkinDeep;
      s.hair = Rgba::hex("#2a1a1a");
      s.hairStyle = HairStyle::Bob;
      s.top = kYellow;
      s.bottom = kOrange;
      s.bow = kRed;
      s.shoes = kRed;
      break;
    case 2:
      s.skin = kSkinTan;
      s.hair = Rgba::hex("#c9782e");
      s.top = Rgba::hex("#8fd0ff");
      s.bottom = kBlue;
      s.bow = kGreen;
      s.shoes = kBlue.lighter(-0.3);
      break;
    // Any number other than 1 or 2 gets this look, so 3 is not checked and an unexpected number
    // still yields a complete style.
    default:
      s.hair = Rgba::hex("#f2c35a");
      s.hairStyle = HairStyle::Long;
      s.top = Rgba::hex("#c8a8ff");
      s.bottom = kPurple;
      s.bow = kPink;
      s.shoes = kPurple.lighter(-0.3);
      break;
  }
  return s;
}

DollStyle boyStyle() {
  // Starts from the DollStyle defaults rather than the girl's style, so a field not set here keeps
  // its default.
  DollStyle s;
  s.skin = kSkinTan;
  s.hair = Rgba::hex("#3d2618");
  s.hairStyle = HairStyle::Short;
  s.top = kBlue;
  s.topTrim = kWhite;
  s.bottom = Rgba::hex("#3a5fa8");
  s.bottomKind = BottomKind::Shorts;
  s.socks = kWhite;
  s.shoes = kRed;
  s.bow = kRed;
  s.lashes = false;
  return s;
}

Doll::Doll(PictureStore& pictures, const std::string& folder, std::string name,
           const DollStyle& style, DollNames names)
    : pictures_(pictures), folder_(folder), names_(std::move(names)), style_(style) {
  const Shape g = shapeFor(style);
  const DollStyle& s = style;
  auto part = [&](const std::string& n, PartPicture&& p, Vec2 at, int z = 0,
                  const std::string& file = "") {
    return placePart(pictures_, folder_, n, std::move(p), at, z, file);
  };
  auto fv = [](double x, double y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };

  root_ = LayoutNode::group(std::move(name));
  LayoutNode main = bone(names_.main, {0, 0});

  // Legs, each hanging from the hip.
  for (bool left : {true, false}) {
    // The mixed case of "left" and "Right" is part of the bone names. armPath and walk spell them
    // the same way, and a lookup by path fails if one of them is changed alone.
    const std::string side = left ? "left" : "Right";
    LayoutNode top = bone(side + "LegBoneTop", fv(left ? -g.hipX : g.hipX, g.hipY));
    top.children.push_back(part(side + "LegTop", thigh(g, s), {0, 0}));
    LayoutNode centre = bone(side + "LegBoneCenter", fv(0, -g.thigh));
    centre.children.push_back(part(side + "LegCenter", shin(g, s), {0, 0}));
    // With the measures in shapeFor this offset equals the shin's length: -(68 - 30 - 10) = -28
    // for a child. Writing it from hipY puts the ankle at exactly ankleY above the ground.
    LayoutNode down = bone(side + "LegBoneDown", fv(0, -(g.hipY - g.thigh - g.ankleY)));
    down.children.push_back(
        part(left ? "legleftShoes" : "legRightShoes", shoe(g, s, left), {0, 0}));
    centre.children.push_back(std::move(down));
    top.children.push_back(std::move(centre));
    main.children.push_back(std::move(top));
  }

  LayoutNode body = bone(names_.body, fv(0, g.waistY), 1);
  // The skirt's bone has the higher z, so its waistband covers the torso's lower edge. Both bones
  // sit at the body's origin and can be hidden or dressed separately.
  LayoutNode dressDown = bone("DressDownBone1", {0, 0}, 1);
  dressDown.children.push_back(part("DressDown", skirt(g, s), {0, 0}));
  LayoutNode dressUp = bone("DressDownBone2", {0, 0}, 0);
  dressUp.children.push_back(part("DressUpper2", torso(g, s), {0, 0}));
  body.children.push_back(std::move(dressUp));
  body.children.push_back(std::move(dressDown));

  for (bool left : {true, false}) {
    const std::string side = left ? "left" : "Right";
    // With z 3 the arms are drawn in front of the face bone at z 2, which a hand raised to the
    // mouth depends on.
    LayoutNode b1 = bone(side + "ArmBone1", fv(left ? -g.shoulderX : g.shoulderX, g.shoulderY), 3);
    b1.rotation = armRest(left);
    b1.children.push_back(part(side + "ArmTop", upperArm(g, s), {0, 0}, 1));
    LayoutNode b2 = bone(side + "ArmBone2", fv(0, -g.upperArm));
    b2.children.push_back(part(side + "ArmCenter", foreArm(g, s), {0, 0}));
    LayoutNode b3 = bone(side + "ArmBone3", fv(0, -g.foreArm));
    b3.children.push_back(part(side + "ArmDown", hand(g, s), {0, 0}));
    b2.children.push_back(std::move(b3));
    // The forearm goes first in the list and has the lower z, so the upper arm and its puffed
    // sleeve are drawn over the elbow joint. It also makes the forearm's pictures come first in
    // armPictures.
    b1.children.insert(b1.children.begin(), std::move(b2));
    body.children.push_back(std::move(b1));
  }
  LayoutNode card = bone("CardBone", fv(0, g.torsoTop * 0.55), 4);
  // Hidden until a scene shows it; its z of 4 puts whatever hangs on it in front of the arms.
  card.visible = false;
  body.children.push_back(std::move(card));

  LayoutNode faceBone = bone(names_.face, fv(0, g.torsoTop - 2), 2);
  const Vec2 head = fv(0, g.headY);
  faceBone.children.push_back(part("HairBack", hairBack(g, s), head, -1));
  faceBone.children.push_back(part("Face", face(g, s), {0, 0}));
  faceBone.children.push_back(part("Blush", blush(g), head, 1));
  // The node starts on the plain eyes. The other kinds are put in the store without a node, since
  // they appear only when a picture key swaps them in.
  LayoutNode eyesNode = part("Eyes", eyes(g, s, "eyes"), head, 2, "eyes");
  for (const char* kind : {"eyesClosed", "eyesHappy", "eyesWide"})
    pictures_.add(picture(kind), std::move(eyes(g, s, kind).image));
  faceBone.children.push_back(std::move(eyesNode));
  LayoutNode mouthNode = part("Mouth", mouth(g, "mouth"), head, 2, "mouth");
  for (const char* kind : {"mouthOpen", "mouthTalk", "mouthO"})
    pictures_.add(picture(kind), std::move(mouth(g, kind).image));
  faceBone.children.push_back(std::move(mouthNode));
  // Eyes and mouth pictures share one size per doll, so texture swaps keep their place.
  LayoutNode hairBone = bone("HairBone", head, 3);
  // The front hair is above the pigtail bones, so the place where each tail joins the head is
  // hidden beneath it.
  hairBone.children.push_back(part("Hair", hairFront(g, s), {0, 0}, 1));
  if (s.hairStyle == HairStyle::Pigtails) {
    const double r = g.headR;
    LayoutNode t1 = bone("HairlutBone1", fv(-r * 0.92, r * 0.22), 0);
    t1.children.push_back(part("tail", pigtail(g, s, true), {0, 0}));
    LayoutNode t2 = bone("HairlutBone2", fv(r * 0.92, r * 0.22), 0);
    t2.children.push_back(part("Tail", pigtail(g, s, false), {0, 0}));
    hairBone.children.push_back(std::move(t1));
    hairBone.children.push_back(std::move(t2));
  }
  faceBone.children.push_back(std::move(hairBone));
  body.children.push_back(std::move(faceBone));
  main.children.push_back(std::move(body));
  root_.children.push_back(std::move(main));
  // Adds up the stacked measures with 10 to spare for the hair: 96 + 56 + 50 + 50 + 10 = 262 for a
  // child and 306 for an adult.
  height_ = static_cast<float>(g.waistY + g.torsoTop + g.headY + g.headR + 10);
}

std::string Doll::mainPath() const {
  return names_.main;
}
std::string Doll::bodyPath() const {
  return names_.main + "/" + names_.body;
}
std::string Doll::facePath() const {
  return bodyPath() + "/" + names_.face;
}
std::string Doll::eyesPath() const {
  return facePath() + "/Eyes";
}
std::string Doll::mouthPath() const {
  return facePath() + "/Mouth";
}
std::string Doll::hairPath() const {
  return facePath() + "/HairBone";
}
// Segment 1 is the shoulder bone, 2 the elbow and 3 the wrist. Lower numbers give the shoulder and
// higher ones the wrist, without an error.
std::string Doll::armPath(bool left, int segment) const {
  const std::string side = left ? "left" : "Right";
  std::string p = bodyPath() + "/" + side + "ArmBone1";
  if (segment >= 2) p += "/" + side + "ArmBone2";
  if (segment >= 3) p += "/" + side + "ArmBone3";
  return p;
}

void Doll::attach(const std::string& path, LayoutNode part) {
  // The lookup returns a pointer to const; the cast takes that off again, which is allowed because
  // root_ is a plain member of this non-const doll.
  LayoutNode* at = const_cast<LayoutNode*>(engine::findLayoutNode(root_, path));
  if (!at) throw assetgen::RecipeError("doll '" + root_.name + "': no bone '" + path + "'");
  at->children.push_back(std::move(part));
}

std::vector<std::string> Doll::armPictures() const {
  std::vector<std::string> out;
  // A lambda cannot call itself by name, so it is passed to itself as the second argument. It
  // lists a node's own picture before those of its children and goes down the whole arm, so things
  // attached to an arm beforehand are included.
  const auto collect = [&out](const LayoutNode& node, const auto& self) -> void {
    if (!node.textureFile.empty()) out.push_back(node.textureFile);
    for (const LayoutNode& child : node.children) self(child, self);
  };
  for (bool left : {true, false}) {
    const LayoutNode* arm = engine::findLayoutNode(root_, armPath(left, 1));
    if (!arm) throw assetgen::RecipeError("doll '" + root_.name + "' has no arms");
    collect(*arm, collect);
  }
  return out;
}

LayoutNode& Doll::part(const std::string& path) {
  auto* node = const_cast<LayoutNode*>(engine::findLayoutNode(root_, path));
  if (!node) throw assetgen::RecipeError("doll '" + root_.name + "' has no '" + path + "'");
  return *node;
}

// Adds up the positions along the path and ignores rotation and scale, so the result is the point
// with the arms hanging straight, not at their resting angle. For a child's left wrist: 96 + 50 -
// 28 - 26 = 92 high and 24 to the left.
Vec2 Doll::restPoint(const std::string& path) const {
  Vec2 p{0, 0};
  std::string sofar;
  size_t from = 0;
  while (from <= path.size()) {
    // Each turn adds one more name to sofar and looks that prefix up from the root, so the error
    // names the first bone that is missing. The last name has no slash after it and ends the loop.
    const size_t slash = path.find('/', from);
    sofar += (sofar.empty() ? "" : "/") + path.substr(from, slash - from);
    const LayoutNode* n = engine::findLayoutNode(root_, sofar);
    if (!n) throw assetgen::RecipeError("doll '" + root_.name + "' has no '" + sofar + "'");
    p = p + n->position;
    if (slash == std::string::npos) break;
    from = slash + 1;
  }
  return p;
}

void Doll::breathLoop(TimelineBuilder& tl) const {
  // The first and last frames carry the same values, so the clip repeats without a jump.
  constexpr int kFirst = 1, kLast = 121;
  breath(tl, kFirst, kLast);
  tl.clip(manifest::clip::Breath, kFirst, kLast);
}

// Resets just the face pictures and the arms. Unlike rest it leaves body scale, head tilt and
// position alone, so it can be used while other keys drive those.
void Doll::calmFace(TimelineBuilder& tl, int frame) const {
  tl.picture(eyesPath(), frame, picture("eyes"));
  tl.picture(mouthPath(), frame, picture("mouth"));
  for (bool left : {true, false}) {
    tl.rotation(armPath(left, 1), frame, armRest(left));
    tl.rotation(armPath(left, 2), frame, 0);
  }
}

// Puts back what the breathing, face, arm, hop and kiss motions change. Leg rotations are not
// among them; walk brings its own legs back to zero.
void Doll::rest(TimelineBuilder& tl, int f) const {
  tl.scale(bodyPath(), f, 1.f);
  tl.rotation(facePath(), f, 0);
  tl.position(mainPath(), f, {0, 0});
  tl.picture(eyesPath(), f, picture("eyes"));
  tl.picture(mouthPath(), f, picture("mouth"));
  for (bool left : {true, false}) {
    tl.rotation(armPath(left, 1), f, armRest(left));
    tl.rotation(armPath(left, 2), f, 0);
  }
  // The heart exists only after blowKiss has been called once, so a rest written before that call
  // contains no keys for it.
  if (hasKissHeart_) {
    tl.shown(mainPath() + "/KissHeart", f, false);
    tl.position(mainPath() + "/KissHeart", f, {0, 0});
    tl.opacity(mainPath() + "/KissHeart", f, 255);
  }
}

void Doll::breath(TimelineBuilder& tl, int first, int last) const {
  // Over frames 1 to 121 the body is fullest at 61, while the head tilts one way at 31 and the
  // other at 91. The body's scale is keyed per axis because it grows more in height than in width.
  const int mid = (first + last) / 2;
  tl.number(bodyPath(), TrackProperty::ScaleX, first, 1.f);
  tl.number(bodyPath(), TrackProperty::ScaleY, first, 1.f);
  tl.number(bodyPath(), TrackProperty::ScaleX, mid, 1.012f);
  tl.number(bodyPath(), TrackProperty::ScaleY, mid, 1.03f);
  tl.number(bodyPath(), TrackProperty::ScaleX, last, 1.f);
  tl.number(bodyPath(), TrackProperty::ScaleY, last, 1.f);
  tl.rotation(facePath(), first, 0);
  tl.rotation(facePath(), (first + mid) / 2, -2.5f);
  tl.rotation(facePath(), (mid + last) / 2, 2.5f);
  tl.rotation(facePath(), last, 0);
}

void Doll::blink(TimelineBuilder& tl, int frame) const {
  tl.picture(eyesPath(), frame, picture("eyesClosed"));
  // The eyes reopen as the plain picture whatever they showed before, so a blink inside a happy or
  // surprised stretch ends that look early.
  tl.picture(eyesPath(), frame + 7, picture("eyes"));
}

void Doll::talk(TimelineBuilder& tl, int first, int last) const {
  static const char* kShapes[] = {"mouthOpen", "mouthTalk", "mouthO",
                                  "mouthTalk", "mouthOpen", "mouth"};
  static const int kSteps[] = {6, 5, 7, 5, 6, 4};
  int f = first, i = 0;
  // Stops early enough that the last shape begins at least five frames before the closing key.
  // From 1 to 40 the mouth changes at 1, 7, 12, 19, 24, 30 and 34, then closes at 40. A stretch of
  // four frames or fewer gets just the closing key.
  while (f < last - 4) {
    tl.picture(mouthPath(), f, picture(kShapes[i % 6]));
    f += kSteps[i % 6];
    ++i;
  }
  tl.picture(mouthPath(), last, picture("mouth"));
}

void Doll::wave(TimelineBuilder& tl, bool left, int first, int last) const {
  const float up = left ? 135.f : -135.f, rest = armRest(left);
  const std::string upper = armPath(left, 1), fore = armPath(left, 2);
  // Raising and lowering take 14 frames each, so the wave needs more than 28 frames for the two to
  // stay in order.
  const int raise = first + 14, lower = last - 14;
  tl.rotation(upper, first, rest);
  tl.rotation(upper, raise, up, KeyEase::Linear);
  tl.rotation(upper, lower, up);
  tl.rotation(upper, last, rest);
  tl.rotation(fore, first, 0);
  tl.rotation(fore, raise, 0);
  int f = raise;
  bool out = true;
  // The forearm changes direction every 10 frames while the arm is up, beginning outwards. From 1
  // to 90 the arm is up from 15 to 76 and the swings fall on 25, 35, 45, 55, 65 and 75.
  while (f + 10 <= lower) {
    f += 10;
    tl.rotation(fore, f, out ? (left ? 30.f : -30.f) : (left ? -15.f : 15.f));
    out = !out;
  }
  tl.rotation(fore, lower, 0);
  tl.rotation(fore, last, 0);
  tl.picture(mouthPath(), first, picture("mouth"));
  tl.picture(mouthPath(), raise, picture("mouthOpen"));
  tl.picture(mouthPath(), lower, picture("mouth"));
  blink(tl, (first + last) / 2);
}

void Doll::hop(TimelineBuilder& tl, int first, int last) const {
  const int len = last - first;
  // The phases fall at a fifth, a half and four fifths of the length. From 1 to 41 the doll
  // crouches at 9, is highest at 21 and lands at 33.
  const int crouch = first + len / 5, top = first + len / 2, land = first + len * 4 / 5;
  tl.position(mainPath(), first, {0, 0});
  tl.position(mainPath(), crouch, {0, -4});
  tl.position(mainPath(), top, {0, 26}, KeyEase::QuadIn);
  tl.position(mainPath(), land, {0, 0}, KeyEase::QuadOut);
  tl.position(mainPath(), last, {0, 0});
  for (bool left : {true, false}) {
    const std::string upper = armPath(left, 1);
    tl.rotation(upper, first, armRest(left));
    tl.rotation(upper, crouch, armRest(left) * 2);
    tl.rotation(upper, top, left ? 150.f : -150.f);
    tl.rotation(upper, land, left ? 120.f : -120.f);
    tl.rotation(upper, last, armRest(left));
  }
  // The smile lasts six frames beyond the landing, so the hop must be at least 30 frames long for
  // this closing key to stay within it.
  happyFace(tl, crouch, land + 6);
}

void Doll::blowKiss(TimelineBuilder& tl, int first, int last) {
  // The heart is made on the first call and reused by later ones, so several kisses in one
  // timeline share a single node and picture.
  if (!hasKissHeart_) {
    Image heartImg(34, 32);
    {
      // Drawn directly in picture coordinates, with y down from the top left corner, not in part
      // space. The pen's scope ends before the image is moved into the store.
      Pen pen(heartImg);
      pen.heart(17, 17, 30);
      pen.fillOutlined(kRed, kOutline, 2.5);
      pen.ellipse(10, 10, 4, 2.5);
      pen.fill(kWhite.withAlpha(0.6));
    }
    Picture pic = pictures_.add(folder_ + "/KissHeart.png", std::move(heartImg));
    LayoutNode heart = spriteOf("KissHeart", pic, {0, 0});
    heart.visible = false;
    heart.localZ = 5;
    // The root's first child is the main bone, put there by the constructor. Hanging the heart
    // there lets the keys below address it under mainPath and makes it follow the doll's hops.
    root_.children.front().children.push_back(std::move(heart));
    hasKissHeart_ = true;
  }
  const Shape g = shapeFor(style_);
  const int len = last - first;
  // For a kiss from 1 to 101 the hand reaches the mouth at 26, stays until 41 and is flung out at
  // 51, when the heart appears. The fixed offsets further down, such as out + 15 and last - 12,
  // need a length of more than 30 frames to stay in order.
  const int toMouth = first + len / 4, hold = first + len * 2 / 5, out = first + len / 2;
  const std::string upper = armPath(false, 1), fore = armPath(false, 2);
  tl.rotation(upper, first, armRest(false));
  tl.rotation(upper, toMouth, -35.f);
  tl.rotation(upper, hold, -35.f);
  tl.rotation(upper, out, -110.f, KeyEase::QuadOut);
  tl.rotation(upper, last - 12, -110.f);
  tl.rotation(upper, last, armRest(false));
  tl.rotation(fore, first, 0);
  tl.rotation(fore, toMouth, -130.f);
  tl.rotation(fore, hold, -130.f);
  tl.rotation(fore, out, -10.f, KeyEase::QuadOut);
  tl.rotation(fore, last, 0);
  tl.picture(mouthPath(), first, picture("mouth"));
  tl.picture(mouthPath(), toMouth - 4, picture("mouthO"));
  tl.picture(mouthPath(), out, picture("mouthOpen"));
  tl.picture(mouthPath(), last - 10, picture("mouth"));
  tl.picture(eyesPath(), first, picture("eyes"));
  tl.picture(eyesPath(), toMouth, picture("eyesClosed"));
  tl.picture(eyesPath(), out, picture("eyesHappy"));
  tl.picture(eyesPath(), last - 10, picture("eyes"));
  // The heart leaves the hand and floats up to the right, fading.
  const std::string heart = mainPath() + "/KissHeart";
  // Shoulder height plus 6, counted from the main bone: 96 + 50 + 6 = 152 for a child, 204 for an
  // adult.
  const float handY = static_cast<float>(g.waistY + g.shoulderY + 6);
  tl.shown(heart, first, false);
  tl.shown(heart, out, true);
  tl.shown(heart, last, false);
  tl.position(heart, first, {0, 0});
  tl.position(heart, out, {62, handY});
  tl.position(heart, last - 1, {150, handY + 120}, KeyEase::QuadOut);
  // By now the heart is hidden, so its place, opacity and scale can return to their starting
  // values unseen, ready for another kiss.
  tl.position(heart, last, {0, 0});
  tl.opacity(heart, first, 255);
  tl.opacity(heart, out + (last - out) / 2, 255);
  tl.opacity(heart, last - 1, 0);
  tl.opacity(heart, last, 255);
  tl.scale(heart, out, 0.6f);
  tl.scale(heart, out + 15, 1.3f);
  tl.scale(heart, last, 1.0f);
}

void Doll::walk(TimelineBuilder& tl, int first, int last, int steps) const {
  const std::string hips[2] = {mainPath() + "/leftLegBoneTop", mainPath() + "/RightLegBoneTop"};
  const std::string knees[2] = {hips[0] + "/leftLegBoneCenter", hips[1] + "/RightLegBoneCenter"};
  const std::string arms[2] = {armPath(true, 1), armPath(false, 1)};
  // Used at both ends so that a walk begins and finishes in the same pose, with the legs straight
  // and the arms at their resting angle.
  auto restAt = [&](int f) {
    tl.position(mainPath(), f, {0, 0});
    for (int side = 0; side < 2; ++side) {
      tl.rotation(hips[side], f, 0);
      tl.rotation(knees[side], f, 0);
      tl.rotation(arms[side], f, armRest(side == 0));
    }
  };
  restAt(first);
  const float swing = 16, armSwing = 22;
  // Keys fall on the middle of each step and on its end. Two steps from 1 to 41 have their middles
  // at 11 and 31 and meet at 21. The hips get no key at the meeting point: they swing straight
  // from one extreme to the other and so pass through zero about there.
  for (int i = 0; i < steps; ++i) {
    // Each step: the legs scissor (the one behind bends its knee), the arms swing against
    // them, and the body rises at the middle of the stride.
    const int at = first + (last - first) * (2 * i + 1) / (2 * steps);
    const int end = first + (last - first) * (i + 1) / steps;
    const float dir = i % 2 ? -1.f : 1.f;
    tl.rotation(hips[0], at, dir * swing);
    tl.rotation(hips[1], at, -dir * swing);
    tl.rotation(knees[i % 2], at, -dir * 14.f);
    tl.rotation(knees[(i + 1) % 2], at, 0);
    tl.rotation(arms[0], at, armRest(true) - dir * armSwing);
    tl.rotation(arms[1], at, armRest(false) - dir * armSwing);
    tl.position(mainPath(), at, {0, 5});
    // The last step's end is left out because restAt(last) writes that frame itself.
    if (i + 1 < steps) {
      tl.position(mainPath(), end, {0, 0});
      for (int side = 0; side < 2; ++side) tl.rotation(knees[side], end, 0);
    }
  }
  restAt(last);
}

void Doll::surprised(TimelineBuilder& tl, int frame, int until) const {
  // Both this and happyFace finish on the plain eyes and mouth, not on the earlier expression, so
  // nesting one in another loses the outer one from the inner end onwards.
  tl.picture(eyesPath(), frame, picture("eyesWide"));
  tl.picture(mouthPath(), frame, picture("mouthO"));
  tl.picture(eyesPath(), until, picture("eyes"));
  tl.picture(mouthPath(), until, picture("mouth"));
}

void Doll::happyFace(TimelineBuilder& tl, int first, int last) const {
  tl.picture(eyesPath(), first, picture("eyesHappy"));
  tl.picture(mouthPath(), first, picture("mouthOpen"));
  tl.picture(eyesPath(), last, picture("eyes"));
  tl.picture(mouthPath(), last, picture("mouth"));
}

// The bounds are in part space, with the joint at zero and y up. Four pixels are added on each
// side for outlines. A child's thigh, from -14 to 14 across and -44 to 14 in height, gets a 36 by
// 66 image with its joint 18 pixels from the left and 18 from the top.
PartPicture::PartPicture(double left, double right, double bottom, double top)
    : image(static_cast<int>(std::ceil(right - left)) + 8,
            static_cast<int>(std::ceil(top - bottom)) + 8),
      pivotX(-left + 4),
      pivotY(top + 4) {}

// The reverse of anchor(): turns a sprite's anchor, a fraction counted from the bottom, back into
// a pixel position counted from the top.
PartPicture::PartPicture(int width, int height, Vec2 anchor)
    : image(width, height), pivotX(anchor.x * width), pivotY((1.0 - anchor.y) * height) {}

// Copies the size and the joint but not the drawing, so a copy is a fresh canvas for a matching
// part. A finished picture has to be handed on by reference or by moving its image, as placePart
// does.
PartPicture::PartPicture(const PartPicture& other)
    : image(other.image.width(), other.image.height()),
      pivotX(other.pivotX),
      pivotY(other.pivotY) {}

void PartPicture::toPartSpace(Pen& pen) const {
  // The shift must come before the flip, since it is given in picture pixels with y down. With the
  // joint at (18, 18), the part point (0, -30) then lands on pixel (18, 48).
  pen.translate(pivotX, pivotY);
  pen.scale(1, -1);
}

void PartPicture::draw(const std::function<void(Pen&)>& fn) {
  // A new pen for each call on the same image, so a second draw adds on top of the first.
  Pen pen(image);
  toPartSpace(pen);
  fn(pen);
}

Vec2 PartPicture::anchor() const {
  // Anchors count from the bottom while pivotY counts from the top, hence the 1 minus. For the
  // thigh above: 18 / 36 = 0.5 and 1 - 18 / 66 = about 0.73.
  return {static_cast<float>(pivotX / image.width()),
          static_cast<float>(1.0 - pivotY / image.height())};
}

LayoutDocument dollLayout(const Doll& doll, const TimelineBuilder& tl) {
  // Call this after the last attach and the last motion, because the tree and the keys are taken
  // as they stand at this point.
  LayoutDocument doc;
  doc.root = doll.root();
  doc.timeline = tl.build();
  return doc;
}

void checkRestPoint(const Doll& doll, const std::string& path, Vec2 offset, Vec2 expected,
                    float tolerance) {
  // Guards positions that a scene has written down as numbers: if the proportions change, the
  // recipe stops with an error instead of leaving a prop beside the hand. A distance equal to the
  // tolerance still passes, and arm angles are not considered, as restPoint ignores them.
  if ((doll.restPoint(path) + offset).distance(expected) > tolerance) {
    throw assetgen::RecipeError("doll '" + doll.root().name + "': " + path +
                                " is not where the scene expects it");
  }
}

PartPicture partLike(const Doll& doll, const std::string& path, PictureStore& pics) {
  const LayoutNode* node = engine::findLayoutNode(doll.root(), path);
  if (!node) {
    throw assetgen::RecipeError("doll '" + doll.root().name + "' has no '" + path + "'");
  }
  const Image* pic = pics.find(node->textureFile);
  if (!pic)
    throw assetgen::RecipeError("doll '" + doll.root().name + "': no picture " + node->textureFile);
  // Gives an empty canvas with the size and joint of the doll's own part, so a replacement drawn
  // on it can be swapped in without shifting. The doll's picture must already be in the given
  // store.
  return PartPicture(pic->width(), pic->height(), node->anchor);
}

}  // namespace assets
