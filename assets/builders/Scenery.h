#pragma once
// Pieces of the picture-book world drawn straight into a pen (y down, pixels): sky, sun,
// clouds, hills, trees, flowers, sea and waves, and badges with an emoji.

#include <cstdint>

#include "tools/assetgen/kit/Canvas.h"

namespace assets::scenery {

using assetgen::Pen;
using assetgen::Rgba;

void sky(Pen& pen, double width, double height, const Rgba& top, const Rgba& low);
void sun(Pen& pen, double cx, double cy, double r);
void cloud(Pen& pen, double cx, double cy, double scale);
// A hill whose top follows a soft wave between y0 and the bottom of the picture.
void hill(Pen& pen, double width, double height, double y0, double amplitude, double phase,
          const Rgba& colour);
void tree(Pen& pen, double x, double groundY, double scale);
void flower(Pen& pen, double x, double y, double scale, const Rgba& petals);
void grassTufts(Pen& pen, uint64_t salt, double x0, double x1, double y0, double y1, int count);
void waves(Pen& pen, double y, double width, double amplitude, const Rgba& colour);
// A floor of wooden planks from `floorY` (design points, y up) to the bottom of a full-screen
// picture, in rows of 130-point planks, with a white skirting board where it meets the wall.
void plankFloor(Pen& pen, double floorY, const Rgba& wood, const Rgba& seams);
// A round badge with an emoji in it (map buttons, the more-fun button).
void emojiBadge(Pen& pen, double cx, double cy, double r, const Rgba& colour, char32_t emoji);
// Big bubbly title letters with a white outline and a dark edge.
void bubbleText(Pen& pen, const char* text, double cx, double cy, double size, const Rgba& fill);
// A berry ribbon with forked tails across a picture `width` wide and 110 high, a title in
// yellow on it (a level-complete card's): the band `bandMargin` in from each edge, the tails
// reaching `tailsReach` out from the middle.
void ribbon(Pen& pen, double width, double tailsReach, double bandMargin, const char* title,
            double titleSize);

}  // namespace assets::scenery
