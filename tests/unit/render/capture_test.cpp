// Screen capture into the writable folder: the file, the call-back, and what a full disk or
// an unwritable folder do.

#include <signal.h>
#include <sys/resource.h>

#include <fstream>

#include "GlFixture.h"
#include "engine/render/Capture.h"
#include "engine/render/Sprite.h"

namespace engine::testing {
namespace {

class CaptureTest : public GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    Sprite* s = Sprite::create(picture("red.png", 30, 20, {255, 0, 0, 255}));
    s->setPosition(100, 600);
    scene->addChild(s);
  }
  struct Result {
    int calls = 0;
    bool ok = false;
    std::string path;
  };
  CaptureCallback into(Result& r) {
    return [&r](bool ok, const std::string& path) {
      ++r.calls;
      r.ok = ok;
      r.path = path;
    };
  }
};

TEST_F(CaptureTest, WritesTheFramesPixelsAndCallsBackAfterTheFrame) {
  Result r;
  captureScreen(into(r), "shot.png");
  EXPECT_EQ(r.calls, 0);  // not before the frame is drawn
  frame();
  ASSERT_EQ(r.calls, 1);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.path, FileUtils::instance().getWritablePath() + "shot.png");
  Image img;
  ASSERT_TRUE(readPng(r.path, img));
  ASSERT_EQ(img.width, 960);
  ASSERT_EQ(img.height, 640);
  EXPECT_EQ(img.rgba, renderer().readWindowPixels());
  // Top-left of the file is the top-left of the window: the sprite near the top shows there.
  const size_t atSprite = (static_cast<size_t>(640 - 600) * 960 + 100) * 4;
  EXPECT_EQ(img.rgba[atSprite], 255);
  EXPECT_EQ(img.rgba[atSprite + 2], 0);
  ASSERT_EQ(countEvents("capture"), 1u);
  frame();
  EXPECT_EQ(r.calls, 1);  // served once
}

TEST_F(CaptureTest, DrawsTheFrameItselfWhenDrawingIsOff) {
  director->setDrawingEnabled(false);
  Result r;
  captureScreen(into(r), "off.png");
  frame();
  ASSERT_EQ(r.calls, 1);
  EXPECT_TRUE(r.ok);
  Image img;
  ASSERT_TRUE(readPng(r.path, img));
  EXPECT_EQ(img.rgba[(static_cast<size_t>(40) * 960 + 100) * 4], 255);
}

// The overlay stands in for the platform's own views (a banner): the photo leaves it out, the
// window still shows it.
TEST_F(CaptureTest, ThePhotoLeavesTheOverlayOutAndTheWindowKeepsIt) {
  Node* overlay = Node::create();
  Sprite* banner = Sprite::create(picture("blue.png", 60, 60, {0, 0, 255, 255}));
  banner->setPosition(100, 600);  // over the red sprite
  overlay->addChild(banner);
  director->setOverlay(overlay);
  Result r;
  captureScreen(into(r), "noverlay.png");
  frame();
  ASSERT_TRUE(r.ok);
  Image img;
  ASSERT_TRUE(readPng(r.path, img));
  const size_t atSprite = (static_cast<size_t>(640 - 600) * 960 + 100) * 4;
  EXPECT_EQ(img.rgba[atSprite], 255) << "the red sprite, not the banner over it";
  EXPECT_EQ(img.rgba[atSprite + 2], 0);
  const std::vector<uint8_t> shown = renderer().readWindowPixels();
  EXPECT_EQ(shown[atSprite + 2], 255) << "the window still shows the banner";
  director->setOverlay(nullptr);
}

TEST_F(CaptureTest, UnwritableFolderCallsBackFalseAndTheGameGoesOn) {
  // A folder path that runs through a plain file cannot be written, even by root.
  std::ofstream(dir + "/plainfile") << "x";
  FileUtils::instance().setWritablePath(dir + "/plainfile/photos");
  Result r;
  captureScreen(into(r), "shot.png");
  frame();
  ASSERT_EQ(r.calls, 1);
  EXPECT_FALSE(r.ok);
  frame();  // still drawing
  const trace::Event* capture = nullptr;
  for (const auto& e : events) {
    if (e.kind == "capture") capture = &e;
  }
  ASSERT_TRUE(capture);
  EXPECT_EQ(std::get<bool>(*capture->find("result")), false);
}

TEST_F(CaptureTest, FullDiskCallsBackFalseAndKeepsTheEarlierPhoto) {
  Result r;
  captureScreen(into(r), "photo.png");
  frame();
  ASSERT_TRUE(r.ok);
  const std::string before = fileContents(r.path);
  ASSERT_GT(before.size(), 100u);

  // Files may not grow past 100 bytes now: writes fail as on a full disk.
  signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  scene->removeAllChildren();
  captureScreen(into(r), "photo.png");
  frame();
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_EQ(r.calls, 2);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(fileContents(r.path), before);
  // No temporary file is left behind.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir + "/data")) {
    files += entry.is_regular_file();
  }
  EXPECT_EQ(files, 1);
}

TEST_F(CaptureTest, NamesThatLeaveTheFolderAreRefused) {
  for (const char* name : {"", "../outside.png", "/tmp/abs.png", "sub/"}) {
    Result r;
    captureScreen(into(r), name);
    frame();
    EXPECT_EQ(r.calls, 1) << name;
    EXPECT_FALSE(r.ok) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(dir + "/outside.png"));
}

TEST_F(CaptureTest, CallBackMayAskForTheNextCapture) {
  Result second;
  Result first;
  captureScreen(
      [&](bool ok, const std::string& path) {
        into(first)(ok, path);
        captureScreen(into(second), "second.png");
      },
      "first.png");
  frame();
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(second.calls, 0);
  frame();
  EXPECT_EQ(second.calls, 1);
  EXPECT_TRUE(second.ok);
}

}  // namespace
}  // namespace engine::testing
