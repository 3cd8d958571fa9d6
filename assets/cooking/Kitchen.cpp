// The kitchen: a sunny wall with a tiled splashback, a window and the ingredients' shelf, the
// counter with its cupboards, and the toy-bright stove whose big red switch lights the flame;
// the pot in its layers (back, front, water, cooked soup, bubbles, steam) and the ladle.

#include <cmath>

#include "assets/builders/Palette.h"
#include "assets/builders/Scenery.h"
#include "assets/cooking/Cooking.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets::cooking {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

const Rgba kWall = Rgba::hex("#fff1c9");
const Rgba kTile = Rgba::hex("#d8f3ee");
const Rgba kTileLine = Rgba::hex("#a9ddd4");
const Rgba kWood = Rgba::hex("#f2b36b");
const Rgba kWoodDark = Rgba::hex("#c9854a");
const Rgba kCupboard = Rgba::hex("#7fcfd9");
const Rgba kEnamel = Rgba::hex("#fdfdfd");
const Rgba kSteel = Rgba::hex("#5d6470");
const Rgba kPotRed = Rgba::hex("#f2545b");
const Rgba kPotDark = Rgba::hex("#b93844");
const Rgba kWater = Rgba::hex("#8fd8ff");
const Rgba kSoup = Rgba::hex("#ffa43c");

void wall(Pen& pen) {
  pen.rect(0, 0, 960, 640);
  pen.fill(kWall);
  // Soft dots, like a printed wallpaper.
  for (int row = 0; row < 7; ++row) {
    for (int col = 0; col < 20; ++col) {
      const double x = 24 + col * 48 + (row % 2) * 24, y = 20 + row * 44;
      pen.circle(x, y, 4);
      pen.fill(kOrange.withAlpha(0.18));
    }
  }
  // The splashback, tile by tile.
  const double top = down(330), bottom = down(kCounterTop);
  pen.rect(0, top, 960, bottom - top);
  pen.fill(kTile);
  for (double y = top; y < bottom; y += 25) pen.line(0, y, 960, y, kTileLine, 2);
  for (int row = 0; row * 25 < bottom - top; ++row) {
    for (double x = (row % 2) * 12.5; x < 960; x += 25)
      pen.line(x, top + row * 25, x, std::min(bottom, top + row * 25 + 25), kTileLine, 2);
  }
  pen.line(0, top, 960, top, kOutline, 3);
}

void window(Pen& pen) {
  const double x = 560, y = down(622), w = 220, h = 96;
  pen.roundRect(x - 10, y - 10, w + 20, h + 20, 12);
  pen.fillOutlined(kWhite, kOutline, 4);
  pen.save();
  pen.rect(x, y, w, h);
  pen.clipToPath();
  pen.rect(x, y, w, h);
  pen.fillLinear(0, y, Rgba::hex("#8fd6ff"), 0, y + h, Rgba::hex("#e6f8ff"));
  pen.translate(x, y);
  scenery::sun(pen, 180, 34, 20);
  scenery::cloud(pen, 60, 40, 0.4);
  scenery::hill(pen, w, h, h - 24, 6, 1.0, kGrass);
  pen.restore();
  pen.rect(x, y, w, h);
  pen.stroke(kOutline, 3);
  pen.line(x + w / 2, y, x + w / 2, y + h, kWhite, 6);
  // A little curtain on each side.
  for (double cx : {x - 4.0, x + w + 4.0}) {
    pen.blob({{cx - 22, y - 14},
              {cx + 22, y - 14},
              {cx + 14, y + 60},
              {cx, y + h + 6},
              {cx - 14, y + 60}});
    pen.fillOutlined(kPink, kOutline, 3);
  }
}

void shelf(Pen& pen) {
  const double left = 375, right = 845, top = down(kShelfTop);
  for (double x : {left + 30, right - 30}) {  // brackets
    pen.polygon({{x - 8, top + 14}, {x + 8, top + 14}, {x + 8, top + 50}});
    pen.fillOutlined(kWoodDark, kOutline, 2.5);
  }
  pen.roundRect(left, top, right - left, 16, 5);
  pen.fillOutlined(kWood, kOutline, 3);
}

void hangingTools(Pen& pen) {
  // A rail of utensils by the window: for looking at, not for cooking.
  const double y = down(560);
  pen.line(860, y, 950, y, kSteel, 5);
  const char32_t tools[] = {U'\U0001F944', U'\U0001F374'};
  for (int i = 0; i < 2; ++i) {
    const double x = 880 + i * 44;
    pen.line(x, y, x, y + 14, kSteel, 3);
    pen.emoji(tools[i], x, y + 44, 56);
  }
}

void counter(Pen& pen) {
  // The worktop on both sides of the stove, and the cupboards under it.
  const double top = down(kCounterTop), lip = top + 16;
  for (auto [left, right] : {std::pair{0.0, 110.0}, std::pair{325.0, 960.0}}) {
    pen.rect(left, lip, right - left, 640 - lip);
    pen.fillOutlined(kCupboard, kOutline, 3);
    const int doors = std::max(1, static_cast<int>((right - left) / 150));
    const double w = (right - left) / doors;
    for (int d = 0; d < doors; ++d) {
      const double x = left + d * w;
      pen.roundRect(x + 10, lip + 14, w - 20, 640 - lip - 36, 10);
      pen.fillOutlined(kCupboard.lighter(0.25), kOutline, 2.5);
      pen.circle(x + w / 2, lip + 34, 6);
      pen.fillOutlined(kYellow, kOutline, 2);
    }
    pen.rect(left - 4, top, right - left + 8, 18);
    pen.fillOutlined(kWood, kOutline, 3);
  }
}

void stove(Pen& pen) {
  // The cooker from the floor to the pot; its switch and flame are sprites of their own.
  const double left = 105, right = 330, top = down(kStoveTop);
  pen.roundRect(left, top + 8, right - left, 640 - top - 8, 14);
  pen.fillOutlined(kEnamel, kOutline, 4);
  pen.roundRect(left - 6, top, right - left + 12, 18, 6);  // the hob
  pen.fillOutlined(kSteel, kOutline, 3);
  for (double x : {170.0, 266.0}) {  // burners, seen from the front
    pen.ellipse(x, top + 4, 34, 5);
    pen.fill(Rgba::hex("#2f333b"));
  }
  // The prongs the pot stands on.
  const double potBottom = down(kPotCentre.y - kPotBox.height / 2) + 4;
  for (double x :
       {kPotCentre.x - 70.0, kPotCentre.x - 24.0, kPotCentre.x + 24.0, kPotCentre.x + 70.0}) {
    pen.roundRect(x - 4, potBottom - 2, 8, top - potBottom + 4, 3);
    pen.fillOutlined(Rgba::hex("#2f333b"), kOutline, 2);
  }
  // The oven door with its window and handle.
  pen.roundRect(left + 18, down(225), right - left - 36, 100, 10);
  pen.fillOutlined(kEnamel.lighter(-0.05), kOutline, 3);
  pen.roundRect(left + 40, down(205), right - left - 80, 60, 8);
  pen.fillLinear(0, down(205), Rgba::hex("#3a3f4a"), 0, down(145), Rgba::hex("#6a7080"));
  pen.roundRect(left + 40, down(205), right - left - 80, 60, 8);
  pen.stroke(kOutline, 2.5);
  pen.line(left + 52, down(200), left + 72, down(180), kWhite.withAlpha(0.5), 4);
  pen.roundRect(left + 60, down(118), right - left - 120, 8, 4);
  pen.fillOutlined(kSteel, kOutline, 2);
  // The switch's panel, with a light that says "cook".
  pen.roundRect(left + 18, down(110), right - left - 36, 76, 12);
  pen.fillOutlined(Rgba::hex("#ffe1ea"), kOutline, 3);
  pen.circle(kStoveSwitch.x, down(kStoveSwitch.y), 42);
  pen.fill(kOutline.withAlpha(0.25));
  pen.circle(left + 36, down(98), 6);
  pen.fillOutlined(kOrange, kOutline, 2);
  for (double x : {left + 20, right - 40}) {  // feet
    pen.roundRect(x, 630, 20, 10, 3);
    pen.fill(kOutline);
  }
}

// The pot's opening in a kPotBox picture (y down).
double mouthY() {
  return kPotBox.height / 2 - (kPotMouth.y - kPotCentre.y);
}

Image potBack() {
  Image img(static_cast<int>(kPotBox.width), static_cast<int>(kPotBox.height));
  Pen pen(img);
  const double cx = kPotBox.width / 2, my = mouthY();
  pen.ellipse(cx, my, kPotMouthRx + 12, kPotMouthRy + 8);  // the rim, back half showing
  pen.fillOutlined(kPotRed.lighter(0.15), kOutline, 3.5);
  pen.ellipse(cx, my, kPotMouthRx, kPotMouthRy);
  pen.fill(Rgba::hex("#6b2a33"));
  pen.ellipse(cx, my + 6, kPotMouthRx - 10, kPotMouthRy - 6);
  pen.fill(Rgba::hex("#4d1d25"));
  return img;
}

Image potFront() {
  Image img(static_cast<int>(kPotBox.width), static_cast<int>(kPotBox.height));
  Pen pen(img);
  const double cx = kPotBox.width / 2, my = mouthY(), rx = kPotMouthRx + 12;
  const double bottom = kPotBox.height - 4;
  // The body: from the front half of the rim down to a rounded bottom.
  cairo_t* cr = pen.cr();
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, my);
  cairo_scale(cr, rx, kPotMouthRy + 8);
  cairo_arc_negative(cr, 0, 0, 1, 3.14159265, 0);  // left to right, over the bottom half
  cairo_restore(cr);
  cairo_curve_to(cr, cx + rx, bottom - 40, cx + rx - 10, bottom, cx + rx - 40, bottom);
  cairo_line_to(cr, cx - rx + 40, bottom);
  cairo_curve_to(cr, cx - rx + 10, bottom, cx - rx, bottom - 40, cx - rx, my);
  cairo_close_path(cr);
  pen.fillOutlined(kPotRed, kOutline, 4);
  // The rim's front half, and a shine.
  pen.save();
  pen.rect(0, my, kPotBox.width, kPotBox.height);
  pen.clipToPath();
  pen.ellipse(cx, my, rx, kPotMouthRy + 8);
  pen.stroke(kOutline, 4);
  pen.restore();
  pen.roundRect(cx - rx + 22, my + 36, 14, 56, 7);
  pen.fill(kWhite.withAlpha(0.45));
  // Two handles, and white polka dots.
  for (double side : {-1.0, 1.0}) {
    pen.roundRect(cx + side * (rx + 8) - 14, my + 22, 28, 16, 8);
    pen.fillOutlined(kPotDark, kOutline, 3);
  }
  for (int i = 0; i < 5; ++i) {
    pen.circle(cx - 64 + i * 32, my + 70 + (i % 2) * 16, 7);
    pen.fill(kWhite.withAlpha(0.85));
  }
  return img;
}

// Something filling the opening: water or soup, with a highlight.
Image potSurface(const Rgba& colour) {
  Image img(static_cast<int>(kPotBox.width), static_cast<int>(kPotBox.height));
  Pen pen(img);
  const double cx = kPotBox.width / 2, my = mouthY();
  pen.ellipse(cx, my + 2, kPotMouthRx - 4, kPotMouthRy - 3);
  pen.fillOutlined(colour, colour.lighter(-0.3), 2.5);
  pen.ellipse(cx - 40, my - 4, 22, 4);
  pen.fill(kWhite.withAlpha(0.6));
  pen.ellipse(cx + 36, my + 6, 14, 3);
  pen.fill(kWhite.withAlpha(0.45));
  return img;
}

Image potBubbles() {
  Image img(static_cast<int>(kPotBox.width), static_cast<int>(kPotBox.height));
  Pen pen(img);
  const double cx = kPotBox.width / 2, my = mouthY();
  const double bubbles[][3] = {{-62, 2, 9}, {-30, -6, 6}, {4, 4, 11}, {36, -4, 7}, {66, 4, 8}};
  for (const auto& b : bubbles) {
    pen.circle(cx + b[0], my + b[1], b[2]);
    pen.fillOutlined(kWhite.withAlpha(0.55), kWhite, 2);
  }
  return img;
}

// Steam rises well above the pot, so its picture is taller than the others: the pot's box
// at the bottom and room above it, anchored where the pot's box has its centre.
constexpr double kSteamRoom = 110;

Image potSteam() {
  Image img(static_cast<int>(kPotBox.width), static_cast<int>(kPotBox.height + kSteamRoom));
  Pen pen(img);
  const double cx = kPotBox.width / 2, my = kSteamRoom + mouthY();
  for (int i = 0; i < 3; ++i) {
    const double x = cx - 56 + i * 56, y0 = my - 8 - (i % 2) * 10;
    cairo_t* cr = pen.cr();
    cairo_move_to(cr, x, y0);
    cairo_curve_to(cr, x - 22, y0 - 18, x + 22, y0 - 36, x, y0 - 54);
    cairo_curve_to(cr, x - 22, y0 - 72, x + 18, y0 - 84, x + 4, y0 - 100);
    pen.stroke(kWhite.withAlpha(0.9), 8);
  }
  return img;
}

Image ladle() {
  // A wooden ladle standing up: the bowl at the bottom, the handle going up.
  Image img(70, 200);
  Pen pen(img);
  pen.roundRect(28, 6, 14, 150, 7);
  pen.fillOutlined(kWood, kOutline, 3);
  pen.circle(35, 18, 5);
  pen.fill(kWoodDark);
  pen.ellipse(35, 170, 30, 24);
  pen.fillOutlined(kWood, kOutline, 3.5);
  pen.ellipse(35, 166, 20, 12);
  pen.fill(kWoodDark.withAlpha(0.6));
  return img;
}

}  // namespace

Picture kitchenPicture(PictureStore& pics) {
  Image img(960, 640);
  {
    Pen pen(img);
    wall(pen);
    window(pen);
    shelf(pen);
    hangingTools(pen);
    counter(pen);
    stove(pen);
  }
  return pics.add(kScenes + "/kitchen.png", std::move(img));
}

Picture stoveSwitchPicture(PictureStore& pics) {
  // A big round switch with a pointer: turned, it points at the flame.
  Image img(88, 88);
  {
    Pen pen(img);
    pen.circle(44, 44, 38);
    pen.fillOutlined(kRed, kOutline, 4);
    pen.circle(44, 44, 26);
    pen.fillOutlined(kRed.lighter(0.25), kOutline, 2.5);
    pen.roundRect(38, 10, 12, 40, 6);
    pen.fillOutlined(kWhite, kOutline, 2.5);
    pen.circle(30, 30, 6);
    pen.fill(kWhite.withAlpha(0.5));
  }
  return pics.add(kScenes + "/stoveSwitch.png", std::move(img));
}

Picture flamePicture(PictureStore& pics) {
  // Blue-and-orange flames under the pot, anchored at their base.
  Image img(170, 56);
  {
    Pen pen(img);
    for (int i = 0; i < 5; ++i) {
      const double x = 25 + i * 30, h = (i % 2) ? 44 : 52;
      pen.blob(
          {{x - 13, 54}, {x - 9, 54 - h * 0.5}, {x, 54 - h}, {x + 9, 54 - h * 0.5}, {x + 13, 54}});
      pen.fillOutlined(kOrange, kOutline, 2.5);
      pen.blob({{x - 7, 54},
                {x - 4, 54 - h * 0.35},
                {x, 54 - h * 0.6},
                {x + 4, 54 - h * 0.35},
                {x + 7, 54}});
      pen.fill(kYellow);
    }
    pen.roundRect(6, 48, 158, 8, 4);
    pen.fill(kBlue);
  }
  return pics.add(kScenes + "/flame.png", std::move(img));
}

Picture potPicture(PictureStore& pics, const std::string& layer) {
  Image img = layer == "back"      ? potBack()
              : layer == "front"   ? potFront()
              : layer == "water"   ? potSurface(kWater)
              : layer == "soup"    ? potSurface(kSoup)
              : layer == "bubbles" ? potBubbles()
              : layer == "steam"   ? potSteam()
                                   : throw assetgen::RecipeError("no pot layer '" + layer + "'");
  return pics.add(kScenes + "/pot_" + layer + ".png", std::move(img));
}

Picture spoonPicture(PictureStore& pics) {
  return pics.add(kScenes + "/ladle.png", ladle());
}

}  // namespace assets::cooking
