// The exit dialog's two layouts. "exitMenu.csb", the built-in dialog: a card asking "Leave the
// game?" with "yes" and "no". "exitMenuLand.csb": the same question over two app icons (the
// dialog cuts them from the downloaded exit sheet; the file holds a blank tile in their place),
// the "rateus" star, and "yes" and "no". Both: a veil over the host and the card ("text")
// coming down from above the screen in "exitIn" and going back up in "exitOut".
//
// The buttons sit in the upper part of the screen, clear of the level-complete overlay's row
// (y 60 to 172), because the dialog never claims a touch: a touch on "no" also reaches
// whatever lies under it.

#include <functional>
#include <string>

#include "assets/builders/Buttons.h"
#include "assets/builders/Layouts.h"
#include "assets/builders/Palette.h"
#include "assets/builders/Scenery.h"
#include "assets/manifest/ExitMenu.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets {
namespace {

using namespace palette;
using assetgen::Image;
namespace m = manifest::exitmenu;

constexpr const char* kFolder = "scenes/ExitMenu/";
constexpr int kIconSide = 200;      // a quarter of the 400 x 400 exit sheet
constexpr float kIconScale = 0.7f;  // 140 points on screen
// Frames of the panel's way in and out.
constexpr int kInEnd = 24, kOutStart = 30, kOutEnd = 48;

Image veilPicture() {
  Image img(8, 8);
  Pen pen(img);
  pen.rect(0, 0, 8, 8);
  pen.fill(Rgba{0.12, 0.05, 0.15, 0.6});
  return img;
}

Image cardPicture(int w, int h, const char* title) {
  Image img(w, h);
  Pen pen(img);
  pen.roundRect(8, 18, w - 16, h - 26, 44);
  pen.fill(kShadow);
  pen.roundRect(8, 8, w - 16, h - 26, 44);
  pen.fillOutlined(kCream, kOutline, 5);
  pen.roundRect(24, 24, w - 48, h - 58, 32);
  pen.stroke(kPink, 4);
  if (title) scenery::bubbleText(pen, title, w / 2.0, 62, 44, kBerry);
  return img;
}

// The built-in dialog's question, a picture of its own ("Sprite_1").
Image questionPicture() {
  Image img(440, 150);
  Pen pen(img);
  pen.emoji(U'\U0001F44B', 220, 44, 72);
  scenery::bubbleText(pen, "Leave the game?", 220, 116, 46, kBerry);
  return img;
}

// A wide button for a small finger: a pill in `colour` with an icon and a word.
Image pillButton(const Rgba& colour, const char* word, const std::function<void(Pen&)>& icon) {
  const int w = 190, h = 100;
  Image img(w, h);
  Pen pen(img);
  pen.roundRect(4, 8, w - 8, h - 10, 40);
  pen.fill(kShadow);
  pen.roundRect(4, 4, w - 8, h - 10, 40);
  pen.fillOutlined(kWhite, kOutline, 4);
  pen.roundRect(11, 11, w - 22, h - 24, 33);
  pen.fillLinear(0, 11, colour.lighter(0.25), 0, h - 13, colour.lighter(-0.12));
  pen.save();
  pen.translate(52, h / 2.0 - 2);
  pen.scale(34, 34);
  icon(pen);
  pen.restore();
  pen.text(word, 122, h / 2.0 - 2, 34, kWhite, true, &kOutline, 6);
  pen.text(word, 122, h / 2.0 - 2, 34, kWhite, true);
  return img;
}

// "rateus": a star on a yellow tile, "Rate us" under it.
Image rateButton() {
  const int side = 150;
  Image img(side, side);
  Pen pen(img);
  pen.roundRect(6, 12, side - 12, side - 16, 34);
  pen.fill(kShadow);
  pen.roundRect(6, 6, side - 12, side - 16, 34);
  pen.fillOutlined(kYellow, kOutline, 4);
  pen.star(side / 2.0, 60, 40, 18, 5);
  pen.fillOutlined(kOrange, kOutline, 4);
  pen.star(side / 2.0, 60, 26, 12, 5);
  pen.fill(kYellow.lighter(0.45));
  pen.text("Rate us", side / 2.0, 114, 26, kOutline);
  return img;
}

// Where the icons go until the dialog gives them the sheet.
Image blankTile() {
  Image img(kIconSide, kIconSide);
  Pen pen(img);
  pen.roundRect(10, 10, kIconSide - 20, kIconSide - 20, 40);
  pen.fillOutlined(kWhite.withAlpha(0.6), kOutline.withAlpha(0.4), 4);
  return img;
}

void iconWave(Pen& pen) {
  pen.emoji(U'\U0001F44B', 0, 0, 1.2);
}

LayoutNode veilNode(const Picture& veil) {
  LayoutNode n = spriteOf(m::node::veil, veil, {0, 0}, {0, 0});
  n.contentSize = {kDesignWidth, kDesignHeight};
  n.visible = false;
  return n;
}

// The veil fades in and out; the card comes down with a bounce and goes back up.
TimelineData inAndOut() {
  TimelineBuilder tl;
  tl.shown(m::node::veil, 0, false);
  tl.shown(m::node::veil, 1, true);
  tl.shown(m::node::veil, kOutEnd - 1, true);
  tl.shown(m::node::veil, kOutEnd, false);
  tl.opacity(m::node::veil, 0, 0);
  tl.opacity(m::node::veil, 12, 255);
  tl.opacity(m::node::veil, kOutStart, 255);
  tl.opacity(m::node::veil, kOutEnd, 0);
  tl.shown(m::node::panel, 0, false);
  tl.shown(m::node::panel, 1, true);
  tl.shown(m::node::panel, kOutEnd - 1, true);
  tl.shown(m::node::panel, kOutEnd, false);
  tl.position(m::node::panel, 0, m::place::panelOut, KeyEase::BounceOut);
  tl.position(m::node::panel, kInEnd, m::place::panelIn);
  tl.position(m::node::panel, kOutStart, m::place::panelIn, KeyEase::QuadIn);
  tl.position(m::node::panel, kOutEnd, m::place::panelOut);
  tl.clip(m::clip::in, 0, kInEnd);
  tl.clip(m::clip::out, kOutStart, kOutEnd);
  return tl.build();
}

struct Shared {
  Picture veil, yes, no;
};

LayoutDocument builtInDialog(PictureStore& pics, const Shared& s) {
  LayoutDocument doc;
  doc.root = sceneRoot("exitMenu");
  doc.root.children.push_back(veilNode(s.veil));
  LayoutNode card = spriteOf(
      m::node::panel, pics.add(std::string(kFolder) + "card.png", cardPicture(560, 380, nullptr)),
      m::place::panelOut);
  // Drawn 80 points low: the dialog lifts it into the top of the card.
  card.children.push_back(spriteOf(
      m::node::question, pics.add(std::string(kFolder) + "question.png", questionPicture()),
      {280, 262 - m::place::questionLift}));
  card.children.push_back(buttonOf(m::node::yes, s.yes, {160, 100}));
  card.children.push_back(buttonOf(m::node::no, s.no, {400, 100}));
  doc.root.children.push_back(card);
  doc.timeline = inAndOut();
  return doc;
}

LayoutDocument dialogWithApps(PictureStore& pics, const Shared& s) {
  LayoutDocument doc;
  doc.root = sceneRoot("exitMenuLand");
  doc.root.children.push_back(veilNode(s.veil));
  LayoutNode card = spriteOf(
      m::node::panel,
      pics.add(std::string(kFolder) + "card-apps.png", cardPicture(660, 450, "Leave the game?")),
      m::place::panelOut);
  const Picture blank = pics.add(std::string(kFolder) + "app-tile.png", blankTile());
  const float iconX[2] = {160, 330};
  for (int i = 0; i < 2; ++i) {
    LayoutNode icon = buttonOf(m::node::icons[i], blank, {iconX[i], 262});
    icon.scaleX = icon.scaleY = kIconScale;
    card.children.push_back(icon);
  }
  card.children.push_back(buttonOf(
      m::node::rate, pics.add(std::string(kFolder) + "rateus.png", rateButton()), {520, 262}));
  card.children.push_back(buttonOf(m::node::yes, s.yes, {200, 104}));
  card.children.push_back(buttonOf(m::node::no, s.no, {460, 104}));
  doc.root.children.push_back(card);
  doc.timeline = inAndOut();
  return doc;
}

TB_RECIPE("exitmenu/dialogs", 1, [](assetgen::AssetTree& out) {
  PictureStore pics(out);
  const Shared shared{
      pics.add(std::string(kFolder) + "veil.png", veilPicture()),
      pics.add(std::string(kFolder) + "yes.png", pillButton(kOrange, "Yes", iconWave)),
      pics.add(std::string(kFolder) + "no.png", pillButton(kGreen, "No", iconPlay))};
  writeSceneLayout(out, m::file::builtIn, builtInDialog(pics, shared));
  writeSceneLayout(out, m::file::withApps, dialogWithApps(pics, shared));
});

}  // namespace
}  // namespace assets
