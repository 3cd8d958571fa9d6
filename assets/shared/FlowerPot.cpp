/*
 * Builds the layout tree of a vase with three flowers and the looping sway that moves them,
 * drawing the pictures as it goes. The recipe passes a picture store that writes and saves the
 * result to a layout file, while flowerPotLayout only returns the tree with its timeline, so other
 * scenes can embed it.
 */
#include "assets/shared/FlowerPot.h"

#include <string>

#include "assets/builders/Palette.h"
#include "assets/manifest/FirstDaySchool.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets {
namespace {

using assetgen::Image;
using assetgen::Pen;
using namespace palette;
namespace m = manifest::firstday;

const std::string kFolder = "scenes/FirstSchool";

Image vasePicture() {
  Image img(70, 60);
  Pen pen(img);
  pen.blob({{12, 4}, {58, 4}, {52, 30}, {60, 56}, {10, 56}, {18, 30}});
  pen.fillOutlined(kBlue, kOutline, 3);
  pen.ellipse(35, 30, 10, 10);
  pen.fill(kWhite.withAlpha(0.5));
  return img;
}

Image flowerPicture(char32_t emoji) {
  Image img(60, 110);
  Pen pen(img);
  pen.line(30, 44, 30, 110, kLeaf, 5);
  pen.ellipse(40, 80, 11, 5);
  pen.fillOutlined(kGreen, kOutline, 2);
  pen.emoji(emoji, 30, 28, 54);
  return img;
}

TB_RECIPE("shared/flower-pot", 1, [](assetgen::AssetTree& out) {
  PictureStore pics(out);
  writeSceneLayout(out, m::file::flower, flowerPotLayout(pics));
});

}  // namespace

LayoutDocument flowerPotLayout(PictureStore& pics) {
  LayoutDocument doc;
  doc.root = LayoutNode::group(m::node::flower);
  const char32_t kinds[3] = {U'\U0001F337', U'\U0001F33C', U'\U0001F338'};
  const float xs[3] = {-16, 0, 16}, tilt[3] = {-12, 0, 12};
  TimelineBuilder tl;
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Flower" + std::to_string(i + 1);
    const Picture p =
        pics.add(kFolder + "/flower" + std::to_string(i + 1) + ".png", flowerPicture(kinds[i]));
    // Anchored at the bottom centre, where the stem ends, so a rotation swings the head while the
    // foot stays put.
    LayoutNode f = spriteOf(name, p, {xs[i], 30}, {0.5f, 0.0f});
    f.rotation = tilt[i];
    doc.root.children.push_back(f);
    // A gentle sway, each flower a little after the one before.
    tl.rotation(name, 1, tilt[i]);
    // The swings are added to the resting tilt, and the middle flower leans the other way: Flower1
    // goes -12, -5, -17, -12 and Flower2 goes 0, -7, 5, 0.
    tl.rotation(name, 31 + i * 8, tilt[i] + (i % 2 ? -7.f : 7.f));
    tl.rotation(name, 91 + i * 4, tilt[i] + (i % 2 ? 5.f : -5.f));
    // Same angle as at frame 1, so the loop closes without a jump.
    tl.rotation(name, 121, tilt[i]);
  }
  LayoutNode vase =
      spriteOf("Vase", pics.add(kFolder + "/vase.png", vasePicture()), {0, 28}, {0.5f, 1.0f});
  vase.localZ = 1;
  doc.root.children.push_back(vase);
  tl.clip(m::clip::flowerAni, 1, 121);
  doc.timeline = tl.build();
  return doc;
}

}  // namespace assets
