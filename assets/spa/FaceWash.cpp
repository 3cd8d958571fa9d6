// "SpaFaceWash.csb": the three face tools (a soap sponge, a jug of water, a small towel)
// that come up when the body is done, the jug pouring water over her face, and the tools
// going away again.
//
// The tools' own nodes are keyed only by the story (coming, pouring, going); their hints key
// only their halo and picture, and lie after the story on the timeline.

#include "assets/builders/Palette.h"
#include "assets/spa/Spa.h"

namespace assets::spa {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

// A round thing drawn somewhere: its centre and radius.
struct Spot {
  double x, y, r;
};

constexpr Vec2 kJugHome{688, 314};  // on the basin's rim
constexpr Vec2 kJugPouring{610, 512};
constexpr Vec2 kStreamTop{556, 500};  // below the spout while it pours
constexpr float kBelow = -110;        // where the tools wait, under the screen

Image spongePicture() {
  Image img(108, 92);
  Pen pen(img);
  pen.blob({{14, 30}, {40, 12}, {78, 14}, {98, 36}, {94, 70}, {60, 84}, {22, 78}, {8, 56}});
  pen.fillOutlined(Rgba::hex("#ff9ec7"), kOutline, 4);
  for (const auto& [x, y, r] : std::vector<Spot>{
           {34, 40, 6}, {58, 32, 5}, {74, 50, 7}, {44, 62, 5}, {66, 70, 4}, {26, 58, 4}}) {
    pen.circle(x, y, r);
    pen.fill(Rgba::hex("#e0679f"));
  }
  for (const auto& [x, y, r] : std::vector<Spot>{{30, 16, 9}, {52, 8, 6}}) {
    pen.circle(x, y, r);
    pen.fillOutlined(kWhite, Rgba::hex("#a9d8f2"), 2);
  }
  return img;
}

Image jugPicture() {
  // A little jug of water, its spout on the left.
  Image img(112, 112);
  Pen pen(img);
  pen.blob({{30, 24}, {82, 24}, {90, 60}, {84, 100}, {28, 100}, {22, 60}});
  pen.fillOutlined(Rgba::hex("#7ad0ff"), kOutline, 4);
  pen.polygon({{30, 26}, {10, 18}, {14, 34}, {26, 40}});
  pen.fillOutlined(Rgba::hex("#7ad0ff"), kOutline, 3);
  pen.ellipse(56, 26, 26, 6);
  pen.fillOutlined(Rgba::hex("#c8ecff"), kOutline, 3);
  cairo_new_path(pen.cr());
  cairo_arc(pen.cr(), 92, 62, 18, -1.3, 1.3);
  pen.stroke(kOutline, 8);
  cairo_new_path(pen.cr());
  cairo_arc(pen.cr(), 92, 62, 18, -1.3, 1.3);
  pen.stroke(Rgba::hex("#7ad0ff"), 4);
  pen.heart(56, 66, 22);
  pen.fill(kWhite.withAlpha(0.8));
  return img;
}

Image faceTowelPicture() {
  Image img(124, 86);
  Pen pen(img);
  pen.roundRect(8, 20, 108, 60, 12);
  pen.fill(kShadow);
  pen.roundRect(8, 12, 108, 60, 12);
  pen.fillOutlined(Rgba::hex("#8fe0c8"), kOutline, 4);
  pen.roundRect(8, 12, 108, 24, 12);
  pen.fillOutlined(Rgba::hex("#b8f0de"), kOutline, 3);
  for (int i = 0; i < 5; ++i) {
    pen.star(26 + i * 18, 54, 5, 2.2, 5);
    pen.fill(kWhite);
  }
  return img;
}

Image streamPicture(int phase) {
  // Water falling from the spout: a ribbon with drops that move down between the two phases.
  Image img(44, 120);
  Pen pen(img);
  pen.roundRect(12, 0, 20, 110, 10);
  pen.fill(Rgba::hex("#59c3f5c0"));
  pen.line(18, 4, 18, 100, kWhite.withAlpha(0.7), 3);
  for (int i = 0; i < 5; ++i) {
    const double y = 12 + i * 24 + phase * 12;
    pen.circle(i % 2 ? 8 : 36, y, 4);
    pen.fill(Rgba::hex("#59c3f5"));
  }
  return img;
}

}  // namespace

LayoutDocument faceWashLayout(PictureStore& pics) {
  LayoutDocument doc;
  doc.root = boxGroup(m::node::faceWash, {0, 0}, {kDesignWidth, kDesignHeight});
  const Vec2 homes[3] = {m::place::soapHome, kJugHome, m::place::towelHome};
  const char* files[3] = {"faceSponge", "faceJug", "faceTowel"};
  Image pictures[3] = {spongePicture(), jugPicture(), faceTowelPicture()};
  for (int j = 0; j < 3; ++j) {
    LayoutNode t =
        tool(pics, m::node::faceItems[j], files[j], std::move(pictures[j]), {homes[j].x, kBelow});
    t.localZ = 2;
    doc.root.children.push_back(std::move(t));
  }
  const Picture stream0 = pics.add(kScenes + "/stream0.png", streamPicture(0));
  pics.add(kScenes + "/stream1.png", streamPicture(1));
  LayoutNode stream = spriteOf("Stream", stream0, kStreamTop, {0.5f, 1.0f});
  stream.visible = false;
  stream.localZ = 1;
  doc.root.children.push_back(stream);

  TimelineBuilder tl;
  // The tools come up from below, one after the other.
  for (int j = 0; j < 3; ++j) {
    const std::string t = m::node::faceItems[j];
    const int f = 1 + j * 8;
    tl.position(t, f, {homes[j].x, kBelow}, KeyEase::QuadOut);
    tl.position(t, f + 28, homes[j] + Vec2{0, 10});
    tl.position(t, f + 36, homes[j], KeyEase::QuadIn);
  }
  tl.clip(m::clip::ItemCome, 1, 53);
  // The jug goes over her head, tips and pours, and comes back.
  const std::string jug = m::node::faceItems[1];
  tl.position(jug, m::frame::faceItems[1], kJugHome, KeyEase::QuadInOut);
  tl.position(jug, 222, kJugPouring);
  tl.position(jug, 392, kJugPouring, KeyEase::QuadInOut);
  tl.position(jug, 410, kJugHome);
  tl.rotation(jug, m::frame::faceItems[1], 0);
  tl.rotation(jug, 222, 0, KeyEase::QuadOut);
  tl.rotation(jug, 236, -62);
  tl.rotation(jug, 384, -62, KeyEase::QuadIn);
  tl.rotation(jug, 398, 0);
  tl.shown("Stream", m::frame::faceItems[1], false);
  tl.shown("Stream", 234, true);
  tl.shown("Stream", 388, false);
  for (int f = 234; f < 388; f += 8) {
    tl.picture("Stream", f, kScenes + ((f / 8) % 2 ? "/stream1.png" : "/stream0.png"));
  }
  tl.clip(m::clip::ShowerWorking, m::frame::faceItems[1], 410);
  // Washed and dried: the tools go down again.
  for (int j = 0; j < 3; ++j) {
    const std::string t = m::node::faceItems[j];
    tl.position(t, 460 + j * 4, homes[j], KeyEase::QuadIn);
    tl.position(t, 490 + j * 4, {homes[j].x, kBelow});
  }
  tl.clip(m::clip::ItemOut, 460, 498);
  // The hints.
  for (int j = 0; j < 3; ++j) {
    const int first = 520 + j * 60;
    toolHint(tl, m::node::faceItems[j], first, first + 48);
    tl.clip(m::clip::faceItemHints[j], first, first + 48);
  }
  doc.timeline = tl.build();
  return doc;
}

}  // namespace assets::spa
