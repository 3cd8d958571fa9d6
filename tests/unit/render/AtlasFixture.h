#pragma once
// A small atlas written by hand into the test's asset folder, as the asset pipeline would
// write it: one page of premultiplied pixels and the index.
//
//   page atlases/T-1 64 32, in strips of 12 rows
//     "scenes/T/stripes.png"  20 x 10, all of it, opaque: red rows over blue rows
//     "scenes/T/dot.png"      16 x 16, only its box (5, 4) 6 x 7 stored: a green square
//                             with a transparent pixel round it

#include <string>

#include "Fixture.h"
#include "engine/render/AtlasIndex.h"

namespace engine::testing {

class AtlasTest : public RenderTest {
 protected:
  static constexpr Color4B kRed{255, 0, 0, 255};
  static constexpr Color4B kBlue{0, 0, 255, 255};
  static constexpr Color4B kGreen{0, 255, 0, 255};

  void SetUp() override {
    RenderTest::SetUp();
    FileUtils::instance().addSearchPath("scenes");
  }

  // The pictures as loose files: what the game drew before packing.
  Image stripes() const {
    Image img = solidImage(20, 10, kBlue);
    for (size_t i = 0; i < img.rgba.size() / 2; i += 4) {
      img.rgba[i] = 255;
      img.rgba[i + 2] = 0;
    }
    return img;
  }
  Image dot() const {
    Image img = solidImage(16, 16, {0, 0, 0, 0});
    for (int y = 5; y < 10; ++y) {
      for (int x = 6; x < 10; ++x) {
        uint8_t* p = img.rgba.data() + (static_cast<size_t>(y) * 16 + x) * 4;
        p[1] = 255;
        p[3] = 255;
      }
    }
    return img;
  }

  // Writes the page and the index; `withPage` false leaves the page file out.
  void writeAtlas(bool withPage = true) {
    Image page = solidImage(64, 32, {0, 0, 0, 0});
    auto put = [&](const Image& src, int sx, int sy, int w, int h, int px, int py) {
      for (int y = -1; y <= h; ++y) {
        for (int x = -1; x <= w; ++x) {
          const int cx = sx + std::clamp(x, 0, w - 1), cy = sy + std::clamp(y, 0, h - 1);
          const uint8_t* s = src.rgba.data() + (static_cast<size_t>(cy) * src.width + cx) * 4;
          std::copy_n(s, 4, page.rgba.data() + (static_cast<size_t>(py + y) * 64 + px + x) * 4);
        }
      }
    };
    put(stripes(), 0, 0, 20, 10, 1, 1);
    put(dot(), 5, 4, 6, 7, 23, 1);
    std::filesystem::create_directories(dir + "/atlases");
    AtlasIndex index;
    index.pages.push_back({"atlases/T-1", 64, 32, 12, {}});
    for (int k = 0; k < stripCount(index.pages[0]) && withPage; ++k) {
      const int rows = std::min(12, 32 - 12 * k);
      ASSERT_TRUE(writePng(dir + "/" + stripFile(index.pages[0], k), 64, rows,
                           page.rgba.data() + static_cast<size_t>(12 * k) * 64 * 4));
    }
    index.pages[0].pictures.push_back({"scenes/T/stripes.png", 1, 1, 20, 10, 0, 0, 20, 10, true});
    index.pages[0].pictures.push_back({"scenes/T/dot.png", 23, 1, 6, 7, 5, 4, 16, 16, false});
    std::ofstream(dir + "/" + std::string(kAtlasIndexFile)) << writeAtlasIndex(index);
  }

  // The same pictures as loose files under another root, for drawing them side by side.
  void writeLooseFiles(const std::string& folder) {
    std::filesystem::create_directories(folder + "/scenes/T");
    const Image s = stripes(), d = dot();
    ASSERT_TRUE(writePng(folder + "/scenes/T/stripes.png", 20, 10, s.rgba.data()));
    ASSERT_TRUE(writePng(folder + "/scenes/T/dot.png", 16, 16, d.rgba.data()));
  }
};

}  // namespace engine::testing
