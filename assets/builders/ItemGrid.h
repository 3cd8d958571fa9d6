#pragma once
// An item grid: a panel with six items shown three at a time, two page buttons and a close
// button. Names (as the activities look them up):
//   "gridbtn1"  shows items 4 to 6;  "gridbtn2"  shows items 1 to 3;  "crossbtn"  closes
//   `itemStem` + 0..5  the items; 3..5 (the second page) start hidden
// The grid node has the panel's size, so the scenes' hit tests in the grid's space work; every
// control is at least 72 x 72 points.

#include <string>
#include <vector>

#include "assets/builders/Layouts.h"

namespace assets {

struct ItemGridSpec {
  std::string rootName = "CoatGrid";
  std::string itemStem = "dress";
  std::string folder;  // where its pictures go
  assetgen::Rgba colour = assetgen::Rgba::hex("#9a6ae0");
};

inline constexpr int kGridItemSize = 128;

// `items`: six pictures of at most kGridItemSize square, in order.
LayoutNode itemGrid(PictureStore& pictures, const ItemGridSpec& spec,
                    std::vector<assetgen::Image> items);

}  // namespace assets
