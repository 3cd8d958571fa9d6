#pragma once
// Drawing clothes to fit the girl's paper doll: cloth with a pattern, drawn on pictures of the
// size and pivot of the doll part they replace (partLike, PaperDoll.h).

#include <string>

#include "assets/builders/Layouts.h"
#include "assets/builders/PaperDoll.h"
#include "tools/assetgen/kit/Canvas.h"

namespace assets::gettingready {

enum class Pattern { Dots, Stripes, Hearts, Checks, Stars, Flowers, Moons };

struct Cloth {
  assetgen::Rgba colour;
  assetgen::Rgba trim;  // collars, sashes, hems
  Pattern pattern;
};

// Fills the pen's current path with the cloth and its pattern (over the box x0..x1, y0..y1 in
// the pen's space), then outlines the path.
void clothFill(assetgen::Pen& pen, const Cloth& cloth, double x0, double y0, double x1, double y1);

// The start of the morning: pyjamas and slippers in place of the doll's own clothes.
void dressInPyjamas(Doll& girl, PictureStore& pics);
// The pigtails drawn as braids, see-through until the combing; tufts of just-out-of-bed hair.
void braidTheTails(Doll& girl, PictureStore& pics, const assetgen::Rgba& hair,
                   const assetgen::Rgba& ribbon);

}  // namespace assets::gettingready
