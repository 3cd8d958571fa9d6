// layoutsheet: draws frames of a layout's clip from a generated asset tree onto one sheet,
// with cairo (no renderer needed), for looking at animations while making them.
//
//   layoutsheet ROOT LAYOUT.csb CLIP OUT.png [--frames N] [--scale S]
//               [--sub NODE=FILE.csb:CLIP]...
//
// --sub plays a sub-layout's clip on a node (as the scenes do), looping. Pictures the asset
// generator packed onto atlas pages are taken from there (assets::PictureStore).

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/builders/LayoutPainter.h"
#include "engine/layout/LayoutReader.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"

namespace {

bool load(const std::string& root, const std::string& name, engine::LayoutDocument& doc) {
  for (const char* folder : {"", "scenes/"}) {
    std::string error;
    if (auto d = engine::readLayoutFile(root + "/" + folder + name, &error)) {
      doc = std::move(*d);
      return true;
    }
  }
  std::fprintf(stderr, "layoutsheet: cannot read %s\n", name.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr,
                 "usage: layoutsheet ROOT LAYOUT.csb CLIP OUT.png [--frames N] [--scale S] "
                 "[--sub NODE=FILE.csb:CLIP]...\n");
    return 2;
  }
  const std::string root = argv[1];
  int count = 8;
  double scale = 0.4;
  std::vector<assets::SubClip> subs;
  engine::LayoutDocument doc;
  if (!load(root, argv[2], doc)) return 1;
  for (int i = 5; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--frames" && i + 1 < argc) {
      count = std::atoi(argv[++i]);
    } else if (a == "--scale" && i + 1 < argc) {
      scale = std::atof(argv[++i]);
    } else if (a == "--sub" && i + 1 < argc) {
      std::string s = argv[++i];
      size_t eq = s.find('='), colon = s.rfind(':');
      if (eq == std::string::npos || colon == std::string::npos || colon < eq) return 2;
      assets::SubClip sub;
      sub.nodePath = s.substr(0, eq);
      sub.clip = s.substr(colon + 1);
      engine::LayoutDocument subDoc;
      if (!load(root, s.substr(eq + 1, colon - eq - 1), subDoc)) return 1;
      sub.timeline = subDoc.timeline;
      subs.push_back(std::move(sub));
    }
  }
  try {
    assetgen::AssetTree tree(root);
    assets::PictureStore pictures(tree, false);
    engine::Size canvas = doc.root.contentSize;
    if (canvas.width <= 0 || canvas.height <= 0) canvas = {400, 400};
    const std::string clip = argv[3] == std::string("-") ? std::string() : argv[3];
    assetgen::Image sheet = assets::contactSheet(doc, clip, pictures, count, scale, canvas, subs);
    cairo_surface_write_to_png(sheet.surface(), argv[4]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "layoutsheet: %s\n", e.what());
    return 1;
  }
  return 0;
}
