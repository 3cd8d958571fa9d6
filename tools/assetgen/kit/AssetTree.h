#pragma once
// The generated asset folder. Recipes write whole files by their path relative to the root
// ("sounds/bg.mp3", "scenes/MainMenu.csb"); the tree refuses paths that leave the root and a
// second write of the same path in one run, and leaves a file untouched when its bytes did
// not change (so the build sees stable times). Safe to use from several threads.

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

class AssetTree {
 public:
  explicit AssetTree(std::filesystem::path root);

  void write(std::string_view relativePath, std::span<const uint8_t> bytes);
  void write(std::string_view relativePath, std::string_view text);

  // Reads back a file written earlier in this run (or left by an earlier run).
  std::vector<uint8_t> read(std::string_view relativePath) const;
  bool exists(std::string_view relativePath) const;
  // Written in this run (a file an earlier run left behind does not count).
  bool wasWritten(std::string_view relativePath) const;
  std::filesystem::path fullPath(std::string_view relativePath) const;

  // A scratch folder for one recipe's temporary files, inside the root's ".work" folder.
  std::filesystem::path scratchDir(std::string_view recipeName) const;

  // Takes back a file written in this run: deletes it and drops it from written() (a later
  // pass that consumed it, as the atlas packer does with the pictures it packs).
  void remove(std::string_view relativePath);

  // Paths written in this run with their sizes, sorted.
  std::map<std::string, uint64_t> written() const;

  // Pictures under `prefix` count as shown in `scene` too: the atlas pass puts them on pages
  // that scene shares with their own. For the numbered pictures a scene picks by code from
  // another scene's folder ("scenes/FirstSchool/1/"), which no layout shows, so that it does
  // not keep a whole page of the other scene alive for them; and for the pictures a scene draws
  // between such picks (a girl's hands between the sleeves she borrows), so that its frames do
  // not switch pages for each.
  void alsoShownIn(std::string prefix, std::string scene);
  std::vector<std::pair<std::string, std::string>> alsoShown() const;

  // Deletes the files of `previous` (what an earlier full run wrote) that this run did not
  // write (recipes that went away), then folders left empty. Files the generator never made
  // are never touched. Call only after a run of every recipe.
  void removeStale(const std::vector<std::string>& previous);
  // Deletes the scratch folder, once the recipes and the atlas pass are done with it.
  void removeScratch();

  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
  mutable std::mutex mutex_;
  std::map<std::string, uint64_t> written_;
  std::vector<std::pair<std::string, std::string>> alsoShown_;
};

// A relative path that stays inside its root: no empty, "." or ".." parts, no leading '/'.
bool isSafeRelativePath(std::string_view path);

}  // namespace assetgen
