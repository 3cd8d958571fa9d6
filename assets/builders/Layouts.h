#pragma once
// Writing layouts: pictures saved and placed as sprites, a timeline assembled key by key from
// many clips, sub-layouts embedded as nodes, and the checked write of a `.csb` file.
//
// Coordinates are the game's: points, y up, a node's children placed in its own space (origin
// at the bottom left of its content box; a group with no size puts them around its position).

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/LayoutDocument.h"
#include "tools/assetgen/kit/Canvas.h"
#include "tools/assetgen/pack/PackedPictures.h"

namespace assetgen {
class AssetTree;
}

namespace assets {

using engine::KeyEase;
using engine::Keyframe;
using engine::LayoutDocument;
using engine::LayoutNode;
using engine::TimelineData;
using engine::TrackProperty;
using engine::Vec2;

inline constexpr float kDesignWidth = 960;
inline constexpr float kDesignHeight = 640;

// Pictures are drawn y down, scenes laid out y up: the y in a full-screen picture of the
// design point at height `designY`.
constexpr double down(double designY) {
  return kDesignHeight - designY;
}

// A picture written to the tree: its asset name (as layouts name it) and size in points.
struct Picture {
  std::string path;
  int width = 0;
  int height = 0;
};

// The pictures one recipe made, kept in memory so the recipe can paint layouts with them
// (frame bakes, contact sheets) without reading them back.
class PictureStore {
 public:
  // With writeFiles false the pictures stay in memory only (parts of a baked animation).
  explicit PictureStore(assetgen::AssetTree& out, bool writeFiles = true)
      : out_(out), writeFiles_(writeFiles) {}
  Picture add(const std::string& path, assetgen::Image image);
  // A picture this store made, or one read from the tree (by asset name or through the search
  // folders; a file, else a picture packed onto an atlas page); null when there is none.
  const assetgen::Image* find(const std::string& name);
  assetgen::AssetTree& tree() { return out_; }

 private:
  assetgen::AssetTree& out_;
  bool writeFiles_ = true;
  std::mutex mutex_;
  std::map<std::string, std::unique_ptr<assetgen::Image>> images_;
  std::unique_ptr<assetgen::PackedPictures> packed_;  // read on the first miss
};

// A sprite showing the picture, its anchor at `anchor` (fractions), placed at `position`.
LayoutNode spriteOf(std::string name, const Picture& picture, Vec2 position,
                    Vec2 anchor = {0.5f, 0.5f});
LayoutNode buttonOf(std::string name, const Picture& picture, Vec2 position,
                    Vec2 anchor = {0.5f, 0.5f});
// A group whose content box is `size` with its bottom-left corner at `origin`: hit-tested
// groups need one (a box of zero size can never be touched).
LayoutNode boxGroup(std::string name, Vec2 origin, engine::Size size);
// The root of a scene's main layout: the design size, anchored in its middle.
LayoutNode sceneRoot(std::string name);

// Adds `child` as the last child of `parent`, at depth `z` among its siblings.
void addChild(LayoutNode& parent, LayoutNode child, int z);

// A sub-layout's tree as a child node of another layout: same subtree, new name and place.
LayoutNode embed(const LayoutDocument& sub, std::string name, Vec2 position);

// Collects keys per (node path, property) from any number of clips and builds the timeline.
// A second key at the same frame of the same track replaces the first.
class TimelineBuilder {
 public:
  void key(const std::string& path, TrackProperty property, Keyframe k);
  void number(const std::string& path, TrackProperty property, int frame, float value,
              KeyEase ease = KeyEase::SineInOut);
  void position(const std::string& path, int frame, Vec2 p, KeyEase ease = KeyEase::SineInOut);
  void scale(const std::string& path, int frame, float s, KeyEase ease = KeyEase::SineInOut);
  void rotation(const std::string& path, int frame, float degrees,
                KeyEase ease = KeyEase::SineInOut);
  void opacity(const std::string& path, int frame, float value, KeyEase ease = KeyEase::Linear);
  void shown(const std::string& path, int frame, bool visible);
  void picture(const std::string& path, int frame, const std::string& texture);
  void clip(const std::string& name, int first, int last);

  // Paths in this builder are relative to `prefix`'s node: helpers for a sub-tree write
  // through a builder made with a prefix ("Girl" + "/" + path).
  TimelineBuilder scoped(const std::string& prefix);

  TimelineData build() const;

 private:
  struct Shared {
    std::map<std::pair<std::string, int>, std::map<int, Keyframe>> tracks;
    std::vector<engine::TimelineClip> clips;
  };
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  std::string prefix_;
  std::string full(const std::string& path) const;
};

// Checks the document and writes it; a broken document is a recipe error naming the file.
void writeLayout(assetgen::AssetTree& out, std::string_view path, const LayoutDocument& doc);
// The same for a scene's layout `file`, in the folder the scenes load their layouts from.
void writeSceneLayout(assetgen::AssetTree& out, std::string_view file, const LayoutDocument& doc);

// Frames at 60 per second.
constexpr int frames(double seconds) {
  return static_cast<int>(seconds * 60.0 + 0.5);
}

}  // namespace assets
