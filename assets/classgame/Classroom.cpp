// The classroom of the class game: the room with its blackboard and the doorway to the
// corridor, the door leaf the player taps, the three score boards of the coin game, and the
// pencil every drawing game shares.

#include <cmath>

#include "assets/builders/Palette.h"
#include "assets/builders/Scenery.h"
#include "assets/classgame/ClassGame.h"

namespace assets::classgame {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

DesignPen::DesignPen(Image& image, Vec2 origin) : pen_(image) {
  pen_.translate(0, image.height());
  pen_.scale(1, -1);
  pen_.translate(-origin.x, -origin.y);
}

namespace {

const Rgba kWall = Rgba::hex("#dff3e6");
const Rgba kWallLow = Rgba::hex("#bfe6cf");
const Rgba kFloor = Rgba::hex("#f0c086");
const Rgba kPlank = Rgba::hex("#d9a062");
const Rgba kBoardGreen = Rgba::hex("#2f6b4f");
const Rgba kChalk = Rgba::hex("#fffdf2");
const Rgba kWood = Rgba::hex("#c98a4e");
const Rgba kWoodDark = Rgba::hex("#9b6434");

void wallAndFloor(Pen& pen) {
  pen.rect(0, 0, 960, down(170));
  pen.fillLinear(0, 0, kWall, 0, down(170), kWallLow);
  // A wainscot along the wall, then the floor's planks running into the room.
  pen.rect(0, down(230), 960, 60);
  pen.fill(Rgba::hex("#a9dcc0"));
  pen.line(0, down(230), 960, down(230), kWhite, 5);
  pen.rect(0, down(170), 960, 170);
  pen.fill(kFloor);
  for (int i = 0; i < 18; ++i) {
    const double top = 56 * i - 20, bottom = (i - 8.5) * 120 + 480;
    pen.line(top, down(170), bottom, 640, kPlank, 2);
  }
  pen.rect(0, down(176), 960, 10);
  pen.fillOutlined(kWhite, kOutline, 2);
}

void blackboard(Pen& pen) {
  pen.roundRect(322, down(616), 376, 184, 12);
  pen.fillOutlined(kWood, kOutline, 4);
  pen.rect(336, down(602), 348, 156);
  pen.fill(kBoardGreen);
  pen.text("Game time!", 510, down(560), 40, kChalk);
  // Chalk drawings of the three games.
  pen.circle(400, down(488), 22);
  pen.stroke(kChalk, 4);
  pen.text("1", 400, down(488), 22, kChalk);
  for (int i = 0; i < 5; ++i) {
    pen.rect(462 + i * 20, down(512), 18, 46);
    pen.stroke(kChalk, 3);
  }
  pen.save();
  pen.translate(612, down(490));
  pen.rotate(-40);
  pen.roundRect(-34, -7, 68, 14, 4);
  pen.stroke(kChalk, 3);
  pen.restore();
  // The chalk tray.
  pen.roundRect(420, down(440), 180, 10, 4);
  pen.fillOutlined(kWoodDark, kOutline, 2);
  pen.roundRect(460, down(444), 26, 7, 3);
  pen.fill(kChalk);
}

void window(Pen& pen) {
  pen.roundRect(96, down(570), 170, 200, 14);
  pen.fillOutlined(kWhite, kOutline, 4);
  pen.rect(108, down(558), 146, 176);
  pen.fillLinear(0, down(558), Rgba::hex("#8fd6ff"), 0, down(382), Rgba::hex("#e4f7ff"));
  pen.save();
  pen.rect(108, down(558), 146, 176);
  pen.clipToPath();
  pen.translate(108, down(558));
  scenery::sun(pen, 110, 40, 18);
  scenery::cloud(pen, 50, 70, 0.45);
  scenery::tree(pen, 60, 176, 0.55);
  pen.restore();
  pen.line(181, down(558), 181, down(382), kWhite, 7);
  pen.line(108, down(470), 254, down(470), kWhite, 7);
}

// The doorway: its frame and the sunny corridor behind the door leaf.
void doorway(Pen& pen) {
  pen.roundRect(784, down(484), 152, 316, 10);
  pen.fillOutlined(kWoodDark, kOutline, 4);
  pen.rect(796, down(466), 124, 294);
  pen.fillLinear(0, down(466), Rgba::hex("#fff1c2"), 0, down(172), Rgba::hex("#ffd88a"));
  pen.rect(796, down(220), 124, 48);
  pen.fill(Rgba::hex("#f2b870"));
  pen.line(796, down(220), 920, down(220), Rgba::hex("#d99a50"), 3);
  // A poster of the class beside the door.
  pen.roundRect(672, down(440), 92, 120, 8);
  pen.fillOutlined(kCream, kOutline, 3);
  pen.emoji(U'\U0001F3A8', 718, down(400), 46);
  pen.text("ART", 718, down(352), 22, kBerry);
}

// A low shelf of picture books and a plant under the window.
void bookshelf(Pen& pen) {
  pen.roundRect(96, down(330), 200, 150, 8);
  pen.fillOutlined(kWood, kOutline, 4);
  pen.rect(108, down(318), 176, 56);
  pen.fill(kWoodDark);
  pen.rect(108, down(250), 176, 56);
  pen.fill(kWoodDark);
  const Rgba books[] = {kRed, kBlue, kYellow, kGreen, kPurple, kOrange, kTeal, kPink};
  for (int shelf = 0; shelf < 2; ++shelf) {
    const double base = shelf == 0 ? down(262) : down(194);
    for (int b = 0; b < 7; ++b) {
      const double h = 40 + (b * 7 + shelf * 5) % 13, w = 18 + (b % 3) * 4;
      const double x = 114 + b * 24;
      pen.roundRect(x, base - h, w, h, 3);
      pen.fillOutlined(books[(b + shelf * 3) % 8], kOutline, 2);
    }
  }
  // The plant, in a pot on the floor beside it.
  for (int leaf = 0; leaf < 5; ++leaf) {
    pen.save();
    pen.translate(330, down(240));
    pen.rotate(-60 + leaf * 30);
    pen.ellipse(0, -34, 12, 30);
    pen.fillOutlined(kLeaf, kOutline, 2.5);
    pen.restore();
  }
  pen.polygon({{306, down(244)}, {354, down(244)}, {346, down(184)}, {314, down(184)}});
  pen.fillOutlined(kOrange, kOutline, 3);
}

}  // namespace

Picture classroomPicture(PictureStore& pics) {
  Image img(960, 640);
  Pen pen(img);
  wallAndFloor(pen);
  blackboard(pen);
  window(pen);
  doorway(pen);
  bookshelf(pen);
  // Bunting along the top, either side of the board.
  const Rgba flags[] = {kRed, kOrange, kYellow, kGreen, kBlue, kPurple, kPink};
  pen.line(90, down(628), 310, down(628), kOutline, 2);
  pen.line(710, down(628), 950, down(628), kOutline, 2);
  const double xs[] = {110, 170, 230, 290, 740, 800, 860, 920};
  for (int i = 0; i < 8; ++i) {
    const double x = xs[i];
    pen.polygon({{x - 22, down(627)}, {x + 22, down(627)}, {x, down(592)}});
    pen.fillOutlined(flags[i % 7], kOutline, 2.5);
  }
  return pics.add(kScenes + "/classroom.png", std::move(img));
}

LayoutNode doorNode(PictureStore& pics) {
  const int w = static_cast<int>(kDoorSize.width), h = static_cast<int>(kDoorSize.height);
  Image img(w, h);
  Pen pen(img);
  pen.roundRect(2, 2, w - 4, h - 4, 6);
  pen.fillOutlined(Rgba::hex("#e0774a"), kOutline, 4);
  // Two panels, a window at the top and the knob on the open side.
  pen.roundRect(16, 120, w - 32, 70, 6);
  pen.fillOutlined(Rgba::hex("#c95f36"), kOutline, 2.5);
  pen.roundRect(16, 204, w - 32, 70, 6);
  pen.fillOutlined(Rgba::hex("#c95f36"), kOutline, 2.5);
  pen.roundRect(22, 18, w - 44, 84, 10);
  pen.fillOutlined(Rgba::hex("#bfe9ff"), kOutline, 3);
  pen.line(28, 30, 48, 50, kWhite.withAlpha(0.7), 5);
  pen.circle(18, 160, 8);
  pen.fillOutlined(kYellow, kOutline, 2.5);
  pen.roundRect(w / 2.0 - 22, 104, 44, 14, 4);
  pen.fillOutlined(kCream, kOutline, 1.5);
  pen.text("1A", w / 2.0, 111, 11, kOutline);
  const Picture pic = pics.add(kScenes + "/door.png", std::move(img));
  LayoutNode door = buttonOf(m::node::door, pic, kDoorHinge, {1.f, 0.f});
  return door;
}

LayoutNode boardNode(PictureStore& pics, int i) {
  // A wooden sign on two cords: a gold coin and one, two or three stars for the coins found.
  Image img(300, 200);
  Pen pen(img);
  pen.line(60, 0, 80, 50, kOutline, 3);
  pen.line(240, 0, 220, 50, kOutline, 3);
  pen.roundRect(10, 40, 280, 150, 24);
  pen.fillOutlined(kWood, kOutline, 5);
  pen.roundRect(24, 54, 252, 122, 16);
  pen.fill(Rgba::hex("#f7d9a8"));
  pen.emoji(U'\U0001FA99', 72, 115, 70);
  pen.text(std::to_string(i + 1), 72, 115, 30, kOutline, true, &kWhite, 4);
  const int stars = i + 1;
  for (int s = 0; s < 3; ++s) {
    const double x = 150 + s * 48, y = 115 + (s == 1 ? -10 : 4);
    pen.star(x, y, 22, 10, 5, 0);
    if (s < stars) {
      pen.fillOutlined(kYellow, kOutline, 3);
    } else {
      pen.fillOutlined(kWhite.withAlpha(0.6), kOutline.withAlpha(0.4), 2);
    }
  }
  const Picture pic = pics.add(kScenes + "/board" + std::to_string(i) + ".png", std::move(img));
  return spriteOf(m::node::boards[i], pic, kBoardAway);
}

Image pencilPicture(const Rgba& colour) {
  Image img(80, 80);
  Pen pen(img);
  pen.translate(8, 72);  // the tip, at kPencilTip of the box (y down here)
  pen.rotate(-45);
  // Along +x from the tip: the lead, the sharpened wood, the body, the ferrule and eraser.
  pen.polygon({{0, 0}, {22, -9}, {22, 9}});
  pen.fillOutlined(Rgba::hex("#f6d8a8"), kOutline, 2.5);
  pen.polygon({{0, 0}, {8, -3.3}, {8, 3.3}});
  pen.fill(colour.lighter(-0.25));
  pen.roundRect(22, -9, 58, 18, 3);
  pen.fillOutlined(colour, kOutline, 2.5);
  pen.line(24, -3, 78, -3, colour.lighter(0.35), 3);
  pen.roundRect(78, -9, 10, 18, 2);
  pen.fillOutlined(Rgba::hex("#c8c8d0"), kOutline, 2);
  pen.roundRect(86, -9, 12, 18, 5);
  pen.fillOutlined(kPink, kOutline, 2.5);
  return img;
}

}  // namespace assets::classgame
