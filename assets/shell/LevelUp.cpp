// The level-complete overlay "levelUpMenu.csb": a dimmed screen, a card with a trophy and
// three stars, the home, replay and next buttons and two heart bursts. "inComingSE" brings
// it all in; the buttons are full size by frame 28 (the overlay listens from 0.48 s).

#include "assets/builders/Buttons.h"
#include "assets/builders/Layouts.h"
#include "assets/builders/Motions.h"
#include "assets/builders/Palette.h"
#include "assets/builders/Scenery.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets {
namespace {

using namespace palette;
using assetgen::Image;

// One flat colour, so 8 x 8 pixels are enough; the recipe stretches it over the design area
// through contentSize. The alpha of 0.55 is the darkest the screen gets, as the node's opacity
// only scales it.
Image dimPicture() {
  Image img(8, 8);
  Pen pen(img);
  pen.rect(0, 0, 8, 8);
  pen.fill(Rgba{0.12, 0.05, 0.15, 0.55});
  return img;
}

Image cardPicture() {
  Image img(560, 360);
  Pen pen(img);
  // The shadow is the card's own shape drawn 10 pixels lower, so the picture needs the spare room
  // below the card.
  pen.roundRect(8, 18, 544, 334, 46);
  pen.fill(kShadow);
  pen.roundRect(8, 8, 544, 334, 46);
  pen.fillOutlined(kCream, kOutline, 5);
  pen.roundRect(24, 24, 512, 302, 34);
  pen.stroke(kPink, 4);
  for (int i = 0; i < 9; ++i) {
    pen.circle(60 + i * 55, 300, 6);
    pen.fill(i % 2 ? kYellow : kPink);
  }
  pen.emoji(U'\U0001F3C6', 280, 190, 150);
  return img;
}

Image ribbonPicture() {
  Image img(460, 110);
  Pen pen(img);
  scenery::ribbon(pen, 460, 200, 36, "Well done!", 46);
  return img;
}

Image bigStar() {
  Image img(96, 96);
  Pen pen(img);
  pen.star(48, 52, 44, 20, 5);
  pen.fillOutlined(kYellow, kOutline, 4);
  pen.star(48, 52, 30, 14, 5);
  pen.fill(kYellow.lighter(0.35));
  pen.ellipse(36, 40, 8, 5);
  pen.fill(kWhite.withAlpha(0.8));
  return img;
}

TB_RECIPE("shell/level-up", 1, [](assetgen::AssetTree& out) {
  PictureStore pics(out);
  LayoutDocument doc;
  doc.root = sceneRoot("levelUpMenu");
  Picture dim = pics.add("scenes/LevelUp/dim.png", dimPicture());
  LayoutNode dimNode = spriteOf("Dim", dim, {0, 0}, {0, 0});
  dimNode.contentSize = {kDesignWidth, kDesignHeight};
  doc.root.children.push_back(dimNode);

  LayoutNode card =
      spriteOf("Card", pics.add("scenes/LevelUp/card.png", cardPicture()), {480, 360});
  const Picture star = pics.add("scenes/LevelUp/star.png", bigStar());
  // Places within the card, which is 560 wide: 280 is its middle and the outer stars stand 112 to
  // either side.
  const Vec2 starAt[3] = {{168, 330}, {280, 360}, {392, 330}};
  for (int i = 0; i < 3; ++i) {
    LayoutNode s = spriteOf("Star" + std::to_string(i + 1), star, starAt[i]);
    // Tilts of -14, 0 and 14 degrees fan the stars out.
    s.rotation = (i - 1) * 14.f;
    card.children.push_back(s);
  }
  LayoutNode ribbon =
      spriteOf("Ribbon", pics.add("scenes/LevelUp/ribbon.png", ribbonPicture()), {280, 40});
  card.children.push_back(ribbon);
  doc.root.children.push_back(card);

  const int size = 112;
  // One row per button. The rows feed both the nodes and, further down, their pop-in keys, so a
  // renamed button keeps its animation, and the row order is the order in which they appear.
  struct B {
    const char* name;
    const char* file;
    Rgba colour;
    void (*icon)(Pen&);
    Vec2 at;
  };
  const B buttons[] = {
      {"home", "scenes/LevelUp/home.png", kBerry, iconHome, {330, 116}},
      {"replay", "scenes/LevelUp/replay.png", kOrange, iconReplay, {480, 116}},
      {"next_btn", "scenes/LevelUp/next.png", kGreen.lighter(-0.1), iconNext, {630, 116}}};
  for (const B& b : buttons) {
    LayoutNode n = buttonOf(b.name, pics.add(b.file, roundButton(size, b.colour, b.icon)), b.at);
    n.localZ = 2;
    doc.root.children.push_back(n);
  }
  for (int i = 0; i < 2; ++i) {
    // Counted from 0 (heart0, heart1), unlike the stars, and placed 250 to either side of x = 480.
    // The timeline below holds no keys for them.
    LayoutNode heart =
        LayoutNode::particle("heart" + std::to_string(i), "particles/levelUpHearts.plist");
    heart.position = {i == 0 ? 230.f : 730.f, 420};
    heart.localZ = 3;
    doc.root.children.push_back(heart);
  }

  TimelineBuilder tl;
  tl.opacity("Dim", 0, 0);
  tl.opacity("Dim", 12, 255);
  // The card drops in with a bounce and lands at frame 26, when the first star starts.
  tl.position("Card", 0, {480, 900}, KeyEase::BounceOut);
  tl.position("Card", 26, {480, 360});
  tl.position("Card", 60, {480, 360});
  tl.scale("Card", 0, 0.8f, KeyEase::QuadOut);
  tl.scale("Card", 20, 1.0f);
  tl.scale("Card", 60, 1.0f);
  for (int i = 0; i < 3; ++i) {
    // The stars are children of the card, so their path goes through it and they move and scale
    // with it.
    const std::string path = "Card/Star" + std::to_string(i + 1);
    // Starts at 26, 34 and 42; with 8 frames up to 1.3 and 6 back, the last star settles at 56,
    // inside the 60 frame clip.
    const int at = 26 + i * 8;
    popIn(tl, path, at, {8, 1.3f, 6});
    tl.scale(path, 60, 1.0f);
  }
  for (int i = 0; i < 3; ++i) {
    const std::string name = buttons[i].name;
    // Starts at 8, 12 and 16; each takes 8 + 4 frames, so the last button is full size at 28. A
    // later start or slower pop would run past the moment the overlay begins to listen.
    const int at = 8 + i * 4;
    popIn(tl, name, at, {8, 1.15f, 4});
    tl.scale(name, 60, 1.0f);
  }
  tl.clip("inComingSE", 0, 60);
  doc.timeline = tl.build();
  writeLayout(out, "scenes/levelUpMenu.csb", doc);
});

}  // namespace
}  // namespace assets
