// The toy piano, "GamePlayingPino.csb": fourteen keys in the colours of the rainbow, two
// octaves from C4 to B5 (each key has its own note, "sounds/piano-sound/" 0 to 13), and a
// done button. "Press" i pushes key i down and holds it; "UnPress" i lets it up. Each clip
// keys only its own key, so a key held down stays down while others are played.

#include "assets/builders/Palette.h"
#include "assets/classgame/ClassGame.h"

namespace assets::classgame {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

// The note names on the keys, C4 to B5.
constexpr const char* kNoteNames[7] = {"C", "D", "E", "F", "G", "A", "B"};

Rgba keyColour(int i) {
  static const Rgba kRainbow[7] = {kRed, kOrange, kYellow, kGreen, kTeal, kBlue, kPurple};
  return kRainbow[i % 7];
}

Image pianoBody() {
  Image img(940, 420);
  Pen pen(img);
  // The case, its lid with a music stand, and the shadow of the keybed.
  pen.roundRect(6, 40, 928, 370, 36);
  pen.fillOutlined(Rgba::hex("#e6407e"), kOutline, 5);
  pen.roundRect(24, 64, 892, 40, 14);
  pen.fill(Rgba::hex("#a8245a"));
  pen.roundRect(300, 4, 340, 70, 12);
  pen.fillOutlined(kCream, kOutline, 4);
  for (int i = 0; i < 4; ++i) {
    const double x = 340 + i * 80;
    pen.line(x - 20, 30, x + 20, 30, kOutline.withAlpha(0.5), 2);
    pen.circle(x + 18, 44, 7);
    pen.fill(kOutline);
    pen.line(x + 24, 44, x + 24, 16, kOutline, 2.5);
  }
  pen.rect(12, 98, 916, 300);
  pen.fill(Rgba::hex("#4a2c40"));
  return img;
}

Image keyPicture(int i) {
  const int w = static_cast<int>(kKeyWidth), h = static_cast<int>(kKeyHeight);
  Image img(w, h);
  Pen pen(img);
  // A small gap inside the box each side: the boxes touch, the keys do not seem to.
  pen.roundRect(3, 0, w - 6, h - 4, 10);
  pen.fillOutlined(kWhite, kOutline, 3);
  pen.roundRect(9, h - 74, w - 18, 62, 10);
  pen.fillOutlined(keyColour(i), kOutline, 2.5);
  pen.text(kNoteNames[i % 7], w / 2.0, h - 43, 26, kWhite, true, &kOutline, 3);
  if (i >= 7) {  // the upper octave: a dot above the letter
    pen.circle(w / 2.0, h - 82, 5);
    pen.fill(keyColour(i));
  }
  return img;
}

Image doneButton() {
  Image img(96, 96);
  Pen pen(img);
  pen.circle(48, 51, 42);
  pen.fill(kShadow);
  pen.circle(48, 48, 42);
  pen.fillOutlined(kGreen, kOutline, 4);
  pen.circle(48, 48, 34);
  pen.stroke(kWhite, 3);
  cairo_t* cr = pen.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, 28, 50);
  cairo_line_to(cr, 42, 64);
  cairo_line_to(cr, 68, 34);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  pen.stroke(kOutline, 14, true);
  pen.stroke(kWhite, 8);
  return img;
}

std::string key(int i) {
  return m::node::keyStem + std::to_string(i + 1);
}

}  // namespace

LayoutDocument pianoLayout(PictureStore& pics) {
  LayoutDocument doc;
  doc.root = boxGroup(m::node::pianoBg, kPanelBelow, {kDesignWidth, kDesignHeight});
  LayoutNode body =
      spriteOf("Piano", pics.add(kScenes + "/piano.png", pianoBody()), {10, 4}, {0.f, 0.f});
  doc.root.children.push_back(body);
  for (int i = 0; i < m::kKeys; ++i) {
    const Picture p = pics.add(kScenes + "/key" + std::to_string(i) + ".png", keyPicture(i));
    LayoutNode k = buttonOf(key(i), p, {kKeyLeft + kKeyWidth * i, kKeyBottom}, {0.f, 0.f});
    k.localZ = 1;
    doc.root.children.push_back(k);
  }
  LayoutNode done =
      buttonOf(m::node::done, pics.add(kScenes + "/done.png", doneButton()), kDoneButton);
  done.localZ = 1;
  doc.root.children.push_back(done);

  // Key i: "Press" i on frames 10 + 20 i .. + 5, "UnPress" i on + 8 .. + 13.
  TimelineBuilder tl;
  const engine::Color3B kWhiteTint{255, 255, 255}, kPressed{216, 208, 224};
  for (int i = 0; i < m::kKeys; ++i) {
    const int f = 10 + 20 * i;
    const Vec2 up{kKeyLeft + kKeyWidth * i, kKeyBottom}, down = up + Vec2{0, -8};
    tl.position(key(i), 0, up);
    tl.position(key(i), f, up, KeyEase::QuadOut);
    tl.position(key(i), f + 5, down);
    tl.position(key(i), f + 8, down, KeyEase::QuadOut);
    tl.position(key(i), f + 13, up);
    auto tint = [&](int frame, engine::Color3B c) {
      tl.key(key(i), TrackProperty::Color, Keyframe::tint(frame, c));
    };
    tint(0, kWhiteTint);
    tint(f, kWhiteTint);
    tint(f + 5, kPressed);
    tint(f + 8, kPressed);
    tint(f + 13, kWhiteTint);
    tl.clip(m::clip::pressStem + std::to_string(i), f, f + 5);
    tl.clip(m::clip::unPressStem + std::to_string(i), f + 8, f + 13);
  }
  doc.timeline = tl.build();
  return doc;
}

}  // namespace assets::classgame
