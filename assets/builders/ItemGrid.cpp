/*
 * Builds a six-item chooser as a single layout subtree. The panel and button pictures are drawn
 * here and the item pictures come from the caller; each goes into the PictureStore, and the
 * Picture it returns becomes a sprite or button under the grid node. The cells painted into the
 * panel and the item positions are computed separately, so they must be changed together.
 */
#include "assets/builders/ItemGrid.h"

#include "assets/builders/Buttons.h"
#include "assets/builders/Palette.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets {

using assetgen::Image;
using assetgen::Pen;

namespace {

constexpr int kPanelW = 600, kPanelH = 220;

Image panelPicture(const assetgen::Rgba& colour) {
  Image img(kPanelW, kPanelH);
  Pen pen(img);
  pen.roundRect(4, 10, kPanelW - 8, kPanelH - 14, 36);
  pen.fill(palette::kShadow);
  pen.roundRect(4, 4, kPanelW - 8, kPanelH - 14, 36);
  pen.fillOutlined(colour.lighter(0.55), palette::kOutline, 5);
  // Drawn y down: the first cell spans x 118 to 234 and y 30 to 178, so its middle is (176, 104),
  // or (176, 116) y up, which is where itemGrid centres its first item.
  for (int i = 0; i < 3; ++i) {
    pen.roundRect(118 + i * 128, 30, 116, 148, 24);
    pen.fill(palette::kWhite.withAlpha(0.8));
  }
  return img;
}

}  // namespace

LayoutNode itemGrid(PictureStore& pics, const ItemGridSpec& spec, std::vector<Image> items) {
  // The loop below indexes items 0 to 5, so another count stops the recipe here.
  if (items.size() != 6)
    throw assetgen::RecipeError("item grid '" + spec.rootName + "' needs six items");
  LayoutNode grid = LayoutNode::group(spec.rootName);
  grid.contentSize = {kPanelW, kPanelH};
  grid.children.push_back(spriteOf("GridBg",
                                   pics.add(spec.folder + "/panel.png", panelPicture(spec.colour)),
                                   {kPanelW / 2.0f, kPanelH / 2.0f}));
  const Picture next =
      pics.add(spec.folder + "/pageNext.png", roundButton(80, spec.colour, iconArrowRight));
  const Picture back =
      pics.add(spec.folder + "/pageBack.png", roundButton(80, spec.colour, iconArrowLeft));
  const Picture close =
      pics.add(spec.folder + "/close.png", roundButton(76, palette::kRed, iconClose));
  LayoutNode pageNext = buttonOf("gridbtn1", next, {kPanelW - 52.0f, kPanelH / 2.0f + 4});
  LayoutNode pageBack = buttonOf("gridbtn2", back, {52, kPanelH / 2.0f + 4});
  LayoutNode cross = buttonOf("crossbtn", close, {kPanelW - 18.0f, kPanelH - 12.0f});
  cross.localZ = 2;
  for (int i = 0; i < 6; ++i) {
    if (items[i].width() > kGridItemSize || items[i].height() > kGridItemSize)
      throw assetgen::RecipeError("item grid '" + spec.rootName + "': item larger than 128");
    // Every item on a full-size square, so a small picture still has a finger-sized box.
    Image square(kGridItemSize, kGridItemSize);
    {
      Pen pen(square);
      // Centred on the square: a 100 x 60 picture starts 14 from the left and 34 from the top.
      pen.image(items[i], (kGridItemSize - items[i].width()) / 2.0,
                (kGridItemSize - items[i].height()) / 2.0);
    }
    const Picture p =
        pics.add(spec.folder + "/item" + std::to_string(i + 1) + ".png", std::move(square));
    LayoutNode item = buttonOf(spec.itemStem + std::to_string(i), p,
                               {176.0f + (i % 3) * 128, kPanelH / 2.0f + 6});
    // Items 3 to 5 reuse the positions of 0 to 2, so only one page may be visible at a time.
    item.visible = i < 3;
    item.localZ = 1;
    grid.children.push_back(item);
  }
  grid.children.push_back(pageNext);
  grid.children.push_back(pageBack);
  grid.children.push_back(cross);
  return grid;
}

}  // namespace assets
