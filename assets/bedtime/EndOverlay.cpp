// "levelUpMenuEnd.csb", the closing overlay of the whole game: a dimmed screen, a card ("popup")
// with the sun and the moon of the girl's day, three stars and a ribbon, the home, replay and
// capture buttons, and two heart bursts ("popup/heart0", "heart1"). "inComingGE" brings it
// all in (0.8 s, before the scene's last sound of it); the buttons are full size by frame 28.

#include "assets/bedtime/Bedtime.h"
#include "assets/builders/Buttons.h"
#include "assets/builders/Motions.h"
#include "assets/builders/Palette.h"
#include "assets/builders/Scenery.h"

namespace assets::bedtime {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;

const std::string kFolder = "scenes/LevelUpEnd";
// The card waits at y 900, over the top of the 640-point screen, and the clip drops it from there.
constexpr Vec2 kCardAt{480, 372};
constexpr Vec2 kCardAway{480, 900};

// One flat translucent colour, so 8 x 8 pixels are enough: the layout stretches them over the
// whole design area.
Image dimPicture() {
  Image img(8, 8);
  Pen pen(img);
  pen.rect(0, 0, 8, 8);
  pen.fill(Rgba{0.08, 0.06, 0.2, 0.55});
  return img;
}

// The shadow goes first, 10 pixels further down than the card, and ends at 342 of the image's 350
// so that it isn't cut off.
Image cardPicture() {
  Image img(580, 350);
  Pen pen(img);
  pen.roundRect(8, 18, 564, 324, 46);
  pen.fill(kShadow);
  pen.roundRect(8, 8, 564, 324, 46);
  pen.fillLinear(0, 8, Rgba::hex("#ffe7a8"), 0, 332, Rgba::hex("#c9b8ff"));
  pen.roundRect(8, 8, 564, 324, 46);
  pen.stroke(kOutline, 5);
  pen.roundRect(24, 24, 532, 292, 34);
  pen.stroke(kWhite, 4);
  // The day of the game, from the morning sun to the night's moon, with the girl's heart.
  pen.emoji(U'\u2600', 150, 170, 110);
  pen.emoji(U'\U0001F496', 290, 180, 120);
  pen.emoji(U'\U0001F319', 430, 170, 110);
  // Nine dots from x 70 to 510, centred on the card's middle at 290; even ones are white, so the
  // row starts and ends white.
  for (int i = 0; i < 9; ++i) {
    pen.circle(70 + i * 55, 300, 6);
    pen.fill(i % 2 ? kYellow : kWhite);
  }
  return img;
}

Image ribbonPicture() {
  Image img(480, 110);
  Pen pen(img);
  scenery::ribbon(pen, 480, 210, 30, "What a day!", 44);
  return img;
}

Image bigStar() {
  Image img(84, 84);
  Pen pen(img);
  pen.star(42, 45, 38, 17, 5);
  pen.fillOutlined(kYellow, kOutline, 4);
  pen.star(42, 45, 26, 12, 5);
  pen.fill(kYellow.lighter(0.35));
  return img;
}

}  // namespace

// Builds the node tree, then the timeline that addresses it by name. The stars, the ribbon and
// heart0 are children of the card, placed in its 580 x 350 space, so they move and scale with it;
// the buttons and heart1 sit on the root in design points.
LayoutDocument endOverlayLayout(PictureStore& pics) {
  LayoutDocument doc;
  doc.root = sceneRoot("levelUpMenuEnd");
  LayoutNode dim = spriteOf("Dim", pics.add(kFolder + "/dim.png", dimPicture()), {0, 0}, {0, 0});
  dim.contentSize = {kDesignWidth, kDesignHeight};
  doc.root.children.push_back(dim);

  LayoutNode card =
      spriteOf(m::node::overlayCard, pics.add(kFolder + "/card.png", cardPicture()), kCardAway);
  card.localZ = 1;
  const Picture star = pics.add(kFolder + "/star.png", bigStar());
  const Vec2 starAt[3] = {{190, 318}, {290, 342}, {390, 318}};
  for (int i = 0; i < 3; ++i) {
    LayoutNode s = spriteOf("Star" + std::to_string(i + 1), star, starAt[i]);
    // Gives -14, 0 and 14: the outer stars lean opposite ways and the middle one stands straight.
    s.rotation = (i - 1) * 14.f;
    card.children.push_back(s);
  }
  card.children.push_back(
      spriteOf("Ribbon", pics.add(kFolder + "/ribbon.png", ribbonPicture()), {290, 40}));
  LayoutNode heart0 = LayoutNode::particle(m::node::overlayHearts[0], m::file::hearts);
  heart0.position = {60, 300};
  card.children.push_back(heart0);
  doc.root.children.push_back(card);

  const int size = 112;
  struct B {
    const char* name;
    Rgba colour;
    void (*icon)(Pen&);
    Vec2 at;
  };
  // The order here is also the order in which the buttons pop in, as the timeline indexes this
  // array.
  const B buttons[] = {{m::node::overlayHome, kBerry, iconHome, {330, 116}},
                       {m::node::overlayReplay, kOrange, iconReplay, {480, 116}},
                       {m::node::overlayCapture, kBlue, iconCamera, {630, 116}}};
  for (const B& b : buttons) {
    LayoutNode n = buttonOf(
        b.name, pics.add(kFolder + "/" + b.name + ".png", roundButton(size, b.colour, b.icon)),
        b.at);
    n.localZ = 2;
    doc.root.children.push_back(n);
  }
  LayoutNode heart1 = LayoutNode::particle(m::node::overlayHearts[1], m::file::hearts);
  heart1.position = {760, 430};
  heart1.localZ = 3;
  doc.root.children.push_back(heart1);

  TimelineBuilder tl;
  const std::string cardPath = m::node::overlayCard;
  tl.opacity("Dim", 0, 0);
  tl.opacity("Dim", 12, 255);
  // The keys at 48 hold the final values until the clip ends.
  tl.opacity("Dim", 48, 255);
  tl.position(cardPath, 0, kCardAway, KeyEase::BounceOut);
  tl.position(cardPath, 26, kCardAt);
  tl.position(cardPath, 48, kCardAt);
  tl.scale(cardPath, 0, 0.8f, KeyEase::QuadOut);
  tl.scale(cardPath, 20, 1.0f);
  tl.scale(cardPath, 48, 1.0f);
  for (int i = 0; i < 3; ++i) {
    // The path has to match the names given to the card's children above.
    const std::string path = cardPath + "/Star" + std::to_string(i + 1);
    // Starts at 22, 28 and 34, the first while the card is still landing (26); the last runs 8 + 6
    // frames and ends on 48, with the clip.
    const int at = 22 + i * 6;
    popIn(tl, path, at, {8, 1.3f, 6});
  }
  for (int i = 0; i < 3; ++i) {
    const std::string name = buttons[i].name;
    // Starts at 8, 12 and 16, so the last button settles at 16 + 8 + 4 = 28.
    const int at = 8 + i * 4;
    popIn(tl, name, at, {8, 1.15f, 4});
  }
  tl.clip(m::clip::inComingGE, 0, 48);
  doc.timeline = tl.build();
  return doc;
}

}  // namespace assets::bedtime
