// preview: renders one layout's clip headless with the game's own renderer (GLES2 on Mesa's
// llvmpipe through SDL's offscreen driver) to PNG frames or one contact sheet.
//
//   preview ROOT LAYOUT.csb CLIP OUT [--frames N] [--scale S] [--frames-dir]
//           [--sub NODE=FILE.csb:CLIP]...
//
// CLIP "-" shows the layout at rest (frame 0). OUT is the sheet's PNG file, or with
// --frames-dir a folder that gets frame-000.png, frame-001.png... --sub plays a sub-layout's
// clip, looping, on a node of the layout (as the scenes run their sub-timelines). A layout
// whose root has the design size is placed as a scene places it; any other (a character, a
// hand) stands in the middle, near the bottom.

#include <cairo.h>

#include <cstring>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/Layout.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/view/View.h"
#include "engine/view/Window.h"
#include "tools/assetgen/kit/Canvas.h"

namespace {

// One --sub option: the path of a node in the main layout, the layout file whose timeline runs on
// it, and the clip to loop.
struct Sub {
  std::string node, file, clip;
};

struct Options {
  std::string root, layout, clip, out;
  int frames = 8;
  double scale = 0.4;
  bool framesDir = false;
  std::vector<Sub> subs;
};

// The four positional arguments are required and come first; options are read only from the fifth
// on.
bool parse(int argc, char** argv, Options& o) {
  if (argc < 5) return false;
  o.root = argv[1];
  o.layout = argv[2];
  o.clip = argv[3];
  o.out = argv[4];
  for (int i = 5; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--frames" && i + 1 < argc) {
      // atoi gives 0 for text that is no number, which the clamp turns into 1; 500 becomes 240. At
      // least one frame is needed for the divisions in run().
      o.frames = std::clamp(std::atoi(argv[++i]), 1, 240);
    } else if (a == "--scale" && i + 1 < argc) {
      o.scale = std::clamp(std::atof(argv[++i]), 0.05, 1.0);
    } else if (a == "--frames-dir") {
      o.framesDir = true;
    } else if (a == "--sub" && i + 1 < argc) {
      const std::string s = argv[++i];
      // Splits at the first '=' and the last ':', so "arm=hand.csb:wave" gives arm, hand.csb and
      // wave, and a file name may itself contain a colon. A last colon before the '=' is refused.
      const size_t eq = s.find('='), colon = s.rfind(':');
      if (eq == std::string::npos || colon == std::string::npos || colon < eq) return false;
      o.subs.push_back({s.substr(0, eq), s.substr(eq + 1, colon - eq - 1), s.substr(colon + 1)});
    } else {
      return false;
    }
  }
  return true;
}

// The window's pixels (RGBA, straight alpha, top row first) as an opaque cairo image.
assetgen::Image toImage(const std::vector<uint8_t>& rgba, int w, int h) {
  assetgen::Image img(w, h);
  // Cairo requires a flush before its pixels are touched directly, and mark_dirty afterwards so
  // that it notices the change.
  cairo_surface_flush(img.surface());
  unsigned char* data = cairo_image_surface_get_data(img.surface());
  // Rows are addressed by stride, since cairo may pad them beyond w * 4 bytes.
  const int stride = cairo_image_surface_get_stride(img.surface());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      // Cairo keeps a pixel as one native-endian 32-bit word with alpha on top: bytes 10 20 30
      // (hex) become ff102030. Cairo expects premultiplied colour, but with alpha forced to ff the
      // colours need no scaling.
      const uint32_t v = 0xff000000u | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
      std::memcpy(data + y * stride + x * 4, &v, 4);
    }
  cairo_surface_mark_dirty(img.surface());
  return img;
}

// Sets up a window, poses the layout, then steps virtual time from sample to sample and reads the
// pixels back. Returns the process's exit code, 1 after any failure it reports.
int run(const Options& o) {
  auto& files = engine::FileUtils::instance();
  files.setAssetRoot(o.root);
  for (const char* folder : {"Armatures", "misc", "scenes", "sounds", "starsPop", "promotion"})
    files.addSearchPath(folder);

  engine::Director director;
  engine::WindowConfig config;
  config.title = "preview";
  config.headless = true;
  std::string error;
  auto window = engine::Window::open(config, &error);
  if (!window) {
    std::fprintf(stderr, "preview: no headless window: %s\n", error.c_str());
    return 1;
  }
  engine::View view(*window);
  window->renderer().setClearColor({0.93f, 0.93f, 0.96f, 1});

  // The document supplies plain data, the content size and the clip ranges, while loadLayout
  // builds the nodes to be drawn. If the document is missing, no nodes are built.
  auto doc = engine::loadLayoutDocument(o.layout);
  engine::Node* root = doc ? engine::loadLayout(o.layout) : nullptr;
  if (!root) {
    std::fprintf(stderr, "preview: cannot load %s\n", o.layout.c_str());
    return 1;
  }
  // A width of 900 or more counts as a full scene: a 960-wide layout is centred on (480, 320),
  // whereas a 300-wide character goes to (480, 60) with its own anchor kept.
  const bool sceneSized = doc->root.contentSize.width >= 900;
  root->setPosition(sceneSized ? engine::Vec2{480, 320} : engine::Vec2{480, 60});
  if (sceneSized) root->setAnchorPoint({0.5f, 0.5f});
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(root);
  engine::Timeline* timeline = engine::loadTimeline(o.layout);
  root->runAction(timeline);
  // Poses the layout at frame 0. For clip "-" nothing starts this timeline later, so that pose is
  // what gets drawn.
  timeline->gotoFrameAndPause(0);
  for (const Sub& s : o.subs) {
    engine::Node* node = root->getChildByPath(s.node);
    if (!node) {
      std::fprintf(stderr, "preview: no node %s\n", s.node.c_str());
      return 1;
    }
    engine::Timeline* t = engine::loadTimeline(s.file);
    node->runAction(t);
    t->gotoFrameAndPause(0);
    // The sub-clip loops, so it keeps moving however long the main clip lasts. With clip "-" no
    // time is advanced between samples.
    t->play(s.clip, true);
  }
  director.runWithScene(scene);

  int first = 0, last = 0;
  if (o.clip != "-") {
    // The lookup supplies the clip's frame range for the sampling below, and reports an unknown
    // name before play() is called.
    auto it = std::find_if(doc->timeline.clips.begin(), doc->timeline.clips.end(),
                           [&](const engine::TimelineClip& c) { return c.name == o.clip; });
    if (it == doc->timeline.clips.end()) {
      std::fprintf(stderr, "preview: %s has no clip %s\n", o.layout.c_str(), o.clip.c_str());
      return 1;
    }
    first = it->first;
    last = it->last;
    timeline->play(o.clip, false);
  }
  const int count = o.clip == "-" ? 1 : o.frames;
  const int w = window->widthPx(), h = window->heightPx();
  // Size of one scaled picture, rounded down. A 960 by 640 window at scale 0.4 gives 384 by 256.
  const int cw = static_cast<int>(w * o.scale), ch = static_cast<int>(h * o.scale);
  // At most four columns, with rows rounded up: 5 frames make (5 + 3) / 4 = 2 rows.
  const int cols = std::min(count, 4), rows = (count + cols - 1) / cols;
  // Each cell adds a 6-pixel gap to the width and 26 pixels to the height for label and gap. Eight
  // cells of 384 by 256 need 4 * 390 + 6 = 1566 by 2 * 282 + 6 = 570.
  assetgen::Image sheet(cols * (cw + 6) + 6, rows * (ch + 26) + 6);
  {
    assetgen::Pen pen(sheet);
    pen.rect(0, 0, sheet.width(), sheet.height());
    pen.fill(assetgen::Rgba{0.25, 0.25, 0.3, 1});
  }
  if (o.framesDir) std::filesystem::create_directories(o.out);
  double shown = 0;
  for (int i = 0; i < count; ++i) {
    // Spreads the samples over the clip, both ends included, rounding down: frames 10 to 40 in 8
    // samples give 10, 14, 18 and so on up to 40. A count of 1 is handled apart because it would
    // divide by zero.
    const int frame = count == 1 ? first : first + (last - first) * i / (count - 1);
    const double at = (frame - first) / 60.0;
    // Time only moves forward, by the difference from the last sample: from frame 14 to 18 is 4/60
    // s. A clip with fewer frames than samples repeats a frame, and then nothing is advanced.
    if (at > shown) director.advance(at - shown);
    shown = at;
    director.drawNow();
    assetgen::Image img = toImage(window->renderer().readWindowPixels(), w, h);
    if (o.framesDir) {
      char name[32];
      std::snprintf(name, sizeof name, "frame-%03d.png", i);
      cairo_surface_write_to_png(img.surface(), (std::filesystem::path(o.out) / name).c_str());
      continue;
    }
    // Cells fill row by row. With 384 by 256 pictures, i = 5 is column 1, row 1, at x = 6 + 390 =
    // 396 and y = 6 + 282 = 288.
    const int x = 6 + (i % cols) * (cw + 6), y = 6 + (i / cols) * (ch + 26);
    assetgen::Pen pen(sheet);
    pen.image(img, x, y, o.scale);
    pen.text((o.clip == "-" ? std::string("rest") : o.clip) + " frame " + std::to_string(frame),
             x + cw / 2.0, y + ch + 12, 13, assetgen::Rgba{1, 1, 1, 1}, false);
  }
  if (!o.framesDir &&
      cairo_surface_write_to_png(sheet.surface(), o.out.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "preview: cannot write %s\n", o.out.c_str());
    return 1;
  }
  // Drops the cached textures before the window and renderer, locals of this function, are
  // destroyed.
  engine::TextureCache::instance().removeAllTextures();
  return 0;
}

}  // namespace

// Exit code 2 means a bad command line; 1 comes from run().
int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: preview ROOT LAYOUT.csb CLIP OUT [--frames N] [--scale S] "
                 "[--frames-dir] [--sub NODE=FILE.csb:CLIP]...\n");
    return 2;
  }
  return run(o);
}
