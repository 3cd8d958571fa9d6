#pragma once
// Places rectangles into a bin without overlap (MaxRects: the free space kept as maximal free
// rectangles; each box goes to the lowest, then leftmost, place it fits, largest boxes
// first). Deterministic: the same boxes give the same places.

#include <span>
#include <vector>

namespace assetgen {

struct BoxSize {
  int width = 0;
  int height = 0;
};

struct BoxPlace {
  int x = 0;  // from the bin's top-left corner
  int y = 0;
};

// Places every box in a binWidth x binHeight bin; `out` holds the places in the order of
// `boxes`. False when they do not all fit.
bool packBoxes(std::span<const BoxSize> boxes, int binWidth, int binHeight,
               std::vector<BoxPlace>& out);

// The height the boxes take when packed into a bin of this width (0: they do not fit).
int packedHeight(std::span<const BoxSize> boxes, int binWidth, int maxHeight,
                 std::vector<BoxPlace>& out);

}  // namespace assetgen
