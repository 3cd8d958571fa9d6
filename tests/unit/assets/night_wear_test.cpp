// The night wear of the last two activities: every dress covers the heroine's bodice and
// reaches below her skirt, every cap sits on her hair and leaves her eyes free, the six of a
// kind differ, and the generated tree holds them at the names the scenes build.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "assets/builders/NightWear.h"
#include "assets/manifest/NightWear.h"
#include "engine/layout/LayoutNames.h"
#include "tools/assetgen/kit/AssetTree.h"

namespace {

namespace nw = assets::manifest::nightwear;
using assetgen::Image;

uint8_t alphaAt(const Image& img, int x, int y) {
  if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return 0;
  uint8_t px[4];
  img.pixel(x, y, px);
  return px[3];
}

// A picture with its bone's place on it, in pixels from the top-left corner.
struct Placed {
  const Image* image;
  double pivotX, pivotY;
  Placed(const Image& img, engine::Vec2 anchor)
      : image(&img), pivotX(anchor.x * img.width()), pivotY((1.0 - anchor.y) * img.height()) {}
  // Alpha at a point of the bone's space (points, y up).
  uint8_t alpha(double x, double y) const {
    return alphaAt(*image, static_cast<int>(std::floor(pivotX + x)),
                   static_cast<int>(std::floor(pivotY - y)));
  }
};

// Every fairly opaque pixel of `under` (placed on the same bone) that `over` leaves uncovered.
int uncovered(const Placed& under, const Placed& over) {
  int missing = 0;
  for (int y = 0; y < under.image->height(); ++y) {
    for (int x = 0; x < under.image->width(); ++x) {
      if (alphaAt(*under.image, x, y) < 128) continue;
      const double bx = x + 0.5 - under.pivotX, by = under.pivotY - (y + 0.5);
      if (over.alpha(bx, by) < 128) ++missing;
    }
  }
  return missing;
}

int opaque(const Image& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += alphaAt(img, x, y) >= 128;
  return n;
}

// Share of pixels where two same-sized pictures differ clearly.
double differingShare(const Image& a, const Image& b) {
  int differ = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      uint8_t p[4], q[4];
      a.pixel(x, y, p);
      b.pixel(x, y, q);
      int d = 0;
      for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(int(p[c]) - int(q[c])));
      if (d > 60) ++differ;
    }
  }
  return double(differ) / (a.width() * a.height());
}

class NightWearTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ =
        std::filesystem::temp_directory_path() / ("night-wear-test-" + std::to_string(::getpid()));
    tree_ = std::make_unique<assetgen::AssetTree>(scratch_);
    pics_ = std::make_unique<assets::PictureStore>(*tree_, false);
  }
  void TearDown() override { std::filesystem::remove_all(scratch_); }

  // The heroine at scale 1, and one of her parts' pictures placed on its bone.
  assets::Doll girl(const assets::DollStyle& style) {
    return assets::Doll(*pics_, "Armatures/NightTest", "Girl", style);
  }
  Placed part(const assets::Doll& doll, const std::string& path) {
    const engine::LayoutNode* node = engine::findLayoutNode(doll.root(), path);
    EXPECT_NE(node, nullptr) << path;
    const Image* img = node ? pics_->find(node->textureFile) : nullptr;
    EXPECT_NE(img, nullptr) << path;
    return Placed(*img, node->anchor);
  }

  std::filesystem::path scratch_;
  std::unique_ptr<assetgen::AssetTree> tree_;
  std::unique_ptr<assets::PictureStore> pics_;
};

TEST_F(NightWearTest, EveryDressCoversTheBodiceAndTheSkirtOfTheHeroine) {
  for (const assets::DollStyle& style : {assets::schoolGirlStyle(), assets::nightGirlStyle()}) {
    const assets::Doll doll = girl(style);
    const Placed bodice = part(doll, nw::node::dress);
    const Placed skirt = part(doll, nw::node::skirt);
    std::vector<Image> dresses;
    for (int n = 1; n <= nw::kChoices; ++n) dresses.push_back(assets::nightDressPicture(n));
    dresses.push_back(assets::plainNightiePicture());
    for (size_t i = 0; i < dresses.size(); ++i) {
      SCOPED_TRACE("dress " + std::to_string(i + 1));
      const Placed dress(dresses[i], assets::nightDressAnchor());
      EXPECT_EQ(uncovered(bodice, dress), 0);
      // The skirt is hidden at night: the dress takes its place down to below the knees.
      EXPECT_EQ(uncovered(skirt, dress), 0);
    }
  }
}

TEST_F(NightWearTest, EveryCapSitsOnTheHairAndLeavesTheFaceFree) {
  const assets::Doll doll = girl(assets::nightGirlStyle());
  const Placed hair = part(doll, std::string(nw::node::hairBone) + "/Hair");
  for (int n = 1; n <= nw::kChoices; ++n) {
    SCOPED_TRACE("cap " + std::to_string(n));
    const Image img = assets::nightCapPicture(n);
    const Placed cap(img, assets::nightCapAnchor());
    // On the crown of the hair, and down over the top of the forehead.
    EXPECT_GE(cap.alpha(0, 52), 200);
    EXPECT_GE(cap.alpha(0, 28), 200);
    EXPECT_GE(cap.alpha(-40, 36), 200);
    EXPECT_GE(cap.alpha(40, 36), 200);
    // Most of the hair it sits on is under it: only the fringe and the sides show.
    EXPECT_LT(uncovered(hair, cap), opaque(*hair.image) / 2);
    // Nothing across the eyes and brows (the eyes lie 4 below the head's middle, their
    // lashes reach 6 above it).
    for (double x = -34; x <= 34; x += 1) {
      for (double y = 0; y <= 8; y += 1) ASSERT_LT(cap.alpha(x, y), 40) << x << "," << y;
    }
  }
}

TEST_F(NightWearTest, TheSixOfAKindLookClearlyDifferent) {
  const std::vector<std::function<Image(int)>> kinds = {assets::nightDressPicture,
                                                        assets::nightCapPicture};
  for (const auto& draw : kinds) {
    std::vector<Image> six;
    for (int n = 1; n <= nw::kChoices; ++n) six.push_back(draw(n));
    for (int a = 0; a < nw::kChoices; ++a) {
      for (int b = a + 1; b < nw::kChoices; ++b) {
        EXPECT_GT(differingShare(six[a], six[b]), 0.12) << a + 1 << " and " << b + 1;
      }
    }
  }
}

TEST_F(NightWearTest, MakingADollReadyForTheNightKeepsTheSwapsOnTheirBones) {
  assets::Doll doll = girl(assets::nightGirlStyle());
  assets::dressForTheNight(doll);
  const engine::LayoutNode* dress = engine::findLayoutNode(doll.root(), nw::node::dress);
  const engine::LayoutNode* skirt = engine::findLayoutNode(doll.root(), nw::node::skirt);
  const engine::LayoutNode* cap = engine::findLayoutNode(doll.root(), nw::node::cap);
  ASSERT_TRUE(dress && skirt && cap);
  const Image one = assets::nightDressPicture(1), capOne = assets::nightCapPicture(1);
  // The numbered pictures replace these parts' textures and keep their anchors, so the parts
  // must already have the pictures' size and anchor.
  EXPECT_EQ(dress->contentSize.width, one.width());
  EXPECT_EQ(dress->contentSize.height, one.height());
  EXPECT_EQ(dress->anchor.x, assets::nightDressAnchor().x);
  EXPECT_EQ(dress->anchor.y, assets::nightDressAnchor().y);
  EXPECT_EQ(dress->textureFile, std::string("Armatures/") + nw::texture::plainNightie);
  EXPECT_FALSE(skirt->visible);
  EXPECT_FALSE(cap->visible);
  EXPECT_EQ(cap->contentSize.width, capOne.width());
  EXPECT_EQ(cap->anchor.y, assets::nightCapAnchor().y);
  EXPECT_EQ(cap->textureFile, std::string("Armatures/") + nw::texture::caps + "1.png");
}

TEST(NightWearFiles, TheTreeHoldsTheTwelveAtTheNamesTheScenesBuild) {
  assetgen::AssetTree tree(TB_ASSET_DIR);
  assets::PictureStore generated(tree, false);
  for (const char* folder : {nw::texture::dresses, nw::texture::caps}) {
    const Image* first = nullptr;
    for (int n = 1; n <= nw::kChoices; ++n) {
      const std::string name = folder + std::to_string(n) + ".png";
      const Image* img = generated.find(name);
      ASSERT_NE(img, nullptr) << name;
      if (!first) first = img;
      EXPECT_EQ(img->width(), first->width()) << name;
      EXPECT_EQ(img->height(), first->height()) << name;
    }
  }
  EXPECT_NE(generated.find(nw::texture::plainNightie), nullptr);
}

}  // namespace
