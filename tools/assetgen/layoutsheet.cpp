// layoutsheet: draws frames of a layout's clip from a generated asset tree onto one sheet,
// with cairo (no renderer needed), for looking at animations while making them.
//
//   layoutsheet ROOT LAYOUT.csb CLIP OUT.png [--frames N] [--scale S]
//               [--sub NODE=FILE.csb:CLIP]...
//
// --sub plays a sub-layout's clip on a node (as the scenes do), looping. Pictures the asset
// generator packed onto atlas pages are taken from there.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/builders/LayoutPainter.h"
#include "engine/layout/LayoutReader.h"
#include "engine/render/AtlasIndex.h"
#include "engine/render/Image.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/ReadFile.h"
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

// Hands every picture of the tree's atlas pages to the store, as the picture it was packed
// from (premultiplied, as cairo keeps pixels).
bool addAtlasPictures(const std::string& root, assets::PictureStore& pictures) {
  const std::string indexFile = root + "/" + std::string(engine::kAtlasIndexFile);
  std::vector<uint8_t> text;
  if (auto bytes = assetgen::readFileBytes(indexFile)) text = std::move(*bytes);
  if (text.empty()) return true;  // nothing packed
  std::string error;
  const auto index = engine::parseAtlasIndex(std::string(text.begin(), text.end()), &error);
  if (!index) {
    std::fprintf(stderr, "layoutsheet: %s: %s\n", indexFile.c_str(), error.c_str());
    return false;
  }
  for (const engine::AtlasPage& page : index->pages) {
    std::vector<uint8_t> rgba;
    for (int k = 0; k < engine::stripCount(page); ++k) {
      engine::Image strip;
      if (!engine::readPng(root + "/" + engine::stripFile(page, k), strip, error)) {
        std::fprintf(stderr, "layoutsheet: %s\n", error.c_str());
        return false;
      }
      rgba.insert(rgba.end(), strip.rgba.begin(), strip.rgba.end());
    }
    for (const engine::AtlasPicture& p : page.pictures) {
      assetgen::Image img(p.sourceWidth, p.sourceHeight);
      cairo_surface_flush(img.surface());
      unsigned char* data = cairo_image_surface_get_data(img.surface());
      const int stride = cairo_image_surface_get_stride(img.surface());
      for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
          const uint8_t* from =
              rgba.data() + (static_cast<size_t>(p.y + y) * page.width + p.x + x) * 4;
          uint32_t* to =
              reinterpret_cast<uint32_t*>(data + (p.offsetY + y) * stride) + p.offsetX + x;
          *to =
              uint32_t{from[3]} << 24 | uint32_t{from[0]} << 16 | uint32_t{from[1]} << 8 | from[2];
        }
      }
      cairo_surface_mark_dirty(img.surface());
      pictures.add(p.path, std::move(img));
    }
  }
  return true;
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
    if (!addAtlasPictures(root, pictures)) return 1;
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
