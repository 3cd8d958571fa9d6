// "WakeUpNightClock.csb", the night: the room in the dark blue of the night, a big moon in the
// window, stars, sleepy "Zzz"s over the girl and her mother, and the alarm clock at the foot of
// the bed. "ClockWorking" runs the night in sixteen seconds: the stars twinkle, the "Zzz"s
// float up, the hands go round from nine in the evening to seven in the morning, and the clock
// rings. The group lies at the origin, so its children's places are the scene's; the main
// layout brings it in and takes it away ("NightViewCome", "RemoveNightView").

#include <cmath>
#include <string>

#include "assets/bedtime/Bedtime.h"
#include "assets/builders/Palette.h"

namespace assets::bedtime {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

constexpr double kPi = 3.14159265358979;
constexpr int kClockSize = 128;
// Frames of ClockWorking: the hands run, then the alarm rings.
constexpr int kRunFirst = 1, kRunLast = 930, kRingLast = 1010;
constexpr float kNineOClock = 270, kSevenNextMorning = 570;  // the hour hand, clockwise
constexpr int kHours = 10;

Image darkPicture() {
  Image img(8, 8);
  Pen pen(img);
  pen.rect(0, 0, 8, 8);
  pen.fill(Rgba{0.06, 0.07, 0.24, 0.74});
  return img;
}

Image moonPicture() {
  Image img(150, 150);
  Pen pen(img);
  pen.circle(75, 75, 72);
  pen.fillRadial(75, 75, 72, Rgba::hex("#fff6b0").withAlpha(0.5),
                 Rgba::hex("#fff6b0").withAlpha(0));
  pen.circle(75, 75, 40);
  pen.fillOutlined(Rgba::hex("#fff3a0"), Rgba::hex("#e8c860"), 3);
  pen.circle(62, 66, 7);
  pen.fill(Rgba::hex("#f0dc80"));
  pen.circle(88, 90, 5);
  pen.fill(Rgba::hex("#f0dc80"));
  return img;
}

Image starPicture(double size) {
  const int side = static_cast<int>(size * 2 + 8);
  Image img(side, side);
  Pen pen(img);
  pen.star(side / 2.0, side / 2.0, size, size * 0.45, 5);
  pen.fillOutlined(Rgba::hex("#fff7b8"), Rgba::hex("#e8c860"), 1.5);
  return img;
}

Image zzzPicture() {
  Image img(110, 90);
  Pen pen(img);
  const Rgba ink = Rgba::hex("#b8c8ff");
  pen.text("Z", 24, 78, 30, ink, true, &kOutline, 4);
  pen.text("z", 56, 50, 26, ink, true, &kOutline, 4);
  pen.text("z", 84, 26, 20, ink, true, &kOutline, 3);
  return img;
}

// The alarm clock: a round red body with two bells, little feet and a face with numbers.
Image clockPicture() {
  Image img(kClockSize, kClockSize);
  Pen pen(img);
  const double c = kClockSize / 2.0;
  for (double side : {-1.0, 1.0}) {
    pen.circle(c + side * 34, 22, 17);  // bells
    pen.fillOutlined(kYellow, kOutline, 3);
    pen.line(c + side * 22, 116, c + side * 30, 124, kOutline, 6);  // feet
  }
  pen.rect(c - 3, 10, 6, 12);
  pen.fill(kOutline);
  pen.circle(c, 70, 50);
  pen.fillOutlined(kRed, kOutline, 4);
  pen.circle(c, 70, 40);
  pen.fillOutlined(kCream, kOutline, 3);
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    const double r = i % 3 == 0 ? 3.4 : 2;
    pen.circle(c + 32 * std::sin(a), 70 - 32 * std::cos(a), r);
    pen.fill(kOutline);
  }
  return img;
}

Image handPicture(double length, double width, const Rgba& colour) {
  Image img(static_cast<int>(width) + 6, static_cast<int>(length) + 10);
  Pen pen(img);
  pen.roundRect(3, 3, width, length + 4, width / 2);
  pen.fillOutlined(colour, kOutline, 1.5);
  return img;
}

Image ringPicture() {
  Image img(190, 150);
  Pen pen(img);
  cairo_t* cr = pen.cr();
  for (double side : {-1.0, 1.0}) {
    for (int i = 0; i < 2; ++i) {
      cairo_new_path(cr);
      const double r = 66 + i * 14;
      if (side < 0) {
        cairo_arc(cr, 95, 80, r, kPi * 0.82, kPi * 1.18);
      } else {
        cairo_arc(cr, 95, 80, r, -kPi * 0.18, kPi * 0.18);
      }
      pen.stroke(kYellow, 6);
    }
  }
  return img;
}

struct StarSpot {
  Vec2 at;
  float size;
};
const StarSpot kStars[] = {{{80, 600}, 10},  {{250, 610}, 8}, {{420, 590}, 12}, {{520, 470}, 7},
                           {{790, 610}, 11}, {{900, 520}, 9}, {{360, 520}, 8},  {{160, 500}, 7},
                           {{860, 250}, 9},  {{60, 300}, 8}};

void clockRuns(TimelineBuilder& tl) {
  const std::string c = m::node::clock;
  tl.rotation(c + "/Hour", 0, kNineOClock, KeyEase::Linear);
  tl.rotation(c + "/Minute", 0, 0, KeyEase::Linear);
  tl.rotation(c, 0, 0);
  tl.shown(c + "/Ring", 0, false);
  tl.rotation(c + "/Hour", kRunFirst, kNineOClock, KeyEase::Linear);
  tl.rotation(c + "/Hour", kRunLast, kSevenNextMorning, KeyEase::Hold);
  for (int h = 0; h <= kHours; ++h) {
    const int f = kRunFirst + (kRunLast - kRunFirst) * h / kHours;
    tl.rotation(c + "/Minute", f, 360.f * h, h == kHours ? KeyEase::Hold : KeyEase::Linear);
  }
  // The alarm: the clock jumps and shakes, its ring lines flashing.
  tl.rotation(c, kRunLast, 0, KeyEase::Linear);
  for (int i = 1; i <= 18; ++i) {
    tl.rotation(c, kRunLast + i * 4, i % 2 ? -12.f : 12.f, KeyEase::Linear);
    tl.shown(c + "/Ring", kRunLast + i * 4, i % 4 < 2);
  }
  tl.rotation(c, kRingLast, 0);
  tl.shown(c + "/Ring", kRingLast, false);
}

void nightSky(TimelineBuilder& tl) {
  for (size_t i = 0; i < std::size(kStars); ++i) {
    const std::string s = "Star" + std::to_string(i + 1);
    const int phase = static_cast<int>(i * 17 % 60);
    tl.opacity(s, 0, 255);
    for (int f = kRunFirst + phase; f + 60 < kRingLast; f += 60) {
      tl.opacity(s, f, 255);
      tl.opacity(s, f + 30, 110);
      tl.opacity(s, f + 60, 255);
    }
  }
  for (int z = 0; z < 2; ++z) {
    const std::string n = "Zzz" + std::to_string(z + 1);
    const Vec2 from = (z == 0 ? girlEyes() : mommyEyes()) + Vec2{70, 50};
    tl.position(n, 0, from);
    tl.opacity(n, 0, 255);
    tl.scale(n, 0, 1);
    for (int f = kRunFirst + z * 50; f + 120 <= kRunLast; f += 120) {
      tl.position(n, f, from, KeyEase::SineOut);
      tl.opacity(n, f, 0);
      tl.scale(n, f, 0.6f);
      tl.opacity(n, f + 30, 255);
      tl.position(n, f + 110, from + Vec2{24, 60});
      tl.scale(n, f + 110, 1.1f);
      tl.opacity(n, f + 110, 0);
      tl.position(n, f + 120, from);
    }
    tl.opacity(n, kRingLast, 0, KeyEase::Hold);
  }
}

}  // namespace

LayoutDocument nightLayout(PictureStore& pics) {
  LayoutDocument doc;
  doc.root = LayoutNode::group(m::node::nightView);
  LayoutNode dark =
      spriteOf("Dark", pics.add(kScenes + "/night/dark.png", darkPicture()), {0, 0}, {0, 0});
  dark.contentSize = {kDesignWidth, kDesignHeight};
  doc.root.children.push_back(dark);
  doc.root.children.push_back(spriteOf("Moon", pics.add(kScenes + "/night/moon.png", moonPicture()),
                                       morningAt() + Vec2{40, 46}));
  const Picture bigStar = pics.add(kScenes + "/night/star1.png", starPicture(11));
  const Picture smallStar = pics.add(kScenes + "/night/star2.png", starPicture(7));
  for (size_t i = 0; i < std::size(kStars); ++i) {
    doc.root.children.push_back(spriteOf("Star" + std::to_string(i + 1),
                                         kStars[i].size > 9 ? bigStar : smallStar, kStars[i].at));
  }
  const Picture zzz = pics.add(kScenes + "/night/zzz.png", zzzPicture());
  doc.root.children.push_back(spriteOf("Zzz1", zzz, girlEyes() + Vec2{70, 50}));
  doc.root.children.push_back(spriteOf("Zzz2", zzz, mommyEyes() + Vec2{70, 50}));

  // The clock: what the player taps in the morning, its box the whole clock.
  LayoutNode clock = LayoutNode::group(m::node::clock);
  clock.contentSize = {kClockSize, kClockSize};
  clock.position = kNightClockAt;
  clock.localZ = 2;
  const float c = kClockSize / 2.0f;
  LayoutNode ring = spriteOf("Ring", pics.add(kScenes + "/night/ring.png", ringPicture()), {c, 58});
  ring.visible = false;
  clock.children.push_back(ring);
  clock.children.push_back(
      spriteOf("Face", pics.add(kScenes + "/night/clock.png", clockPicture()), {c, c}));
  LayoutNode hour =
      spriteOf("Hour", pics.add(kScenes + "/night/hour.png", handPicture(22, 7, kOutline)), {c, 58},
               {0.5f, 0.12f});
  hour.rotation = kNineOClock;
  clock.children.push_back(hour);
  clock.children.push_back(
      spriteOf("Minute", pics.add(kScenes + "/night/minute.png", handPicture(31, 5, kBerry)),
               {c, 58}, {0.5f, 0.1f}));
  doc.root.children.push_back(clock);

  TimelineBuilder tl;
  clockRuns(tl);
  nightSky(tl);
  tl.clip(m::clip::ClockWorking, kRunFirst, kRingLast);
  doc.timeline = tl.build();
  return doc;
}

}  // namespace assets::bedtime
