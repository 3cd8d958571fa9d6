// The main menu: "MainMenu.csb" with the title, Play, the more-fun button and three children
// (a boy and two girls), and the sub-layouts whose timelines run on them.

#include <cmath>

#include "assets/builders/Layouts.h"
#include "assets/builders/Palette.h"
#include "assets/builders/PaperDoll.h"
#include "assets/builders/Scenery.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets {
namespace {

using namespace palette;
using assetgen::Image;
using assetgen::Pen;

// Paints the main menu's pictures and assembles its layouts. The recipe at the end drives the
// work: it passes one PictureStore through the layout functions, which add their pictures to it,
// build nodes around them and key a timeline that finds its targets by node name. Renaming a node
// therefore means renaming it in the keys too. The five sub-layouts and the children's dolls are
// then used twice, written as files of their own and embedded in the menu. Frames run at 60 to the
// second.
Image background() {
  Image img(960, 640);
  Pen pen(img);
  scenery::sky(pen, 960, 640, kSkyTop, kSkyLow);
  scenery::sun(pen, 110, 110, 52);
  scenery::cloud(pen, 330, 120, 0.9);
  scenery::cloud(pen, 700, 80, 0.7);
  scenery::cloud(pen, 900, 200, 0.6);
  scenery::hill(pen, 960, 640, 400, 26, 0.4, kGrass.lighter(0.15));
  // A house on the far hill.
  pen.rect(640, 300, 150, 96);
  pen.fillOutlined(Rgba::hex("#ffb36b"), kOutline, 3);
  // The roof is painted after the walls so that it hides their top edge: its base lies at 304, 4
  // below the wall top, and overhangs the walls (640 to 790) by 12 on both sides.
  pen.polygon({{628, 304}, {715, 250}, {802, 304}});
  pen.fillOutlined(kRed, kOutline, 3);
  pen.circle(715, 282, 12);
  pen.fillOutlined(kWhite, kOutline, 2.5);
  for (double x : {656.0, 752.0}) {
    pen.rect(x, 320, 26, 24);
    pen.fillOutlined(kSkyLow, kOutline, 2.5);
  }
  // The door ends at 346 + 50 = 396, exactly the foot of the walls (300 + 96), and is centred at
  // 715 under the roof's peak.
  pen.roundRect(701, 346, 28, 50, 10);
  pen.fillOutlined(Rgba::hex("#a8683a"), kOutline, 2.5);
  scenery::hill(pen, 960, 640, 470, 22, 2.2, kGrass);
  scenery::tree(pen, 70, 470, 0.9);
  scenery::tree(pen, 900, 480, 1.0);
  scenery::hill(pen, 960, 640, 560, 10, 4.0, kGrassDark.lighter(0.15));
  const Rgba petals[] = {kPink, kWhite, kYellow, kPurple.lighter(0.3), kRed};
  // Height repeats every 3 flowers and colour every 5, so the same pair would first come back
  // after 15; with 14 flowers no two share both.
  for (int i = 0; i < 14; ++i)
    scenery::flower(pen, 40 + i * 67, 520 + (i % 3) * 14, 1.0, petals[i % 5]);
  scenery::grassTufts(pen, 5, 0, 960, 575, 630, 40);
  return img;
}

// The title: the game's name in bubbly letters with a berry.
LayoutDocument titleLayout(PictureStore& pics) {
  Image word(620, 130);
  {
    // The inner block ends the Pen before the image is moved into the store below.
    Pen pen(word);
    scenery::bubbleText(pen, "Tumbleberry", 310, 66, 84, kBerry);
  }
  Image berry(110, 110);
  {
    Pen pen(berry);
    pen.emoji(U'\U0001FAD0', 55, 55, 100);
  }
  Picture w = pics.add("scenes/MainMenu/title.png", std::move(word));
  Picture b = pics.add("scenes/MainMenu/titleBerry.png", std::move(berry));
  LayoutDocument doc;
  doc.root = LayoutNode::group("Title");
  doc.root.children.push_back(spriteOf("TitleText", w, {0, 0}));
  LayoutNode berryNode = spriteOf("Berry", b, {322, 34});
  // The same angle as the timeline's first Berry key, so the layout at rest matches frame 0.
  berryNode.rotation = 12;
  doc.root.children.push_back(berryNode);
  TimelineBuilder tl;
  // One second: the word breathes, the berry rocks.
  tl.clip("TitleAni", 0, 60);
  tl.scale("TitleText", 0, 1.0f);
  tl.scale("TitleText", 30, 1.05f);
  tl.scale("TitleText", 60, 1.0f);
  // A swing of 20 degrees each way; first and last keys agree, so a repeat has no jump.
  tl.rotation("Berry", 0, 12);
  tl.rotation("Berry", 30, -8);
  tl.rotation("Berry", 60, 12);
  doc.timeline = tl.build();
  return doc;
}

LayoutDocument playLayout(PictureStore& pics) {
  Image img(180, 180);
  {
    Pen pen(img);
    pen.circle(90, 96, 82);
    pen.fill(kShadow);
    // Discs are stacked from large to small, each leaving a ring of the one beneath: 82 - 78 gives
    // a 4 pixel outline, 78 - 68 a 10 pixel white rim. The shadow sits 6 lower and ends at 96 + 82
    // = 178, just inside the 180 pixel picture.
    pen.circle(90, 90, 82);
    pen.fill(kOutline);
    pen.circle(90, 90, 78);
    pen.fill(kWhite);
    pen.circle(90, 90, 68);
    pen.fillLinear(0, 20, kGreen.lighter(0.2), 0, 160, kLeaf);
    pen.ellipse(66, 52, 30, 12);
    pen.fill(kWhite.withAlpha(0.35));
    // The play triangle is placed by its centroid, not its bounding box: (70 + 130 + 70) / 3 = 90,
    // the disc's centre, so it looks balanced.
    pen.polygon({{70, 52}, {130, 90}, {70, 128}});
    pen.fillOutlined(kWhite, kOutline, 5);
  }
  Picture p = pics.add("scenes/MainMenu/play.png", std::move(img));
  LayoutDocument doc;
  doc.root = buttonOf("Play", p, {0, 0});
  TimelineBuilder tl;
  tl.clip("playAni", 0, 60);
  tl.scale("", 0, 1.0f);
  tl.scale("", 30, 1.1f);
  tl.scale("", 60, 1.0f);
  doc.timeline = tl.build();
  return doc;
}

LayoutDocument moreFunLayout(PictureStore& pics) {
  Image img(124, 124);
  {
    Pen pen(img);
    scenery::emojiBadge(pen, 62, 60, 56, kOrange, U'\U0001F381');
    // A little plus badge: "more".
    pen.circle(100, 24, 17);
    pen.fillOutlined(kBerry, kOutline, 3);
    // Both bars are 18 long and cross at the badge's centre, {100, 24}.
    pen.line(91, 24, 109, 24, kWhite, 5);
    pen.line(100, 15, 100, 33, kWhite, 5);
  }
  Picture p = pics.add("scenes/MainMenu/moreFun.png", std::move(img));
  LayoutDocument doc;
  doc.root = buttonOf("moreFun", p, {0, 0});
  TimelineBuilder tl;
  // A wiggle, then a pause, every two seconds.
  tl.clip("moreAni", 0, 120);
  tl.rotation("", 0, 0);
  tl.rotation("", 8, -10);
  tl.rotation("", 16, 10);
  tl.rotation("", 24, -8);
  tl.rotation("", 32, 6);
  tl.rotation("", 40, 0);
  // The same angle as at frame 40 keeps the button still for the remaining 80 frames; this stretch
  // is the pause.
  tl.rotation("", 120, 0);
  doc.timeline = tl.build();
  return doc;
}

struct Character {
  LayoutDocument doc;
};

// Breath on frames 0..breathLast, the action clip after it.
LayoutDocument childLayout(PictureStore& pics, const std::string& folder, const std::string& name,
                           const DollStyle& style, int breathLast, const std::string& action) {
  Doll doll(pics, folder, name, style);
  TimelineBuilder tl;
  doll.breath(tl, 0, breathLast);
  tl.clip("Breath", 0, breathLast);
  // The action starts ten frames after the breath ends, so the two clips never share a frame: a
  // breath to 120 gives 130, one to 100 gives 110.
  const int first = breathLast + 10;
  int last = first;
  // The action is tested before the name because both girls use "MainAni" and only the name tells
  // them apart. The boy's kiss runs 130 to 260, Girl1's wave 130 to 250, and Girl2 falls to the
  // last branch with a hop from 110 to 190.
  if (action == "GivenKiss") {
    last = first + 130;
    doll.blowKiss(tl, first, last);
  } else if (name == "Girl1") {
    last = first + 120;
    doll.wave(tl, false, first, last);
    doll.blink(tl, first + 100);
  } else {
    last = first + 80;
    doll.hop(tl, first, last);
    doll.blink(tl, last - 14);  // open again before the clip ends
  }
  tl.clip(action, first, last);
  doll.rest(tl, 0);
  LayoutDocument doc;
  doc.root = doll.root();
  doc.timeline = tl.build();
  return doc;
}

TB_RECIPE("shell/main-menu", 3, [](assetgen::AssetTree& out) {
  PictureStore pics(out);
  LayoutDocument title = titleLayout(pics);
  LayoutDocument play = playLayout(pics);
  LayoutDocument more = moreFunLayout(pics);
  LayoutDocument boy = childLayout(pics, "Armatures/MenuBoy", "Boy", boyStyle(), 120, "GivenKiss");
  LayoutDocument girl1 =
      childLayout(pics, "Armatures/MenuGirl1", "Girl1", schoolGirlStyle(), 120, "MainAni");
  LayoutDocument girl2 =
      childLayout(pics, "Armatures/MenuGirl2", "Girl2", classmateStyle(2), 100, "MainAni");
  writeLayout(out, "scenes/MainTitle.csb", title);
  writeLayout(out, "scenes/MainPlay.csb", play);
  writeLayout(out, "scenes/MoreFun.csb", more);
  writeLayout(out, "scenes/MainBoy.csb", boy);
  writeLayout(out, "scenes/MainGirl1.csb", girl1);
  writeLayout(out, "scenes/MainGirl2.csb", girl2);

  LayoutDocument menu;
  menu.root = sceneRoot("MainMenu");
  Picture bg = pics.add("scenes/MainMenu/background.png", background());
  // Anchored at its lower left corner, so the 960 by 640 picture fills the scene from the origin.
  menu.root.children.push_back(spriteOf("Background", bg, {0, 0}, {0, 0}));
  menu.root.children.push_back(embed(title, "Title", {430, 552}));
  menu.root.children.push_back(embed(play, "Play", {480, 330}));
  menu.root.children.push_back(embed(more, "moreFun", {872, 552}));
  LayoutNode girl1Node = embed(girl1, "Girl1", {150, 96});
  // Girl2 stands 20 lower than Girl1 and is added after her, so she appears nearer and is drawn in
  // front where they overlap.
  LayoutNode girl2Node = embed(girl2, "Girl2", {300, 76});
  LayoutNode boyNode = embed(boy, "Boy", {760, 82});
  // Only the embedded copy is enlarged; "MainBoy.csb" was already written at normal size.
  boyNode.scaleX = boyNode.scaleY = 1.05f;
  menu.root.children.push_back(girl1Node);
  menu.root.children.push_back(girl2Node);
  menu.root.children.push_back(boyNode);
  writeLayout(out, "scenes/MainMenu.csb", menu);
});

}  // namespace
}  // namespace assets
