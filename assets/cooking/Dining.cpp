// The dining room: a cosy wall with a picture and a lamp, the long table with its checked
// cloth that the girls sit behind, the soup plates with their soup, spoon and steam, the
// plates' places on the table, and the tray of bread that comes after the soup.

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

const Rgba kWall = Rgba::hex("#e7e1ff");
const Rgba kStripe = Rgba::hex("#d9d0ff");
const Rgba kFloor = Rgba::hex("#e8a96b");
const Rgba kTableWood = Rgba::hex("#f2b36b");
const Rgba kCloth = Rgba::hex("#ff8fa8");
const Rgba kPlate = Rgba::hex("#fdfdfd");
const Rgba kPlateRim = Rgba::hex("#8fd0ff");
const Rgba kSoup = Rgba::hex("#ffa43c");

void wall(Pen& pen) {
  pen.rect(0, 0, 960, 640);
  pen.fill(kWall);
  for (int i = 0; i < 24; ++i) {
    pen.rect(i * 40, 0, 18, 640);
    pen.fill(kStripe);
  }
  pen.rect(0, down(110), 960, 110);
  pen.fill(kFloor);
  pen.rect(0, down(118), 960, 12);
  pen.fillOutlined(kWhite, kOutline, 2);
}

void picture(Pen& pen) {
  // A framed meadow between the girls' heads, and a lamp hanging over the table.
  const double x = 560, y = down(560), w = 120, h = 86;
  pen.roundRect(x - 8, y - 8, w + 16, h + 16, 8);
  pen.fillOutlined(kTableWood, kOutline, 3);
  pen.save();
  pen.rect(x, y, w, h);
  pen.clipToPath();
  pen.rect(x, y, w, h);
  pen.fill(Rgba::hex("#bfeaff"));
  pen.translate(x, y);
  scenery::sun(pen, 30, 26, 14);
  scenery::hill(pen, w, h, h - 30, 8, 0.5, kGrass);
  scenery::flower(pen, 80, h - 18, 0.5, kPink);
  pen.restore();
  pen.rect(x, y, w, h);
  pen.stroke(kOutline, 2.5);
  pen.line(330, 0, 330, down(530), kOutline, 3);
  pen.blob({{290, down(500)}, {370, down(500)}, {356, down(530)}, {304, down(530)}});
  pen.fillOutlined(kYellow, kOutline, 3);
  pen.circle(330, down(496), 8);
  pen.fill(kWhite);
}

Image table() {
  // Drawn over the girls: the top from its back edge to its front, and the cloth hanging down.
  Image img(960, static_cast<int>(kTableTop));
  Pen pen(img);
  const double back = 0, front = kTableTop - kTableFront;
  pen.polygon({{40, back}, {920, back}, {960, front}, {0, front}});
  pen.fillOutlined(kTableWood, kOutline, 3.5);
  pen.line(20, front * 0.5, 940, front * 0.5, kTableWood.lighter(-0.12), 2);
  // The cloth, checked, with a wavy hem.
  const double hem = kTableTop - 44;
  pen.rect(0, front, 960, hem - front);
  pen.fill(kCloth);
  for (int i = 0; i < 24; ++i) {
    pen.rect(i * 40, front, 20, hem - front);
    pen.fill(kWhite.withAlpha(0.35));
  }
  for (int r = 0; r * 20 < hem - front; r += 2) {
    pen.rect(0, front + r * 20, 960, 20);
    pen.fill(kWhite.withAlpha(0.25));
  }
  for (int i = 0; i < 24; ++i) {
    pen.circle(20 + i * 40, hem, 20);
    pen.fillOutlined(kCloth, kOutline, 2.5);
  }
  pen.line(0, front, 960, front, kOutline, 3);
  return img;
}

Image plate() {
  Image img(static_cast<int>(kPlateBox.width), static_cast<int>(kPlateBox.height));
  Pen pen(img);
  const double cx = kPlateBox.width / 2;
  pen.ellipse(cx, 40, 70, 20);  // the foot's shadow side
  pen.fillOutlined(kPlateRim.lighter(-0.1), kOutline, 3);
  pen.ellipse(cx, 30, 72, 24);
  pen.fillOutlined(kPlate, kOutline, 3.5);
  pen.ellipse(cx, 30, 58, 17);
  pen.stroke(kPlateRim, 4);
  pen.ellipse(cx, 31, 52, 14);
  pen.fill(Rgba::hex("#eef6ff"));
  return img;
}

Image plateShadow() {
  // The plate's place: a soft dashed ring on the table, where it goes.
  Image img(static_cast<int>(kPlateBox.width), static_cast<int>(kPlateBox.height));
  Pen pen(img);
  pen.ellipse(kPlateBox.width / 2, 32, 70, 24);
  pen.fill(kWhite.withAlpha(0.45));
  for (int i = 0; i < 16; ++i) {
    const double a = i * 2 * 3.14159265 / 16;
    pen.circle(kPlateBox.width / 2 + 70 * std::cos(a), 32 + 24 * std::sin(a), 3.5);
    pen.fill(kBerry);
  }
  return img;
}

Image soupInPlate() {
  Image img(110, 32);
  Pen pen(img);
  pen.ellipse(55, 16, 50, 13);
  pen.fillOutlined(kSoup, kSoup.lighter(-0.3), 2);
  pen.circle(34, 15, 4);
  pen.fill(Rgba::hex("#4fae3a"));
  pen.circle(66, 18, 4);
  pen.fill(Rgba::hex("#f0383f"));
  pen.ellipse(44, 10, 12, 3);
  pen.fill(kWhite.withAlpha(0.55));
  return img;
}

Image plateSpoon() {
  // A spoon with its bowl down at the anchor, handle up to the right.
  Image img(40, 90);
  Pen pen(img);
  pen.roundRect(16, 4, 8, 62, 4);
  pen.fillOutlined(Rgba::hex("#dfe6ee"), kOutline, 2.5);
  pen.ellipse(20, 74, 13, 11);
  pen.fillOutlined(Rgba::hex("#dfe6ee"), kOutline, 2.5);
  pen.ellipse(17, 71, 5, 3);
  pen.fill(kWhite);
  return img;
}

Image steam() {
  Image img(70, 60);
  Pen pen(img);
  for (int i = 0; i < 2; ++i) {
    const double x = 22 + i * 26;
    cairo_t* cr = pen.cr();
    cairo_move_to(cr, x, 56);
    cairo_curve_to(cr, x - 14, 46, x + 14, 34, x, 26);
    cairo_curve_to(cr, x - 14, 18, x + 10, 10, x + 2, 4);
    pen.stroke(kWhite.withAlpha(0.95), 6);
  }
  return img;
}

Image tray() {
  Image img(static_cast<int>(kTrayBox.width), static_cast<int>(kTrayBox.height));
  Pen pen(img);
  pen.roundRect(6, 30, kTrayBox.width - 12, 60, 18);
  pen.fillOutlined(kTeal, kOutline, 3.5);
  pen.roundRect(20, 36, kTrayBox.width - 40, 44, 12);
  pen.fill(kTeal.lighter(0.3));
  for (double x : {22.0, kTrayBox.width - 22.0}) {
    pen.roundRect(x - 14, 44, 28, 16, 8);
    pen.fillOutlined(kTeal.lighter(-0.2), kOutline, 2.5);
  }
  return img;
}

Image portion(int diner) {
  // A piece of bread for each girl, each her own: a slice, a croissant, a pretzel.
  static constexpr char32_t kBread[m::kDiners] = {U'\U0001F35E', U'\U0001F950', U'\U0001F968'};
  if (diner < 0 || diner >= m::kDiners)
    throw assetgen::RecipeError("no portion for diner " + std::to_string(diner));
  Image img(84, 76);
  Pen pen(img);
  pen.ellipse(42, 62, 34, 9);
  pen.fill(kShadow);
  pen.emoji(kBread[diner], 42, 38, 66);
  return img;
}

}  // namespace

Picture diningRoomPicture(PictureStore& pics) {
  Image img(960, 640);
  {
    Pen pen(img);
    wall(pen);
    picture(pen);
  }
  return pics.add(kScenes + "/diningRoom.png", std::move(img));
}

Picture tablePicture(PictureStore& pics) {
  return pics.add(kScenes + "/table.png", table());
}

Picture platePicture(PictureStore& pics) {
  return pics.add(kScenes + "/plate.png", plate());
}

Picture plateShadowPicture(PictureStore& pics) {
  return pics.add(kScenes + "/plateShadow.png", plateShadow());
}

Picture plateSoupPicture(PictureStore& pics) {
  return pics.add(kScenes + "/plateSoup.png", soupInPlate());
}

Picture plateSpoonPicture(PictureStore& pics) {
  return pics.add(kScenes + "/plateSpoon.png", plateSpoon());
}

Picture plateSteamPicture(PictureStore& pics) {
  return pics.add(kScenes + "/plateSteam.png", steam());
}

Picture trayPicture(PictureStore& pics) {
  return pics.add(kScenes + "/tray.png", tray());
}

Picture portionPicture(PictureStore& pics, int diner) {
  return pics.add(kScenes + "/bread" + std::to_string(diner) + ".png", portion(diner));
}

}  // namespace assets::cooking
