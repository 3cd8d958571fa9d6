#pragma once
// The pictures a full run packed onto atlas pages, read back from a generated tree as the
// pictures they were: for the tools and checks that look at a tree's pictures with cairo
// (layoutsheet, the builders' PictureStore). The game itself reads pages through the engine.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/AtlasIndex.h"
#include "tools/assetgen/kit/Canvas.h"

namespace assetgen {

class PackedPictures {
 public:
  // Reads the tree's atlas index; a tree without one has no packed pictures.
  explicit PackedPictures(std::filesystem::path root);

  bool has(const std::string& path) const { return where_.count(path) > 0; }
  // The picture at its own size, premultiplied as cairo keeps pixels; null when it is not
  // packed or its page cannot be read.
  std::unique_ptr<Image> picture(const std::string& path) const;

 private:
  std::filesystem::path root_;
  engine::AtlasIndex index_;
  std::unordered_map<std::string, std::pair<size_t, size_t>> where_;  // page, picture
};

}  // namespace assetgen
