#pragma once
// Where files are: the asset root with its search paths, and the writable folder.
// An asset name is tried under the root, then under each search path in the order added.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileUtils {
 public:
  // The process-wide instance (created on first use).
  static FileUtils& instance();

  void setAssetRoot(std::string root);
  const std::string& getAssetRoot() const { return root_; }
  // Appended after those already there; relative to the root unless absolute.
  void addSearchPath(std::string path);
  const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
  void clearSearchPaths() { searchPaths_.clear(); }

  // The full path of an asset, or "" when no search path holds it. Absolute names are
  // returned as they are if the file exists.
  std::string fullPathForFilename(std::string_view name) const;
  bool isFileExist(std::string_view name) const { return !fullPathForFilename(name).empty(); }
  // Why fullPathForFilename found nothing, naming the places tried, for the asset-error line.
  std::string notFoundReason(std::string_view name) const;
  // fullPathForFilename, reporting a miss as an asset error with the name.
  std::string fullPathOrReport(std::string_view name) const;
  // The whole file, or nothing (missing, unreadable, or larger than maxBytes).
  std::optional<std::vector<uint8_t>> getData(std::string_view name,
                                              size_t maxBytes = 64u << 20) const;
  std::optional<std::string> getString(std::string_view name, size_t maxBytes = 16u << 20) const;

  // The folder the game may write to, ending in '/'; created on first use. Chosen, first
  // match wins: setWritablePath (the --data-dir option), $PREFIX_DATA_DIR,
  // $XDG_DATA_HOME/NAME, ~/.local/share/NAME (NAME and PREFIX: setAppIdentity).
  std::string getWritablePath();
  void setWritablePath(std::string path);

  // Back to the state of a new process (tests).
  void reset();

 private:
  std::string root_;
  std::vector<std::string> searchPaths_;
  std::string writable_;
  // The folder getWritablePath last failed to create, so the failure is logged once.
  std::string failedWritable_;
};

}  // namespace engine
