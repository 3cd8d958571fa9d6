// The shared buttons (home, next, sound, camera) sit in rows at the same places in every scene.
// Their hit areas are the pictures' boxes, so two neighbours whose pictures overlap share
// points, and a tap meant for one can reach the other. The places are the scenes'; the sizes
// are read from the generated pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/files/FileUtils.h"

namespace {

struct Button {
  const char* what;  // "home", "next", "sound", "camera"
  float x, y;        // the centre, in design points
};

struct SceneButtons {
  const char* scene;
  std::vector<Button> buttons;
};

// clang-format off
const SceneButtons kScenes[] = {
    {"activity 1",  {{"home", 170, 50},  {"next", 320, 50},  {"sound", 240, 50}}},
    {"activity 2",  {{"home", 130, 550}, {"next", 200, 550}, {"sound", 50, 550}}},
    {"activity 3",  {{"home", 190, 50},  {"next", 330, 50},  {"sound", 260, 50},
                     {"camera", 400, 50}}},
    {"activity 4",  {{"home", 750, 40},  {"next", 900, 40},  {"sound", 830, 40}}},
    {"activity 5",  {{"home", 170, 40},  {"next", 320, 40},  {"sound", 250, 40}}},
    {"activity 6",  {{"home", 40, 550},  {"next", 40, 410},  {"sound", 40, 480}}},
    {"activity 7",  {{"home", 900, 560}, {"next", 900, 400}, {"sound", 900, 480}}},
    {"activity 8",  {{"home", 40, 560},  {"next", 40, 410},  {"sound", 40, 490}}},
    {"activity 9",  {{"home", 180, 50},  {"next", 330, 50},  {"sound", 250, 50}}},
    {"activity 10", {{"home", 40, 50},   {"sound", 110, 50}, {"camera", 190, 50}}},
    {"main menu",   {{"sound", 480, 50}}},
    {"map",         {{"home", 510, 60},  {"sound", 410, 60}}},
};
// clang-format on

// The width and height a PNG's header gives, or nothing if the file is not a PNG.
std::optional<engine::Size> pngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char head[24] = {};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
  static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(std::begin(kSignature), std::end(kSignature), head) ||
      std::string(reinterpret_cast<char*>(head + 12), 4) != "IHDR")
    return std::nullopt;
  auto be32 = [&head](int at) {
    return static_cast<float>(uint32_t{head[at]} << 24 | uint32_t{head[at + 1]} << 16 |
                              uint32_t{head[at + 2]} << 8 | uint32_t{head[at + 3]});
  };
  return engine::Size{be32(16), be32(20)};
}

class ButtonRowsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto& files = engine::FileUtils::instance();
    files.setAssetRoot(TB_ASSET_DIR);
    files.clearSearchPaths();
    files.addSearchPath("misc");
  }

  // The box a button's picture covers; for the sound button, the larger of its two faces.
  static engine::Rect box(const Button& b) {
    const std::string what = b.what;
    const std::vector<std::string> pictures =
        what == "sound" ? std::vector<std::string>{"soundOn.png", "soundOff.png"}
                        : std::vector<std::string>{what + ".png"};
    engine::Size size;
    for (const std::string& picture : pictures) {
      const std::string path = engine::FileUtils::instance().fullPathForFilename(picture);
      const std::optional<engine::Size> s = pngSize(path);
      EXPECT_TRUE(s) << picture << " is missing or not a PNG (" << path << ")";
      if (!s) continue;
      size.width = std::max(size.width, s->width);
      size.height = std::max(size.height, s->height);
    }
    return {b.x - size.width / 2, b.y - size.height / 2, size.width, size.height};
  }
};

TEST_F(ButtonRowsTest, NoTwoButtonsOfAScreenShareAPoint) {
  for (const SceneButtons& scene : kScenes) {
    SCOPED_TRACE(scene.scene);
    for (size_t i = 0; i < scene.buttons.size(); ++i) {
      for (size_t j = i + 1; j < scene.buttons.size(); ++j) {
        const Button& a = scene.buttons[i];
        const Button& b = scene.buttons[j];
        EXPECT_FALSE(box(a).intersectsRect(box(b))) << a.what << " and " << b.what;
      }
    }
  }
}

TEST_F(ButtonRowsTest, ButtonsStayBigEnoughForSmallFingers) {
  for (const char* what : {"home", "next", "sound", "camera"}) {
    const engine::Rect r = box({what, 0, 0});
    EXPECT_GE(r.size.width, 64) << what;
    EXPECT_GE(r.size.height, 64) << what;
  }
}

}  // namespace
