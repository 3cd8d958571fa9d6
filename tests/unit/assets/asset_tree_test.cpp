// The generated asset folder against what the shell scenes name (assets/manifest), and the
// rules every layout, picture, sound and particle file keeps.

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "assets/builders/LayoutPainter.h"
#include "assets/manifest/ShellAssets.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutNames.h"
#include "engine/layout/LayoutReader.h"
#include "engine/render/TextureCache.h"
#include "tests/unit/assets/SoxStats.h"
#include "tools/assetgen/kit/AssetTree.h"

namespace {

namespace fs = std::filesystem;
namespace mf = assets::manifest;
using engine::LayoutDocument;
using engine::LayoutNode;

// Shares one file setup among all the tests: names are looked up through the engine's own
// singletons, so a test finds a file by the same search the engine does.
class AssetTreeTest : public ::testing::Test {
 protected:
  // Runs once before the first test. Clearing the search paths first leaves only the manifest's
  // folders, so nothing is found through a folder the manifest does not list.
  static void SetUpTestSuite() {
    auto& files = engine::FileUtils::instance();
    files.setAssetRoot(TB_ASSET_DIR);
    files.clearSearchPaths();
    for (std::string_view folder : mf::kSearchFolders) files.addSearchPath(std::string(folder));
  }

  // The tests take an empty result as "not found".
  static std::string resolve(std::string_view name) {
    return engine::FileUtils::instance().fullPathForFilename(name);
  }
  // A picture is a file, or lies on an atlas page: the texture cache finds both.
  static bool pictureExists(std::string_view name) {
    return engine::TextureCache::instance().hasImage(std::string(name));
  }

  // A failed read is recorded here and an empty document returned, so the caller goes on without
  // dereferencing an empty optional; its own checks on nodes or clips may then fail as well.
  static LayoutDocument layout(std::string_view name) {
    std::string error;
    auto doc = engine::readLayoutFile(resolve(name), &error);
    EXPECT_TRUE(doc) << name << ": " << error;
    return doc ? *doc : LayoutDocument{};
  }

  // Walks the folder on disk rather than the manifest, so files the manifest does not name are
  // covered too. Directory order is unspecified; sorting makes failures come in the same order on
  // each run.
  static std::vector<fs::path> filesEndingIn(const std::string& suffix) {
    std::vector<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(TB_ASSET_DIR))
      if (e.is_regular_file() && e.path().string().ends_with(suffix)) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(AssetTreeTest, EveryFileTheShellNamesResolves) {
  std::vector<std::string> names;
  for (auto p : mf::kPictures) names.emplace_back(p);
  // Frames count from 1 and include the last: three frames would mean 1.png, 2.png and 3.png after
  // the prefix.
  for (int i = 1; i <= mf::kBoyFrames; ++i)
    names.push_back(std::string(mf::kBoyFramePrefix) + std::to_string(i) + ".png");
  for (auto s : mf::kSounds) names.emplace_back(s);
  for (auto p : mf::kParticles) names.emplace_back(p);
  for (const auto& l : mf::kLayouts) names.emplace_back(l.file);
  names.emplace_back(mf::kBlurShader);
  for (const auto& n : names) {
    // A picture packed on an atlas page has no file of its own to resolve, so .png names go
    // through the texture cache and the rest through the file lookup.
    EXPECT_TRUE(n.ends_with(".png") ? pictureExists(n) : !resolve(n).empty()) << n;
  }
}

TEST_F(AssetTreeTest, LayoutsHaveTheNodesClipsAndFramesTheScenesUse) {
  for (const auto& use : mf::kLayouts) {
    SCOPED_TRACE(use.file);
    const LayoutDocument doc = layout(use.file);
    for (std::string_view node : use.nodes) {
      // An entry may leave names empty; those ask for nothing.
      if (node.empty()) continue;
      EXPECT_NE(engine::findLayoutNode(doc.root, node), nullptr) << node;
    }
    for (const auto& clip : use.clips) {
      if (!clip.name.empty()) {
        EXPECT_NE(assets::findClip(doc.timeline, std::string(clip.name)), nullptr) << clip.name;
      }
    }
    // Resting on the very last frame is allowed, hence LE and not LT.
    EXPECT_LE(use.pausedFrame, doc.timeline.duration);
    if (use.designRoot) {
      EXPECT_EQ(doc.root.contentSize, (engine::Size{960, 640}));
      EXPECT_EQ(doc.root.anchor, (engine::Vec2{0.5f, 0.5f}));
    }
  }
}

// A node tree's poses compared with a little tolerance (eases land on floats); what is unseen
// in both poses (hidden, or fully transparent) may differ.
void expectSamePose(const LayoutNode& a, const LayoutNode& b, const std::string& where) {
  // Returning here skips the children as well, since a hidden parent hides them. If just one side
  // is unseen, the comparison goes on and fails on opacity or visibility.
  const bool unseenA = !a.visible || a.opacity == 0, unseenB = !b.visible || b.opacity == 0;
  if (unseenA && unseenB) return;
  EXPECT_NEAR(a.position.x, b.position.x, 0.01) << where;
  EXPECT_NEAR(a.position.y, b.position.y, 0.01) << where;
  // Scale has the tighter tolerance because it multiplies size: 0.001 on a node 960 wide is
  // already about one unit.
  EXPECT_NEAR(a.scaleX, b.scaleX, 1e-3) << where;
  EXPECT_NEAR(a.scaleY, b.scaleY, 1e-3) << where;
  EXPECT_NEAR(a.rotation, b.rotation, 0.01) << where;
  EXPECT_EQ(a.opacity, b.opacity) << where;
  EXPECT_EQ(a.visible, b.visible) << where;
  EXPECT_EQ(a.textureFile, b.textureFile) << where;
  // Must stop this call on a mismatch, or the loop below would index past the end of `b.children`.
  ASSERT_EQ(a.children.size(), b.children.size());
  for (size_t i = 0; i < a.children.size(); ++i)
    expectSamePose(a.children[i], b.children[i], where + "/" + a.children[i].name);
}

TEST_F(AssetTreeTest, LoopsCloseAndReplayedClipsStartAndEndAtRest) {
  for (const auto& use : mf::kLayouts) {
    const LayoutDocument doc = layout(use.file);
    for (const auto& clip : use.clips) {
      // A clip played once may end in another pose than it began with, so it is exempt from both
      // checks.
      if (clip.name.empty() || clip.kind == mf::ClipUse::Once) continue;
      const engine::TimelineClip* c = assets::findClip(doc.timeline, std::string(clip.name));
      ASSERT_NE(c, nullptr);
      // Each pose is applied to a fresh copy of the root, so no frame inherits values left by an
      // earlier one.
      auto pose = [&](int frame) {
        LayoutNode n = doc.root;
        assets::applyTimeline(n, doc.timeline, frame);
        return n;
      };
      const std::string where = std::string(use.file) + " " + std::string(clip.name);
      expectSamePose(pose(c->first), pose(c->last), where + " first/last");
      // Together with the check above, this ties the clip's end to rest too: rest matches first,
      // and first matches last.
      if (clip.kind == mf::ClipUse::FromRest)
        expectSamePose(pose(use.pausedFrame), pose(c->first), where + " rest/first");
    }
  }
}

// Here a timeline from one layout file drives a node in another, so its track paths are looked up
// from the host's node, not from the root of the file they came from.
TEST_F(AssetTreeTest, TimelinesRunOnNodesFindTheirTracks) {
  for (const auto& on : mf::kTimelinesOnNodes) {
    SCOPED_TRACE(std::string(on.host) + " " + std::string(on.node));
    const LayoutDocument host = layout(on.host);
    const LayoutNode* node = engine::findLayoutNode(host.root, on.node);
    ASSERT_NE(node, nullptr);
    const LayoutDocument sub = layout(on.timelineFile);
    // Without tracks the loop below would check nothing and the test would pass.
    ASSERT_FALSE(sub.timeline.tracks.empty());
    for (const auto& track : sub.timeline.tracks) {
      const LayoutNode* target = engine::findLayoutNode(*node, track.nodePath);
      ASSERT_NE(target, nullptr) << track.nodePath;
      // Only texture tracks restrict the node type: their target must be a sprite or a button.
      if (track.property != engine::TrackProperty::Texture) continue;
      EXPECT_TRUE(target->type == engine::LayoutNodeType::Sprite ||
                  target->type == engine::LayoutNodeType::Button);
    }
  }
}

// Appends the names from the node and everything below it, parents first; duplicates are kept and
// merely checked twice.
void collectFiles(const LayoutNode& n, std::vector<std::string>& pictures,
                  std::vector<std::string>& particles) {
  if (!n.textureFile.empty()) pictures.push_back(n.textureFile);
  if (!n.particleFile.empty()) particles.push_back(n.particleFile);
  for (const auto& c : n.children) collectFiles(c, pictures, particles);
}

TEST_F(AssetTreeTest, EveryPictureAndParticleFileALayoutNamesExists) {
  const auto layouts = filesEndingIn(".csb");
  // Guards against an empty or half-filled folder, which would leave the loop little or nothing to
  // check.
  ASSERT_GE(layouts.size(), std::size(mf::kLayouts));
  for (const fs::path& file : layouts) {
    std::string error;
    auto doc = engine::readLayoutFile(file.string(), &error);
    ASSERT_TRUE(doc) << error;
    std::vector<std::string> pictures, particles;
    collectFiles(doc->root, pictures, particles);
    // A texture key can name a picture that no node shows at rest, so the tree walk alone would
    // miss it.
    for (const auto& t : doc->timeline.tracks) {
      for (const auto& k : t.keys) {
        if (!k.texture.empty()) pictures.push_back(k.texture);
      }
    }
    for (const auto& p : pictures) EXPECT_TRUE(pictureExists(p)) << file.filename() << ": " << p;
    for (const auto& p : particles)
      EXPECT_FALSE(resolve(p).empty()) << file.filename() << ": " << p;
  }
}

TEST_F(AssetTreeTest, ParticleFilesParseAndTheirTexturesLieBesideThem) {
  for (const fs::path& file : filesEndingIn(".plist")) {
    tinyxml2::XMLDocument xml;
    ASSERT_EQ(xml.LoadFile(file.c_str()), tinyxml2::XML_SUCCESS) << file;
    std::map<std::string, std::string> values;
    const tinyxml2::XMLElement* dict = xml.FirstChildElement("plist")->FirstChildElement("dict");
    ASSERT_NE(dict, nullptr) << file;
    // A plist dict is a flat run of pairs, each key followed by its value element:
    // `<key>speed</key><real>120</real>` stores "120" under "speed".
    for (auto* key = dict->FirstChildElement("key"); key; key = key->NextSiblingElement("key"))
      values[key->GetText()] = key->NextSiblingElement()->GetText();
    for (const char* k :
         {"maxParticles", "duration", "emitterType", "angle", "speed", "gravityx", "gravityy",
          "particleLifespan", "startParticleSize", "finishParticleSize", "emissionRate",
          "blendFuncSource", "blendFuncDestination", "textureFileName"})
      EXPECT_TRUE(values.count(k)) << file.filename() << " lacks " << k;
    EXPECT_GT(std::stod(values["maxParticles"]), 0) << file;
    // The texture name counts from the plist's own folder: "fx/a.plist" naming "star.png" gives
    // "fx/star.png", relative to the asset root as the picture lookup expects.
    const fs::path beside =
        fs::relative(file.parent_path(), TB_ASSET_DIR) / values["textureFileName"];
    EXPECT_TRUE(pictureExists(beside.string())) << file;
  }
}

TEST_F(AssetTreeTest, TouchTargetsAreBigEnoughForSmallFingers) {
  for (const auto& [file, path] : mf::kTouchTargets) {
    const LayoutDocument doc = layout(file);
    const LayoutNode* n = engine::findLayoutNode(doc.root, path);
    ASSERT_NE(n, nullptr) << file << " " << path;
    // Measures the size after the node's own scale: 128 wide at scale 0.5 gives 64 and just
    // passes.
    EXPECT_GE(n->contentSize.width * n->scaleX, 64) << file << " " << path;
    EXPECT_GE(n->contentSize.height * n->scaleY, 64) << file << " " << path;
  }
}

TEST_F(AssetTreeTest, EverySoundDecodesAndIsNeitherSilentNorClipped) {
  auto sounds = filesEndingIn(".mp3");
  for (const auto& w : filesEndingIn(".wav")) sounds.push_back(w);
  ASSERT_GE(sounds.size(), std::size(mf::kSounds));
  for (const fs::path& file : sounds) {
    const auto stats = tbtest::soxStats(file);
    // Has to be an ASSERT, as the lines below dereference the result; the first file that fails
    // ends the test.
    ASSERT_TRUE(stats) << file << " does not decode";
    // sox gives amplitudes as fractions of full scale, 1.0 being the loudest a sample can reach.
    EXPECT_GT(stats->rms, 0.01) << file << " is (nearly) silent";
    EXPECT_LT(stats->maxAmplitude, 0.99) << file << " clips";
  }
}

TEST_F(AssetTreeTest, TheWholeFolderStaysUnderSixtyMegabytes) {
  uintmax_t bytes = 0;
  for (const auto& e : fs::recursive_directory_iterator(TB_ASSET_DIR))
    if (e.is_regular_file()) bytes += e.file_size();
  // Decimal megabytes: the limit is 60,000,000 bytes, not 60 * 1024 * 1024 = 62,914,560.
  EXPECT_LT(bytes, 60u * 1000 * 1000);
}

TEST_F(AssetTreeTest, BlurShaderDeclaresItsUniformsForTheStandardVertexShader) {
  // If the shader cannot be opened the text stays empty, and every search below fails.
  std::ifstream in(resolve(mf::kBlurShader));
  std::stringstream text;
  text << in.rdbuf();
  // `resolution` must be a vec2 and every other listed uniform a float. The match is literal, so
  // "uniform vec2 resolution;" needs exactly these single spaces.
  for (std::string_view u : mf::kBlurUniforms)
    EXPECT_NE(text.str().find("uniform " + std::string(u == "resolution" ? "vec2 " : "float ") +
                              std::string(u) + ";"),
              std::string::npos)
        << u;
  // Varyings link to the vertex shader by name and type, so renaming one here alone would break
  // the program.
  for (const char* v : {"varying lowp vec4 v_color;", "varying mediump vec2 v_texCoord;",
                        "uniform sampler2D u_texture;"})
    EXPECT_NE(text.str().find(v), std::string::npos) << v;
}

}  // namespace
