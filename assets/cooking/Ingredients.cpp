// The soup's six ingredients and the knife: the chopping board with a red pepper that the
// knife cuts four times (its top off, in halves, in strips, in dice), a carrot and a potato,
// the salt and the pepper shakers, and a jug of water; and what each leaves in the pot.

#include <array>
#include <cmath>

#include "assets/builders/Palette.h"
#include "assets/cooking/Cooking.h"
#include "tools/assetgen/kit/Random.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets::cooking {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

const Rgba kPepperRed = Rgba::hex("#f0383f");
const Rgba kPepperInside = Rgba::hex("#ffd0c4");
const Rgba kStalk = Rgba::hex("#4fae3a");
const Rgba kBoard = Rgba::hex("#f6c27a");
const Rgba kBoardSide = Rgba::hex("#d9974f");
const Rgba kCarrot = Rgba::hex("#ff8a1f");
const Rgba kPotato = Rgba::hex("#f3cf6b");

constexpr int kPepperW = 130, kPepperH = 100;

// One piece of pepper skin with its pale inside showing on the cut side(s).
void pepperPiece(Pen& pen, double x, double y, double w, double h, bool cutLeft, bool cutRight) {
  pen.roundRect(x, y, w, h, std::min(w, h) * 0.42);
  pen.fillOutlined(kPepperRed, kOutline, 3);
  const double face = std::min(5.0, w * 0.12);  // the cut face, narrow on thin pieces
  if (cutLeft) {
    pen.ellipse(x + face, y + h / 2, face, h / 2 - 4);
    pen.fillOutlined(kPepperInside, kOutline, 2);
  }
  if (cutRight) {
    pen.ellipse(x + w - face, y + h / 2, face, h / 2 - 4);
    pen.fillOutlined(kPepperInside, kOutline, 2);
  }
  pen.ellipse(x + w * 0.35, y + h * 0.28, w * 0.14, h * 0.08);
  pen.fill(kWhite.withAlpha(0.5));
}

// The pepper lies on its side, its top to the left; each cut state is plainly more cut.
Image pepper(int cutState) {
  Image img(kPepperW, kPepperH);
  Pen pen(img);
  const double top = 14, h = 78;
  switch (cutState) {
    case 0:  // whole: its top and stalk are part of it
      pen.blob({{14, top + 10},
                {70, top - 2},
                {120, top + 8},
                {126, top + h / 2},
                {120, top + h - 8},
                {70, top + h + 2},
                {14, top + h - 10},
                {6, top + h / 2}});
      pen.fillOutlined(kPepperRed, kOutline, 3.5);
      pen.line(40, top + 8, 40, top + h - 8, kOutline.withAlpha(0.35), 2.5);
      pen.line(90, top + 6, 90, top + h - 6, kOutline.withAlpha(0.35), 2.5);
      pen.ellipse(60, top + 18, 22, 7);
      pen.fill(kWhite.withAlpha(0.5));
      pen.roundRect(0, top + h / 2 - 6, 14, 12, 4);
      pen.fillOutlined(kStalk, kOutline, 2.5);
      break;
    case 1:  // the top is off: one big piece with its inside showing on the left
      pepperPiece(pen, 24, top, 100, h, true, false);
      pen.circle(34, top + h / 2, 4);
      pen.fill(kWhite);
      break;
    case 2:  // in two halves
      pepperPiece(pen, 14, top, 52, h, true, true);
      pepperPiece(pen, 72, top, 52, h, true, true);
      break;
    case 3:  // in strips
      for (int i = 0; i < 5; ++i)
        pepperPiece(pen, 6 + i * 24, top + (i % 2) * 4, 20, h - 6, true, true);
      break;
    case 4: {  // in dice, a little heap
      assetgen::Random rng(801);
      for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 6 - row; ++i) {
          const double x = 10 + row * 10 + i * 19 + rng.unit() * 4;
          const double y = top + h - 22 - row * 18 - rng.unit() * 4;
          pepperPiece(pen, x, y, 17, 17, false, false);
        }
      }
      break;
    }
    default:
      throw assetgen::RecipeError("the pepper has no cut state " + std::to_string(cutState));
  }
  return img;
}

Image pepperTop() {
  Image img(40, 84);
  Pen pen(img);
  pen.roundRect(12, 4, 24, 76, 12);
  pen.fillOutlined(kPepperRed, kOutline, 3);
  pen.ellipse(33, 42, 5, 32);
  pen.fillOutlined(kPepperInside, kOutline, 2);
  pen.roundRect(0, 36, 14, 12, 4);
  pen.fillOutlined(kStalk, kOutline, 2.5);
  return img;
}

Image board() {
  // The board's picture is its whole box: the board at the bottom, room for the pepper above.
  Image img(static_cast<int>(kBoardBox.width), static_cast<int>(kBoardBox.height));
  Pen pen(img);
  const double h = kBoardBox.height;
  pen.roundRect(6, h - 46, kBoardBox.width - 12, 40, 14);
  pen.fillOutlined(kBoardSide, kOutline, 3.5);
  pen.roundRect(6, h - 52, kBoardBox.width - 12, 30, 14);
  pen.fillOutlined(kBoard, kOutline, 3.5);
  pen.circle(kBoardBox.width - 30, h - 37, 7);  // the hanging hole
  pen.fillOutlined(kBoardSide, kOutline, 2);
  for (int i = 0; i < 3; ++i) pen.line(30 + i * 50, h - 42, 70 + i * 50, h - 40, kBoardSide, 2);
  return img;
}

Image knife() {
  // A chef's knife, blade to the left with its edge down; the scene places it by the edge.
  Image img(240, 84);
  Pen pen(img);
  pen.blob({{8, 66}, {40, 34}, {150, 22}, {156, 22}, {156, 72}, {20, 74}});
  pen.fillOutlined(Rgba::hex("#dfe6ee"), kOutline, 3.5);
  pen.line(40, 58, 146, 52, kWhite, 5);
  pen.roundRect(152, 28, 82, 36, 14);
  pen.fillOutlined(kBerry, kOutline, 3.5);
  for (double x : {176.0, 208.0}) {
    pen.circle(x, 46, 5);
    pen.fillOutlined(kCream, kOutline, 2);
  }
  return img;
}

void shaker(Pen& pen, const Rgba& body, const Rgba& cap, const char* letter) {
  pen.roundRect(24, 30, 42, 54, 12);
  pen.fillOutlined(body, kOutline, 3.5);
  pen.roundRect(22, 14, 46, 22, 10);
  pen.fillOutlined(cap, kOutline, 3);
  for (double x : {36.0, 45.0, 54.0}) {
    pen.circle(x, 22, 2.5);
    pen.fill(kOutline);
  }
  pen.circle(45, 60, 14);
  pen.fillOutlined(kWhite, kOutline, 2);
  pen.text(letter, 45, 67, 20, kOutline);
}

void jug(Pen& pen) {
  pen.blob({{22, 14}, {62, 14}, {68, 50}, {66, 84}, {20, 84}, {18, 50}});
  pen.fillOutlined(Rgba::hex("#e9f8ff"), kOutline, 3.5);
  pen.blob({{22, 40}, {64, 40}, {66, 84}, {20, 84}});
  pen.fill(kBlue.withAlpha(0.55));
  pen.polygon({{22, 14}, {8, 8}, {24, 26}});  // the spout, to the left
  pen.fillOutlined(Rgba::hex("#e9f8ff"), kOutline, 3);
  pen.roundRect(62, 26, 20, 40, 10);  // the handle
  pen.stroke(kOutline, 4);
  pen.ellipse(40, 52, 6, 14);
  pen.fill(kWhite.withAlpha(0.6));
}

Image shelfItem(int item) {
  Image img(90, 90);
  Pen pen(img);
  switch (item) {
    case 1:
      pen.emoji(U'\U0001F955', 45, 45, 80);  // carrot
      break;
    case 2:
      pen.emoji(U'\U0001F954', 45, 47, 76);  // potato
      break;
    case 3:
      shaker(pen, kWhite, kBlue, "S");
      break;
    case 4:
      shaker(pen, Rgba::hex("#8a5a3a"), kOutline, "P");
      break;
    case 5:
      jug(pen);
      break;
    default:
      throw assetgen::RecipeError("no shelf ingredient " + std::to_string(item));
  }
  return img;
}

// Pieces floating in the pot's opening (kPotBox; the opening as Kitchen.cpp draws it).
Image inPot(int item) {
  Image img(static_cast<int>(kPotBox.width), static_cast<int>(kPotBox.height));
  Pen pen(img);
  const double cx = kPotBox.width / 2, my = kPotBox.height / 2 - (kPotMouth.y - kPotCentre.y);
  assetgen::Random rng(810 + static_cast<uint64_t>(item));
  for (int i = 0; i < 6; ++i) {
    const double x = cx - 70 + i * 28 + rng.unit() * 8, y = my + 2 + rng.unit() * 10;
    switch (item) {
      case 0:  // pepper dice
        pen.roundRect(x - 7, y - 7, 14, 14, 4);
        pen.fillOutlined(kPepperRed, kOutline, 2);
        break;
      case 1:  // carrot slices
        pen.ellipse(x + 6, y - 2, 10, 5);
        pen.fillOutlined(kCarrot, kOutline, 2);
        break;
      case 2:  // potato cubes
        pen.roundRect(x - 4, y - 2, 13, 11, 3);
        pen.fillOutlined(kPotato, kOutline, 2);
        break;
      default:
        throw assetgen::RecipeError("no pieces for ingredient " + std::to_string(item));
    }
  }
  return img;
}

Image sprinkle() {
  Image img(50, 90);
  Pen pen(img);
  assetgen::Random rng(820);
  for (int i = 0; i < 26; ++i) {
    pen.circle(8 + rng.unit() * 34, 6 + rng.unit() * 80, 3.5);
    pen.fillOutlined(i % 3 ? kWhite : Rgba::hex("#6b4a3a"), kOutline.withAlpha(0.5), 1);
  }
  return img;
}

Image stream() {
  Image img(30, 120);
  Pen pen(img);
  pen.roundRect(9, 0, 12, 120, 6);
  pen.fill(kBlue.withAlpha(0.7));
  pen.line(13, 8, 13, 110, kWhite.withAlpha(0.7), 3);
  return img;
}

}  // namespace

Picture boardPicture(PictureStore& pics) {
  return pics.add(kScenes + "/board.png", board());
}

Picture pepperPicture(PictureStore& pics, int cutState) {
  return pics.add(kScenes + "/pepper" + std::to_string(cutState) + ".png", pepper(cutState));
}

Picture pepperTopPicture(PictureStore& pics) {
  return pics.add(kScenes + "/pepperTop.png", pepperTop());
}

Picture knifePicture(PictureStore& pics) {
  return pics.add(kScenes + "/knife.png", knife());
}

Picture shelfItemPicture(PictureStore& pics, int item) {
  return pics.add(kScenes + "/item" + std::to_string(item) + ".png", shelfItem(item));
}

Picture inPotPicture(PictureStore& pics, int item) {
  return pics.add(kScenes + "/inPot" + std::to_string(item) + ".png", inPot(item));
}

Picture sprinklePicture(PictureStore& pics) {
  return pics.add(kScenes + "/sprinkle.png", sprinkle());
}

Picture streamPicture(PictureStore& pics) {
  return pics.add(kScenes + "/stream.png", stream());
}

}  // namespace assets::cooking
