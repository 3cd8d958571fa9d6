// assetgen: makes the game's asset folder from the recipes compiled into it.
//
//   assetgen --out DIR [--jobs N] [--only TEXT]... [--stamp FILE] [--list] [--timing]
//
// A full run packs the pictures into atlas pages (pack/AtlasPass.h) and, with --stamp, removes
// the files the previous stamp lists that no recipe wrote any more (nothing else the generator
// did not make is ever deleted). A run with --only leaves its pictures loose: the game takes a
// loose picture over a packed one of the same name, and the next full run packs it. Exit status 1
// when a recipe fails (each failure is printed with the recipe's name), 2 on a usage error.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"
#include "tools/assetgen/kit/Runner.h"
#include "tools/assetgen/pack/AtlasPass.h"

namespace {

struct Options {
  std::string out;
  std::string stamp;
  std::vector<std::string> only;
  int jobs = 0;
  bool list = false;
  bool timing = false;
};

// The files an earlier run listed in its stamp ("path size" per line).
std::vector<std::string> readStamp(const std::string& path) {
  std::vector<std::string> files;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    const size_t space = line.rfind(' ');
    if (space != std::string::npos && space > 0) files.push_back(line.substr(0, space));
  }
  return files;
}

int usage(const char* why) {
  std::fprintf(stderr,
               "assetgen: %s\nusage: assetgen --out DIR [--jobs N] [--only TEXT]... "
               "[--stamp FILE] [--list] [--timing]\n",
               why);
  return 2;
}

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& dst) {
      if (i + 1 >= argc) return false;
      dst = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--out") {
      if (!value(o.out)) return false;
    } else if (a == "--stamp") {
      if (!value(o.stamp)) return false;
    } else if (a == "--only") {
      if (!value(v)) return false;
      o.only.push_back(v);
    } else if (a == "--jobs") {
      if (!value(v)) return false;
      o.jobs = std::atoi(v.c_str());
      if (o.jobs < 1 || o.jobs > 64) return false;
    } else if (a == "--list") {
      o.list = true;
    } else if (a == "--timing") {
      o.timing = true;
    } else {
      return false;
    }
  }
  return o.list || !o.out.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!parse(argc, argv, opt)) return usage("bad arguments");

  std::vector<assetgen::Recipe> recipes = assetgen::allRecipes();
  if (!opt.only.empty()) {
    std::erase_if(recipes, [&](const assetgen::Recipe& r) {
      return std::none_of(opt.only.begin(), opt.only.end(), [&](const std::string& s) {
        return r.name.find(s) != std::string::npos;
      });
    });
  }
  if (opt.list) {
    for (const auto& r : recipes) std::printf("%s\n", r.name.c_str());
    return 0;
  }
  if (recipes.empty()) return usage("no recipe matches");

  // Leave room for the build's other jobs; the machine's cores, at most 8.
  int jobs = opt.jobs ? opt.jobs
                      : static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  auto t0 = std::chrono::steady_clock::now();
  assetgen::AssetTree tree(opt.out);
  std::vector<assetgen::RecipeOutcome> outcomes = assetgen::runRecipes(recipes, tree, jobs);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

  int failures = 0;
  for (const auto& o : outcomes) {
    if (!o.error.empty()) {
      std::fprintf(stderr, "assetgen: recipe '%s' failed: %s\n", o.name.c_str(), o.error.c_str());
      ++failures;
    }
  }
  if (opt.timing) {
    std::vector<assetgen::RecipeOutcome> byTime = outcomes;
    std::sort(byTime.begin(), byTime.end(),
              [](const auto& a, const auto& b) { return a.seconds > b.seconds; });
    for (const auto& o : byTime) std::printf("%8.2f s  %s\n", o.seconds, o.name.c_str());
  }
  if (failures) return 1;

  if (opt.only.empty()) {
    const auto t1 = std::chrono::steady_clock::now();
    try {
      const assetgen::AtlasReport r = assetgen::packAtlases(tree, jobs);
      const double packSeconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - t1).count();
      std::printf(
          "assetgen: %zu pictures on %zu atlas pages (%.1f of %.1f Mpx), %zu loose, %.1f s\n",
          r.pictures, r.pages, r.pagePixels / 1e6, r.picturePixels / 1e6, r.loose, packSeconds);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "assetgen: %s\n", e.what());
      return 1;
    }
  }
  if (opt.only.empty() && !opt.stamp.empty()) tree.removeStale(readStamp(opt.stamp));
  tree.removeScratch();
  auto files = tree.written();
  uint64_t bytes = 0;
  for (const auto& [path, size] : files) bytes += size;
  std::printf("assetgen: %zu recipes, %zu files, %.1f MB in %.1f s on %d threads\n", recipes.size(),
              files.size(), bytes / 1e6, seconds, jobs);

  if (!opt.stamp.empty()) {
    std::ofstream stamp(opt.stamp, std::ios::trunc);
    for (const auto& [path, size] : files) stamp << path << ' ' << size << '\n';
    if (!stamp) {
      std::fprintf(stderr, "assetgen: cannot write the stamp %s\n", opt.stamp.c_str());
      return 1;
    }
  }
  return 0;
}
