#pragma once
// A fresh folder under /tmp for one test, removed with everything in it afterwards.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine::testing {

class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tb-test-XXXXXX").string();
    path_ = ::mkdtemp(tmpl.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  // Writes `content` to `name` (folders created), returns the full path.
  std::string write(const std::string& name, const std::string& content) const {
    const std::string full = file(name);
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    std::ofstream(full, std::ios::binary) << content;
    return full;
  }
  static std::string read(const std::string& full) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(full, ec);
    if (ec) return {};
    std::string text(static_cast<size_t>(size), '\0');
    std::ifstream(full, std::ios::binary).read(text.data(), static_cast<std::streamsize>(size));
    return text;
  }

 private:
  std::string path_;
};

}  // namespace engine::testing
