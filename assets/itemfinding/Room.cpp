// The girl's room in the morning: striped wallpaper, a window with a sill, a bookcase, a small
// table, the rug where her bag waits, and the door her mother comes in by (the door itself is
// a sprite of its own, so it can swing open).

#include "assets/builders/Palette.h"
#include "assets/builders/Scenery.h"
#include "assets/itemfinding/ItemFinding.h"

namespace assets::itemfinding {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

constexpr double kFloorTop = 150;  // design y of the back edge of the floor

const Rgba kWood = Rgba::hex("#e8a96b");
const Rgba kWoodDark = Rgba::hex("#c9854a");
const Rgba kShelfWood = Rgba::hex("#f6c27a");

void wallpaper(Pen& pen) {
  pen.rect(0, 0, 960, down(kFloorTop));
  pen.fill(Rgba::hex("#dff4e4"));
  for (int i = 0; i < 24; ++i) {
    pen.rect(i * 40, 0, 20, down(kFloorTop));
    pen.fill(Rgba::hex("#cdeed6"));
  }
  for (int row = 0; row < 8; ++row) {
    for (int col = 0; col < 24; ++col) {
      if ((row + col) % 2) continue;
      const double x = 10 + col * 40, y = 30 + row * 60;
      if (y > down(kFloorTop + 20)) continue;
      pen.circle(x, y, 3);
      pen.fill(kWhite.withAlpha(0.8));
    }
  }
  // The skirting board.
  pen.rect(0, down(kFloorTop + 12), 960, 14);
  pen.fillOutlined(kWhite, kOutline, 2);
}

void floorboards(Pen& pen) {
  pen.rect(0, down(kFloorTop), 960, kFloorTop);
  pen.fill(kWood);
  for (int i = 0; i < 5; ++i) {
    const double y = down(kFloorTop) + 16 + i * 30;
    pen.line(0, y, 960, y, kWoodDark, 2);
    for (int j = 0; j < 7; ++j) {
      const double x = 60 + j * 150 + (i % 2) * 75;
      pen.line(x, y, x, y + 30, kWoodDark, 2);
    }
  }
}

void rug(Pen& pen) {
  pen.ellipse(kBagCentre.x, down(70), 210, 48);
  pen.fillOutlined(Rgba::hex("#ffc0dd"), kOutline, 3);
  pen.ellipse(kBagCentre.x, down(70), 160, 32);
  pen.stroke(kWhite, 5);
  for (int i = 0; i < 9; ++i) {
    pen.circle(kBagCentre.x - 160 + i * 40, down(70) + (i % 2 ? 12 : -12), 4);
    pen.fill(kBerry.withAlpha(0.5));
  }
}

void window(Pen& pen) {
  const double x = 290, y = down(555), w = 180, h = 195;
  pen.roundRect(x - 10, y - 10, w + 20, h + 20, 14);
  pen.fillOutlined(kWhite, kOutline, 4);
  pen.save();
  pen.rect(x, y, w, h);
  pen.clipToPath();
  pen.rect(x, y, w, h);
  pen.fillLinear(0, y, Rgba::hex("#9fdcff"), 0, y + h, Rgba::hex("#fff1c2"));
  pen.translate(x, y);
  scenery::sun(pen, 50, 52, 26);
  scenery::cloud(pen, 130, 70, 0.45);
  scenery::hill(pen, w, h, h - 40, 8, 2.0, kGrass);
  scenery::tree(pen, 140, h - 26, 0.45);
  pen.restore();
  pen.rect(x, y, w, h);
  pen.stroke(kOutline, 3);
  pen.line(x + w / 2, y, x + w / 2, y + h, kWhite, 7);
  pen.line(x, y + h / 2, x + w, y + h / 2, kWhite, 7);
  // The sill the ruler and the apple lie on.
  pen.roundRect(x - 30, down(346), w + 60, 16, 6);
  pen.fillOutlined(kWhite, kOutline, 3);
}

void bookcase(Pen& pen) {
  const double left = 515, right = 715, top = down(565), bottom = down(kFloorTop - 6);
  pen.roundRect(left, top, right - left, bottom - top, 10);
  pen.fillOutlined(kShelfWood, kOutline, 4);
  pen.rect(left + 14, top + 14, right - left - 28, bottom - top - 40);
  pen.fill(Rgba::hex("#d98f4e"));
  // Three shelves; the things stand on their tops (design y 230, 345, 460).
  for (double shelf : {230.0, 345.0, 460.0}) {
    pen.rect(left + 8, down(shelf), right - left - 16, 13);
    pen.fillOutlined(kShelfWood, kOutline, 2.5);
  }
  // What is not the girl's to pack: a plant and a row of books.
  pen.emoji(U'\U0001FAB4', 572, down(384), 62);
  for (int i = 0; i < 4; ++i) {
    const Rgba spines[4] = {kBlue, kRed, kGreen, kPurple};
    pen.roundRect(left + 22 + i * 14, down(228), 12, 58, 3);
    pen.fillOutlined(spines[i], kOutline, 2);
  }
  pen.roundRect(left + 8, bottom - 26, right - left - 16, 20, 4);  // the plinth
  pen.fillOutlined(kShelfWood.lighter(-0.1), kOutline, 2.5);
}

void table(Pen& pen) {
  const double left = 190, right = 380, top = down(190);
  for (double x : {left + 18, right - 32}) {
    pen.roundRect(x, top + 8, 14, down(62) - top, 5);
    pen.fillOutlined(Rgba::hex("#9a6ae0"), kOutline, 3);
  }
  pen.roundRect(left, top, right - left, 18, 8);
  pen.fillOutlined(Rgba::hex("#b48cf0"), kOutline, 3.5);
}

void doorway(Pen& pen) {
  // The hall beyond the door, seen when it opens.
  const double left = 810, right = 930, top = down(500), bottom = down(kFloorTop);
  pen.roundRect(left - 12, top - 12, right - left + 24, bottom - top + 12, 10);
  pen.fillOutlined(kWhite, kOutline, 4);
  pen.rect(left, top, right - left, bottom - top);
  pen.fillLinear(0, top, Rgba::hex("#ffe6b8"), 0, bottom, Rgba::hex("#f5c98f"));
  pen.rect(left, bottom - 30, right - left, 30);
  pen.fill(kWoodDark.lighter(0.1));
}

void wallArt(Pen& pen) {
  // An alphabet poster above the girl (her bubble covers it while she asks) and a clock.
  pen.roundRect(36, down(520), 150, 110, 8);
  pen.fillOutlined(kCream, kOutline, 3);
  const Rgba letters[3] = {kRed, kBlue, kGreen};
  const char* abc[3] = {"A", "B", "C"};
  for (int i = 0; i < 3; ++i) pen.text(abc[i], 70 + i * 41, down(452), 40, letters[i]);
  pen.circle(111, down(512), 5);
  pen.fill(kRed);
  pen.emoji(U'\U0001F570', 760, down(520), 70);
}

}  // namespace

Picture roomPicture(PictureStore& pics) {
  Image img(960, 640);
  {
    Pen pen(img);
    wallpaper(pen);
    floorboards(pen);
    doorway(pen);
    window(pen);
    bookcase(pen);
    wallArt(pen);
    table(pen);
    rug(pen);
  }
  return pics.add(kScenes + "/room.png", std::move(img));
}

Picture doorPicture(PictureStore& pics) {
  Image img(120, 350);
  {
    Pen pen(img);
    pen.roundRect(2, 2, 116, 346, 8);
    pen.fillOutlined(Rgba::hex("#ff9a6b"), kOutline, 4);
    for (double y : {24.0, 192.0}) {
      pen.roundRect(16, y, 88, 134, 8);
      pen.stroke(Rgba::hex("#e0744a"), 5);
    }
    pen.circle(22, 178, 8);  // the handle, away from the hinge
    pen.fillOutlined(kYellow, kOutline, 2.5);
    pen.heart(60, 104, 34);
    pen.fill(kWhite.withAlpha(0.6));
  }
  return pics.add(kScenes + "/door.png", std::move(img));
}

}  // namespace assets::itemfinding
