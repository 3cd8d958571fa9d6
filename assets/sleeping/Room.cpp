// The girl's bedroom at night: a deep blue wall with a garland of stars, the window with the
// moon, her bed with its pillow and starry quilt, the bedside table with its warm lamp, and the
// strip for the five stage buttons. Also the stage buttons, the powder on her face (its
// opacity is the puff's progress) and the shine that twinkles round her face when she is done.

#include <cmath>
#include <functional>

#include "assets/builders/NightWear.h"
#include "assets/builders/Palette.h"
#include "assets/builders/Scenery.h"
#include "assets/sleeping/Sleeping.h"

namespace assets::sleeping {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

namespace {

constexpr double kPi = 3.14159265358979;

const Rgba kWallTop = Rgba::hex("#2f3478");
const Rgba kWallLow = Rgba::hex("#5258ad");
const Rgba kFloor = Rgba::hex("#6b4f8f");

void wall(Pen& pen) {
  pen.rect(0, 0, 960, down(120));
  pen.fillLinear(0, 0, kWallTop, 0, down(120), kWallLow);
  // Soft stripes of wallpaper and a garland of little stars along the top.
  for (int x = 0; x < 960; x += 64) {
    pen.rect(x, 0, 30, down(120));
    pen.fill(kWhite.withAlpha(0.035));
  }
  cairo_t* cr = pen.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, 150, 30);
  for (int i = 0; i < 4; ++i) {
    const double x0 = 150 + i * 200;
    cairo_curve_to(cr, x0 + 60, 80, x0 + 140, 80, x0 + 200, 30);
  }
  pen.stroke(Rgba::hex("#c8c0ff").withAlpha(0.7), 2.5);
  for (int i = 0; i < 16; ++i) {
    const double x = 175 + i * 47;
    const double u = std::fmod((x - 150) / 200, 1.0);
    const double y = 30 + 50 * 4 * u * (1 - u) * 0.75 + 10;
    pen.star(x, y, 9, 4, 5);
    pen.fillOutlined(i % 3 == 0 ? kYellow : (i % 3 == 1 ? kPink : Rgba::hex("#a8e0ff")), kOutline,
                     1.6);
  }
}

void floorAndRug(Pen& pen) {
  pen.rect(0, down(120), 960, 120);
  pen.fill(kFloor);
  for (int x = -40; x < 960; x += 90) {
    pen.line(x, down(120), x + 60, 640, kFloor.lighter(-0.12), 2);
  }
  pen.rect(0, down(122), 960, 6);
  pen.fill(kFloor.lighter(-0.25));
  // A round rug under the girl.
  pen.ellipse(320, down(70), 230, 44);
  pen.fillOutlined(Rgba::hex("#ff9ec8"), kOutline, 3);
  pen.ellipse(320, down(70), 190, 32);
  pen.stroke(kWhite.withAlpha(0.7), 3);
}

void window(Pen& pen) {
  const double x = 300, y = 70, w = 280, h = 230;
  pen.roundRect(x - 10, y - 10, w + 20, h + 20, 18);
  pen.fillOutlined(Rgba::hex("#f0e4ff"), kOutline, 4);
  pen.roundRect(x, y, w, h, 10);
  pen.fillLinear(0, y, Rgba::hex("#101848"), 0, y + h, Rgba::hex("#3a3f9a"));
  // The moon and the stars outside.
  pen.circle(x + 200, y + 70, 36);
  pen.fill(Rgba::hex("#fff3b0"));
  pen.circle(x + 216, y + 58, 32);
  pen.fill(Rgba::hex("#17205a"));
  const double stars[][3] = {{40, 40, 7},   {90, 110, 5},  {150, 50, 8}, {60, 170, 6},
                             {130, 190, 4}, {240, 160, 6}, {250, 30, 4}, {190, 130, 5}};
  for (const auto& s : stars) {
    pen.star(x + s[0], y + s[1], s[2], s[2] * 0.45, 5);
    pen.fill(Rgba::hex("#fff6c8"));
  }
  pen.line(x + w / 2, y, x + w / 2, y + h, Rgba::hex("#f0e4ff"), 8);
  pen.line(x, y + h / 2, x + w, y + h / 2, Rgba::hex("#f0e4ff"), 8);
  // Curtains, tied back.
  for (double side : {-1.0, 1.0}) {
    const double cx = x + w / 2 + side * (w / 2 + 6);
    pen.blob({{cx - side * 8, y - 24},
              {cx + side * 40, y - 24},
              {cx + side * 30, y + h * 0.55},
              {cx + side * 44, y + h + 30},
              {cx - side * 4, y + h + 30},
              {cx - side * 26, y + h * 0.55}});
    pen.fillOutlined(Rgba::hex("#ff8fbf"), kOutline, 3);
    pen.circle(cx + side * 4, y + h * 0.55, 9);
    pen.fillOutlined(kYellow, kOutline, 2);
  }
  pen.roundRect(x - 40, y - 34, w + 80, 14, 7);
  pen.fillOutlined(Rgba::hex("#c98a5a"), kOutline, 3);
}

void bed(Pen& pen) {
  const double x0 = 640, x1 = 960;
  // Headboard on the right, the bed reaching into the room.
  pen.roundRect(x1 - 70, down(400), 90, 300, 30);
  pen.fillOutlined(Rgba::hex("#f2c07a"), kOutline, 4);
  pen.circle(x1 - 25, down(370), 14);
  pen.fillOutlined(kYellow, kOutline, 2.5);
  pen.roundRect(x0, down(250), x1 - x0, 120, 20);
  pen.fillOutlined(Rgba::hex("#e6a45e"), kOutline, 4);
  // Mattress, pillow and the quilt with stars.
  pen.roundRect(x0 + 6, down(290), x1 - x0 - 70, 60, 18);
  pen.fillOutlined(kWhite, kOutline, 3);
  pen.roundRect(x1 - 200, down(318), 130, 52, 24);
  pen.fillOutlined(Rgba::hex("#fff7e8"), kOutline, 3);
  pen.roundRect(x0 - 6, down(272), x1 - x0 - 150, 120, 22);
  pen.fillOutlined(Rgba::hex("#8fb8ff"), kOutline, 3.5);
  for (int i = 0; i < 9; ++i) {
    pen.star(x0 + 22 + (i % 5) * 38 + (i / 5) * 18, down(240) + (i / 5) * 40, 8, 3.5, 5);
    pen.fill(kWhite.withAlpha(0.85));
  }
  pen.roundRect(x0 - 6, down(272), x1 - x0 - 150, 14, 7);
  pen.fill(kWhite.withAlpha(0.5));
  // Legs.
  for (double x : {x0 + 10, x1 - 40}) {
    pen.roundRect(x, down(130), 22, 14, 4);
    pen.fillOutlined(Rgba::hex("#c98a5a"), kOutline, 3);
  }
}

void bedsideTable(Pen& pen) {
  const double cx = kFlowersAt.x - 58, top = down(kFlowersAt.y - 30);
  pen.roundRect(cx - 80, top, 160, 16, 6);
  pen.fillOutlined(Rgba::hex("#c98a5a"), kOutline, 3);
  pen.roundRect(cx - 66, top + 16, 132, down(122) - top - 16, 8);
  pen.fillOutlined(Rgba::hex("#e6a45e"), kOutline, 3);
  pen.line(cx - 66, top + 60, cx + 66, top + 60, kOutline, 3);
  pen.circle(cx, top + 40, 5);
  pen.fillOutlined(kYellow, kOutline, 1.6);
  pen.circle(cx, top + 88, 5);
  pen.fillOutlined(kYellow, kOutline, 1.6);
  // The lamp, lit, with its warm glow on the wall.
  const double lx = cx - 30;
  pen.circle(lx, top - 70, 110);
  pen.fillRadial(lx, top - 70, 110, Rgba::hex("#ffe9a8").withAlpha(0.45),
                 Rgba::hex("#ffe9a8").withAlpha(0));
  pen.roundRect(lx - 5, top - 50, 10, 50, 4);
  pen.fillOutlined(Rgba::hex("#fff7e8"), kOutline, 2.5);
  pen.ellipse(lx, top - 3, 20, 6);
  pen.fillOutlined(Rgba::hex("#9a6ae0"), kOutline, 2.5);
  pen.polygon({{lx - 38, top - 44}, {lx + 38, top - 44}, {lx + 26, top - 96}, {lx - 26, top - 96}});
  pen.fillOutlined(Rgba::hex("#ffd6ea"), kOutline, 3);
  pen.rect(lx - 38, top - 50, 76, 6);
  pen.fill(Rgba::hex("#ff8fbf"));
}

void buttonStrip(Pen& pen) {
  pen.roundRect(22, down(506), 108, 500, 40);
  pen.fill(kWhite.withAlpha(0.18));
  pen.roundRect(22, down(506), 108, 500, 40);
  pen.stroke(kWhite.withAlpha(0.4), 3);
}

// A stage button's disc, as the map's badges are, with a picture in it.
Image badge(const Rgba& colour, const std::function<void(Pen&)>& inside) {
  Image img(92, 92);
  Pen pen(img);
  const double c = 46, r = 42;
  pen.circle(c, c + 3, r);
  pen.fill(kShadow);
  pen.circle(c, c, r);
  pen.fill(kOutline);
  pen.circle(c, c, r - 3);
  pen.fill(kWhite);
  pen.circle(c, c, r - 9);
  pen.fillLinear(0, c - r, colour.lighter(0.3), 0, c + r, colour.lighter(-0.1));
  inside(pen);
  return img;
}

// The powder puff: a round fluffy pad with a satin ribbon across its back.
Image puffPicture() {
  Image img(96, 96);
  Pen pen(img);
  pen.circle(48, 52, 40);
  pen.fill(kShadow);
  for (int i = 0; i < 14; ++i) {  // the fluffy rim
    const double a = i * 2 * kPi / 14;
    pen.circle(48 + 36 * std::cos(a), 48 + 36 * std::sin(a), 9);
    pen.fillOutlined(Rgba::hex("#ffd6ea"), kOutline, 2);
  }
  pen.circle(48, 48, 36);
  pen.fillRadial(40, 40, 40, kWhite, Rgba::hex("#ffc2de"));
  pen.roundRect(14, 40, 68, 16, 8);
  pen.fillOutlined(kBerry, kOutline, 2.5);
  for (double side : {-1.0, 1.0}) {
    pen.polygon({{48, 48}, {48 + side * 18, 36}, {48 + side * 18, 60}});
    pen.fillOutlined(kBerry.lighter(0.15), kOutline, 2);
  }
  pen.circle(48, 48, 6);
  pen.fillOutlined(kYellow, kOutline, 2);
  for (int i = 0; i < 3; ++i) {
    pen.star(26 + i * 22, 72 - (i % 2) * 6, 4, 1.8, 4);
    pen.fill(kWhite);
  }
  return img;
}

// The powder on her face: rosy cheeks, a sheen on the nose, a glint or two.
// Around the middle of her head (the picture's middle), at her scale.
Image powderPicture() {
  const double s = kGirlScale;
  Image img(static_cast<int>(110 * s), static_cast<int>(100 * s));
  Pen pen(img);
  const double cx = img.width() / 2.0, cy = img.height() / 2.0;
  for (double side : {-1.0, 1.0}) {
    pen.circle(cx + side * 26 * s, cy + 14 * s, 15 * s);
    pen.fillRadial(cx + side * 26 * s, cy + 14 * s, 15 * s, Rgba::hex("#ff7fa8").withAlpha(0.6),
                   Rgba::hex("#ff7fa8").withAlpha(0));
  }
  // A sheen on the nose, below her eyes.
  pen.circle(cx, cy + 20 * s, 10 * s);
  pen.fillRadial(cx, cy + 20 * s, 10 * s, kWhite.withAlpha(0.7), kWhite.withAlpha(0));
  for (const auto& g : {std::pair{-30.0, -20.0}, std::pair{34.0, -10.0}, std::pair{8.0, 30.0}}) {
    pen.star(cx + g.first * s, cy + g.second * s, 7 * s, 2 * s, 4);
    pen.fill(kWhite.withAlpha(0.9));
  }
  return img;
}

Image shineStar(const Rgba& colour) {
  Image img(40, 40);
  Pen pen(img);
  pen.circle(20, 20, 18);
  pen.fillRadial(20, 20, 18, colour.withAlpha(0.6), colour.withAlpha(0));
  pen.star(20, 20, 18, 5, 4);
  pen.fill(kWhite);
  pen.star(20, 20, 10, 3, 4, 45);
  pen.fill(colour.lighter(0.5));
  return img;
}

}  // namespace

Picture roomPicture(PictureStore& pics) {
  Image img(960, 640);
  {
    Pen pen(img);
    wall(pen);
    window(pen);
    floorAndRug(pen);
    bed(pen);
    bedsideTable(pen);
    buttonStrip(pen);
  }
  return pics.add(kScenes + "/room.png", std::move(img));
}

LayoutNode stageButton(PictureStore& pics, int index) {
  Image img(1, 1);
  switch (index) {
    case 0:
      img = badge(kBlue, [](Pen& pen) { pen.emoji(U'\U0001F4F1', 46, 46, 48); });
      break;
    case 1:
      img = puffPicture();
      break;
    case 2:
      img = badge(kPink, [](Pen& pen) {
        const Image dress = nightDressItem(2);
        pen.image(dress, 46 - dress.width() * 0.28, 46 - dress.height() * 0.28, 0.56);
      });
      break;
    case 3:
      img = badge(kPurple, [](Pen& pen) {
        const Image cap = nightCapItem(1);
        pen.image(cap, 46 - cap.width() * 0.3, 50 - cap.height() * 0.3, 0.6);
      });
      break;
    default:
      img = badge(kTeal, [](Pen& pen) { pen.emoji(U'\U0001F3B6', 46, 46, 46); });
      break;
  }
  const Picture p = pics.add(kScenes + "/stage" + std::to_string(index) + ".png", std::move(img));
  return buttonOf(m::node::stageButtons[index], p, kStageButtons[index]);
}

LayoutNode faceMaskNode(PictureStore& pics) {
  LayoutNode mask =
      spriteOf(m::node::faceMask, pics.add(kScenes + "/powder.png", powderPicture()), girlHead());
  mask.opacity = kMaskStartOpacity;
  return mask;
}

LayoutDocument shineLayout(PictureStore& pics) {
  LayoutDocument doc;
  doc.root = LayoutNode::group(m::node::shine);
  const Rgba colours[3] = {kYellow, kPink, Rgba::hex("#a8e0ff")};
  Picture stars[3];
  for (int c = 0; c < 3; ++c) {
    stars[c] = pics.add(kScenes + "/shine" + std::to_string(c + 1) + ".png", shineStar(colours[c]));
  }
  // Six glints round her face, each twinkling up and away in turn.
  TimelineBuilder tl;
  for (int i = 0; i < 6; ++i) {
    const double a = kPi / 2 + i * kPi / 3;
    const Vec2 at{static_cast<float>(std::cos(a) * 92), static_cast<float>(std::sin(a) * 86)};
    const std::string name = "Glint" + std::to_string(i + 1);
    LayoutNode glint = spriteOf(name, stars[i % 3], at);
    glint.scaleX = glint.scaleY = 0;
    doc.root.children.push_back(glint);
    const int f = 4 + i * 8;
    tl.scale(name, 0, 0, KeyEase::Hold);
    tl.scale(name, f, 0);
    tl.scale(name, f + 14, 1.6f);
    tl.scale(name, f + 30, 0, KeyEase::Hold);
    tl.rotation(name, f, 0);
    tl.rotation(name, f + 30, 90, KeyEase::Hold);
    tl.rotation(name, 96, 0, KeyEase::Hold);
  }
  tl.clip(m::clip::ShineAni, 0, 96);
  doc.timeline = tl.build();
  return doc;
}

}  // namespace assets::sleeping
