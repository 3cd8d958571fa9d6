/*
 * Gives each render test its own folder under /tmp as asset root, so tests share no files. SetUp
 * points the shared FileUtils and TextureCache at a fresh state, and trace events gather in a list
 * that countEvents tallies. Pictures are written under the folder and then loaded by the relative
 * name picture() returns. A derived fixture with its own SetUp or TearDown must call these, or the
 * sink would outlive the test object it writes to.
 */
#pragma once
// A director, a temporary asset folder with small generated pictures, and the trace and log
// captured; GlTest adds a headless window (a real GL ES 2 context on llvmpipe).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "tests/unit/core/Fixture.h"

namespace engine::testing {

inline Image solidImage(int w, int h, Color4B c) {
  Image img{w, h, {}};
  img.rgba.resize(static_cast<size_t>(w) * h * 4);
  for (size_t i = 0; i < img.rgba.size(); i += 4) {
    img.rgba[i] = c.r;
    img.rgba[i + 1] = c.g;
    img.rgba[i + 2] = c.b;
    img.rgba[i + 3] = c.a;
  }
  return img;
}

inline std::string fileContents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string s;
  char buf[4096];
  // The last read usually fails for being short yet still delivers bytes, hence the gcount test:
  // 5000 bytes come as 4096 and then 904. A file that can't be opened gives an empty string.
  while (in.read(buf, sizeof buf) || in.gcount() > 0)
    s.append(buf, static_cast<size_t>(in.gcount()));
  return s;
}

class RenderTest : public DirectorTest {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp replaces the X's in place.
    char tmpl[] = "/tmp/render-test-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    FileUtils::instance().reset();
    FileUtils::instance().setAssetRoot(dir);
    FileUtils::instance().setWritablePath(dir + "/data");
    TextureCache::instance().removeAllTextures();
    trace::setSink([this](const trace::Event& e) { events.push_back(e); });
    log::setQuiet(true);
    DirectorTest::SetUp();
  }
  void TearDown() override {
    DirectorTest::TearDown();
    TextureCache::instance().removeAllTextures();
    trace::setSink(nullptr);
    log::setQuiet(false);
    std::error_code ec;
    // A test may have taken rights away from the folder, which would stop its removal. Errors go
    // to ec, so cleanup never throws.
    std::filesystem::permissions(dir, std::filesystem::perms::all, ec);
    std::filesystem::remove_all(dir, ec);
  }

  // A w x h picture of one colour (straight alpha) as an asset file.
  std::string picture(const std::string& name, int w, int h, Color4B c) {
    const Image img = solidImage(w, h, c);
    const std::string path = dir + "/" + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    EXPECT_TRUE(writePng(path, w, h, img.rgba.data())) << path;
    return name;
  }

  size_t countEvents(const std::string& kind) const {
    size_t n = 0;
    for (const auto& e : events) n += e.kind == kind;
    return n;
  }

  std::string dir;
  std::vector<trace::Event> events;
};

}  // namespace engine::testing
