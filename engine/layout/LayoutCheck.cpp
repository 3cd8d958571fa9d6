// The rules a sound layout document keeps; the writer checks before writing and the reader
// checks every file it decodes, so both refuse the same things.

#include <cmath>
#include <set>
#include <string>
#include <string_view>

#include "engine/layout/LayoutFormat.h"
#include "engine/layout/LayoutNames.h"
#include "engine/layout/LayoutWriter.h"

namespace engine {
namespace {

bool finite(float v) {
  return std::isfinite(v);
}
bool finite(Vec2 v) {
  return finite(v.x) && finite(v.y);
}

// Returns an empty string for sound text, as all the checks here do for what they accept. The
// limit counts bytes, so text with multi-byte characters reaches it with fewer characters.
std::string checkText(std::string_view what, const std::string& text) {
  if (text.size() > csb::kMaxStringLength) return std::string(what) + " longer than 4096 bytes";
  if (text.find('\0') != std::string::npos) return std::string(what) + " holds a NUL byte";
  return {};
}

std::string checkNodeFields(const LayoutNode& n) {
  // An enum with a uint8_t base can hold any byte, so a decoded type may match no enumerator.
  if (static_cast<uint8_t>(n.type) > csb::kLastNodeType) return "unknown node type";
  if (!finite(n.position) || !finite(n.anchor) || !finite(n.scaleX) || !finite(n.scaleY) ||
      !finite(n.rotation) || !finite(n.globalZ) || !finite(n.contentSize.width) ||
      !finite(n.contentSize.height))
    return "a number is not finite";
  // Finiteness has to be tested first: NaN < 0 is false, so a NaN size would pass this line.
  if (n.contentSize.width < 0 || n.contentSize.height < 0) return "negative content size";
  const bool pictured = n.type == LayoutNodeType::Sprite || n.type == LayoutNodeType::Button;
  if (pictured && n.textureFile.empty()) return "sprite without a texture file";
  if (n.type == LayoutNodeType::Particle && n.particleFile.empty())
    return "particle node without a particle file";
  // Checked on every node type that carries a rectangle, not only on sprites.
  if (n.textureRect) {
    const Rect& r = *n.textureRect;
    if (!finite(r.origin) || !finite(r.size.width) || !finite(r.size.height))
      return "texture rectangle is not finite";
    if (r.size.width < 0 || r.size.height < 0) return "negative texture rectangle";
  }
  for (auto [what, text] : {std::pair<const char*, const std::string*>{"name", &n.name},
                            {"texture file", &n.textureFile},
                            {"particle file", &n.particleFile}}) {
    if (std::string e = checkText(what, *text); !e.empty()) return e;
  }
  return {};
}

// Checks a node before its children and stops at the first error. The path in messages starts with
// the root's own name, as in "Root/Girl/Head", whereas a track's nodePath starts below the root,
// as in "Girl/Head".
std::string checkTree(const LayoutNode& n, const std::string& path, int depth) {
  // The root is depth 0, so a node exactly kMaxDepth levels below it still passes. Testing before
  // the descent also bounds this recursion.
  if (depth > csb::kMaxDepth) return "node '" + path + "': deeper than 64 levels";
  if (std::string e = checkNodeFields(n); !e.empty()) return "node '" + path + "': " + e;
  for (const LayoutNode& child : n.children) {
    if (std::string e = checkTree(child, path + "/" + child.name, depth + 1); !e.empty()) return e;
  }
  return {};
}

std::string checkKey(const Keyframe& k, TrackProperty property, int duration) {
  if (static_cast<uint8_t>(k.ease) > csb::kLastEase) return "unknown ease";
  // Both ends count: with duration 60, frames 0 and 60 pass and 61 fails.
  if (k.frame < 0 || k.frame > duration) return "frame outside 0.." + std::to_string(duration);
  // Both numbers are tested whatever the property, so a Color key with a NaN value is refused
  // although its track does not use it.
  if (!finite(k.position) || !finite(k.value)) return "a number is not finite";
  if (std::string e = checkText("texture file", k.texture); !e.empty()) return e;
  if (property == TrackProperty::Texture && k.texture.empty()) return "no texture file";
  return {};
}

std::string checkTrack(const LayoutNode& root, const TimelineTrack& t, int duration) {
  // Comes before the message prefix is built, so trackPropertyName is asked only about known
  // properties.
  if (static_cast<uint8_t>(t.property) > csb::kLastProperty)
    return "track '" + t.nodePath + "': unknown property";
  const std::string where =
      "track '" + t.nodePath + "' " + std::string(trackPropertyName(t.property)) + ": ";
  if (std::string e = checkText("node path", t.nodePath); !e.empty()) return where + e;
  const LayoutNode* target = findLayoutNode(root, t.nodePath);
  if (!target) return where + "no node at that path";
  if (t.property == TrackProperty::Texture && target->type != LayoutNodeType::Sprite &&
      target->type != LayoutNodeType::Button)
    return where + "texture track on a node that is not a sprite";
  if (t.keys.empty()) return where + "no keys";
  for (size_t i = 0; i < t.keys.size(); ++i) {
    // Equal frames are refused as well: keys at 0, 30, 30 fail at key 2. The first key need not be
    // at frame 0.
    if (i > 0 && t.keys[i].frame <= t.keys[i - 1].frame)
      return where + "frames not increasing at key " + std::to_string(i);
    if (std::string e = checkKey(t.keys[i], t.property, duration); !e.empty())
      return where + "key " + std::to_string(i) + ": " + e;
  }
  return {};
}

std::string checkClips(const TimelineData& tl) {
  // The views point into the names held by tl.clips, which is const here and outlives the set.
  std::set<std::string_view> names;
  for (const TimelineClip& c : tl.clips) {
    const std::string where = "clip '" + c.name + "': ";
    if (std::string e = checkText("name", c.name); !e.empty()) return where + e;
    if (c.name.empty()) return "clip without a name";
    if (!names.insert(c.name).second) return where + "named twice";
    // Together the three tests keep both ends within 0..duration. With duration 60, a clip 0..60
    // passes, 30..30 passes as a single frame, and 50..61 fails; a reversed clip such as 40..20
    // gets the same message.
    if (c.first < 0 || c.last > tl.duration || c.first > c.last)
      return where + "frames " + std::to_string(c.first) + ".." + std::to_string(c.last) +
             " outside 0.." + std::to_string(tl.duration);
  }
  return {};
}

}  // namespace

// Returns the first error found, or an empty string for a sound document. The order matters:
// tracks are resolved against the tree, and keys and clips are measured against the duration, so
// tree and duration are checked before them.
std::string checkLayout(const LayoutDocument& doc) {
  if (std::string e = checkTree(doc.root, doc.root.name, 0); !e.empty()) return e;
  const TimelineData& tl = doc.timeline;
  if (tl.duration < 0 || tl.duration > csb::kMaxDuration)
    return "timeline duration " + std::to_string(tl.duration) + " outside 0.." +
           std::to_string(csb::kMaxDuration);
  for (const TimelineTrack& t : tl.tracks) {
    if (std::string e = checkTrack(doc.root, t, tl.duration); !e.empty()) return e;
  }
  return checkClips(tl);
}

}  // namespace engine
