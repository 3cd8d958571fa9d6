// assetsheet: lays PNG files out on one checkered sheet with their names, for looking at
// generated pictures together.
//
//   assetsheet OUT.png [--cell N] FILE...

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/assetgen/kit/Canvas.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: assetsheet OUT.png [--cell N] FILE...\n");
    return 2;
  }
  int cell = 200;
  std::vector<std::string> files;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--cell" && i + 1 < argc) {
      // Text that is not a number reads as 0 and so becomes 32. A "--cell" with nothing after it
      // is taken as a file name.
      cell = std::clamp(std::atoi(argv[++i]), 32, 1000);
    } else {
      files.push_back(a);
    }
  }
  // At most 2400 pixels wide: cells of 200 allow 12 columns, so 30 files take 3 rows and the sheet
  // is 2400x654 with the label strips. Without files there is still one column, which keeps the
  // division below valid.
  const int cols = std::max(1, std::min<int>(static_cast<int>(files.size()), 2400 / cell));
  const int rows = (static_cast<int>(files.size()) + cols - 1) / cols;
  const int label = 18;
  assetgen::Image sheet(cols * cell, std::max(1, rows * (cell + label)));
  assetgen::Pen pen(sheet);
  for (int y = 0; y < sheet.height(); y += 16)
    for (int x = 0; x < sheet.width(); x += 16) {
      pen.rect(x, y, 16, 16);
      pen.fill(((x + y) / 16) % 2 ? assetgen::Rgba{0.8, 0.8, 0.8, 1}
                                  : assetgen::Rgba{0.95, 0.95, 0.95, 1});
    }
  for (size_t i = 0; i < files.size(); ++i) {
    const int cx = static_cast<int>(i % cols) * cell,
              cy = static_cast<int>(i / cols) * (cell + label);
    cairo_surface_t* img = cairo_image_surface_create_from_png(files[i].c_str());
    // A file that cannot be read leaves its cell empty and the others keep their places. Cairo
    // returns an error surface rather than null, so the destroy below suits both cases.
    if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
      int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
      // Shrinks to leave 4 pixels on each side but never enlarges: 768x384 in a cell of 200 gets
      // scale 0.25, is drawn 192x96 and starts 4 right and 52 down.
      double s = std::min(1.0, (cell - 8.0) / std::max(w, h));
      cairo_save(pen.cr());
      // Translating before scaling keeps the offset in sheet pixels.
      cairo_translate(pen.cr(), cx + (cell - w * s) / 2, cy + (cell - h * s) / 2);
      cairo_scale(pen.cr(), s, s);
      cairo_set_source_surface(pen.cr(), img, 0, 0);
      cairo_paint(pen.cr());
      cairo_restore(pen.cr());
      char dims[64];
      std::snprintf(dims, sizeof dims, " %dx%d", w, h);
      std::string name = std::filesystem::path(files[i]).filename().string() + dims;
      pen.text(name, cx + cell / 2.0, cy + cell + label / 2.0, 12, assetgen::Rgba{0, 0, 0, 1},
               false);
    }
    cairo_surface_destroy(img);
  }
  cairo_surface_write_to_png(sheet.surface(), argv[1]);
  return 0;
}
