#pragma once
// The atlas pictures of one asset root: the index the asset pipeline wrote
// ("atlases/index.atlas", engine/render/AtlasIndex.h), looked up by a picture's path from the
// root. A root without an index has no atlas pictures; a broken index, or a page with a strip
// file missing, is an asset error, and its pictures are not found (so they are looked for as
// loose files, as before packing).

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/AtlasIndex.h"

namespace engine {

class AtlasCatalog {
 public:
  struct Entry {
    size_t page = 0;  // index into pages()
    const AtlasPicture* picture = nullptr;
  };

  AtlasCatalog() = default;
  // Entries point into the index: moved, never copied.
  AtlasCatalog(AtlasCatalog&&) = default;
  AtlasCatalog& operator=(AtlasCatalog&&) = default;
  AtlasCatalog(const AtlasCatalog&) = delete;
  AtlasCatalog& operator=(const AtlasCatalog&) = delete;
  // `root` ends in '/' (or is empty: the working folder).
  static AtlasCatalog load(const std::string& root);

  const Entry* find(std::string_view rootRelativePath) const;
  const AtlasPage& page(size_t i) const { return index_.pages[i]; }
  // The pages of page i's group (i among them), in index order.
  const std::vector<size_t>& group(size_t i) const { return groups_[groupOf_[i]]; }
  // Full paths start with the root.
  const std::string& root() const { return root_; }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::string root_;
  AtlasIndex index_;
  std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
  std::vector<size_t> groupOf_;              // by page
  std::vector<std::vector<size_t>> groups_;  // pages by group
};

}  // namespace engine
