// engine-demo: a few sprites, actions and a button, to see the engine work without the game.
//
//   engine-demo                               a window; click the button
//   engine-demo --headless --screenshot F     3 s of virtual time (clicking the button once
//                                             on the way), then the last frame as PNG file F

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "DemoPictures.h"
#include "DemoScene.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Capture.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/view/View.h"
#include "engine/view/Window.h"

namespace {

// The screenshot and seconds values are read by the headless run only; a windowed run ignores
// them.
struct Options {
  bool headless = false;
  std::string screenshot;
  double seconds = 3.0;
};

int usage() {
  std::fprintf(stderr, "usage: engine-demo [--headless] [--screenshot FILE] [--seconds N]\n");
  return 2;
}

// An option that lacks its value fails the i + 1 < argc test, falls through to the last branch and
// is refused like an unknown one.
bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--screenshot" && i + 1 < argc) {
      o.screenshot = argv[++i];
    } else if (a == "--seconds" && i + 1 < argc) {
      char* end = nullptr;
      o.seconds = std::strtod(argv[++i], &end);
      // *end catches trailing text, so "3s" is refused.
      if (!end || *end || o.seconds < 0 || o.seconds > 3600) return false;
    } else {
      return false;
    }
  }
  return true;
}

// Plays the demo in virtual time, clicks the button halfway, and captures the last frame.
int runHeadless(engine::Director& director, const Options& o) {
  auto& events = director.eventDispatcher();
  // With the default 3 s the steps are 1.5, 0.1 and 1.4. Press and release share touch id 0 and
  // the same point, so they form one click.
  director.advance(o.seconds / 2);
  events.touchBegan(0, {demo::kButtonX, demo::kButtonY});
  director.advance(0.1);
  events.touchEnded(0, {demo::kButtonX, demo::kButtonY});
  director.advance(o.seconds / 2 - 0.1);
  if (o.screenshot.empty()) return 0;

  // Made absolute first, because a bare "out.png" has no parent folder to hand to setWritablePath.
  const std::filesystem::path target = std::filesystem::absolute(o.screenshot);
  engine::FileUtils::instance().setWritablePath(target.parent_path().string());
  // Stays 1 unless the callback reports success, so a capture that never arrives counts as a
  // failure.
  int status = 1;
  engine::captureScreen(
      [&status](bool ok, const std::string& path) {
        std::printf("%s %s\n", ok ? "screenshot" : "screenshot failed:", path.c_str());
        status = ok ? 0 : 1;
      },
      target.filename().string());
  // The callback writes to the local status by reference, so it has to run during this pass,
  // before the function returns.
  director.mainLoop();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) return usage();

  // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to a
  // literal.
  char tmpl[] = "/tmp/engine-demo-XXXXXX";
  if (!mkdtemp(tmpl) || !demo::writePictures(tmpl)) {
    std::fprintf(stderr, "engine-demo: cannot write the demo pictures\n");
    return 1;
  }
  const std::string pictures = tmpl;
  // Has to precede createDemoScene(), whose sprites name their pictures relative to this folder.
  engine::FileUtils::instance().setAssetRoot(pictures);

  int status = 1;
  {
    // The inner block destroys the view, then the window, then the director, all before the
    // picture folder is deleted.
    engine::Director director;
    engine::WindowConfig config;
    config.title = "engine demo";
    config.headless = options.headless;
    std::string error;
    auto window = engine::Window::open(config, &error);
    if (!window) {
      std::fprintf(stderr, "engine-demo: %s\n", error.c_str());
      // This return skips the clean-up at the end of main, so the folder is removed here too.
      std::filesystem::remove_all(pictures);
      return 1;
    }
    engine::View view(*window);
    window->renderer().setClearColor({0.1f, 0.1f, 0.15f, 1});
    director.runWithScene(demo::createDemoScene());
    status = options.headless ? runHeadless(director, options) : view.runLoop();
    // The cache is a singleton that outlives this block, so it is emptied while the window and its
    // renderer still exist.
    engine::TextureCache::instance().removeAllTextures();
  }
  std::filesystem::remove_all(pictures);
  return status;
}
