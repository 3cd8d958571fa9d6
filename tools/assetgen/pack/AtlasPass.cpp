/*
 * Moves the pictures a run wrote into the tree onto shared atlas pages. packAtlases decodes and
 * trims them in parallel, decides groups, pages and positions on one thread, then draws and writes
 * the pages in parallel again. Pages refer to pictures by their index in `sources`, so that vector
 * must keep its order once the indices are taken. The loose originals are deleted last, after the
 * strips and the index are written, so an earlier failure leaves them in place.
 */
#include "tools/assetgen/pack/AtlasPass.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/layout/LayoutReader.h"
#include "engine/render/AtlasIndex.h"
#include "engine/render/Image.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"
#include "tools/assetgen/pack/Packer.h"
#include "tools/assetgen/pack/PictureGroups.h"

namespace assetgen {

namespace {

// A picture read back from the tree, premultiplied, with the box of its visible pixels.
struct Source {
  std::string path;
  engine::Image image;
  // The default is the single top-left pixel, which prepare keeps for a picture without visible
  // pixels.
  int boxX = 0, boxY = 0, boxW = 1, boxH = 1;
  bool opaque = false;
};

// Runs fn(0..n-1) on a few threads; the first exception is thrown again here.
template <class Fn>
void parallelFor(size_t n, int threads, Fn fn) {
  // Hands out each index once, so a slow item does not hold up the other threads.
  std::atomic<size_t> next{0};
  std::exception_ptr failure;
  std::mutex mutex;
  auto work = [&] {
    for (size_t i; (i = next.fetch_add(1)) < n;) {
      try {
        fn(i);
      } catch (...) {
        // A failure does not stop the loop: the remaining items still run, and the exception kept
        // is the first in time, not the one with the lowest index.
        std::lock_guard lock(mutex);
        if (!failure) failure = std::current_exception();
      }
    }
  };
  std::vector<std::thread> pool;
  // Starts at 1 because the calling thread works too: 8 threads for 3 items add only two. With one
  // thread or no items none is started.
  for (int t = 1; t < std::min<int>(threads, static_cast<int>(n)); ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
  // Rethrown only after the joins, since the workers hold references to the locals here.
  if (failure) std::rethrow_exception(failure);
}

// The folders the game draws its pictures from by name. Pictures anywhere else are files for
// other readers (the sample promotion server serves "promotion/sample-server/") and stay as
// they are.
constexpr std::string_view kPackedFolders[] = {"scenes/", "Armatures/", "misc/", "particles/",
                                               "starsPop/"};

bool packable(const std::string& path) {
  return std::any_of(std::begin(kPackedFolders), std::end(kPackedFolders),
                     [&](std::string_view folder) { return path.starts_with(folder); });
}

// Refuses spaces, control characters, backslashes and anything outside ASCII. Bytes above 127 fail
// whether char is signed or not. A picture such as "misc/a b.png" therefore stays loose.
bool indexable(const std::string& path) {
  return path.size() <= 512 && std::all_of(path.begin(), path.end(),
                                           [](char c) { return c > ' ' && c <= '~' && c != '\\'; });
}

void prepare(Source& s) {
  const engine::Image& img = s.image;
  s.opaque = engine::isOpaque(s.image.rgba);
  engine::premultiplyAlpha(s.image.rgba);
  // The bounds start inside out, so the first visible pixel sets all four, and x1 stays -1 when
  // there is none.
  int x0 = img.width, y0 = img.height, x1 = -1, y1 = -1;
  for (int y = 0; y < img.height; ++y) {
    const uint8_t* row = img.rgba.data() + static_cast<size_t>(y) * img.width * 4;
    for (int x = 0; x < img.width; ++x) {
      if (row[x * 4 + 3] == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return;  // nothing visible: one transparent pixel stands for it
  // One transparent pixel beyond the visible ones, so filtering at the border samples it.
  s.boxX = std::max(0, x0 - 1);
  s.boxY = std::max(0, y0 - 1);
  // Visible columns 10 to 19 of a 100 pixel wide picture give boxX 9 and boxW 12; at the picture's
  // border the extra pixel is dropped.
  s.boxW = std::min(img.width - 1, x1 + 1) - s.boxX + 1;
  s.boxH = std::min(img.height - 1, y1 + 1) - s.boxY + 1;
}

// Must agree with blit, which fills one pixel on each side of the box, and with the + 1 offsets in
// packAtlases.
BoxSize cellOf(const Source& s) {
  return {s.boxW + 2, s.boxH + 2};  // the edge copy all round
}

// Strips of about 2 MiB of pixels: a page decodes on several threads and goes up to GL over a
// few frames, with little of it waiting in memory beside its texture.
int stripHeightFor(int width, int height) {
  // At four bytes a pixel, a page 1024 wide gets 512 rows per strip. A lower page becomes one
  // strip of its own height.
  const int rows = static_cast<int>((2u << 20) / (static_cast<unsigned>(width) * 4));
  return std::clamp(rows, 1, height);
}

struct PageLayout {
  int width = 0, height = 0;
  // Runs parallel to `places`: places[m] is the cell of the picture members[m].
  std::vector<size_t> members;  // indices into the sources
  std::vector<BoxPlace> places;
};

// The page size of least area that holds the cells.
bool layoutPage(const std::vector<BoxSize>& cells, PageLayout& page) {
  int widest = 0;
  for (const BoxSize& c : cells) widest = std::max(widest, c.width);
  bool found = false;
  int64_t bestArea = 0;
  std::vector<BoxPlace> places;
  // Only the width goes in powers of two; the height is whatever the packing needs, with 0 meaning
  // the cells do not fit.
  for (int width = 256; width <= kMaxPageSide; width *= 2) {
    if (width < widest) continue;
    const int height = packedHeight(cells, width, kMaxPageSide, places);
    if (height == 0) continue;
    const int64_t area = int64_t{width} * height;
    // On equal areas the narrower page stays. The places are copied because the next width
    // overwrites the buffer.
    if (!found || area < bestArea) {
      found = true;
      bestArea = area;
      page.width = width;
      page.height = height;
      page.places = places;
    }
  }
  return found;
}

// Cuts a group into pages: each takes the longest run of the group's order that fits.
std::vector<PageLayout> pagesFor(const std::vector<size_t>& order,
                                 const std::vector<Source>& sources) {
  std::vector<PageLayout> pages;
  std::vector<BoxPlace> scratch;
  auto cells = [&](size_t from, size_t count) {
    std::vector<BoxSize> out;
    for (size_t i = from; i < from + count; ++i) out.push_back(cellOf(sources[order[i]]));
    return out;
  };
  size_t start = 0;
  while (start < order.size()) {
    // Binary search for the run length, taking it that a shorter run fits whenever a longer one
    // does. A run of one is not tried here; if it cannot be placed, layoutPage fails below and the
    // error names the picture.
    size_t lo = 1, hi = order.size() - start;
    while (lo < hi) {
      // Rounds up so that lo = mid makes progress: with lo 3 and hi 4 this tries 4, while rounding
      // down would try 3 forever.
      const size_t mid = (lo + hi + 1) / 2;
      // Tests against the largest page; layoutPage then looks for the smallest one that holds the
      // run.
      if (packBoxes(cells(start, mid), kMaxPageSide, kMaxPageSide, scratch)) {
        lo = mid;
      } else {
        hi = mid - 1;
      }
    }
    PageLayout page;
    if (!layoutPage(cells(start, lo), page)) {
      throw RecipeError("atlas: cannot place " + sources[order[start]].path);
    }
    page.members.assign(order.begin() + static_cast<std::ptrdiff_t>(start),
                        order.begin() + static_cast<std::ptrdiff_t>(start + lo));
    pages.push_back(std::move(page));
    start += lo;
  }
  return pages;
}

// Copies the picture's box to (x, y) on the page and repeats its edge pixels around it.
void blit(std::vector<uint8_t>& page, int pageWidth, const Source& s, int x, int y) {
  // The caller must leave one free pixel around the box, so x and y are at least 1. The copied
  // edge keeps filtering at the border from picking up a neighbouring picture.
  auto at = [&](int px, int py) -> uint8_t* {
    return page.data() + (static_cast<size_t>(py) * pageWidth + px) * 4;
  };
  auto src = [&](int bx, int by) -> const uint8_t* {
    return s.image.rgba.data() +
           (static_cast<size_t>(s.boxY + by) * s.image.width + s.boxX + bx) * 4;
  };
  for (int by = -1; by <= s.boxH; ++by) {
    // Clamping turns the rows and columns just outside the box into its nearest edge, corners
    // included.
    const int sy = std::clamp(by, 0, s.boxH - 1);
    for (int bx = -1; bx <= s.boxW; ++bx) {
      const int sx = std::clamp(bx, 0, s.boxW - 1);
      std::copy_n(src(sx, sy), 4, at(x + bx, y + by));
    }
  }
}

void removeEmptyFolders(const AssetTree& tree, const std::vector<std::string>& removed) {
  std::vector<std::filesystem::path> folders;
  for (const std::string& p : removed) {
    // Collects every ancestor: "scenes/a/b.png" adds "scenes/a" and "scenes".
    for (auto dir = std::filesystem::path(p).parent_path(); !dir.empty(); dir = dir.parent_path())
      folders.push_back(dir);
  }
  std::sort(folders.begin(), folders.end());
  folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
  std::error_code ec;
  // A folder sorts before what it contains, so going backwards empties the children first and lets
  // the parent go in the same pass. Errors land in `ec` and the folder is simply left.
  for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
    const auto full = tree.root() / *it;
    if (std::filesystem::is_directory(full, ec) && std::filesystem::is_empty(full, ec)) {
      std::filesystem::remove(full, ec);
    }
  }
}

}  // namespace

// Returns the totals for the run's summary; `loose` counts the pictures in packed folders whose
// path or size kept them off the pages.
AtlasReport packAtlases(AssetTree& tree, int threads) {
  AtlasReport report;
  std::vector<Source> sources;
  std::vector<std::string> layoutFiles;
  for (const auto& [path, size] : tree.written()) {
    if (path.ends_with(".csb")) layoutFiles.push_back(path);
    if (!path.ends_with(".png") || !packable(path)) continue;
    if (!indexable(path)) {
      ++report.loose;
      continue;
    }
    sources.push_back({path, {}});
  }
  // Each call touches only its own element and the vector does not grow meanwhile, so no lock is
  // needed.
  parallelFor(sources.size(), threads, [&](size_t i) {
    std::string error;
    if (!engine::decodePng(tree.read(sources[i].path), sources[i].image, error)) {
      throw RecipeError("atlas: cannot read " + sources[i].path + ": " + error);
    }
    prepare(sources[i]);
  });
  // Has to come before byPath is filled, because erasing shifts the indices.
  std::erase_if(sources, [&](const Source& s) {
    const bool tooLarge = cellOf(s).width > kMaxPageSide || cellOf(s).height > kMaxPageSide;
    report.loose += tooLarge;
    return tooLarge;
  });

  std::vector<NamedLayout> layouts;
  for (const std::string& file : layoutFiles) {
    std::string error;
    // A layout that cannot be read is left out of the grouping instead of stopping the run.
    if (auto doc = engine::readLayout(tree.read(file), &error)) {
      layouts.emplace_back(file, std::move(*doc));
    }
  }
  std::vector<std::string> names;
  std::unordered_map<std::string, size_t> byPath;
  for (size_t i = 0; i < sources.size(); ++i) {
    names.push_back(sources[i].path);
    byPath[sources[i].path] = i;
  }

  engine::AtlasIndex index;
  struct PageJob {
    std::string name;
    PageLayout layout;
  };
  std::vector<PageJob> jobs;
  for (const PictureGroup& group : groupPictures(names, layouts, tree.alsoShown())) {
    std::vector<size_t> order;
    // at() throws if the grouping returns a name that was not passed in.
    for (const std::string& p : group.pictures) order.push_back(byPath.at(p));
    std::vector<PageLayout> pages = pagesFor(order, sources);
    for (size_t k = 0; k < pages.size(); ++k) {
      // Pages count from 1, so a group "x" with two pages gives "atlases/x-1" and "atlases/x-2".
      jobs.push_back({"atlases/" + group.name + "-" + std::to_string(k + 1), std::move(pages[k])});
    }
  }
  for (const PageJob& job : jobs) {
    engine::AtlasPage page{job.name,
                           job.layout.width,
                           job.layout.height,
                           stripHeightFor(job.layout.width, job.layout.height),
                           {}};
    for (size_t m = 0; m < job.layout.members.size(); ++m) {
      const Source& s = sources[job.layout.members[m]];
      const BoxPlace cell = job.layout.places[m];
      // The + 1 steps over the edge copy. The box offset and the full size are stored as well, so
      // the trimmed margins can be restored when drawing.
      page.pictures.push_back({s.path, cell.x + 1, cell.y + 1, s.boxW, s.boxH, s.boxX, s.boxY,
                               s.image.width, s.image.height, s.opaque});
      // Counts the untrimmed size, so the total can exceed the area of the pages.
      report.picturePixels += static_cast<uint64_t>(s.image.width) * s.image.height;
    }
    report.pagePixels += static_cast<uint64_t>(page.width) * page.height;
    // Keeps index.pages in step with jobs; the drawing below uses one j for both.
    index.pages.push_back(std::move(page));
  }
  const std::string text = engine::writeAtlasIndex(index);
  std::string error;
  // Parsing the text back before any page is written means a bad index fails while the tree is
  // unchanged.
  if (!engine::parseAtlasIndex(text, &error)) throw RecipeError("atlas: bad index: " + error);

  // Each page drawn whole, then written strip by strip.
  parallelFor(jobs.size(), threads, [&](size_t j) {
    const PageLayout& layout = jobs[j].layout;
    const engine::AtlasPage& page = index.pages[j];
    // Starts fully transparent, which is what the gaps between cells keep.
    std::vector<uint8_t> pixels(static_cast<size_t>(layout.width) * layout.height * 4, 0);
    for (size_t m = 0; m < layout.members.size(); ++m) {
      const BoxPlace cell = layout.places[m];
      blit(pixels, layout.width, sources[layout.members[m]], cell.x + 1, cell.y + 1);
    }
    for (int k = 0; k < engine::stripCount(page); ++k) {
      const int first = k * page.stripHeight;
      // The last strip takes what is left: 600 rows in strips of 256 give 256, 256 and 88.
      const int rows = std::min(page.stripHeight, page.height - first);
      std::vector<uint8_t> png;
      std::string why;
      const uint8_t* strip = pixels.data() + static_cast<size_t>(first) * layout.width * 4;
      if (!engine::encodePng(layout.width, rows, strip, png, why)) {
        throw RecipeError("atlas: cannot encode " + engine::stripFile(page, k) + ": " + why);
      }
      // Called from several threads at once, so AssetTree::write has to allow that.
      tree.write(engine::stripFile(page, k), png);
    }
  });
  // Written after the strips, so a page that failed has already thrown and no index names it.
  tree.write(engine::kAtlasIndexFile, text);

  std::vector<std::string> removed;
  for (const Source& s : sources) {
    tree.remove(s.path);
    removed.push_back(s.path);
  }
  removeEmptyFolders(tree, removed);
  report.pictures = sources.size();
  report.pages = jobs.size();
  return report;
}

}  // namespace assetgen
