// "SleepMusice.csb", the music box: three tune keys (a moon, a star and a heart) and the green
// finish key, the direct children "btn1" to "btn4" of "musiceBg", which the scene hit-tests.
// Each tune key dips when pressed and a note floats up from it; it rises again when let go.
//
// The root has the box's size and is placed by its middle; its clips key only the children:
//   0 rest | Press0 1..19, Unpress0 20..28 | Press1 30..48, Unpress1 50..58 |
//   Press2 60..78, Unpress2 80..88 | 140 rest (every key up), Removebtn 140..180: the box
//   folds away.

#include <cmath>

#include "assets/builders/Palette.h"
#include "assets/builders/Particles.h"
#include "assets/sleeping/Sleeping.h"

namespace assets::sleeping {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

namespace {

constexpr float kBoxW = 440, kBoxH = 300;
// In the box's own space (its bottom-left corner at the origin).
constexpr Vec2 kKeys[4] = {{90, 62}, {180, 62}, {270, 62}, {370, 62}};
constexpr int kPressFirst[3] = {1, 30, 60};
constexpr int kUnpressFirst[3] = {20, 50, 80};
constexpr int kRemoveFirst = m::frame::musicKeysAway, kRemoveLast = 180;

Image boxPicture() {
  Image img(static_cast<int>(kBoxW), static_cast<int>(kBoxH));
  Pen pen(img);
  // The lid stands open behind, a night sky painted inside it.
  pen.polygon({{60, 150}, {380, 150}, {350, 12}, {90, 12}});
  pen.fillOutlined(Rgba::hex("#c98a5a"), kOutline, 4);
  pen.polygon({{76, 142}, {364, 142}, {338, 24}, {102, 24}});
  pen.fillLinear(0, 24, Rgba::hex("#243066"), 0, 142, Rgba::hex("#5258ad"));
  for (int i = 0; i < 8; ++i) {
    pen.star(120 + (i * 37) % 210, 40 + (i * 29) % 90, i % 2 ? 5 : 7, 2.5, 5);
    pen.fill(Rgba::hex("#fff3b0"));
  }
  // A crescent moon on a stick, turning above the box as it plays.
  pen.line(220, 150, 220, 96, kOutline, 4);
  pen.circle(220, 70, 28);
  pen.fillOutlined(kYellow, kOutline, 3);
  pen.circle(234, 62, 24);
  pen.fill(Rgba::hex("#3b4290"));
  // The box itself, with a ribbon of hearts on its front, and its crank.
  pen.roundRect(24, 146, kBoxW - 48, 138, 22);
  pen.fill(kShadow);
  pen.roundRect(20, 140, kBoxW - 48, 136, 22);
  pen.fillOutlined(Rgba::hex("#ff9ec8"), kOutline, 4);
  pen.roundRect(20, 140, kBoxW - 48, 26, 13);
  pen.fillOutlined(Rgba::hex("#ffd6ea"), kOutline, 3);
  for (int i = 0; i < 7; ++i) {
    pen.save();
    pen.translate(56 + i * 52, 156);
    pen.scale(1, -1);
    pen.heart(0, 0, 10);
    pen.restore();
    pen.fill(i % 2 ? kWhite : kYellow);
  }
  pen.roundRect(kBoxW - 32, 190, 22, 12, 5);
  pen.fillOutlined(kYellow, kOutline, 2.5);
  pen.circle(kBoxW - 12, 196, 9);
  pen.fillOutlined(kYellow, kOutline, 2.5);
  return img;
}

Image tuneKey(int kind, const Rgba& colour) {
  Image img(84, 84);
  Pen pen(img);
  pen.circle(42, 45, 38);
  pen.fill(kShadow);
  pen.circle(42, 42, 38);
  pen.fillOutlined(colour, kOutline, 4);
  pen.circle(42, 42, 30);
  pen.fill(colour.lighter(0.3));
  switch (kind) {
    case 0:  // a moon
      pen.circle(42, 42, 18);
      pen.fill(kYellow);
      pen.circle(50, 36, 15);
      pen.fill(colour.lighter(0.3));
      break;
    case 1:
      pen.star(42, 43, 20, 9, 5);
      pen.fillOutlined(kYellow, kOutline, 2);
      break;
    default:
      pen.heart(42, 44, 36);
      pen.fillOutlined(kBerry, kOutline, 2);
      break;
  }
  return img;
}

Image finishKey() {
  Image img(92, 92);
  Pen pen(img);
  pen.circle(46, 49, 42);
  pen.fill(kShadow);
  pen.circle(46, 46, 42);
  pen.fillOutlined(Rgba::hex("#4fc45a"), kOutline, 4);
  cairo_t* cr = pen.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, 26, 48);
  cairo_line_to(cr, 40, 62);
  cairo_line_to(cr, 66, 32);
  pen.stroke(kOutline, 14);
  cairo_new_path(cr);
  cairo_move_to(cr, 26, 48);
  cairo_line_to(cr, 40, 62);
  cairo_line_to(cr, 66, 32);
  pen.stroke(kWhite, 8);
  return img;
}

}  // namespace

Vec2 musicKeyAt(int key) {
  return kMusicIn - Vec2{kBoxW / 2, kBoxH / 2} + kKeys[key];
}

LayoutDocument musicBoxLayout(PictureStore& pics) {
  LayoutDocument doc;
  doc.root = LayoutNode::group(m::node::music);
  doc.root.contentSize = {kBoxW, kBoxH};  // placed by its middle
  addChild(
      doc.root,
      spriteOf("Box", pics.add(kScenes + "/musicBox.png", boxPicture()), {kBoxW / 2, kBoxH / 2}),
      0);
  const Rgba colours[3] = {kBlue, kPurple, kPink};
  const Picture note = pics.add(kScenes + "/musicNote.png", particleNote(40));
  TimelineBuilder tl;
  for (int k = 0; k < 3; ++k) {
    const std::string key = m::node::musicKeys[k];
    addChild(doc.root,
             buttonOf(key,
                      pics.add(kScenes + "/musicKey" + std::to_string(k + 1) + ".png",
                               tuneKey(k, colours[k])),
                      kKeys[k]),
             1);
    const std::string noteName = "Note" + std::to_string(k + 1);
    LayoutNode n = spriteOf(noteName, note, kKeys[k]);
    n.visible = false;
    n.color = {static_cast<uint8_t>(colours[k].r * 255), static_cast<uint8_t>(colours[k].g * 255),
               static_cast<uint8_t>(colours[k].b * 255)};
    addChild(doc.root, n, 2);
    const int p = kPressFirst[k], u = kUnpressFirst[k];
    tl.scale(key, 0, 1.0f);
    tl.scale(key, p, 1.0f);
    tl.scale(key, p + 6, 0.86f, KeyEase::Hold);
    tl.scale(key, u, 0.86f);
    tl.scale(key, u + 8, 1.0f);
    tl.shown(noteName, 0, false);
    tl.shown(noteName, p + 2, true);
    tl.shown(noteName, p + 18, false);
    tl.position(noteName, p + 2, kKeys[k] + Vec2{0, 20});
    tl.position(noteName, p + 18, kKeys[k] + Vec2{k % 2 ? -18.f : 18.f, 110}, KeyEase::Hold);
    tl.opacity(noteName, p + 2, 255);
    tl.opacity(noteName, p + 18, 0, KeyEase::Hold);
    tl.clip(m::clip::Press[k], p, p + 18);
    tl.clip(m::clip::Unpress[k], u, u + 8);
  }
  addChild(doc.root,
           buttonOf(m::node::musicKeys[3], pics.add(kScenes + "/musicFinish.png", finishKey()),
                    kKeys[3]),
           1);
  // Folding away: the keys shrink one after the other, then the box.
  for (int k = 0; k < 4; ++k) {
    const std::string key = m::node::musicKeys[k];
    tl.scale(key, kRemoveFirst + k * 4, 1.0f);
    tl.scale(key, kRemoveFirst + k * 4 + 16, 0.0f, KeyEase::Hold);
  }
  tl.scale("Box", kRemoveFirst + 10, 1.0f);
  tl.scale("Box", kRemoveLast, 0.0f, KeyEase::Hold);
  tl.opacity("Box", kRemoveFirst + 10, 255);
  tl.opacity("Box", kRemoveLast, 0, KeyEase::Hold);
  tl.clip(m::clip::Removebtn, kRemoveFirst, kRemoveLast);
  doc.timeline = tl.build();
  return doc;
}

}  // namespace assets::sleeping
