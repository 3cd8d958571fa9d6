// shotdiff: compares two folders of screenshots picture by picture.
//
//   shotdiff BEFORE_DIR AFTER_DIR [--tolerance N]
//
// For every PNG in either folder it prints the largest difference of any channel of any pixel
// and how many pixels differ at all. Exit status 0 when both folders hold the same names,
// sizes match and no channel is off by more than N (default 0); 1 otherwise; 2 on bad usage.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/render/Image.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> pngsIn(const fs::path& dir) {
  std::set<std::string> names;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    if (e.is_regular_file() && e.path().extension() == ".png") {
      names.insert(e.path().filename().string());
    }
  }
  return names;
}

struct Difference {
  int largest = 0;    // the largest channel difference of any pixel
  size_t pixels = 0;  // pixels with any channel different
};

Difference compare(const engine::Image& a, const engine::Image& b) {
  Difference d;
  for (size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
    int worst = 0;
    for (size_t c = 0; c < 4; ++c) worst = std::max(worst, std::abs(a.rgba[i + c] - b.rgba[i + c]));
    d.largest = std::max(d.largest, worst);
    d.pixels += worst > 0;
  }
  return d;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--tolerance")) {
    std::fprintf(stderr, "usage: shotdiff BEFORE_DIR AFTER_DIR [--tolerance N]\n");
    return 2;
  }
  const int tolerance = argc == 5 ? std::atoi(argv[4]) : 0;
  const fs::path before = argv[1], after = argv[2];
  std::set<std::string> names = pngsIn(before);
  const std::set<std::string> others = pngsIn(after);
  names.insert(others.begin(), others.end());
  if (names.empty()) {
    std::fprintf(stderr, "shotdiff: no pictures in %s or %s\n", argv[1], argv[2]);
    return 1;
  }
  bool same = true;
  for (const std::string& name : names) {
    engine::Image a, b;
    std::string errorA, errorB;
    const bool okA = engine::readPng((before / name).string(), a, errorA);
    const bool okB = engine::readPng((after / name).string(), b, errorB);
    if (!okA || !okB) {
      std::printf("%-40s missing or unreadable: %s\n", name.c_str(),
                  (!okA ? errorA : errorB).c_str());
      same = false;
      continue;
    }
    if (a.width != b.width || a.height != b.height) {
      std::printf("%-40s sizes differ: %d x %d and %d x %d\n", name.c_str(), a.width, a.height,
                  b.width, b.height);
      same = false;
      continue;
    }
    const Difference d = compare(a, b);
    std::printf("%-40s largest difference %3d, %zu pixels differ\n", name.c_str(), d.largest,
                d.pixels);
    if (d.largest > tolerance) same = false;
  }
  std::printf("%s (tolerance %d)\n", same ? "same" : "DIFFERENT", tolerance);
  return same ? 0 : 1;
}
