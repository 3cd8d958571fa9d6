/*
 * Reads a tree's atlas index once, in the constructor, and rebuilds single pictures from the page
 * strips on request. where_ maps a path to a pair of positions in index_, so the two must stay in
 * step. Each picture() call decodes the strips it needs again and copies the trimmed pixels to
 * their old offset on a canvas of the source size.
 */
#include "tools/assetgen/pack/PackedPictures.h"

#include <algorithm>

#include "engine/render/Image.h"
#include "tools/assetgen/kit/ReadFile.h"

namespace assetgen {

PackedPictures::PackedPictures(std::filesystem::path root) : root_(std::move(root)) {
  const auto bytes = readFileBytes(root_ / std::string(engine::kAtlasIndexFile));
  if (!bytes) return;
  auto index = engine::parseAtlasIndex(std::string(bytes->begin(), bytes->end()));
  // An index that does not parse is treated like a missing one: where_ stays empty and every
  // lookup misses.
  if (!index) return;
  index_ = std::move(*index);
  for (size_t i = 0; i < index_.pages.size(); ++i) {
    for (size_t j = 0; j < index_.pages[i].pictures.size(); ++j) {
      where_[index_.pages[i].pictures[j].path] = {i, j};
    }
  }
}

std::unique_ptr<Image> PackedPictures::picture(const std::string& path) const {
  const auto it = where_.find(path);
  if (it == where_.end()) return nullptr;
  const engine::AtlasPage& page = index_.pages[it->second.first];
  const engine::AtlasPicture& p = page.pictures[it->second.second];
  auto img = std::make_unique<Image>(p.sourceWidth, p.sourceHeight);
  cairo_surface_flush(img->surface());
  unsigned char* data = cairo_image_surface_get_data(img->surface());
  const int stride = cairo_image_surface_get_stride(img->surface());
  for (int k = 0; k < engine::stripCount(page); ++k) {
    const int first = k * page.stripHeight;
    // Strips that miss the picture are not decoded. With strips of 256 rows, a picture at y 250
    // and 20 high needs strips 0 and 1.
    if (first >= p.y + p.height || first + page.stripHeight <= p.y) continue;
    engine::Image strip;
    std::string error;
    if (!engine::readPng((root_ / engine::stripFile(page, k)).string(), strip, error)) {
      return nullptr;
    }
    const int last = std::min(first + strip.height, p.y + p.height);
    for (int row = std::max(first, p.y); row < last; ++row) {
      const uint8_t* from =
          strip.rgba.data() + (static_cast<size_t>(row - first) * strip.width + p.x) * 4;
      // The stride counts bytes, so the row is found before the cast and the column offset added
      // after it.
      auto* to = reinterpret_cast<uint32_t*>(data + (row - p.y + p.offsetY) * stride) + p.offsetX;
      // Page pixels are premultiplied RGBA bytes; cairo's are premultiplied native ARGB words.
      for (int x = 0; x < p.width; ++x, from += 4) {
        to[x] = uint32_t{from[3]} << 24 | uint32_t{from[0]} << 16 | uint32_t{from[1]} << 8 |
                uint32_t{from[2]};
      }
    }
  }
  cairo_surface_mark_dirty(img->surface());
  return img;
}

}  // namespace assetgen
