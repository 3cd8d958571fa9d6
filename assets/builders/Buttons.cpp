/*
 * Paints round buttons and the icons that sit on them. roundButton stacks discs from the shadow
 * up, then moves and scales the pen so the icon callback draws around the origin in units tied to
 * the button's radius. Icon coordinates and line widths are therefore fractions, not points. Solid
 * shapes go through whiteShape, while open lines get their dark edge from a wide dark stroke under
 * a narrower white one. Later shapes cover earlier ones, so drawing order matters throughout.
 */
#include "assets/builders/Buttons.h"

#include <algorithm>
#include <cmath>

#include "assets/builders/Palette.h"

namespace assets {
namespace {

using namespace palette;

// Line width in icon units (the icon box is 1 wide): about 4 points on a 96-point button.
constexpr double kIconLine = 0.075;

// Paints the path the pen already holds, so the caller lays the shape first.
void whiteShape(Pen& pen) {
  pen.fillOutlined(kWhite, kOutline, kIconLine);
}

}  // namespace

Image roundButton(int size, const Rgba& colour, const std::function<void(Pen&)>& icon) {
  Image img(size, size);
  Pen pen(img);
  const double c = size / 2.0;
  // The 3-point margin is room for the shadow, whose centre sits 3 lower: at size 68, r is 31 and
  // the shadow ends at 34 + 3 + 31 = 68, just on the bottom edge.
  const double r = size / 2.0 - 3;
  // The white rim narrows on small buttons, so the colour and the icon keep their room.
  const double rim = std::min(5.0, 5.0 * size / 96);
  // Soft drop shadow, then the disc with a lighter top and a white rim.
  pen.circle(c, c + 3, r);
  pen.fill(kShadow);
  pen.circle(c, c, r);
  pen.fill(kOutline);
  pen.circle(c, c, r - 3);
  pen.fill(kWhite);
  // At size 68 the rim is about 3.5, which leaves the colour a radius of about 24.5.
  pen.circle(c, c, r - 3 - rim);
  pen.fillLinear(0, c - r, colour.lighter(0.25), 0, c + r, colour.lighter(-0.12));
  // Shine.
  pen.ellipse(c - r * 0.28, c - r * 0.45, r * 0.38, r * 0.16);
  pen.fill(kWhite.withAlpha(0.35));
  pen.save();
  // One icon unit becomes 1.05 r, about 32.6 points at size 68.
  pen.translate(c, c);
  pen.scale(r * 1.05, r * 1.05);
  icon(pen);
  pen.restore();
  return img;
}

void iconHome(Pen& pen) {
  pen.polygon({{-0.5, 0.02},
               {0, -0.45},
               {0.5, 0.02},
               {0.36, 0.02},
               {0.36, 0.42},
               {-0.36, 0.42},
               {-0.36, 0.02}});
  whiteShape(pen);
  pen.roundRect(-0.1, 0.12, 0.2, 0.3, 0.05);
  pen.fillOutlined(kBerry, kOutline, kIconLine * 0.7);
}

void iconArrowRight(Pen& pen) {
  pen.polygon({{-0.42, -0.14},
               {0.02, -0.14},
               {0.02, -0.38},
               {0.46, 0},
               {0.02, 0.38},
               {0.02, 0.14},
               {-0.42, 0.14}});
  whiteShape(pen);
}

void iconArrowLeft(Pen& pen) {
  // Mirrors the right arrow, and the restore keeps the flip from reaching later drawing.
  pen.save();
  pen.scale(-1, 1);
  iconArrowRight(pen);
  pen.restore();
}

void iconNext(Pen& pen) {
  iconArrowRight(pen);
}

void iconPlay(Pen& pen) {
  pen.polygon({{-0.26, -0.42}, {0.46, 0}, {-0.26, 0.42}});
  whiteShape(pen);
}

void iconReplay(Pen& pen) {
  // A ring most of the way round, with its arrow head pointing back round the circle.
  const double r = 0.3, a0 = -50 * 3.14159265 / 180, a1 = 220 * 3.14159265 / 180;
  cairo_t* cr = pen.cr();
  for (int pass = 0; pass < 2; ++pass) {
    // Cairo would otherwise join the arc to a leftover current point with a straight line.
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0.02, r, a0 + 0.1, a1);
    pen.stroke(pass == 0 ? kOutline : kWhite, pass == 0 ? kIconLine * 3.2 : kIconLine * 1.6);
  }
  const double px = r * std::cos(a0), py = 0.02 + r * std::sin(a0);
  const double dx = std::sin(a0), dy = -std::cos(a0);  // backwards along the ring
  const double nx = std::cos(a0), ny = std::sin(a0);   // outwards
  pen.polygon({{px - dx * 0.24, py - dy * 0.24},
               {px + nx * 0.2 + dx * 0.04, py + ny * 0.2 + dy * 0.04},
               {px - nx * 0.2 + dx * 0.04, py - ny * 0.2 + dy * 0.04}});
  whiteShape(pen);
}

void iconCamera(Pen& pen) {
  pen.roundRect(-0.46, -0.24, 0.92, 0.62, 0.12);
  whiteShape(pen);
  pen.roundRect(-0.18, -0.38, 0.36, 0.16, 0.05);
  whiteShape(pen);
  pen.circle(0, 0.07, 0.2);
  pen.fillOutlined(kBlue, kOutline, kIconLine * 0.8);
  pen.circle(-0.05, 0.02, 0.06);
  pen.fill(kWhite);
}

void iconSave(Pen& pen) {
  pen.polygon({{-0.13, -0.44},
               {0.13, -0.44},
               {0.13, -0.06},
               {0.3, -0.06},
               {0, 0.24},
               {-0.3, -0.06},
               {-0.13, -0.06}});
  whiteShape(pen);
  // The tray is a single U-shaped outline, its inner floor at 0.3, just under the arrow's tip at
  // 0.24.
  pen.polygon({{-0.44, 0.14},
               {-0.3, 0.14},
               {-0.3, 0.3},
               {0.3, 0.3},
               {0.3, 0.14},
               {0.44, 0.14},
               {0.44, 0.44},
               {-0.44, 0.44}});
  whiteShape(pen);
}

namespace {

void speaker(Pen& pen) {
  pen.polygon(
      {{-0.44, -0.13}, {-0.24, -0.13}, {0.02, -0.38}, {0.02, 0.38}, {-0.24, 0.13}, {-0.44, 0.13}});
  whiteShape(pen);
}

}  // namespace

void iconSoundOn(Pen& pen) {
  speaker(pen);
  cairo_t* cr = pen.cr();
  // The outer wave's dark stroke starts at 0.36 - 0.09 = 0.27, past the inner wave's white, which
  // ends near 0.24, so drawing it second leaves that white whole.
  for (double r : {0.2, 0.36}) {
    cairo_new_path(cr);
    cairo_arc(cr, 0.06, 0, r, -0.85, 0.85);
    pen.stroke(kOutline, kIconLine * 2.4);
    cairo_new_path(cr);
    cairo_arc(cr, 0.06, 0, r, -0.85, 0.85);
    pen.stroke(kWhite, kIconLine * 1.1);
  }
}

void iconSoundOff(Pen& pen) {
  speaker(pen);
  // Both bars are laid dark before either turns white; finishing them one by one would run the
  // second bar's dark edge across the first.
  for (int pass = 0; pass < 2; ++pass) {
    const Rgba& c = pass == 0 ? kOutline : kWhite;
    const double w = pass == 0 ? kIconLine * 2.6 : kIconLine * 1.2;
    pen.line(0.14, -0.16, 0.44, 0.16, c, w);
    pen.line(0.14, 0.16, 0.44, -0.16, c, w);
  }
}

void iconClose(Pen& pen) {
  for (int pass = 0; pass < 2; ++pass) {
    const Rgba& c = pass == 0 ? kOutline : kWhite;
    const double w = pass == 0 ? 0.3 : 0.16;
    pen.line(-0.3, -0.3, 0.3, 0.3, c, w);
    pen.line(-0.3, 0.3, 0.3, -0.3, c, w);
  }
}

}  // namespace assets
