// The shared buttons (home, next, sound, camera) sit in rows at the same places in every scene.
// Their hit areas are the pictures' boxes, so two neighbours whose pictures overlap share
// points, and a tap meant for one can reach the other. The activities' places come from the
// table the skeleton builds them from, the shell's are those its scene tests pin; the sizes
// are those of the generated pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "framework/ActivityTable.h"

namespace {

struct Button {
  std::string what;  // "home", "next", "sound", "camera"
  engine::Vec2 at;   // the centre, in design points
};

struct SceneButtons {
  std::string scene;
  std::vector<Button> buttons;
};

std::vector<SceneButtons> everyScenesButtons() {
  std::vector<SceneButtons> scenes;
  for (int n = 1; n <= tumbleberry::kActivityCount; ++n) {
    const tumbleberry::ActivityConfig& row = tumbleberry::activityConfig(n);
    SceneButtons s{"activity " + std::to_string(n),
                   {{"home", row.home}, {"sound", row.soundButton}}};
    if (row.next) s.buttons.push_back({"next", *row.next});
    if (row.camera) s.buttons.push_back({"camera", *row.camera});
    scenes.push_back(s);
  }
  scenes.push_back({"main menu", {{"sound", {480, 50}}}});
  scenes.push_back({"map", {{"home", {510, 60}}, {"sound", {410, 60}}}});
  return scenes;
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
    const std::string& what = b.what;
    const std::vector<std::string> pictures =
        what == "sound" ? std::vector<std::string>{"soundOn.png", "soundOff.png"}
                        : std::vector<std::string>{what + ".png"};
    engine::Size size;
    for (const std::string& picture : pictures) {
      // A file, or a picture packed onto an atlas page: the texture cache knows its size.
      const engine::Texture* t = engine::TextureCache::instance().addImage(picture);
      EXPECT_TRUE(t) << picture << " is missing";
      if (!t) continue;
      size.width = std::max(size.width, t->getContentSize().width);
      size.height = std::max(size.height, t->getContentSize().height);
    }
    return {b.at.x - size.width / 2, b.at.y - size.height / 2, size.width, size.height};
  }
};

TEST_F(ButtonRowsTest, NoTwoButtonsOfAScreenShareAPoint) {
  const std::vector<SceneButtons> scenes = everyScenesButtons();
  ASSERT_EQ(scenes.size(), tumbleberry::kActivityCount + 2u);
  for (const SceneButtons& scene : scenes) {
    SCOPED_TRACE(scene.scene);
    ASSERT_GE(scene.buttons.size(), scene.scene == "main menu" ? 1u : 2u);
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
    const engine::Rect r = box({what, {0, 0}});
    EXPECT_GE(r.size.width, 64) << what;
    EXPECT_GE(r.size.height, 64) << what;
  }
}

}  // namespace
