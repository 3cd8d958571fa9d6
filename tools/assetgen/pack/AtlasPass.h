#pragma once
// The generator's last pass after a full run: packs every picture the recipes wrote onto
// atlas pages (the format: engine/render/AtlasIndex.h, docs/rendering.md).
//
//   - pictures are grouped by scene and by what is drawn together (PictureGroups.h);
//   - each picture loses its fully transparent border (one transparent pixel is kept, so
//     filtering at the edge reads what it read before) and is premultiplied exactly as the
//     engine's loader would;
//   - each lies on its page with a one-pixel copy of its edge around it, so sampling at its
//     border sees its own pixels, as clamping to a texture's edge would;
//   - pages are at most kMaxPageSide on a side, as small as their pictures allow;
//   - pages are stored as strips of about 2 MiB, "atlases/<group>-<n>.<k>.png", the index
//     goes to "atlases/index.atlas", and the loose pictures packed are removed from the tree
//     (and from what the stamp lists).
// Packed are the pictures below the folders the game draws from by name: "scenes/",
// "Armatures/", "misc/", "particles/", "starsPop/". Pictures elsewhere (the sample promotion
// server's, below "promotion/"), larger than a page, or with names the index cannot hold stay
// loose. No recipe takes part: whatever pictures a recipe writes there are packed on the next
// full run.

#include <cstddef>
#include <cstdint>

namespace assetgen {

class AssetTree;

inline constexpr int kMaxPageSide = 2048;

struct AtlasReport {
  size_t pictures = 0;  // packed
  size_t loose = 0;     // left as files
  size_t pages = 0;
  uint64_t pagePixels = 0;
  uint64_t picturePixels = 0;  // the packed pictures' own sizes, before trimming
};

// Throws RecipeError when a picture cannot be read.
AtlasReport packAtlases(AssetTree& tree, int threads);

}  // namespace assetgen
