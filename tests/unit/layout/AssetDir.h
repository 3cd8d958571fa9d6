#pragma once
// A fresh asset folder for one test: pictures, particle files and layouts written into it,
// and FileUtils pointed at it (the previous root is put back afterwards).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"

namespace engine::testing {

class AssetDir {
 public:
  AssetDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = ::testing::TempDir() + "assets_" + info->test_suite_name() + "_" + info->name();
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    previousRoot_ = FileUtils::instance().getAssetRoot();
    FileUtils::instance().setAssetRoot(root_);
    TextureCache::instance().removeAllTextures();
  }
  ~AssetDir() {
    TextureCache::instance().removeAllTextures();
    FileUtils::instance().setAssetRoot(previousRoot_);
    std::filesystem::remove_all(root_);
  }
  AssetDir(const AssetDir&) = delete;
  AssetDir& operator=(const AssetDir&) = delete;

  std::string path(const std::string& name) const { return root_ + "/" + name; }

  // A picture of one colour.
  void png(const std::string& name, int width, int height) const {
    std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
    std::vector<uint8_t> rgba(static_cast<size_t>(width * height * 4), 200);
    ASSERT_TRUE(writePng(path(name), width, height, rgba.data()));
  }
  void file(const std::string& name, const std::string& text) const {
    bytes(name, std::vector<uint8_t>(text.begin(), text.end()));
  }
  void bytes(const std::string& name, const std::vector<uint8_t>& data) const {
    std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
    std::ofstream out(path(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()),
              static_cast<std::streamsize>(data.size()));
  }

 private:
  std::string root_;
  std::string previousRoot_;
};

// A particle file with the given extra <key>/<value> pairs.
inline std::string plist(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n" + body +
         "</dict></plist>\n";
}

}  // namespace engine::testing
