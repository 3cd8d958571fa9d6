// The bath scene ("SpaTubScene.csb"): the tub with its curtain, the shower over the rail and
// its button, the girl in the tub, the tray with her towel and her speech bubble
// ("SpaBathPopUp.csb"); and the clouds ("SpaCloud1.csb") that sweep the bathroom away.
//
// The tub's timeline keys only the scene's own pieces and the girl's place; her face and body
// are her own timelines'. Frame 590, where the towel is taken, is a rest pose: the tray is in,
// the towel on it.

#include <algorithm>
#include <cmath>

#include "assets/builders/Palette.h"
#include "assets/builders/Scenery.h"
#include "assets/builders/SpeechBubble.h"
#include "assets/spa/Spa.h"

namespace assets::spa {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

const Rgba kTub = Rgba::hex("#ffffff");
const Rgba kCurtain = Rgba::hex("#7fd6f0");
constexpr float kCurtainWidth = 500, kCurtainHeight = 392;
constexpr float kBunched = 0.2f;
constexpr float kPeekTilt = 6;  // degrees, leaning out past the curtain
constexpr Vec2 kShowerHead{400, 598};
constexpr Vec2 kTowelOnTray = kTrayIn + Vec2{62, 52};
constexpr Vec2 kTowelTaken{650, 420};
constexpr Vec2 kHandAtCurtain{272, 514};  // the mirrored hand's fingertip lands on the curtain

Image bathRoomPicture() {
  Image img(960, 640);
  Pen pen(img);
  pen.rect(0, 0, 960, down(70));
  pen.fill(Rgba::hex("#f3dcff"));
  for (int x = 0; x <= 960; x += 60) pen.line(x, 0, x, down(70), kWhite, 3);
  for (int y = 10; y <= 570; y += 60) pen.line(0, y, 960, y, kWhite, 3);
  pen.rect(0, down(70), 960, 70);
  pen.fill(Rgba::hex("#ffe3a0"));
  for (int x = 0; x < 960; x += 48) pen.line(x, down(70), x - 30, 640, Rgba::hex("#f2cc7a"), 2);
  pen.rect(0, down(74), 960, 8);
  pen.fillOutlined(kWhite, kOutline, 2);
  // A round window with the evening sky, and a shelf with bath things.
  pen.circle(820, down(470), 70);
  pen.fillOutlined(kWhite, kOutline, 4);
  pen.circle(820, down(470), 58);
  pen.fillLinear(0, down(528), Rgba::hex("#ffb37a"), 0, down(412), Rgba::hex("#ffe0f0"));
  scenery::cloud(pen, 800, down(470), 0.45);
  pen.roundRect(740, down(318), 160, 12, 5);
  pen.fillOutlined(kWhite, kOutline, 3);
  pen.emoji(U'\U0001F9F4', 770, down(348), 52);
  pen.emoji(U'\U0001F986', 840, down(346), 48);
  // The shower's pipe from its button up the wall and over to the head above the tub.
  const Rgba pipe = Rgba::hex("#b9cfdd");
  pen.line(kShowerButton.x, down(170), kShowerButton.x, down(626), pipe, 10);
  pen.line(kShowerButton.x + 4, down(626), kShowerHead.x, down(626), pipe, 10);
  pen.line(kShowerHead.x, down(626), kShowerHead.x, down(kShowerHead.y + 14), pipe, 10);
  pen.ellipse(kShowerHead.x, down(kShowerHead.y + 6), 40, 16);
  pen.fillOutlined(Rgba::hex("#dbe9f2"), kOutline, 3);
  for (int i = -3; i <= 3; ++i) {
    pen.circle(kShowerHead.x + i * 9, down(kShowerHead.y + 2), 2);
    pen.fill(kOutline);
  }
  // The curtain rail with its rings.
  pen.roundRect(kCurtainTop.x - 10, down(kCurtainTop.y + 8), 530, 12, 6);
  pen.fillOutlined(Rgba::hex("#dbe9f2"), kOutline, 3);
  return img;
}

Image tubPicture() {
  // The tub seen from the side, on clawed feet, bubbles over its rim.
  Image img(580, 230);
  Pen pen(img);
  for (double x : {70.0, 500.0}) {
    pen.ellipse(x, 206, 26, 16);
    pen.fillOutlined(Rgba::hex("#ffd23f"), kOutline, 3);
  }
  pen.roundRect(10, 36, 560, 170, 70);
  pen.fillOutlined(kTub, kOutline, 5);
  pen.roundRect(10, 36, 560, 26, 13);
  pen.fillOutlined(Rgba::hex("#f2f6ff"), kOutline, 4);
  pen.roundRect(60, 90, 460, 16, 8);
  pen.fill(Rgba::hex("#ffd6e8"));
  for (int i = 0; i < 14; ++i) {
    const double x = 40 + i * 38, r = 14 + (i % 3) * 5;
    pen.circle(x, 32 - (i % 2) * 6, r);
    pen.fillOutlined(kWhite, Rgba::hex("#a9d8f2"), 2);
  }
  return img;
}

Image curtainPicture() {
  // Anchored at its top left, where it hangs from the rail.
  Image img(static_cast<int>(kCurtainWidth), static_cast<int>(kCurtainHeight));
  Pen pen(img);
  cairo_t* cr = pen.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, 2, 10);
  for (int i = 0; i < 10; ++i) cairo_line_to(cr, 50 * i + 50, 10);
  cairo_line_to(cr, kCurtainWidth - 2, kCurtainHeight - 10);
  for (int i = 10; i > 0; --i) {
    const double x0 = 50 * i, x1 = 50 * (i - 1);
    cairo_curve_to(cr, x0 - 10, kCurtainHeight, x1 + 10, kCurtainHeight, x1 + 2,
                   kCurtainHeight - 10);
  }
  cairo_close_path(cr);
  pen.fillOutlined(kCurtain, kOutline, 4);
  for (int i = 1; i < 10; ++i)
    pen.line(50 * i, 14, 50 * i, kCurtainHeight - 14, Rgba::hex("#5fbfe0"), 3);
  for (int row = 0; row < 6; ++row) {
    for (int col = 0; col < 10; ++col) {
      pen.star(25 + col * 50, 60 + row * 60 + (col % 2) * 30, 9, 4, 5);
      pen.fill(kWhite.withAlpha(0.9));
    }
  }
  for (int i = 0; i < 11; ++i) {
    pen.circle(2 + i * 49.6, 8, 7);
    pen.stroke(Rgba::hex("#b9cfdd"), 4);
  }
  return img;
}

Image showerButtonPicture() {
  Image img(112, 112);
  Pen pen(img);
  pen.circle(56, 60, 48);
  pen.fill(kShadow);
  pen.circle(56, 56, 48);
  pen.fillOutlined(Rgba::hex("#dbe9f2"), kOutline, 4);
  pen.circle(56, 56, 34);
  pen.fillOutlined(kBlue, kOutline, 3);
  pen.roundRect(48, 16, 16, 80, 8);  // the handle to turn
  pen.fillOutlined(kWhite, kOutline, 3);
  pen.emoji(U'\U0001F6BF', 56, 56, 34);
  return img;
}

Image trayPicture() {
  // A helper's arm from the right, holding out a tray.
  Image img(260, 90);
  Pen pen(img);
  pen.roundRect(150, 40, 120, 34, 16);
  pen.fillOutlined(kTeal, kOutline, 4);
  pen.circle(150, 56, 20);
  pen.fillOutlined(kSkin, kOutline, 3);
  pen.roundRect(4, 26, 170, 16, 8);
  pen.fillOutlined(Rgba::hex("#ffb36b"), kOutline, 3);
  return img;
}

Image bathTowelPicture() {
  Image img(128, 92);
  Pen pen(img);
  pen.roundRect(8, 18, 112, 66, 14);
  pen.fillOutlined(kYellow, kOutline, 4);
  pen.roundRect(8, 18, 112, 26, 13);
  pen.fillOutlined(Rgba::hex("#ffe57a"), kOutline, 3);
  for (int i = 0; i < 4; ++i) {
    pen.heart(28 + i * 24, 62, 14);
    pen.fill(kOrange);
  }
  return img;
}

Image steamPicture(double scale) {
  const int w = static_cast<int>(160 * scale), h = static_cast<int>(80 * scale);
  Image img(w, h);
  Pen pen(img);
  scenery::cloud(pen, w / 2.0, h / 2.0 + 4 * scale, scale);
  return img;
}

// Opens (to bunched) or draws (to full) the curtain between two frames.
void curtain(TimelineBuilder& tl, int from, int to, bool open) {
  const std::string c = m::node::bathItems[0];
  tl.number(c, TrackProperty::ScaleX, from, open ? 1.f : kBunched, KeyEase::QuadInOut);
  tl.number(c, TrackProperty::ScaleX, to, open ? kBunched : 1.f);
}

void girlPeeks(TimelineBuilder& tl, int from, int to) {
  const std::string g = m::node::bathGirl;
  tl.position(g, from, kBathGirlIn, KeyEase::QuadOut);
  tl.position(g, to, kBathGirlPeek);
  tl.rotation(g, from, 0, KeyEase::QuadOut);
  tl.rotation(g, to, kPeekTilt);
}

void girlHides(TimelineBuilder& tl, int from, int to) {
  const std::string g = m::node::bathGirl;
  tl.position(g, from, kBathGirlPeek, KeyEase::QuadIn);
  tl.position(g, to, kBathGirlIn);
  tl.rotation(g, from, kPeekTilt, KeyEase::QuadIn);
  tl.rotation(g, to, 0);
}

}  // namespace

LayoutDocument bathPopUpLayout(PictureStore& pics) {
  auto content = [](const Image& picture, const char* word) {
    Image img(150, 94);
    Pen pen(img);
    const double scale = 64.0 / std::max(picture.width(), picture.height());
    pen.image(picture, 75 - picture.width() * scale / 2, 38 - picture.height() * scale / 2, scale);
    pen.text(word, 75, 88, 20, Rgba::hex("#7a2a5a"));
    return img;
  };
  Image shower(72, 72);
  {
    Pen pen(shower);
    pen.emoji(U'\U0001F6BF', 36, 36, 72);
  }
  SpeechBubbleSpec spec;
  spec.rootName = m::node::bathPopUp;
  spec.folder = kScenes + "/bathPopUp";
  spec.width = 170;
  spec.height = 110;
  spec.tailLeft = true;
  spec.fill = Rgba::hex("#fff6d6");
  LayoutDocument doc = speechBubble(pics, spec, content(shower, "Shower!"),
                                    content(bathTowelPicture(), "My towel!"));
  // Two lines, each its own coming and going: "Text1" in the first, "Text2" in the second.
  TimelineBuilder tl;
  auto comes = [&](const char* clip, int f, bool second) {
    tl.scale("Pop", f, 0.f, KeyEase::QuadOut);
    tl.scale("Pop", f + 22, 1.12f);
    tl.scale("Pop", f + 36, 1.f);
    tl.opacity("Pop/Text1", f, second ? 0 : 255, KeyEase::Hold);
    tl.opacity("Pop/Text2", f, second ? 255 : 0, KeyEase::Hold);
    tl.clip(clip, f, f + 36);
  };
  auto goes = [&](const char* clip, int f) {
    tl.scale("Pop", f, 1.f);
    tl.scale("Pop", f + 8, 1.1f, KeyEase::QuadIn);
    tl.scale("Pop", f + 24, 0.f);
    tl.clip(clip, f, f + 24);
  };
  tl.scale("Pop", 0, 0.f);
  comes(m::clip::PopUpcome1, 1, false);
  goes(m::clip::PopUpOut1, 48);
  comes(m::clip::PopUpcome2, 84, true);
  goes(m::clip::PopUpOut2, 132);
  doc.timeline = tl.build();
  return doc;
}

LayoutDocument cloudLayout(PictureStore& pics) {
  // A bank of cloud, wider than the screen, waiting beyond the left edge; "CloudMove" carries
  // it across, covers the screen for a moment and takes it away to the right.
  LayoutDocument doc;
  doc.root = boxGroup(m::node::cloud, {0, 0}, {kDesignWidth, kDesignHeight});
  Image core(1100, 760);
  {
    Pen pen(core);
    pen.roundRect(0, 0, 1100, 760, 120);
    pen.fill(Rgba::hex("#f4f9ff"));
    // Cloud upon cloud, each with its soft blue underside, so the bank reads as cloud.
    for (int row = 0; row < 4; ++row) {
      for (int col = 0; col < 4; ++col) {
        scenery::cloud(pen, 150 + col * 270 + (row % 2) * 130, 110 + row * 180, 1.9);
      }
    }
  }
  LayoutNode bank = LayoutNode::group("Bank");
  bank.position = {-900, 320};
  bank.children.push_back(
      spriteOf("Core", pics.add(kScenes + "/cloudCore.png", std::move(core)), {0, 0}));
  const Picture puff = pics.add(kScenes + "/cloudPuff.png", steamPicture(2.4));
  for (int i = 0; i < 8; ++i) {
    const float side = i < 4 ? -1.f : 1.f, y = -300.f + (i % 4) * 200.f;
    LayoutNode p = spriteOf("Puff" + std::to_string(i + 1), puff, {side * 560, y});
    p.rotation = side * 90;
    bank.children.push_back(p);
  }
  doc.root.children.push_back(bank);
  TimelineBuilder tl;
  tl.position("Bank", 1, {-900, 320}, KeyEase::QuadOut);
  tl.position("Bank", 60, {480, 320});
  tl.position("Bank", 96, {480, 320}, KeyEase::QuadIn);
  tl.position("Bank", 150, {1900, 320});
  tl.clip(m::clip::CloudMove, 1, 150);
  doc.timeline = tl.build();
  return doc;
}

LayoutDocument tubLayout(PictureStore& pics, const LayoutDocument& girl,
                         const LayoutDocument& popUp, const LayoutDocument& hand) {
  LayoutDocument doc;
  doc.root = boxGroup(m::node::bath, {0, 0}, {kDesignWidth, kDesignHeight});
  doc.root.visible = false;
  doc.root.opacity = 0;
  addChild(doc.root,
           spriteOf("Room", pics.add(kScenes + "/bathRoom.png", bathRoomPicture()), {0, 0}, {0, 0}),
           0);
  LayoutNode water = LayoutNode::particle("Water", "particles/spaShowerWater.plist");
  water.position = kShowerHead;
  water.visible = false;
  addChild(doc.root, water, 1);
  LayoutNode g = embed(girl, m::node::bathGirl, kBathGirlIn);
  g.scaleX = g.scaleY = kBathGirlScale;
  addChild(doc.root, g, 3);
  LayoutNode c =
      buttonOf(m::node::bathItems[0], pics.add(kScenes + "/curtain.png", curtainPicture()),
               kCurtainTop, {0, 1});
  addChild(doc.root, c, 4);
  addChild(doc.root, spriteOf("Tub", pics.add(kScenes + "/tub.png", tubPicture()), {425, 150}), 5);
  LayoutNode steam = LayoutNode::group("Steam");
  steam.opacity = 0;
  const Picture puff = pics.add(kScenes + "/steam.png", steamPicture(0.8));
  const Vec2 puffs[3] = {{300, 560}, {420, 590}, {540, 565}};
  for (int i = 0; i < 3; ++i)
    steam.children.push_back(spriteOf("Puff" + std::to_string(i), puff, puffs[i]));
  addChild(doc.root, steam, 6);
  addChild(doc.root,
           buttonOf(m::node::bathItems[1],
                    pics.add(kScenes + "/showerButton.png", showerButtonPicture()), kShowerButton),
           6);
  addChild(
      doc.root,
      spriteOf("Tray", pics.add(kScenes + "/tray.png", trayPicture()), kTrayAway, {0.1f, 0.5f}), 7);
  LayoutNode towel = tool(pics, m::node::bathItems[2], "bathTowel", bathTowelPicture(),
                          kTowelOnTray + (kTrayAway - kTrayIn));
  addChild(doc.root, towel, 8);
  addChild(doc.root, embed(popUp, m::node::bathPopUp, kBubbleTip), 9);
  LayoutNode h = embed(hand, m::node::bathHand, kHandAtCurtain);
  h.scaleX = -1;  // pointing down to the left, so its finger reaches things by the right edge
  addChild(doc.root, h, 10);

  TimelineBuilder tl;
  const std::string girlNode = m::node::bathGirl, towelNode = m::node::bathItems[2];
  const std::string button = m::node::bathItems[1];
  // The curtain opens on the girl in the tub, and is drawn again by the player.
  curtain(tl, 1, 70, true);
  tl.clip(m::clip::CurtinRemove, 1, 70);
  curtain(tl, 100, 180, false);
  tl.clip(m::clip::CurtinMove, 100, 180);
  // She leans out to ask for the shower, and goes back.
  tl.position(girlNode, 0, kBathGirlIn);
  tl.rotation(girlNode, 0, 0);
  tl.number(girlNode, TrackProperty::LocalZ, 0, 3);
  girlPeeks(tl, 200, 230);
  tl.clip(m::clip::GirlPop1, 200, 230);
  girlHides(tl, 250, 280);
  tl.clip(m::clip::GirlOut1, 250, 280);
  // The button turns, the shower runs over the rail and steams, the button turns back.
  tl.rotation(button, 300, 0, KeyEase::QuadOut);
  tl.rotation(button, 316, 90);
  tl.rotation(button, 444, 90, KeyEase::QuadIn);
  tl.rotation(button, 460, 0);
  tl.shown("Water", 300, false);
  tl.shown("Water", 326, true);
  tl.shown("Water", 446, false);
  tl.opacity("Steam", 300, 0);
  tl.opacity("Steam", 340, 0, KeyEase::SineInOut);
  tl.opacity("Steam", 380, 230);
  tl.opacity("Steam", 440, 230, KeyEase::SineInOut);
  tl.opacity("Steam", 462, 0);
  tl.position("Steam", 300, {0, 0}, KeyEase::Linear);
  tl.position("Steam", 462, {0, 30});
  tl.position("Steam", 463, {0, 0});
  tl.clip(m::clip::ShowerRun, 300, 463);
  // Clean: she asks for her towel.
  girlPeeks(tl, 470, 500);
  tl.clip(m::clip::GirlPop2, 470, 500);
  girlHides(tl, 520, 550);
  tl.clip(m::clip::GirlOut2, 520, 550);
  // A helping hand brings the towel on a tray.
  tl.position("Tray", 555, kTrayAway, KeyEase::QuadOut);
  tl.position("Tray", 585, kTrayIn);
  tl.position(towelNode, 555, kTowelOnTray + (kTrayAway - kTrayIn), KeyEase::QuadOut);
  tl.position(towelNode, 585, kTowelOnTray);
  tl.clip(m::clip::HandTrayCome, 555, 585);
  // Tapped, the towel flies behind the curtain to her, and the tray goes.
  tl.position(towelNode, m::frame::towelOnHand, kTowelOnTray, KeyEase::QuadInOut);
  tl.position(towelNode, 630, kTowelTaken);
  tl.scale(towelNode, m::frame::towelOnHand, 1.f, KeyEase::QuadIn);
  tl.scale(towelNode, 630, 0.55f);
  tl.shown(towelNode, m::frame::towelOnHand, true);
  tl.shown(towelNode, 632, false);
  tl.position("Tray", 610, kTrayIn, KeyEase::QuadIn);
  tl.position("Tray", 640, kTrayAway);
  tl.clip(m::clip::TowalMoveOnHand, m::frame::towelOnHand, 640);
  // Dressed, she comes out: the curtain opens, she hops over the rim onto the floor.
  curtain(tl, 660, 690, true);
  tl.position(girlNode, 690, kBathGirlIn, KeyEase::QuadOut);
  tl.position(girlNode, 716, {540, 300}, KeyEase::QuadIn);
  tl.position(girlNode, 740, kBathGirlOut, KeyEase::QuadOut);
  tl.position(girlNode, 748, kBathGirlOut + Vec2{0, 6}, KeyEase::QuadIn);
  tl.position(girlNode, 756, kBathGirlOut);
  tl.number(girlNode, TrackProperty::LocalZ, 690, 3);
  tl.number(girlNode, TrackProperty::LocalZ, 712, 8);
  tl.rotation(girlNode, 690, 0);
  tl.rotation(girlNode, 716, -8);
  tl.rotation(girlNode, 740, 0);
  tl.clip(m::clip::GirlMoveOut, 660, 756);
  // The towel's hint, after the story.
  toolHint(tl, towelNode, 780, 828);
  tl.clip(m::clip::TowalAni, 780, 828);
  doc.timeline = tl.build();
  return doc;
}

}  // namespace assets::spa
