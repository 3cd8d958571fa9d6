// The girl's bedroom at bedtime: the lilac wall with its evening window, the bed with the
// pillow she leans on and the blanket over her knees, the reading lamp, the rug, the wall
// clock, the morning sun that replaces the evening in the window, the three stage buttons and
// the morning bubble.

#include <cmath>

#include "assets/bedtime/Bedtime.h"
#include "assets/builders/Palette.h"
#include "assets/builders/Scenery.h"
#include "assets/builders/SpeechBubble.h"

namespace assets::bedtime {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

constexpr double kPi = 3.14159265358979;

constexpr double kFloorY = 150;
// The window, in design points.
constexpr double kWinX = 168, kWinY = 424, kWinW = 224, kWinH = 184;

const Rgba kWallTop = Rgba::hex("#cdb8f2");
const Rgba kWallLow = Rgba::hex("#eadcff");
const Rgba kWood = Rgba::hex("#c98a5a");
const Rgba kBedFrame = Rgba::hex("#8f7ad8");

void wall(Pen& pen) {
  pen.rect(0, 0, 960, down(kFloorY));
  pen.fillLinear(0, 0, kWallTop, 0, down(kFloorY), kWallLow);
  // Little moons and stars on the wallpaper.
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 17; ++col) {
      const double x = 26 + col * 58 + (row % 2) * 29, y = 24 + row * 54;
      if (y > down(kFloorY + 12)) continue;
      if ((row + col) % 3 == 0) {
        pen.star(x, y, 7, 3, 5);
        pen.fill(kWhite.withAlpha(0.6));
      } else if ((row + col) % 3 == 1) {
        pen.circle(x, y, 5);
        pen.fill(kYellow.withAlpha(0.35));
        pen.circle(x + 2.5, y - 1.5, 4.4);
        pen.fill(kWallTop.mix(kWallLow, y / 500));
      } else {
        pen.circle(x, y, 2.4);
        pen.fill(kPurple.withAlpha(0.25));
      }
    }
  }
}

void floorAndRug(Pen& pen) {
  scenery::plankFloor(pen, kFloorY, Rgba::hex("#d9a77c"), Rgba::hex("#c48f63"));
  pen.ellipse(700, down(64), 220, 40);  // a round rug with stars
  pen.fillOutlined(Rgba::hex("#ffd6ea"), kOutline, 3);
  pen.ellipse(700, down(64), 160, 26);
  pen.stroke(kWhite, 5);
  for (int i = 0; i < 5; ++i) {
    pen.star(600 + i * 50, down(64), 8, 3.5, 5);
    pen.fill(kYellow);
  }
}

// The evening through the window: a deep blue sky, the first stars and a crescent moon over
// the hills.
void eveningSky(Pen& pen, double w, double h) {
  pen.rect(0, 0, w, h);
  pen.fillLinear(0, 0, Rgba::hex("#2b2f7a"), 0, h, Rgba::hex("#ff9f8a"));
  for (int i = 0; i < 9; ++i) {
    const double x = 14 + std::fmod(i * 47.3, w - 28), y = 12 + std::fmod(i * 29.7, h * 0.5);
    pen.star(x, y, 4.5, 2, 5);
    pen.fill(kWhite.withAlpha(0.9));
  }
  pen.circle(140, 52, 24);
  pen.fill(Rgba::hex("#fff2a8"));
  pen.circle(152, 44, 21);
  pen.fill(Rgba::hex("#3a3a8a"));
  scenery::hill(pen, w, h, h - 40, 8, 1.7, Rgba::hex("#3e6b6f"));
}

void morningSky(Pen& pen, double w, double h) {
  pen.rect(0, 0, w, h);
  pen.fillLinear(0, 0, Rgba::hex("#7fd0ff"), 0, h, Rgba::hex("#fff0b8"));
  scenery::sun(pen, 60, 62, 30);
  scenery::cloud(pen, 140, 48, 0.45);
  scenery::hill(pen, w, h, h - 40, 8, 1.7, kGrass);
}

// The window frame and its panes drawn over a sky; x, y its top-left corner in the picture.
void windowFrame(Pen& pen, double x, double y, double w, double h) {
  pen.rect(x, y, w, h);
  pen.stroke(kOutline, 3);
  pen.line(x + w / 2, y, x + w / 2, y + h, kWhite, 8);
  pen.line(x, y + h / 2, x + w, y + h / 2, kWhite, 8);
}

void window(Pen& pen) {
  const double x = kWinX, y = down(kWinY + kWinH), w = kWinW, h = kWinH;
  pen.roundRect(x - 10, y - 10, w + 20, h + 20, 16);
  pen.fillOutlined(kWhite, kOutline, 4);
  pen.save();
  pen.rect(x, y, w, h);
  pen.clipToPath();
  pen.translate(x, y);
  eveningSky(pen, w, h);
  pen.restore();
  windowFrame(pen, x, y, w, h);
  // Curtains, tied back.
  for (double side : {-1.0, 1.0}) {
    const double cx = side < 0 ? x - 22 : x + w + 22;
    pen.blob({{cx - 28, y - 22},
              {cx + 28, y - 22},
              {cx + 16 * -side, y + 110},
              {cx + 28, y + h + 26},
              {cx - 28, y + h + 26},
              {cx - 12 * side, y + 110}});
    pen.fillOutlined(Rgba::hex("#6f8fe8"), kOutline, 3);
    pen.roundRect(cx - 18, y + 104, 36, 12, 6);
    pen.fillOutlined(kYellow, kOutline, 2);
  }
  pen.roundRect(x - 36, down(kWinY) - 4, w + 72, 16, 6);  // the sill
  pen.fillOutlined(kWhite, kOutline, 3);
}

void bed(Pen& pen) {
  // The headboard with a moon, the frame, the mattress and the foot board; the pillow and the
  // blanket are their own sprites, around the girl.
  pen.roundRect(30, down(474), 96, 340, 40);
  pen.fillOutlined(kBedFrame, kOutline, 4);
  pen.circle(78, down(410), 26);
  pen.fill(kYellow);
  pen.circle(90, down(418), 23);
  pen.fill(kBedFrame);
  for (int i = 0; i < 3; ++i) {
    pen.star(56 + i * 22, down(350 - (i % 2) * 12), 6, 2.6, 5);
    pen.fill(kWhite);
  }
  pen.roundRect(40, down(250), 500, 150, 22);
  pen.fillOutlined(kBedFrame.lighter(-0.1), kOutline, 4);
  pen.roundRect(48, down(262), 484, 34, 14);  // mattress
  pen.fillOutlined(kWhite, kOutline, 3);
  pen.roundRect(514, down(310), 44, 210, 18);  // foot board
  pen.fillOutlined(kBedFrame, kOutline, 4);
  for (double x : {60.0, 500.0}) {  // the legs
    pen.roundRect(x, down(112), 26, 18, 6);
    pen.fillOutlined(kBedFrame.lighter(-0.3), kOutline, 3);
  }
}

// The reading lamp on the shelf by the mother, its shade lit (the glow is a sprite of its own,
// so the night can put it out).
void lamp(Pen& pen) {
  pen.roundRect(810, down(512), 12, 50, 5);
  pen.fillOutlined(kWood, kOutline, 3);
  pen.ellipse(816, down(466), 30, 8);
  pen.fillOutlined(kWood.lighter(-0.2), kOutline, 3);
  pen.polygon({{790, down(566)}, {842, down(566)}, {860, down(510)}, {772, down(510)}});
  pen.fillOutlined(Rgba::hex("#ffe08a"), kOutline, 4);
  for (int i = 0; i < 3; ++i) {
    pen.circle(790 + i * 26, down(524), 4);
    pen.fill(kOrange.withAlpha(0.6));
  }
}

void shelf(Pen& pen) {
  // The shelf over the mother's shoulder: the lamp and the flowers stand on it.
  pen.roundRect(708, down(462), 160, 14, 5);
  pen.fillOutlined(kWhite, kOutline, 3);
  for (double x : {724.0, 852.0}) {
    pen.polygon({{x - 6, down(448)}, {x + 6, down(448)}, {x, down(430)}});
    pen.fillOutlined(kWhite, kOutline, 2);
  }
}

Image pillowImage() {
  Image img(240, 110);
  Pen pen(img);
  pen.blob({{14, 40}, {60, 12}, {180, 10}, {228, 40}, {222, 94}, {120, 102}, {18, 92}});
  pen.fillOutlined(kCream, kOutline, 4);
  for (int i = 0; i < 5; ++i) {
    pen.circle(50 + i * 36, 56 + (i % 2) * 10, 5);
    pen.fill(kPink.withAlpha(0.5));
  }
  return img;
}

Image lampGlowImage() {
  Image img(300, 300);
  Pen pen(img);
  pen.circle(150, 150, 148);
  pen.fillRadial(150, 150, 148, Rgba::hex("#fff3b0").withAlpha(0.7),
                 Rgba::hex("#fff3b0").withAlpha(0));
  return img;
}

Image badge(const Rgba& colour, char32_t emoji) {
  Image img(100, 100);
  Pen pen(img);
  scenery::emojiBadge(pen, 50, 50, 45, colour, emoji);
  return img;
}

// The wall clock: a round face with a pendulum below it.
Image clockFacePicture() {
  Image img(108, 108);
  Pen pen(img);
  pen.circle(54, 54, 50);
  pen.fillOutlined(Rgba::hex("#ff9fc6"), kOutline, 4);
  pen.circle(54, 54, 40);
  pen.fillOutlined(kCream, kOutline, 3);
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    pen.circle(54 + 32 * std::sin(a), 54 - 32 * std::cos(a), i % 3 == 0 ? 3.5 : 2);
    pen.fill(kOutline);
  }
  return img;
}

Image handPicture(double length, double width) {
  Image img(static_cast<int>(width) + 6, static_cast<int>(length) + 10);
  Pen pen(img);
  pen.roundRect(3, 3, width, length + 4, width / 2);
  pen.fill(kOutline);
  return img;
}

Image pendulumPicture() {
  Image img(40, 96);
  Pen pen(img);
  pen.line(20, 0, 20, 70, Rgba::hex("#d6a04a"), 4);
  pen.circle(20, 76, 16);
  pen.fillOutlined(kYellow, kOutline, 3);
  return img;
}

// The morning bubble: a sun and "Good morning!".
Image morningText() {
  Image img(210, 120);
  Pen pen(img);
  pen.emoji(U'\u2600', 105, 40, 60);
  scenery::bubbleText(pen, "Good morning!", 105, 96, 25, kOrange);
  return img;
}

}  // namespace

Picture roomPicture(PictureStore& pics) {
  Image img(960, 640);
  {
    Pen pen(img);
    wall(pen);
    floorAndRug(pen);
    window(pen);
    lamp(pen);
    shelf(pen);
    bed(pen);
  }
  return pics.add(kScenes + "/room.png", std::move(img));
}

Picture blanketPicture(PictureStore& pics) {
  Image img(430, 200);
  {
    Pen pen(img);
    pen.blob({{8, 40}, {120, 16}, {300, 14}, {422, 30}, {420, 190}, {10, 190}});
    pen.fillOutlined(Rgba::hex("#7fc8f8"), kOutline, 4);
    pen.blob({{8, 40}, {120, 16}, {300, 14}, {422, 30}, {418, 62}, {220, 54}, {12, 66}});
    pen.fillOutlined(kWhite, kOutline, 3);  // the turned-down sheet
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 6; ++col) {
        pen.star(50 + col * 66 + (row % 2) * 33, 96 + row * 34, 9, 4, 5);
        pen.fill(kYellow);
      }
    }
    pen.emoji(U'\U0001F9F8', 372, 46, 74);  // her teddy, at the foot of the bed
  }
  return pics.add(kScenes + "/blanket.png", std::move(img));
}

Picture morningPicture(PictureStore& pics) {
  Image img(static_cast<int>(kWinW), static_cast<int>(kWinH));
  {
    Pen pen(img);
    morningSky(pen, kWinW, kWinH);
    windowFrame(pen, 0, 0, kWinW, kWinH);
  }
  return pics.add(kScenes + "/morning.png", std::move(img));
}

Vec2 morningAt() {
  return {static_cast<float>(kWinX + kWinW / 2), static_cast<float>(kWinY + kWinH / 2)};
}

Picture pillow(PictureStore& pics) {
  return pics.add(kScenes + "/pillow.png", pillowImage());
}

Picture lampGlow(PictureStore& pics) {
  return pics.add(kScenes + "/lampGlow.png", lampGlowImage());
}

LayoutNode stageButton(PictureStore& pics, int index) {
  static const Rgba kColours[3] = {kBlue, kPink, kPurple};
  static const char32_t kIcons[3] = {U'\U0001F95B', U'\U0001F4D6', U'\U0001F319'};
  const Picture p = pics.add(kScenes + "/btn" + std::to_string(index) + ".png",
                             badge(kColours[index], kIcons[index]));
  return buttonOf(m::node::stageButtons[index], p, kStageButtons[index]);
}

LayoutDocument wallClockLayout(PictureStore& pics) {
  LayoutDocument doc;
  doc.root = LayoutNode::group(m::node::wallClock);
  LayoutNode pendulum =
      spriteOf("Pendulum", pics.add(kScenes + "/clockPendulum.png", pendulumPicture()), {0, -40},
               {0.5f, 1.0f});
  doc.root.children.push_back(pendulum);
  doc.root.children.push_back(
      spriteOf("Face", pics.add(kScenes + "/clockFace.png", clockFacePicture()), {0, 0}));
  // The hands turn round their foot, at the face's middle. Rest: eight o'clock.
  LayoutNode hour = spriteOf("Hour", pics.add(kScenes + "/clockHour.png", handPicture(22, 7)),
                             {0, 0}, {0.5f, 0.12f});
  hour.rotation = 240;
  LayoutNode minute = spriteOf("Minute", pics.add(kScenes + "/clockMinute.png", handPicture(32, 5)),
                               {0, 0}, {0.5f, 0.1f});
  doc.root.children.push_back(hour);
  doc.root.children.push_back(minute);

  TimelineBuilder tl;
  tl.rotation("Pendulum", 0, 0);
  tl.rotation("Hour", 0, 240);
  tl.rotation("Minute", 0, 0);
  tl.scale("Face", 0, 1);
  // ClockAni (looped): the pendulum swings to and fro, once a second.
  tl.rotation("Pendulum", 1, 0);
  tl.rotation("Pendulum", 16, 14);
  tl.rotation("Pendulum", 46, -14);
  tl.rotation("Pendulum", 61, 0);
  tl.clip(m::clip::ClockAni, 1, 61);
  // ClockAni1: the minute hand runs round once to nine o'clock, bedtime, and the clock chimes
  // with a little hop.
  tl.rotation("Minute", 70, 0, KeyEase::QuadInOut);
  tl.rotation("Minute", 130, 360);
  tl.rotation("Hour", 70, 240, KeyEase::QuadInOut);
  tl.rotation("Hour", 130, 270);
  tl.scale("Face", 130, 1);
  tl.scale("Face", 138, 1.15f);
  tl.scale("Face", 146, 1);
  tl.scale("Face", 154, 1.1f);
  tl.scale("Face", 162, 1);
  tl.clip(m::clip::ClockAni1, 70, 162);
  doc.timeline = tl.build();
  return doc;
}

LayoutDocument popUpLayout(PictureStore& pics) {
  SpeechBubbleSpec spec;
  spec.rootName = m::node::popUp;
  spec.folder = kScenes + "/popup";
  spec.width = 230;
  spec.height = 150;
  spec.tailLeft = true;
  spec.fill = Rgba::hex("#fff6d6");
  return speechBubble(pics, spec, morningText(), morningText());
}

}  // namespace assets::bedtime
