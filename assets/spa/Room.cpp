// The bathroom of the first two scenes, the six body tools, the foam and the water drops that
// rubbing brings and takes away, and the tools' shared shape (a halo and a picture).

#include <cmath>

#include "assets/builders/Palette.h"
#include "assets/spa/Spa.h"
#include "tools/assetgen/kit/Random.h"

namespace assets::spa {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

const Rgba kChrome = Rgba::hex("#cfe3ef");
const Rgba kWater = Rgba::hex("#59c3f5");
const Rgba kFoamEdge = Rgba::hex("#a9d8f2");

const std::string kHaloPath = kScenes + "/halo.png";
constexpr int kHaloSide = 150;

Image haloPicture(int side) {
  Image img(side, side);
  Pen pen(img);
  pen.circle(side / 2.0, side / 2.0, side / 2.0 - 1);
  pen.fillRadial(side / 2.0, side / 2.0, side / 2.0, Rgba::hex("#fff6a8"), Rgba::hex("#fff6a800"));
  return img;
}

// A soap bubble with a shine, for foam and for the wall.
void bubble(Pen& pen, double x, double y, double r, double alpha = 1.0) {
  pen.circle(x, y, r);
  pen.fillOutlined(kWhite.withAlpha(alpha), kFoamEdge.withAlpha(alpha), std::max(1.5, r * 0.12));
  pen.ellipse(x - r * 0.35, y - r * 0.35, r * 0.28, r * 0.18);
  pen.fill(Rgba::hex("#d8f1ff").withAlpha(alpha));
}

void drop(Pen& pen, double x, double y, double size) {
  pen.polygon(
      {{x, y - size * 1.3}, {x + size * 0.72, y - size * 0.2}, {x - size * 0.72, y - size * 0.2}});
  pen.fill(kWater);
  pen.circle(x, y, size * 0.78);
  pen.fillOutlined(kWater, Rgba::hex("#2f8fcf"), 2);
  pen.ellipse(x - size * 0.28, y - size * 0.2, size * 0.18, size * 0.26);
  pen.fill(kWhite.withAlpha(0.85));
}

void tiles(Pen& pen) {
  pen.rect(0, 0, 960, down(120));
  pen.fill(Rgba::hex("#bdeef0"));
  for (int x = 0; x <= 960; x += 64) pen.line(x, 0, x, down(120), kWhite, 3);
  for (int y = 0; y <= 520; y += 64) pen.line(0, y, 960, y, kWhite, 3);
  // A band of pink tiles with little hearts.
  pen.rect(0, down(320), 960, 32);
  pen.fill(Rgba::hex("#ffc6dc"));
  pen.line(0, down(320), 960, down(320), kWhite, 3);
  pen.line(0, down(288), 960, down(288), kWhite, 3);
  for (int x = 32; x < 960; x += 64) {
    pen.heart(x, down(304), 14);
    pen.fill(kWhite.withAlpha(0.8));
  }
  // Soap bubbles drifting up the wall.
  assetgen::Random rng(7);
  for (int i = 0; i < 16; ++i) {
    const double x = rng.range(250, 940), y = rng.range(20, 240), r = rng.range(6, 16);
    if (x > 330 && x < 640) continue;  // keep clear behind the girl
    bubble(pen, x, y, r, 0.75);
  }
}

void floorTiles(Pen& pen) {
  pen.rect(0, down(120), 960, 120);
  pen.fill(Rgba::hex("#e9d6f7"));
  for (int i = -4; i < 20; ++i) {
    pen.line(i * 64, down(120), i * 64 + 140, 640, Rgba::hex("#d6bdeb"), 2);
    pen.line(i * 64 + 140, down(120), i * 64, 640, Rgba::hex("#d6bdeb"), 2);
  }
  pen.rect(0, down(124), 960, 8);
  pen.fillOutlined(kWhite, kOutline, 2);
  // The round bath mat the girl stands on.
  pen.ellipse(480, down(44), 196, 36);
  pen.fillOutlined(Rgba::hex("#ff9ec7"), kOutline, 3);
  pen.ellipse(480, down(44), 160, 24);
  pen.stroke(kWhite, 5);
}

void bench(Pen& pen) {
  // A low wooden bench where the soap and a rubber duck wait.
  pen.roundRect(28, down(122), 230, 16, 6);
  pen.fillOutlined(Rgba::hex("#e8a866"), kOutline, 3);
  for (double x : {50.0, 220.0}) {
    pen.rect(x, down(106), 16, 52);
    pen.fillOutlined(Rgba::hex("#c98a4d"), kOutline, 3);
  }
  pen.emoji(U'\U0001F986', 228, down(150), 52);
}

void sink(Pen& pen) {
  // A mirror, the tap and the pedestal basin on the right.
  pen.ellipse(770, down(440), 92, 108);
  pen.fillOutlined(Rgba::hex("#ffd98a"), kOutline, 4);
  pen.ellipse(770, down(440), 76, 92);
  pen.fillLinear(0, down(530), Rgba::hex("#e6f7ff"), 0, down(350), Rgba::hex("#b9e4f7"));
  pen.line(730, down(480), 760, down(510), kWhite.withAlpha(0.9), 8);
  pen.line(745, down(450), 790, down(495), kWhite.withAlpha(0.7), 6);
  pen.rect(752, down(190), 36, 94);
  pen.fillOutlined(kWhite, kOutline, 3);
  pen.roundRect(735, down(104), 70, 14, 6);
  pen.fillOutlined(kWhite, kOutline, 3);
  pen.roundRect(756, down(300), 28, 40, 8);
  pen.fillOutlined(kChrome, kOutline, 3);
  pen.roundRect(762, down(272), 44, 12, 5);
  pen.fillOutlined(kChrome, kOutline, 3);
  cairo_t* cr = pen.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, 664, down(262));
  cairo_line_to(cr, 876, down(262));
  cairo_curve_to(cr, 872, down(206), 830, down(190), 770, down(190));
  cairo_curve_to(cr, 710, down(190), 668, down(206), 664, down(262));
  cairo_close_path(cr);
  pen.fillOutlined(kWhite, kOutline, 4);
  pen.ellipse(770, down(258), 96, 12);
  pen.fillOutlined(Rgba::hex("#d6f0fb"), kOutline, 3);
  // The shower's holder on the wall, with its hose going down behind the sink.
  pen.roundRect(800, down(572), 30, 22, 6);
  pen.fillOutlined(kChrome, kOutline, 3);
  pen.line(826, down(560), 860, down(300), Rgba::hex("#9fb8c8"), 6);
  // The stool the towel lies on.
  pen.roundRect(800, down(64), 124, 14, 6);
  pen.fillOutlined(Rgba::hex("#7fd6c2"), kOutline, 3);
  for (double x : {812.0, 896.0}) {
    pen.rect(x, down(50), 14, 40);
    pen.fillOutlined(Rgba::hex("#5fbfa8"), kOutline, 3);
  }
}

}  // namespace

void addToolHalo(PictureStore& pics) {
  pics.add(kHaloPath, haloPicture(kHaloSide));
}

LayoutNode tool(PictureStore& pics, const std::string& name, const std::string& file, Image picture,
                Vec2 at) {
  const float w = std::max(96.f, static_cast<float>(picture.width()));
  const float h = std::max(96.f, static_cast<float>(picture.height()));
  const Picture pic = pics.add(kScenes + "/" + file + ".png", std::move(picture));
  const Picture halo{kHaloPath, kHaloSide, kHaloSide};
  LayoutNode n = LayoutNode::group(name);
  n.contentSize = {w, h};
  n.position = at;
  LayoutNode glow = spriteOf("Glow", halo, {w / 2, h / 2});
  glow.opacity = 0;
  glow.localZ = -1;
  n.children.push_back(glow);
  n.children.push_back(spriteOf("Pic", pic, {w / 2, h / 2}));
  return n;
}

void toolHint(TimelineBuilder& tl, const std::string& path, int first, int last) {
  const std::string pic = path + "/Pic", glow = path + "/Glow";
  const int len = last - first, peak = first + len / 2;
  tl.opacity(glow, first, 0, KeyEase::SineInOut);
  tl.opacity(glow, peak, 230, KeyEase::SineInOut);
  tl.opacity(glow, last, 0);
  tl.scale(glow, first, 0.7f);
  tl.scale(glow, peak, 1.15f);
  tl.scale(glow, last, 0.7f);
  tl.scale(pic, first, 1.f);
  tl.scale(pic, peak, 1.12f);
  tl.scale(pic, last, 1.f);
  tl.rotation(pic, first, 0);
  for (int i = 1; i < 4; ++i) tl.rotation(pic, first + len * i / 4, i % 2 ? -9.f : 9.f);
  tl.rotation(pic, last, 0);
}

Image soapPicture() {
  Image img(112, 86);
  Pen pen(img);
  pen.roundRect(8, 30, 96, 50, 22);
  pen.fill(kShadow);
  pen.roundRect(8, 24, 96, 50, 22);
  pen.fillOutlined(Rgba::hex("#8fd8ff"), kOutline, 4);
  pen.roundRect(20, 32, 72, 16, 8);
  pen.fill(kWhite.withAlpha(0.55));
  pen.heart(56, 58, 18);
  pen.fill(Rgba::hex("#5fb8ec"));
  bubble(pen, 26, 18, 11);
  bubble(pen, 46, 12, 8);
  bubble(pen, 84, 16, 12);
  return img;
}

Image showerPicture() {
  // A hand shower held ready: the head down on the left, its holes facing the floor, the
  // handle rising to the right.
  Image img(124, 124);
  Pen pen(img);
  pen.save();
  pen.translate(84, 46);
  pen.rotate(40);
  pen.roundRect(-12, -40, 24, 76, 11);
  pen.fillOutlined(kChrome, kOutline, 4);
  pen.roundRect(-7, -30, 6, 46, 3);
  pen.fill(kWhite.withAlpha(0.7));
  pen.restore();
  pen.ellipse(44, 84, 36, 22);
  pen.fillOutlined(kChrome, kOutline, 4);
  pen.ellipse(44, 96, 30, 10);
  pen.fillOutlined(Rgba::hex("#9fc5da"), kOutline, 3);
  for (int i = -2; i <= 2; ++i) {
    pen.circle(44 + i * 10, 97, 2.2);
    pen.fill(kOutline);
  }
  pen.ellipse(34, 76, 12, 5);
  pen.fill(kWhite.withAlpha(0.8));
  return img;
}

Image bodyTowelPicture() {
  // A fluffy pink towel, folded, with two stripes.
  Image img(136, 100);
  Pen pen(img);
  pen.roundRect(8, 22, 120, 72, 14);
  pen.fill(kShadow);
  pen.roundRect(8, 14, 120, 72, 14);
  pen.fillOutlined(Rgba::hex("#ff8fbf"), kOutline, 4);
  pen.roundRect(8, 14, 120, 30, 14);
  pen.fillOutlined(Rgba::hex("#ffb3d3"), kOutline, 3);
  for (double y : {58.0, 70.0}) pen.line(12, y, 124, y, kWhite, 4);
  for (int i = 0; i < 7; ++i) pen.line(16 + i * 17, 86, 16 + i * 17, 94, kOutline, 2.5);
  return img;
}

Image toothpastePicture() {
  // A tube lying down, its nozzle on the right.
  Image img(136, 60);
  Pen pen(img);
  pen.polygon({{10, 8}, {96, 14}, {96, 46}, {10, 52}});
  pen.fillOutlined(kWhite, kOutline, 4);
  pen.rect(10, 8, 10, 44);
  pen.fillOutlined(Rgba::hex("#7ad0ff"), kOutline, 3);
  pen.rect(36, 22, 44, 16);
  pen.fill(Rgba::hex("#ff6f9d"));
  pen.text("Yum", 58, 35, 12, kWhite);
  pen.roundRect(96, 18, 16, 24, 4);
  pen.fillOutlined(Rgba::hex("#7ad0ff"), kOutline, 3);
  pen.roundRect(112, 22, 16, 16, 4);
  pen.fillOutlined(Rgba::hex("#3aa0e6"), kOutline, 3);
  return img;
}

Image brushPicture() {
  // The toothbrush lying down, its bristles up on the right (at kBristles from the centre).
  Image img(152, 60);
  Pen pen(img);
  pen.roundRect(6, 36, 112, 16, 8);
  pen.fillOutlined(Rgba::hex("#b48cff"), kOutline, 4);
  pen.roundRect(18, 40, 50, 6, 3);
  pen.fill(kWhite.withAlpha(0.6));
  pen.roundRect(96, 34, 50, 16, 6);
  pen.fillOutlined(Rgba::hex("#b48cff"), kOutline, 4);
  for (int i = 0; i < 6; ++i) {
    pen.roundRect(100 + i * 7.5, 14, 6, 22, 2);
    pen.fillOutlined(i % 2 ? kWhite : Rgba::hex("#9fe3ff"), kOutline, 1.5);
  }
  return img;
}

Image pastePicture() {
  Image img(50, 24);
  Pen pen(img);
  pen.blob({{4, 18}, {12, 6}, {24, 10}, {34, 3}, {46, 12}, {40, 21}, {12, 22}});
  pen.fillOutlined(kWhite, Rgba::hex("#6ab8e8"), 2.5);
  pen.line(10, 16, 40, 12, Rgba::hex("#ff8fb0"), 3);
  return img;
}

Image pasteDropPicture() {
  Image img(22, 22);
  Pen pen(img);
  pen.circle(11, 11, 8);
  pen.fillOutlined(kWhite, Rgba::hex("#6ab8e8"), 2.5);
  return img;
}

Image glassPicture() {
  Image img(88, 112);
  Pen pen(img);
  pen.polygon({{10, 8}, {78, 8}, {70, 104}, {18, 104}});
  pen.fill(Rgba::hex("#e8f8ff80"));
  pen.polygon({{10, 8}, {78, 8}, {70, 104}, {18, 104}});
  pen.stroke(kOutline, 4);
  pen.line(22, 20, 28, 92, kWhite.withAlpha(0.9), 5);
  return img;
}

Image glassWaterPicture() {
  // The water in the glass, anchored at its bottom so the level can fall.
  Image img(58, 62);
  Pen pen(img);
  pen.polygon({{0, 4}, {58, 4}, {51, 62}, {7, 62}});
  pen.fill(kWater.withAlpha(0.8));
  pen.ellipse(29, 5, 29, 4);
  pen.fill(Rgba::hex("#a8e4ff"));
  return img;
}

Image foamPicture(int width, int height, uint64_t salt) {
  Image img(width, height);
  Pen pen(img);
  assetgen::Random rng(salt);
  const double cx = width / 2.0, cy = height / 2.0;
  // Big soft bubbles first, small shiny ones on top, all inside an ellipse.
  for (int pass = 0; pass < 2; ++pass) {
    const int count = pass == 0 ? 26 : 40;
    for (int i = 0; i < count; ++i) {
      const double a = rng.range(0, 6.28318), d = std::sqrt(rng.unit());
      const double r = pass == 0 ? rng.range(12, 22) : rng.range(5, 11);
      const double x = cx + std::cos(a) * d * (cx - r - 3), y = cy + std::sin(a) * d * (cy - r - 3);
      bubble(pen, x, y, r);
    }
  }
  return img;
}

Image dropsPicture(int width, int height, uint64_t salt) {
  Image img(width, height);
  Pen pen(img);
  assetgen::Random rng(salt);
  for (int i = 0; i < 16; ++i) {
    const double size = rng.range(6, 11);
    drop(pen, rng.range(size + 4, width - size - 4), rng.range(size * 1.4 + 4, height - size - 4),
         size);
  }
  return img;
}

Image spitPicture() {
  // The water she spits out: an arc of drops from her mouth (left) down into the basin.
  Image img(290, 140);
  Pen pen(img);
  for (int i = 0; i < 15; ++i) {
    const double t = i / 14.0;
    const double x = 8 + t * 270, y = 30 - 60 * t + 150 * t * t;
    drop(pen, x, std::min(y, 128.0), 7 + 4 * std::sin(t * 3.14159));
  }
  return img;
}

Picture bathroomPicture(PictureStore& pics) {
  Image img(960, 640);
  {
    Pen pen(img);
    tiles(pen);
    floorTiles(pen);
    bench(pen);
    sink(pen);
  }
  return pics.add(kScenes + "/bathroom.png", std::move(img));
}

}  // namespace assets::spa
