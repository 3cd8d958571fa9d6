// The two views of lunch: the canteen, whose counter holds the five dishes the girls are
// served from, and the dining room, where the three sit behind the table and eat.

#include <cmath>

#include "assets/builders/Palette.h"
#include "assets/builders/Scenery.h"
#include "assets/eating/Eating.h"

namespace assets::eating {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

const Rgba kSteel = Rgba::hex("#dfe6ee");
const Rgba kSteelDark = Rgba::hex("#a9b6c4");

void tiledWall(Pen& pen, const Rgba& tile, const Rgba& grout) {
  pen.rect(0, 0, 960, 640);
  pen.fill(tile);
  for (int x = 0; x <= 960; x += 48) pen.line(x, 0, x, 640, grout, 2);
  for (int y = 0; y <= 640; y += 48) pen.line(0, y, 960, y, grout, 2);
}

void menuBoard(Pen& pen) {
  const double x = 36, y = down(566), w = 150, h = 176;
  pen.roundRect(x, y, w, h, 12);
  pen.fillOutlined(Rgba::hex("#c08850"), kOutline, 4);
  pen.roundRect(x + 10, y + 10, w - 20, h - 20, 8);
  pen.fill(Rgba::hex("#3f6b55"));
  pen.text("MENU", x + w / 2, y + 40, 24, kWhite, true);
  for (int i = 0; i < 3; ++i) {
    const int food[3] = {0, 3, 1};
    pen.emoji(kFoodEmoji[food[i]], x + 40 + i * 35, y + 80 + (i % 2) * 8, 34);
  }
  for (int i = 0; i < 2; ++i) {
    const int food[2] = {4, 2};
    pen.emoji(kFoodEmoji[food[i]], x + 57 + i * 36, y + 130, 34);
  }
}

void window(Pen& pen, double x, double y, double w, double h, const Rgba& frame) {
  pen.roundRect(x - 10, y - 10, w + 20, h + 20, 16);
  pen.fillOutlined(frame, kOutline, 4);
  pen.save();
  pen.rect(x, y, w, h);
  pen.clipToPath();
  pen.rect(x, y, w, h);
  pen.fillLinear(0, y, kSkyTop, 0, y + h, kSkyLow);
  pen.translate(x, y);
  scenery::sun(pen, w * 0.78, h * 0.28, 26);
  scenery::cloud(pen, w * 0.3, h * 0.3, 0.45);
  scenery::hill(pen, w, h, h * 0.72, 8, 0.4, kGrass);
  scenery::tree(pen, w * 0.25, h * 0.86, 0.5);
  pen.restore();
  pen.rect(x, y, w, h);
  pen.stroke(kOutline, 3);
  pen.line(x + w / 2, y, x + w / 2, y + h, frame, 8);
  pen.line(x, y + h / 2, x + w, y + h / 2, frame, 8);
}

void wallClock(Pen& pen, double cx, double cy) {
  pen.circle(cx, cy, 30);
  pen.fillOutlined(kWhite, kOutline, 4);
  for (int i = 0; i < 12; ++i) {
    const double a = i * 3.14159265 / 6;
    pen.circle(cx + std::sin(a) * 22, cy - std::cos(a) * 22, 2);
    pen.fill(kOutline);
  }
  pen.line(cx, cy, cx, cy - 20, kOutline, 4);  // twelve o'clock: lunch time
  pen.line(cx, cy, cx + 2, cy - 14, kRed, 3);
}

void bunting(Pen& pen, double y, const Rgba* colours, int count) {
  pen.line(0, y, 960, y + 6, kOutline, 2);
  for (int i = 0; i < 16; ++i) {
    const double x = 30 + i * 60, top = y + 2 + 6.0 * x / 960;
    pen.polygon({{x - 22, top}, {x + 22, top}, {x, top + 34}});
    pen.fillOutlined(colours[i % count], kOutline, 2.5);
  }
}

// A steel pan set into the counter, heaped with its food.
void dish(Pen& pen, double cx, double cy, int food) {
  pen.ellipse(cx, cy + 6, 82, 44);
  pen.fill(kShadow);
  pen.ellipse(cx, cy, 80, 42);
  pen.fillOutlined(kSteel, kOutline, 4);
  pen.ellipse(cx, cy + 3, 66, 32);
  pen.fill(kSteelDark);
  const double heap[5][3] = {{-38, 8, 40}, {-8, 14, 42}, {26, 10, 40}, {-22, -6, 42}, {14, -8, 44}};
  for (const auto& h : heap) pen.emoji(kFoodEmoji[food], cx + h[0], cy + h[1], h[2]);
}

}  // namespace

Picture canteenPicture(PictureStore& pics) {
  Image img(960, 640);
  Pen pen(img);
  tiledWall(pen, Rgba::hex("#d3f3e8"), Rgba::hex("#bfe6d8"));
  // A band of bright tiles at a child's height, and the floor below the counter.
  const Rgba band[4] = {kYellow, kOrange, kTeal, kPink};
  for (int i = 0; i < 20; ++i) {
    pen.rect(i * 48, down(340), 48, 24);
    pen.fillOutlined(band[i % 4], kOutline.withAlpha(0.4), 1.5);
  }
  pen.rect(0, down(284), 960, 284);
  pen.fill(Rgba::hex("#f2c48a"));
  menuBoard(pen);
  window(pen, 640, down(560), 200, 170, kWhite);
  wallClock(pen, 480, down(586));
  scenery::bubbleText(pen, "Lunch", 300, down(600), 38, kOrange);
  // A shelf of cups and plates above the counter's back.
  pen.roundRect(640, down(372), 210, 12, 5);
  pen.fillOutlined(Rgba::hex("#c08850"), kOutline, 3);
  for (int i = 0; i < 4; ++i) pen.emoji(U'\U0001F963', 668 + i * 52, down(392), 36);
  return pics.add(kScenes + "/canteen.png", std::move(img));
}

Picture counterPicture(PictureStore& pics) {
  // Design y 0 to 284: the front panel, the steel top with its dishes, the tray slide at the
  // back and the back edge the girls stand behind.
  constexpr double kHeight = 284;
  Image img(960, static_cast<int>(kHeight));
  Pen pen(img);
  auto y = [&](double designY) { return kHeight - designY; };
  pen.rect(0, y(280), 960, y(50) - y(280));
  pen.fillLinear(0, y(280), Rgba::hex("#eef2f6"), 0, y(50), Rgba::hex("#d2dae3"));
  pen.rect(0, y(284), 960, 12);
  pen.fillOutlined(kSteelDark, kOutline, 3);
  // The tray slide: three tubes the trays run on.
  for (double rail : {266.0, 240.0, 214.0}) {
    pen.line(0, y(rail), 960, y(rail), kOutline, 9);
    pen.line(0, y(rail), 960, y(rail), kSteel, 5);
  }
  for (int i = 0; i < 5; ++i) dish(pen, m::place::dishes[i].x, y(m::place::dishes[i].y), i);
  // The front lip and the panel below it.
  pen.roundRect(-6, y(56), 972, 14, 7);
  pen.fillOutlined(kSteel, kOutline, 3);
  pen.rect(0, y(44), 960, 44);
  pen.fill(Rgba::hex("#ff9a5c"));
  for (int x = 0; x < 960; x += 80) pen.line(x, y(44), x, kHeight, Rgba::hex("#e9804a"), 3);
  pen.rect(0, y(28), 960, 8);
  pen.fill(kWhite.withAlpha(0.7));
  return pics.add(kScenes + "/counter.png", std::move(img));
}

Picture diningRoomPicture(PictureStore& pics) {
  Image img(960, 640);
  Pen pen(img);
  pen.rect(0, 0, 960, 640);
  pen.fillLinear(0, 0, Rgba::hex("#ffe7c7"), 0, 640, Rgba::hex("#ffd3a6"));
  for (int x = 24; x < 960; x += 48) pen.line(x, 0, x, down(250), kWhite.withAlpha(0.35), 10);
  const Rgba flags[5] = {kRed, kYellow, kGreen, kBlue, kPurple};
  bunting(pen, 52, flags, 5);
  window(pen, 380, down(560), 200, 150, Rgba::hex("#fff7e8"));
  // Two pictures the class drew, and the floor.
  const char32_t drawings[2] = {U'\U0001F34E', U'\U0001F308'};
  const double frames[2] = {120, 760};
  for (int i = 0; i < 2; ++i) {
    pen.roundRect(frames[i] - 60, down(540), 120, 96, 8);
    pen.fillOutlined(kWhite, kOutline, 4);
    pen.emoji(drawings[i], frames[i], down(492), 64);
  }
  pen.rect(0, down(250), 960, 250);
  pen.fill(Rgba::hex("#eab47a"));
  return pics.add(kScenes + "/diningroom.png", std::move(img));
}

Picture tablePicture(PictureStore& pics) {
  Image img(960, 256);
  Pen pen(img);
  auto y = [](double designY) { return 256 - designY; };
  // The top: a gingham cloth from the back edge (design y 248) to the front edge (100).
  pen.rect(0, y(248), 960, y(100) - y(248));
  pen.fill(kWhite);
  for (int x = 0; x < 960; x += 36) {
    pen.rect(x, y(248), 18, y(100) - y(248));
    pen.fill(kRed.withAlpha(0.35));
  }
  for (double row = 248; row > 100; row -= 36) {
    pen.rect(0, y(row), 960, 18);
    pen.fill(kRed.withAlpha(0.35));
  }
  pen.line(0, y(248), 960, y(248), kOutline, 4);
  // The cloth hanging over the front, with a scalloped hem.
  pen.rect(0, y(100), 960, 70);
  pen.fill(Rgba::hex("#f2545b"));
  for (int x = 0; x < 960; x += 48) {
    pen.circle(x + 24, y(30), 24);
    pen.fill(Rgba::hex("#f2545b"));
  }
  pen.line(0, y(100), 960, y(100), kOutline, 4);
  // Milk between the places.
  for (double x : {325.0, 635.0}) pen.emoji(U'\U0001F95B', x, y(196), 44);
  return pics.add(kScenes + "/table.png", std::move(img));
}

}  // namespace assets::eating
