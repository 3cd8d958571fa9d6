// The dot-to-dot sheet, "GameClassPuzzle.csb": eleven numbered dots that make a fish, a
// pencil lying in its tray at the start point, and a circle that marks the next number.
// "Drawline" n draws the line of step n, from the number the pencil comes from to number
// n + 1 (step 0 joins 11 to 1, so the fish closes with the last step); the last one also
// fills the fish with colour.

#include <array>
#include <cmath>
#include <numbers>

#include "assets/builders/Palette.h"
#include "assets/classgame/ClassGame.h"

namespace assets::classgame {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

constexpr double kLineWidth = 8;
const Rgba kInk = Rgba::hex("#3a4fb8");

// Step n's line: from number n (number 11 for step 0) to number n + 1.
Vec2 lineStart(int step) {
  return dotAt(step == 0 ? 10 : step - 1);
}
Vec2 lineEnd(int step) {
  return dotAt(step);
}

Image paperPicture() {
  Image img(960, 640);
  Pen pen(img);
  pen.roundRect(96, down(436), 844, 424, 18);
  pen.fill(kShadow);
  pen.roundRect(90, down(440), 844, 424, 18);
  pen.fillOutlined(kCream, kOutline, 4);
  // A clip at the top, the title and the pencil's tray at the start point.
  pen.roundRect(452, down(452), 120, 30, 8);
  pen.fillOutlined(Rgba::hex("#9aa4b8"), kOutline, 3);
  pen.text("Join the dots!", 512, down(396), 34, kBerry, true, &kWhite, 3);
  pen.emoji(U'\U0001F41F', 320, down(394), 42);
  const Vec2 tray = m::place::pencilRestPoints[0];
  pen.roundRect(tray.x - 20, down(tray.y + 10), 108, 34, 12);
  pen.fillOutlined(Rgba::hex("#ffd23f"), kOutline, 3);
  return img;
}

// The fish the dots make, coloured in: it fades in when the last line is drawn.
Image fishPicture() {
  Image img(960, 640);
  DesignPen pen(img, {0, 0});
  std::vector<std::pair<double, double>> outline;
  for (int i = 0; i < m::kDots; ++i) outline.push_back({dotAt(i).x, dotAt(i).y});
  pen->polygon(outline);
  pen->fillLinear(0, 320, Rgba::hex("#ffb347"), 0, 60, Rgba::hex("#ff7a59"));
  // Scales, a fin stripe, the eye and a smile.
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 4; ++c) {
      cairo_new_path(pen->cr());
      cairo_arc(pen->cr(), 470 + c * 40 + (r % 2) * 20, 130 + r * 40, 16, 0.3, 2.8);
      pen->stroke(Rgba::hex("#ffe2a8"), 4);
    }
  }
  pen->circle(410, 240, 17);
  pen->fillOutlined(kWhite, kOutline, 3);
  pen->circle(405, 242, 8);
  pen->fill(kOutline);
  cairo_new_path(pen->cr());
  cairo_arc(pen->cr(), 372, 196, 16, 3.6, 5.4);
  pen->stroke(kOutline, 3.5);
  return img;
}

Image linePicture(double length) {
  Image img(static_cast<int>(std::ceil(length + kLineWidth)), static_cast<int>(kLineWidth) + 4);
  Pen pen(img);
  pen.roundRect(0, 2, length + kLineWidth, kLineWidth, kLineWidth / 2);
  pen.fill(kInk);
  return img;
}

Image dotPicture(int number) {
  Image img(64, 64);
  Pen pen(img);
  pen.circle(32, 32, 8);
  pen.fillOutlined(kOutline, kWhite, 2);
  pen.circle(50, 14, 12);
  pen.fillOutlined(kYellow, kOutline, 2);
  pen.text(std::to_string(number), 50, 14, number > 9 ? 13 : 16, kOutline);
  return img;
}

Image circlePicture() {
  Image img(80, 80);
  Pen pen(img);
  pen.circle(40, 40, 32);
  pen.stroke(kWhite, 9);
  cairo_set_dash(pen.cr(), std::array<double, 2>{10, 6}.data(), 2, 0);
  pen.circle(40, 40, 32);
  pen.stroke(kPink, 5);
  return img;
}

std::string line(int step) {
  return "Line" + std::to_string(step);
}

}  // namespace

LayoutDocument puzzleLayout(PictureStore& pics) {
  LayoutDocument doc;
  doc.root = boxGroup(m::node::puzzleBg, kPanelAbove, {kDesignWidth, kDesignHeight});
  addChild(
      doc.root,
      spriteOf("Paper", pics.add(kScenes + "/sketchPaper.png", paperPicture()), {0, 0}, {0.f, 0.f}),
      0);
  LayoutNode fish =
      spriteOf("Fish", pics.add(kScenes + "/fish.png", fishPicture()), {0, 0}, {0.f, 0.f});
  fish.opacity = 0;
  addChild(doc.root, fish, 1);
  for (int step = 0; step < m::kDots; ++step) {
    const Vec2 a = lineStart(step), b = lineEnd(step), d = b - a;
    const double length = std::hypot(d.x, d.y);
    const Picture p =
        pics.add(kScenes + "/line" + std::to_string(step) + ".png", linePicture(length));
    LayoutNode n = spriteOf(line(step), p, a, {static_cast<float>(kLineWidth / 2 / p.width), 0.5f});
    n.rotation = static_cast<float>(-std::atan2(d.y, d.x) * 180 / std::numbers::pi);
    n.scaleX = 0;
    addChild(doc.root, n, 2);
  }
  for (int i = 0; i < m::kDots; ++i) {
    const std::string name = m::node::dotStem + std::to_string(i + 1);
    addChild(
        doc.root,
        buttonOf(name,
                 pics.add(kScenes + "/dot" + std::to_string(i + 1) + ".png", dotPicture(i + 1)),
                 dotAt(i)),
        3);
  }
  LayoutNode circle =
      spriteOf(m::node::circle, pics.add(kScenes + "/circle.png", circlePicture()), dotAt(0));
  circle.visible = false;
  addChild(doc.root, circle, 4);
  addChild(doc.root,
           buttonOf(m::node::pencil, pics.add(kScenes + "/pencil.png", pencilPicture(kYellow)),
                    m::place::pencilRestPoints[0], kPencilTip),
           5);
  LayoutNode shine = LayoutNode::particle(m::node::puzzleShine, "particles/classGameSketch.plist");
  shine.position = {560, 190};
  addChild(doc.root, shine, 6);

  // Step n's line grows from its first number to the next in 36 frames; the fish fills in
  // after the last one.
  TimelineBuilder tl;
  for (int step = 0; step < m::kDots; ++step) {
    const int f = 10 + 50 * step;
    tl.number(line(step), TrackProperty::ScaleX, 0, 0, KeyEase::Hold);
    tl.number(line(step), TrackProperty::ScaleX, f, 0, KeyEase::QuadOut);
    tl.number(line(step), TrackProperty::ScaleX, f + 36, 1);
    const bool last = step == m::kDots - 1;
    if (last) {
      tl.opacity("Fish", 0, 0, KeyEase::Hold);
      tl.opacity("Fish", f + 36, 0);
      tl.opacity("Fish", f + 96, 255);
    }
    tl.clip(m::clip::drawLineStem + std::to_string(step), f, last ? f + 96 : f + 36);
  }
  doc.timeline = tl.build();
  return doc;
}

}  // namespace assets::classgame
