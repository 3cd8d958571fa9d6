#pragma once
// The generated assets with some files taken away (or replaced by garbage): a temporary asset
// root of links to every generated file but those, for tests of what a broken install does.

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/files/FileUtils.h"
#include "engine/layout/Layout.h"

namespace tumbleberry::testing {

class AssetOverlay {
 public:
  // `missing` and `garbage` are paths below the asset root ("scenes/MainMenu.csb").
  AssetOverlay(const std::filesystem::path& generated, const std::filesystem::path& where,
               const std::set<std::string>& missing, const std::set<std::string>& garbage = {})
      : root_(where) {
    namespace fs = std::filesystem;
    fs::remove_all(root_);
    for (const auto& e : fs::recursive_directory_iterator(generated)) {
      if (!e.is_regular_file()) continue;
      const std::string rel = fs::relative(e.path(), generated).generic_string();
      if (missing.count(rel)) continue;
      const fs::path to = root_ / rel;
      fs::create_directories(to.parent_path());
      if (garbage.count(rel)) {
        std::ofstream(to) << "CSBL this is not a layout at all";
      } else {
        fs::create_symlink(e.path(), to);
      }
    }
    engine::FileUtils::instance().setAssetRoot(root_.string());
    engine::clearLayoutCache();
  }
  ~AssetOverlay() {
    engine::clearLayoutCache();
    std::filesystem::remove_all(root_);
  }

 private:
  std::filesystem::path root_;
};

}  // namespace tumbleberry::testing
