/*
 * Places boxes greedily, one at a time, with no second try. packBoxes sorts the boxes, asks
 * FreeSpace for a place for each and has that place taken before the next search; packedHeight
 * runs the same packing and measures how far down it reached. The free rectangles may overlap one
 * another, so a taken box has to be cut out of each one it touches.
 */
#include "tools/assetgen/pack/Packer.h"

#include <algorithm>
#include <numeric>

namespace assetgen {

namespace {

// The right and bottom edges are exclusive: areas that only share an edge do not overlap, so boxes
// can lie side by side.
struct Area {
  int x, y, w, h;
  bool contains(const Area& o) const {
    return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h;
  }
  bool overlaps(const Area& o) const {
    return o.x < x + w && x < o.x + o.w && o.y < y + h && y < o.y + o.h;
  }
};

class FreeSpace {
 public:
  FreeSpace(int w, int h) { free_.push_back({0, 0, w, h}); }

  // The lowest, then leftmost, free place for a w x h box, or false.
  bool find(int w, int h, Area& out) const {
    bool found = false;
    for (const Area& f : free_) {
      if (f.w < w || f.h < h) continue;
      // `out` doubles as the best place so far, so it is compared only once something was found;
      // on false it is left untouched.
      if (!found || f.y < out.y || (f.y == out.y && f.x < out.x)) {
        out = {f.x, f.y, w, h};
        found = true;
      }
    }
    return found;
  }

  void take(const Area& used) {
    std::vector<Area> kept, made;
    kept.reserve(free_.size());
    for (const Area& f : free_) {
      if (!f.overlaps(used)) {
        kept.push_back(f);
        continue;
      }
      // What is left of f on each side of the used box.
      if (used.x > f.x) made.push_back({f.x, f.y, used.x - f.x, f.h});
      // The pieces overlap on purpose. Taking 30x20 from the corner of a free 100x100 leaves
      // 70x100 on the right and 100x80 below, which share the lower right part, so a later tall or
      // wide box can still use the full length.
      if (used.x + used.w < f.x + f.w) {
        made.push_back({used.x + used.w, f.y, f.x + f.w - used.x - used.w, f.h});
      }
      if (used.y > f.y) made.push_back({f.x, f.y, f.w, used.y - f.y});
      if (used.y + used.h < f.y + f.h) {
        made.push_back({f.x, used.y + used.h, f.w, f.y + f.h - used.y - used.h});
      }
    }
    // Only maximal rectangles stay. The kept ones were maximal among themselves already, so
    // only pairs with a new one need a look; of two equal new ones the first stays.
    std::vector<bool> drop(made.size(), false);
    for (size_t i = 0; i < made.size(); ++i) {
      for (const Area& k : kept) drop[i] = drop[i] || k.contains(made[i]);
      for (size_t j = 0; j < made.size() && !drop[i]; ++j) {
        // Passing over a dropped j loses nothing: whatever contains j also contains i.
        if (i != j && !drop[j] && made[j].contains(made[i]) &&
            (!made[i].contains(made[j]) || j < i)) {
          drop[i] = true;
        }
      }
    }
    free_.clear();
    for (const Area& k : kept) {
      bool inside = false;
      for (size_t i = 0; i < made.size() && !inside; ++i) inside = !drop[i] && made[i].contains(k);
      if (!inside) free_.push_back(k);
    }
    for (size_t i = 0; i < made.size(); ++i) {
      if (!drop[i]) free_.push_back(made[i]);
    }
  }

 private:
  std::vector<Area> free_;
};

}  // namespace

bool packBoxes(std::span<const BoxSize> boxes, int binWidth, int binHeight,
               std::vector<BoxPlace>& out) {
  std::vector<size_t> order(boxes.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Tallest first, then widest; the stable sort keeps equal boxes in input order, which keeps the
  // result repeatable.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (boxes[a].height != boxes[b].height) return boxes[a].height > boxes[b].height;
    return boxes[a].width > boxes[b].width;
  });
  out.assign(boxes.size(), {});
  FreeSpace space(binWidth, binHeight);
  for (size_t i : order) {
    Area place{};
    // On failure `out` holds the places found so far and zeros for the rest, so it is usable only
    // after true.
    if (!space.find(boxes[i].width, boxes[i].height, place)) return false;
    space.take(place);
    out[i] = {place.x, place.y};
  }
  return true;
}

int packedHeight(std::span<const BoxSize> boxes, int binWidth, int maxHeight,
                 std::vector<BoxPlace>& out) {
  if (!packBoxes(boxes, binWidth, maxHeight, out)) return 0;
  int height = 0;
  // The lowest bottom edge counts: a box at y 20 and 30 high gives 50. An empty list also yields
  // 0, the value for no fit.
  for (size_t i = 0; i < boxes.size(); ++i) height = std::max(height, out[i].y + boxes[i].height);
  return height;
}

}  // namespace assetgen
