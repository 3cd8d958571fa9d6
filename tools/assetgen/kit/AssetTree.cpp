/*
 * Keeps the files of one generator run below a root folder and remembers which paths the run
 * wrote. A write checks the path, claims it in written_, and then touches the disk if the bytes
 * differ; written_ later tells removeStale which older files to spare. The mutex guards written_
 * and alsoShown_ and is not held during file access, so recipes can write different files at once.
 */
#include "tools/assetgen/kit/AssetTree.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "tools/assetgen/kit/ReadFile.h"
#include "tools/assetgen/kit/Recipe.h"

namespace fs = std::filesystem;

namespace assetgen {

// Cuts the path at '/' and checks each part: "a//b" fails on its empty middle part, "a/../b" on
// "..". A backslash separates folders on Windows and a zero byte ends a C path, so both are
// refused.
bool isSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (part.find('\\') != std::string_view::npos || part.find('\0') != std::string_view::npos)
      return false;
    start = end + 1;
  }
  return true;
}

AssetTree::AssetTree(fs::path root) : root_(std::move(root)) {
  fs::create_directories(root_);
}

fs::path AssetTree::fullPath(std::string_view relativePath) const {
  return root_ / fs::path(std::string(relativePath));
}

namespace {

// Compares sizes first, so a file of another length is not read. Errors give false, which leads to
// a fresh write.
bool sameContent(const fs::path& path, std::span<const uint8_t> bytes) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) != bytes.size()) return false;
  auto old = readFileBytes(path);
  // The size is checked again on the bytes read, because std::equal would run past `bytes` if the
  // file had grown meanwhile.
  return old && old->size() == bytes.size() && std::equal(old->begin(), old->end(), bytes.begin());
}

}  // namespace

void AssetTree::write(std::string_view relativePath, std::span<const uint8_t> bytes) {
  if (!isSafeRelativePath(relativePath))
    throw RecipeError("refusing to write outside the asset root: '" + std::string(relativePath) +
                      "'");
  {
    std::lock_guard lock(mutex_);
    // emplace tests and claims the path in one step, so of two threads with the same path one gets
    // an error. The claim stays even if the disk write below fails.
    if (!written_.emplace(std::string(relativePath), bytes.size()).second)
      throw RecipeError("two recipes write '" + std::string(relativePath) + "'");
  }
  fs::path path = fullPath(relativePath);
  // Comes after the claim, so an unchanged file still counts as written and is not stale.
  if (sameContent(path, bytes)) return;
  fs::create_directories(path.parent_path());
  fs::path temp = path;
  // The temporary lies beside its target, so the rename replaces the old file in one step and a
  // failed write leaves it as it was.
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Brings out buffered write errors before the check; the destructor would hide them.
    out.flush();
    if (!out) throw RecipeError("cannot write '" + path.string() + "'");
  }
  fs::rename(temp, path);
}

void AssetTree::write(std::string_view relativePath, std::string_view text) {
  write(relativePath,
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::vector<uint8_t> AssetTree::read(std::string_view relativePath) const {
  auto bytes = readFileBytes(fullPath(relativePath));
  if (!bytes) throw RecipeError("cannot read '" + std::string(relativePath) + "'");
  return std::move(*bytes);
}

bool AssetTree::exists(std::string_view relativePath) const {
  std::error_code ec;
  return fs::is_regular_file(fullPath(relativePath), ec);
}

void AssetTree::alsoShownIn(std::string prefix, std::string scene) {
  std::lock_guard lock(mutex_);
  alsoShown_.emplace_back(std::move(prefix), std::move(scene));
}

std::vector<std::pair<std::string, std::string>> AssetTree::alsoShown() const {
  std::lock_guard lock(mutex_);
  // Returns a copy made under the lock, so the caller can walk it while other threads add entries.
  return alsoShown_;
}

bool AssetTree::wasWritten(std::string_view relativePath) const {
  std::lock_guard lock(mutex_);
  return written_.count(std::string(relativePath)) > 0;
}

fs::path AssetTree::scratchDir(std::string_view recipeName) const {
  std::string safe(recipeName);
  // Makes the name a single folder: "scenes/Main Menu" becomes "scenes_Main_Menu". Names that
  // differ only in these characters share a folder.
  for (char& c : safe)
    if (c == '/' || c == ' ') c = '_';
  fs::path dir = root_ / ".work" / safe;
  fs::create_directories(dir);
  return dir;
}

void AssetTree::remove(std::string_view relativePath) {
  if (!isSafeRelativePath(relativePath)) return;
  {
    std::lock_guard lock(mutex_);
    // Dropping the claim also lets the path be written again in this run.
    written_.erase(std::string(relativePath));
  }
  std::error_code ec;
  fs::remove(fullPath(relativePath), ec);
}

std::map<std::string, uint64_t> AssetTree::written() const {
  std::lock_guard lock(mutex_);
  return written_;
}

void AssetTree::removeScratch() {
  std::error_code ec;
  fs::remove_all(root_ / ".work", ec);
}

void AssetTree::removeStale(const std::vector<std::string>& previous) {
  std::error_code ec;
  // A set sorts a folder before what lies in it ("a", then "a/b"), so walking it backwards reaches
  // the inner folders first.
  std::set<fs::path> folders;
  for (const std::string& path : previous) {
    if (!isSafeRelativePath(path)) continue;
    {
      std::lock_guard lock(mutex_);
      if (written_.count(path)) continue;
    }
    fs::remove(fullPath(path), ec);
    for (fs::path dir = fs::path(path).parent_path(); !dir.empty(); dir = dir.parent_path())
      folders.insert(dir);
  }
  // Deepest first, so a chain of emptied folders goes.
  for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
    const fs::path dir = root_ / *it;
    if (fs::is_directory(dir, ec) && fs::is_empty(dir, ec)) fs::remove(dir, ec);
  }
}

}  // namespace assetgen
