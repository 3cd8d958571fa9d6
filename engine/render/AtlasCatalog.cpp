/*
 * Loads the atlas index of one asset root into a table from picture path to page and picture. load
 * moves the parsed index into the catalog before anything points into it, sorts the pages into
 * groups, and then enters the pictures of pages whose strip files all exist. A page with a strip
 * missing stays in its group, but its pictures are not entered.
 */
#include "engine/render/AtlasCatalog.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Far larger than any index the pipeline writes (some 80 bytes a picture).
constexpr uintmax_t kMaxIndexBytes = 8u << 20;

std::optional<std::string> readSmallFile(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxIndexBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  if (!in && !in.eof()) return std::nullopt;
  return ss.str();
}
}  // namespace

AtlasCatalog AtlasCatalog::load(const std::string& root) {
  AtlasCatalog catalog;
  catalog.root_ = root;
  const std::string path = root + std::string(kAtlasIndexFile);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return catalog;
  const std::optional<std::string> text = readSmallFile(path);
  std::string error;
  std::optional<AtlasIndex> index = text ? parseAtlasIndex(*text, &error) : std::nullopt;
  if (!index) {
    log::assetError(std::string(kAtlasIndexFile), text ? error : "unreadable or too large");
    return catalog;
  }
  catalog.index_ = std::move(*index);
  std::unordered_map<std::string, size_t> groupByName;
  for (const AtlasPage& page : catalog.index_.pages) {
    // A new name gets the next group number. groupOf_ grows by one a page, so its size is the
    // current page's index: pages "ui-0", "map", "ui-1" make the groups {0, 2} and {1}.
    const auto [it, added] = groupByName.emplace(pageGroup(page), catalog.groups_.size());
    if (added) catalog.groups_.emplace_back();
    catalog.groups_[it->second].push_back(catalog.groupOf_.size());
    catalog.groupOf_.push_back(it->second);
  }
  for (size_t i = 0; i < catalog.index_.pages.size(); ++i) {
    const AtlasPage& page = catalog.index_.pages[i];
    bool whole = true;
    for (int k = 0; k < stripCount(page) && whole; ++k) {
      whole = std::filesystem::is_regular_file(root + stripFile(page, k), ec);
    }
    if (!whole) {
      log::assetError(page.name, "atlas page missing; its pictures are looked for as files");
      continue;
    }
    // Entries keep pointers into page.pictures, so the index must not change from here on.
    for (const AtlasPicture& p : page.pictures) catalog.entries_.emplace(p.path, Entry{i, &p});
  }
  return catalog;
}

const AtlasCatalog::Entry* AtlasCatalog::find(std::string_view rootRelativePath) const {
  auto it = entries_.find(rootRelativePath);
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace engine
