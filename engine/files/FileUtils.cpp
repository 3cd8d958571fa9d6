/*
 * Turns asset names into paths, reads whole files under a size limit and picks the folder for
 * saved data. Reads go through fullPathForFilename, so names resolve the same way for lookups,
 * data and text. Misses come back as an empty string or nullopt; the writable folder is chosen
 * lazily and then remembered.
 */
#include "engine/files/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/AppIdentity.h"
#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
bool isRegularFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// An empty path stays empty: adding a slash would turn "not set" into the file system root.
std::string withSlash(std::string p) {
  if (!p.empty() && p.back() != '/') p += '/';
  return p;
}

std::string defaultWritablePath() {
  if (auto env = appEnvironment("DATA_DIR")) return *env;
  const std::string& app = appFolderName();
  // A relative XDG_DATA_HOME is invalid and must be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
    return std::string(xdg) + "/" + app;
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::string(home) + "/.local/share/" + app;
  }
  return "./" + app + "-data";
}
}  // namespace

FileUtils& FileUtils::instance() {
  static FileUtils files;
  return files;
}

void FileUtils::setAssetRoot(std::string root) {
  root_ = withSlash(std::move(root));
}

void FileUtils::addSearchPath(std::string path) {
  searchPaths_.push_back(withSlash(std::move(path)));
}

std::string FileUtils::fullPathForFilename(std::string_view name) const {
  if (name.empty()) return {};
  const fs::path asked(name);
  if (asked.is_absolute()) return isRegularFile(asked) ? std::string(name) : std::string();
  // With root "assets/" and search path "hd/", the name "a.png" is tried as assets/a.png, then
  // assets/hd/a.png. An empty root leaves the path relative to the current directory.
  if (fs::path p = fs::path(root_) / asked; isRegularFile(p)) return p.string();
  for (const std::string& sp : searchPaths_) {
    const fs::path base = fs::path(sp).is_absolute() ? fs::path(sp) : fs::path(root_) / sp;
    if (fs::path p = base / asked; isRegularFile(p)) return p.string();
  }
  return {};
}

std::string FileUtils::notFoundReason(std::string_view name) const {
  if (name.empty()) return "empty file name";
  if (fs::path(name).is_absolute()) return "no such file";
  std::string reason = "not found under the asset root " + (root_.empty() ? "./" : root_);
  if (!searchPaths_.empty()) {
    reason += " or its search paths";
    for (size_t i = 0; i < searchPaths_.size(); ++i) reason += (i ? ", " : " ") + searchPaths_[i];
  }
  return reason;
}

std::string FileUtils::fullPathOrReport(std::string_view name) const {
  std::string path = fullPathForFilename(name);
  if (path.empty()) log::assetError(name, notFoundReason(name));
  return path;
}

std::optional<std::vector<uint8_t>> FileUtils::getData(std::string_view name,
                                                       size_t maxBytes) const {
  const std::string path = fullPathForFilename(name);
  if (path.empty()) return std::nullopt;
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  // The size is checked before the buffer is allocated, so an oversized file costs no memory.
  if (ec || size > maxBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> data(static_cast<size_t>(size));
  in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
  // A short read sets both the fail and eof bits and is accepted; the resize below then trims the
  // buffer to the bytes that arrived.
  if (!in && !in.eof()) return std::nullopt;
  data.resize(static_cast<size_t>(in.gcount()));
  return data;
}

std::optional<std::string> FileUtils::getString(std::string_view name, size_t maxBytes) const {
  auto data = getData(name, maxBytes);
  if (!data) return std::nullopt;
  return std::string(data->begin(), data->end());
}

std::string FileUtils::getWritablePath() {
  // An empty writable_ means not chosen yet, so setWritablePath("") brings the default choice
  // back.
  if (writable_.empty()) writable_ = withSlash(defaultWritablePath());
  std::error_code ec;
  // Runs on each call, so a folder deleted meanwhile is made again; one that already exists is no
  // error. On failure the path is still returned.
  fs::create_directories(writable_, ec);
  if (ec && failedWritable_ != writable_) {
    failedWritable_ = writable_;
    log::error("cannot create the writable folder " + writable_ + ": " + ec.message() +
               "; nothing can be saved there");
  }
  return writable_;
}

void FileUtils::setWritablePath(std::string path) {
  writable_ = withSlash(std::move(path));
}

void FileUtils::reset() {
  *this = FileUtils();
}

}  // namespace engine
