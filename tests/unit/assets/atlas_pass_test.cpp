// The atlas packer: every picture of a tree lands on a page with exactly the pixels the game
// would have made of its file, grouped by scene, and the loose files go.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <stdexcept>

#include "engine/layout/LayoutWriter.h"
#include "engine/render/AtlasIndex.h"
#include "engine/render/Image.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"
#include "tools/assetgen/pack/AtlasPass.h"
#include "tools/assetgen/pack/Packer.h"
#include "tools/assetgen/pack/PictureGroups.h"

namespace {

namespace fs = std::filesystem;
using engine::Image;

struct TempTree {
  fs::path path;
  TempTree() {
    static int n = 0;
    path = fs::temp_directory_path() /
           ("tb_atlas_" + std::to_string(getpid()) + "_" + std::to_string(n++));
    fs::remove_all(path);
  }
  ~TempTree() { fs::remove_all(path); }
};

// A w x h picture, transparent but for a box of noise (straight alpha, some pixels half
// transparent), so that trimming, premultiplying and placing all show.
Image speckled(int w, int h, int x0, int y0, int x1, int y1, unsigned randomSeed) {
  Image img{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 0)};
  std::mt19937 rng(randomSeed);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      uint8_t* p = img.rgba.data() + (static_cast<size_t>(y) * w + x) * 4;
      for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(rng());
      p[3] = static_cast<uint8_t>(rng() % 2 ? 255 : 1 + rng() % 254);
    }
  }
  return img;
}

void writePicture(assetgen::AssetTree& tree, const std::string& path, const Image& img) {
  std::vector<uint8_t> png;
  std::string error;
  ASSERT_TRUE(engine::encodePng(img.width, img.height, img.rgba.data(), png, error)) << error;
  tree.write(path, png);
}

// A page put together again from its strips.
Image readPage(const fs::path& root, const engine::AtlasPage& page) {
  Image whole{page.width, 0, {}};
  for (int k = 0; k < engine::stripCount(page); ++k) {
    Image strip;
    std::string error;
    EXPECT_TRUE(engine::readPng((root / engine::stripFile(page, k)).string(), strip, error))
        << error;
    EXPECT_EQ(strip.width, page.width);
    whole.height += strip.height;
    whole.rgba.insert(whole.rgba.end(), strip.rgba.begin(), strip.rgba.end());
  }
  return whole;
}

const uint8_t* at(const Image& img, int x, int y) {
  return img.rgba.data() + (static_cast<size_t>(y) * img.width + x) * 4;
}

TEST(AtlasPass, EveryPictureLiesOnItsPageAsTheGameWouldHaveLoadedIt) {
  TempTree dir;
  assetgen::AssetTree tree(dir.path);
  std::map<std::string, Image> sources;
  sources["scenes/Room/wall.png"] = speckled(300, 200, 0, 0, 300, 200, 1);
  for (size_t i = 3; i < sources["scenes/Room/wall.png"].rgba.size(); i += 4) {
    sources["scenes/Room/wall.png"].rgba[i] = 255;  // opaque
  }
  sources["scenes/Room/lamp.png"] = speckled(64, 80, 10, 5, 50, 70, 2);
  sources["scenes/Room/stars/1.png"] = speckled(32, 32, 0, 0, 32, 16, 3);  // at the edge
  sources["scenes/Room/stars/10.png"] = speckled(32, 32, 8, 8, 9, 9, 4);   // one pixel
  sources["scenes/Room/stars/2.png"] = speckled(16, 16, 0, 0, 0, 0, 5);    // nothing at all
  sources["Armatures/Room/Girl/face.png"] = speckled(40, 40, 4, 4, 36, 36, 6);
  sources["Armatures/Buddy/hat.png"] = speckled(30, 20, 2, 2, 28, 18, 7);
  sources["misc/home.png"] = speckled(48, 48, 6, 6, 42, 42, 8);
  for (const auto& [path, img] : sources) writePicture(tree, path, img);
  // The room's layout shows the buddy's hat: the buddy has no scene of its own.
  engine::LayoutDocument doc;
  doc.root = engine::LayoutNode::group("Room");
  doc.root.children.push_back(engine::LayoutNode::sprite("Wall", "scenes/Room/wall.png"));
  doc.root.children.push_back(engine::LayoutNode::sprite("Hat", "Armatures/Buddy/hat.png"));
  tree.write("scenes/Room.csb", engine::writeLayout(doc));

  const assetgen::AtlasReport report = assetgen::packAtlases(tree, 3);
  EXPECT_EQ(report.pictures, sources.size());
  EXPECT_EQ(report.loose, 0u);

  const auto text = tree.read(std::string(engine::kAtlasIndexFile));
  std::string error;
  const auto index = engine::parseAtlasIndex(std::string(text.begin(), text.end()), &error);
  ASSERT_TRUE(index) << error;
  std::map<std::string, std::string> pageOf;
  for (const engine::AtlasPage& page : index->pages) {
    const Image pixels = readPage(dir.path, page);
    ASSERT_EQ(pixels.width, page.width);
    ASSERT_EQ(pixels.height, page.height);
    for (const engine::AtlasPicture& p : page.pictures) {
      SCOPED_TRACE(p.path);
      pageOf[p.path] = page.name;
      Image expected = sources.at(p.path);
      EXPECT_EQ(p.sourceWidth, expected.width);
      EXPECT_EQ(p.sourceHeight, expected.height);
      EXPECT_EQ(p.opaque, engine::isOpaque(expected.rgba));
      engine::premultiplyAlpha(expected.rgba);
      // Inside the box (and its one-pixel edge copy) the page holds the picture; outside the
      // box the picture has nothing.
      for (int y = -1; y <= p.height; ++y) {
        for (int x = -1; x <= p.width; ++x) {
          const int sx = p.offsetX + std::clamp(x, 0, p.width - 1);
          const int sy = p.offsetY + std::clamp(y, 0, p.height - 1);
          ASSERT_EQ(std::memcmp(at(pixels, p.x + x, p.y + y), at(expected, sx, sy), 4), 0)
              << x << "," << y;
        }
      }
      for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
          const bool inBox = x >= p.offsetX && x < p.offsetX + p.width && y >= p.offsetY &&
                             y < p.offsetY + p.height;
          if (!inBox) {
            ASSERT_EQ(at(expected, x, y)[3], 0) << x << "," << y;
          }
        }
      }
    }
  }
  // The box keeps one transparent pixel round what shows.
  const auto& lamp = [&]() -> const engine::AtlasPicture& {
    for (const auto& page : index->pages) {
      for (const auto& p : page.pictures) {
        if (p.path == "scenes/Room/lamp.png") return p;
      }
    }
    throw std::runtime_error("no lamp");
  }();
  EXPECT_EQ(lamp.offsetX, 9);
  EXPECT_EQ(lamp.offsetY, 4);
  EXPECT_EQ(lamp.width, 42);
  EXPECT_EQ(lamp.height, 67);

  // Grouped by scene; the buddy's hat joins the room that shows it; misc stays apart.
  EXPECT_EQ(pageOf["Armatures/Room/Girl/face.png"], pageOf["scenes/Room/wall.png"]);
  EXPECT_EQ(pageOf["Armatures/Buddy/hat.png"], pageOf["scenes/Room/wall.png"]);
  EXPECT_NE(pageOf["misc/home.png"], pageOf["scenes/Room/wall.png"]);
  EXPECT_EQ(pageOf["misc/home.png"], "atlases/misc-1");

  // The loose pictures and their emptied folders are gone, and the stamp will not list them.
  for (const auto& [path, img] : sources) EXPECT_FALSE(fs::exists(dir.path / path)) << path;
  EXPECT_FALSE(fs::exists(dir.path / "scenes/Room"));
  EXPECT_TRUE(fs::exists(dir.path / "scenes/Room.csb"));
  for (const auto& [path, size] : tree.written()) EXPECT_FALSE(sources.count(path)) << path;
}

TEST(AtlasPass, PicturesLargerThanAPageOrOutsideTheDrawnFoldersStayLoose) {
  TempTree dir;
  assetgen::AssetTree tree(dir.path);
  writePicture(tree, "scenes/Big/sky.png", speckled(2100, 20, 0, 0, 2100, 20, 9));
  writePicture(tree, "scenes/Big/sun.png", speckled(20, 20, 0, 0, 20, 20, 10));
  writePicture(tree, "promotion/sample-server/app.png", speckled(20, 20, 0, 0, 20, 20, 11));
  writePicture(tree, "icon.png", speckled(20, 20, 0, 0, 20, 20, 12));
  const assetgen::AtlasReport report = assetgen::packAtlases(tree, 1);
  EXPECT_EQ(report.pictures, 1u);
  EXPECT_EQ(report.loose, 1u);  // the sky; the others are no business of the packer
  EXPECT_TRUE(fs::exists(dir.path / "scenes/Big/sky.png"));
  EXPECT_FALSE(fs::exists(dir.path / "scenes/Big/sun.png"));
  EXPECT_TRUE(fs::exists(dir.path / "promotion/sample-server/app.png"));
  EXPECT_TRUE(fs::exists(dir.path / "icon.png"));
}

TEST(Packer, PlacesEveryBoxInsideTheBinWithoutOverlapOrSaysItCannot) {
  std::mt19937 rng(11);
  std::vector<assetgen::BoxSize> boxes;
  for (int i = 0; i < 300; ++i) {
    boxes.push_back({1 + static_cast<int>(rng() % 120), 1 + static_cast<int>(rng() % 90)});
  }
  std::vector<assetgen::BoxPlace> places;
  ASSERT_TRUE(assetgen::packBoxes(boxes, 1024, 1024, places));
  for (size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_GE(places[i].x, 0);
    EXPECT_GE(places[i].y, 0);
    EXPECT_LE(places[i].x + boxes[i].width, 1024);
    EXPECT_LE(places[i].y + boxes[i].height, 1024);
    for (size_t j = 0; j < i; ++j) {
      const bool apart = places[i].x + boxes[i].width <= places[j].x ||
                         places[j].x + boxes[j].width <= places[i].x ||
                         places[i].y + boxes[i].height <= places[j].y ||
                         places[j].y + boxes[j].height <= places[i].y;
      ASSERT_TRUE(apart) << i << " and " << j;
    }
  }
  const std::vector<assetgen::BoxSize> tooMany(5, {600, 600});
  EXPECT_FALSE(assetgen::packBoxes(tooMany, 1024, 1024, places));
  const std::vector<assetgen::BoxSize> four(4, {512, 512});
  EXPECT_TRUE(assetgen::packBoxes(four, 1024, 1024, places));
}

// A layout of sprites showing these pictures, one after the other.
engine::LayoutDocument showing(const std::vector<std::string>& pictures) {
  engine::LayoutDocument doc;
  doc.root = engine::LayoutNode::group("Root");
  for (const std::string& p : pictures) {
    doc.root.children.push_back(engine::LayoutNode::sprite("S", p));
  }
  return doc;
}

TEST(PictureGroups, ScenesKeepTheirPicturesAndShareOnlyWhatOthersShow) {
  const std::vector<std::string> pictures = {"scenes/Room/wall.png",
                                             "scenes/Room/lamp.png",
                                             "scenes/Room/vase.png",
                                             "scenes/Room/stars/1.png",
                                             "scenes/Park/tree.png",
                                             "scenes/Park/bench.png",
                                             "scenes/RoomItems/hat.png",
                                             "Armatures/Room/Girl/arm.png",
                                             "Armatures/Buddy/face.png",
                                             "Armatures/Walker/leg.png",
                                             "misc/home.png"};
  const std::vector<assetgen::NamedLayout> layouts = {
      // The room shows its own pictures, a dress-up item, the buddy and the walker.
      {"scenes/Room.csb",
       showing({"scenes/Room/wall.png", "scenes/Room/lamp.png", "scenes/Room/vase.png",
                "Armatures/Room/Girl/arm.png", "scenes/RoomItems/hat.png",
                "Armatures/Buddy/face.png", "Armatures/Walker/leg.png", "misc/home.png"})},
      // The park borrows the room's vase and has the walker too.
      {"scenes/Park.csb", showing({"scenes/Park/tree.png", "scenes/Park/bench.png",
                                   "scenes/Room/vase.png", "Armatures/Walker/leg.png"})},
  };
  std::map<std::string, std::string> groupOf;
  for (const auto& g : assetgen::groupPictures(pictures, layouts)) {
    for (const auto& p : g.pictures) groupOf[p] = g.name;
  }
  ASSERT_EQ(groupOf.size(), pictures.size());
  const std::pair<const char*, const char*> expected[] = {
      {"scenes/Room/wall.png", "Room"},
      {"scenes/Room/stars/1.png", "Room"},  // picked by code: stays with its scene
      {"Armatures/Room/Girl/arm.png", "Room"},
      {"scenes/RoomItems/hat.png", "Room"},    // no layout of its own: the room's items
      {"Armatures/Buddy/face.png", "Room"},    // shown by the room only
      {"Armatures/Walker/leg.png", "Walker"},  // shown by two scenes: its own group
      {"scenes/Room/vase.png", "Park+Room"},   // borrowed by the park
      {"scenes/Park/tree.png", "Park"},
      {"misc/home.png", "misc"},
  };
  for (auto [picture, group] : expected) EXPECT_EQ(groupOf[picture], group) << picture;

  // The park picks the room's numbered stars by code: declared, they go on pages the two
  // scenes share instead of keeping the room's own pages alive in the park. The room's girl
  // draws her arm between such picks: declared shown in the park, it joins them there.
  groupOf.clear();
  for (const auto& g : assetgen::groupPictures(
           pictures, layouts,
           {{"scenes/Room/stars/", "Park"}, {"Armatures/Room/Girl/arm.png", "Park"}})) {
    for (const auto& p : g.pictures) groupOf[p] = g.name;
  }
  EXPECT_EQ(groupOf["scenes/Room/stars/1.png"], "Park+Room");
  EXPECT_EQ(groupOf["Armatures/Room/Girl/arm.png"], "Park+Room");
  EXPECT_EQ(groupOf["scenes/Room/wall.png"], "Room");
  EXPECT_EQ(groupOf["Armatures/Buddy/face.png"], "Room");
  // A declaration naming no picture (a folder renamed) is a mistake, not a no-op.
  EXPECT_THROW(assetgen::groupPictures(pictures, layouts, {{"scenes/Room/moons/", "Park"}}),
               assetgen::RecipeError);
}

TEST(PictureGroups, NumberedPicturesFollowInTheOrderOfTheirNumbers) {
  const std::pair<const char*, const char*> less[] = {
      {"stars/2.png", "stars/10.png"},
      {"a/9/x.png", "a/10/x.png"},
      {"a1b", "a1c"},
      {"a.png", "b.png"},
      {"x7", "x007y"},
  };
  for (auto [a, b] : less) {
    EXPECT_TRUE(assetgen::naturalLess(a, b)) << a << " < " << b;
    EXPECT_FALSE(assetgen::naturalLess(b, a)) << b << " < " << a;
  }
}

}  // namespace
