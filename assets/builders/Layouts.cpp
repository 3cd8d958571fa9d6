/*
 * Turns pictures and keys into a layout document and writes it. PictureStore keeps images by name
 * and hands out Picture records, from which the node helpers take texture name and size.
 * TimelineBuilder gathers keys in sorted maps shared with its scoped builders, and build()
 * flattens them into tracks. writeLayout comes last and lets only a document that passes the check
 * reach the tree.
 */
#include "assets/builders/Layouts.h"

#include <cairo.h>

#include "engine/layout/LayoutWriter.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"
#include "tools/assetgen/pack/PackedPictures.h"

namespace assets {

// The size is taken before the image is moved into the map. Adding the same path again replaces
// the image, which ends the life of pointers find() gave out for the old one.
Picture PictureStore::add(const std::string& path, assetgen::Image image) {
  Picture p{path, image.width(), image.height()};
  if (writeFiles_) out_.write(path, image.png());
  std::lock_guard lock(mutex_);
  images_[path] = std::make_unique<assetgen::Image>(std::move(image));
  return p;
}

// Looks in memory first, then for a file in each folder, then on the atlas pages. The store owns
// the image returned; later additions under other names don't move it.
const assetgen::Image* PictureStore::find(const std::string& name) {
  // Held to the end, since the file and atlas steps also fill images_ and packed_.
  std::lock_guard lock(mutex_);
  if (auto it = images_.find(name); it != images_.end()) return it->second.get();
  for (const char* folder :
       {"", "Armatures/", "misc/", "scenes/", "sounds/", "starsPop/", "promotion/"}) {
    const std::string path = std::string(folder) + name;
    // While generating, only what this run wrote: a file an earlier run left is stale, and
    // taking it would keep the recipe from writing it again.
    if (writeFiles_ ? !out_.wasWritten(path) : !out_.exists(path)) continue;
    cairo_surface_t* s = cairo_image_surface_create_from_png(out_.fullPath(path).c_str());
    // A file that exists but can't be decoded ends the search; later folders and the atlas aren't
    // tried.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(s);
      return nullptr;
    }
    auto img = std::make_unique<assetgen::Image>(cairo_image_surface_get_width(s),
                                                 cairo_image_surface_get_height(s));
    {
      assetgen::Pen pen(*img);
      cairo_set_source_surface(pen.cr(), s, 0, 0);
      cairo_paint(pen.cr());
    }
    cairo_surface_destroy(s);
    // Stored under the name asked for, not the path found, so the same request is answered from
    // memory next time.
    return (images_[name] = std::move(img)).get();
  }
  // A full run packs the tree's pictures onto atlas pages; those are the finished tree's,
  // never a picture of the run under way.
  if (writeFiles_) return nullptr;
  if (!packed_) packed_ = std::make_unique<assetgen::PackedPictures>(out_.root());
  for (const char* folder : {"", "Armatures/", "misc/", "scenes/", "starsPop/"}) {
    if (auto img = packed_->picture(std::string(folder) + name)) {
      return (images_[name] = std::move(img)).get();
    }
  }
  return nullptr;
}

LayoutNode spriteOf(std::string name, const Picture& picture, Vec2 position, Vec2 anchor) {
  LayoutNode n = LayoutNode::sprite(std::move(name), picture.path);
  n.position = position;
  n.anchor = anchor;
  n.contentSize = {static_cast<float>(picture.width), static_cast<float>(picture.height)};
  return n;
}

LayoutNode buttonOf(std::string name, const Picture& picture, Vec2 position, Vec2 anchor) {
  LayoutNode n = spriteOf(std::move(name), picture, position, anchor);
  n.type = engine::LayoutNodeType::Button;
  return n;
}

LayoutNode boxGroup(std::string name, Vec2 origin, engine::Size size) {
  LayoutNode n = LayoutNode::group(std::move(name));
  n.anchor = {0, 0};
  n.position = origin;
  n.contentSize = size;
  return n;
}

LayoutNode sceneRoot(std::string name) {
  LayoutNode n = LayoutNode::group(std::move(name));
  n.contentSize = {kDesignWidth, kDesignHeight};
  n.anchor = {0.5f, 0.5f};
  // With the anchor in the middle too, the box's bottom left falls on (0, 0), so children use
  // plain design coordinates.
  n.position = {kDesignWidth / 2, kDesignHeight / 2};
  return n;
}

void addChild(LayoutNode& parent, LayoutNode child, int z) {
  child.localZ = z;
  parent.children.push_back(std::move(child));
}

// Copies only the node tree. The sub-layout's timeline stays behind, so its keys must be added to
// the outer timeline or played separately.
LayoutNode embed(const LayoutDocument& sub, std::string name, Vec2 position) {
  LayoutNode n = sub.root;
  n.name = std::move(name);
  n.position = position;
  return n;
}

// Under the prefix "Girl", "Arm" becomes "Girl/Arm" and an empty path means "Girl" itself.
std::string TimelineBuilder::full(const std::string& path) const {
  if (prefix_.empty()) return path;
  if (path.empty()) return prefix_;
  return prefix_ + "/" + path;
}

void TimelineBuilder::key(const std::string& path, TrackProperty property, Keyframe k) {
  // Both maps are ordered, so keys may be added in any order and still come out sorted by frame,
  // as playback needs.
  auto& track = shared_->tracks[{full(path), static_cast<int>(property)}];
  track[k.frame] = std::move(k);
}

void TimelineBuilder::number(const std::string& path, TrackProperty property, int frame,
                             float value, KeyEase ease) {
  key(path, property, Keyframe::number(frame, value, ease));
}

void TimelineBuilder::position(const std::string& path, int frame, Vec2 p, KeyEase ease) {
  key(path, TrackProperty::Position, Keyframe::point(frame, p, ease));
}

void TimelineBuilder::scale(const std::string& path, int frame, float s, KeyEase ease) {
  number(path, TrackProperty::ScaleX, frame, s, ease);
  number(path, TrackProperty::ScaleY, frame, s, ease);
}

void TimelineBuilder::rotation(const std::string& path, int frame, float degrees, KeyEase ease) {
  number(path, TrackProperty::Rotation, frame, degrees, ease);
}

void TimelineBuilder::opacity(const std::string& path, int frame, float value, KeyEase ease) {
  number(path, TrackProperty::Opacity, frame, value, ease);
}

void TimelineBuilder::shown(const std::string& path, int frame, bool visible) {
  key(path, TrackProperty::Visible, Keyframe::shown(frame, visible));
}

void TimelineBuilder::picture(const std::string& path, int frame, const std::string& texture) {
  key(path, TrackProperty::Texture, Keyframe::picture(frame, texture));
}

void TimelineBuilder::clip(const std::string& name, int first, int last) {
  // Goes to the shared list as given: a scoped builder's prefix applies to node paths, not to clip
  // names.
  shared_->clips.push_back({name, first, last});
}

TimelineBuilder TimelineBuilder::scoped(const std::string& prefix) {
  TimelineBuilder b;
  // Shares the storage instead of copying it, so keys written through either builder appear in
  // both, and nested scopes join their prefixes.
  b.shared_ = shared_;
  b.prefix_ = full(prefix);
  return b;
}

// Leaves the builder untouched, so more keys can follow and build() can be called again.
TimelineData TimelineBuilder::build() const {
  TimelineData tl;
  for (const auto& [id, keys] : shared_->tracks) {
    engine::TimelineTrack t;
    t.nodePath = id.first;
    t.property = static_cast<TrackProperty>(id.second);
    for (const auto& [frame, k] : keys) {
      t.keys.push_back(k);
      tl.duration = std::max(tl.duration, frame);
    }
    tl.tracks.push_back(std::move(t));
  }
  tl.clips = shared_->clips;
  // A clip may end after the last key: keys up to 40 and a clip ending at 60 give a duration of at
  // least 60.
  for (const auto& c : tl.clips) tl.duration = std::max(tl.duration, c.last);
  return tl;
}

void writeLayout(assetgen::AssetTree& out, std::string_view path, const LayoutDocument& doc) {
  // Checked before the write, so a broken document leaves no file from this call.
  if (std::string error = engine::checkLayout(doc); !error.empty())
    throw assetgen::RecipeError("layout '" + std::string(path) + "': " + error);
  out.write(path, engine::writeLayout(doc));
}

void writeSceneLayout(assetgen::AssetTree& out, std::string_view file, const LayoutDocument& doc) {
  writeLayout(out, "scenes/" + std::string(file), doc);
}

}  // namespace assets
