// "SleepMobile.csb", the phone the girl calls her friend on: three big number keys and the
// green call key (direct children "mobilebtn1" to "mobilebtn4" of "MobileBg", which the scene
// hit-tests), a screen that shows the number as it is dialled, rings while the call goes out
// and shows her friend once it is through.
//
// The root has the phone's size and is placed by its middle; its clips key only the children:
//   0 rest (an empty screen) | 1..24 DailNo0 | 30..54 DailNo1 | 60..84 DailNo2: each key dips
//   and its digit pops onto the screen | 100..150 DailNo3 (looped): the call key pulses and
//   the screen rings | 160 the call is through: the friend on the screen, the digits gone.

#include <cmath>

#include "assets/builders/Palette.h"
#include "assets/sleeping/Sleeping.h"

namespace assets::sleeping {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

namespace {

constexpr float kPhoneW = 300, kPhoneH = 430;
// In the phone's own space (its bottom-left corner at the origin).
constexpr Vec2 kKeys[4] = {{63, 107}, {149, 107}, {235, 107}, {184, 221}};
constexpr Vec2 kContact{95, 221};
constexpr Vec2 kScreenMiddle{150, 335};
constexpr int kKeyFirst[3] = {1, 30, 60};
constexpr int kCallFirst = 100, kCallLast = 150, kThrough = 155;

Image phoneBody() {
  Image img(static_cast<int>(kPhoneW), static_cast<int>(kPhoneH));
  Pen pen(img);
  pen.roundRect(6, 10, kPhoneW - 12, kPhoneH - 14, 44);
  pen.fill(kShadow);
  pen.roundRect(4, 4, kPhoneW - 12, kPhoneH - 14, 44);
  pen.fillOutlined(Rgba::hex("#ff8fbf"), kOutline, 5);
  pen.roundRect(20, 20, kPhoneW - 44, kPhoneH - 46, 32);
  pen.fill(Rgba::hex("#ffd6ea"));
  // The screen (y down: the phone's top is at the picture's top).
  pen.roundRect(30, 30, kPhoneW - 64, 130, 20);
  pen.fillOutlined(Rgba::hex("#243066"), kOutline, 3.5);
  pen.roundRect(40, 38, 60, 8, 4);
  pen.fill(kWhite.withAlpha(0.25));
  // The earpiece, and a row of little hearts as stickers.
  pen.roundRect(kPhoneW / 2 - 36, 12, 60, 6, 3);
  pen.fill(kOutline);
  for (int i = 0; i < 3; ++i) {
    pen.save();
    pen.translate(70 + i * 70, kPhoneH - 40);
    pen.scale(1, -1);
    pen.heart(0, 0, 14);
    pen.restore();
    pen.fill(i == 1 ? kYellow : kWhite);
  }
  return img;
}

Image numberKey(int digit, const Rgba& colour) {
  Image img(82, 82);
  Pen pen(img);
  pen.circle(41, 44, 37);
  pen.fill(kShadow);
  pen.circle(41, 41, 37);
  pen.fillOutlined(colour, kOutline, 4);
  pen.circle(41, 41, 29);
  pen.fill(colour.lighter(0.25));
  const Rgba ink = colour.lighter(-0.45);
  pen.text(std::to_string(digit), 41, 50, 40, kWhite, true, &ink, 5);
  return img;
}

Image callKey() {
  Image img(92, 92);
  Pen pen(img);
  pen.circle(46, 49, 42);
  pen.fill(kShadow);
  pen.circle(46, 46, 42);
  pen.fillOutlined(Rgba::hex("#4fc45a"), kOutline, 4);
  pen.circle(46, 46, 34);
  pen.fill(Rgba::hex("#4fc45a").lighter(0.25));
  pen.emoji(U'\U0001F4DE', 46, 47, 50);  // a telephone receiver
  return img;
}

Image contactPicture() {
  // The friend's little photo beside the call key: orange hair, a smile.
  Image img(70, 70);
  Pen pen(img);
  pen.circle(35, 35, 32);
  pen.fillOutlined(kWhite, kOutline, 3);
  pen.circle(35, 30, 22);
  pen.fill(Rgba::hex("#c9782e"));
  pen.circle(35, 38, 17);
  pen.fillOutlined(kSkinTan, kOutline, 2);
  pen.circle(29, 36, 2.4);
  pen.fill(kOutline);
  pen.circle(41, 36, 2.4);
  pen.fill(kOutline);
  cairo_new_path(pen.cr());
  cairo_arc(pen.cr(), 35, 41, 6, 0.3, 2.84);
  pen.stroke(kOutline, 2);
  return img;
}

Image digitPicture(int digit) {
  Image img(56, 64);
  Pen pen(img);
  pen.text(std::to_string(digit), 28, 50, 54, Rgba::hex("#fff3b0"), true);
  return img;
}

Image friendOnScreen() {
  Image img(150, 130);
  Pen pen(img);
  pen.circle(75, 58, 46);
  pen.fill(Rgba::hex("#c9782e"));
  pen.circle(75, 68, 38);
  pen.fillOutlined(kSkinTan, kOutline, 3);
  for (double side : {-1.0, 1.0}) {
    pen.circle(75 + side * 14, 64, 5);
    pen.fill(kOutline);
    pen.ellipse(75 + side * 24, 78, 6, 4);
    pen.fill(kBlush);
  }
  cairo_new_path(pen.cr());
  cairo_arc(pen.cr(), 75, 76, 12, 0.3, 2.84);
  pen.stroke(kOutline, 3);
  pen.text("Hello!", 75, 126, 22, kWhite, true);
  return img;
}

Image ringWave() {
  Image img(60, 90);
  Pen pen(img);
  cairo_new_path(pen.cr());
  cairo_arc(pen.cr(), 0, 45, 40, -0.8, 0.8);
  pen.stroke(kWhite, 6);
  return img;
}

void pressKey(TimelineBuilder& tl, const std::string& key, int first) {
  tl.scale(key, first, 1.0f);
  tl.scale(key, first + 5, 0.84f);
  tl.scale(key, first + 12, 1.0f);
}

}  // namespace

LayoutDocument phoneLayout(PictureStore& pics) {
  LayoutDocument doc;
  doc.root = LayoutNode::group(m::node::phone);
  doc.root.contentSize = {kPhoneW, kPhoneH};  // placed by its middle
  addChild(
      doc.root,
      spriteOf("Body", pics.add(kScenes + "/phone.png", phoneBody()), {kPhoneW / 2, kPhoneH / 2}),
      0);
  const Rgba keyColours[3] = {kBlue, kOrange, kPurple};
  for (int k = 0; k < 3; ++k) {
    const Picture p = pics.add(kScenes + "/phoneKey" + std::to_string(k + 1) + ".png",
                               numberKey(k + 1, keyColours[k]));
    addChild(doc.root, buttonOf(m::node::phoneKeys[k], p, kKeys[k]), 1);
  }
  addChild(
      doc.root,
      buttonOf(m::node::phoneKeys[3], pics.add(kScenes + "/phoneCall.png", callKey()), kKeys[3]),
      1);
  addChild(doc.root,
           spriteOf("Contact", pics.add(kScenes + "/phoneContact.png", contactPicture()), kContact),
           1);
  TimelineBuilder tl;
  for (int k = 0; k < 3; ++k) {
    const std::string name = "Digit" + std::to_string(k + 1);
    LayoutNode digit = spriteOf(
        name,
        pics.add(kScenes + "/phoneDigit" + std::to_string(k + 1) + ".png", digitPicture(k + 1)),
        kScreenMiddle + Vec2{-60.f + k * 60.f, 0});
    digit.visible = false;
    addChild(doc.root, digit, 2);
    const int f = kKeyFirst[k];
    pressKey(tl, m::node::phoneKeys[k], f);
    tl.shown(name, 0, false);
    tl.shown(name, f + 5, true);
    tl.shown(name, kThrough, false);
    tl.scale(name, 0, 0, KeyEase::Hold);
    tl.scale(name, f + 5, 0);
    tl.scale(name, f + 16, 1.25f);
    tl.scale(name, f + 24, 1.0f, KeyEase::Hold);
    tl.clip(m::clip::DailNo[k], f, f + 24);
  }
  // Calling: the key pulses and rings spread over the screen; through, the friend shows.
  const std::string call = m::node::phoneKeys[3];
  for (int i = 0; i < 2; ++i) {
    tl.scale(call, kCallFirst + i * 25, 1.0f);
    tl.scale(call, kCallFirst + i * 25 + 12, 1.14f);
  }
  tl.scale(call, kCallLast, 1.0f);
  const Picture ringPicture = pics.add(kScenes + "/phoneRing.png", ringWave());
  for (int side = 0; side < 2; ++side) {
    const std::string name = "Ring" + std::to_string(side + 1);
    LayoutNode ring =
        spriteOf(name, ringPicture, kScreenMiddle + Vec2{side ? 70.f : -70.f, 0}, {0.0f, 0.5f});
    if (side == 0) ring.scaleX = -1;
    ring.opacity = 0;
    addChild(doc.root, ring, 2);
    for (int i = 0; i < 2; ++i) {
      const int f = kCallFirst + i * 25;
      tl.opacity(name, f, 0);
      tl.opacity(name, f + 6, 255);
      tl.opacity(name, f + 22, 0, KeyEase::Hold);
    }
    tl.opacity(name, kCallLast, 0, KeyEase::Hold);
  }
  tl.clip(m::clip::DailNo[3], kCallFirst, kCallLast);
  LayoutNode through =
      spriteOf("Friend", pics.add(kScenes + "/phoneFriend.png", friendOnScreen()), kScreenMiddle);
  through.visible = false;
  addChild(doc.root, through, 2);
  tl.shown("Friend", 0, false);
  tl.shown("Friend", kThrough, true);
  tl.shown("Friend", m::frame::phoneConnected, true);
  doc.timeline = tl.build();
  return doc;
}

}  // namespace assets::sleeping
