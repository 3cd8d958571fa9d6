/*
 * Walks a decoded LayoutDocument and replaces or drops values that cannot be used, adding a
 * message for each mend. repairLayoutValues drives one Mender through the node tree, then the
 * tracks, then the clips, so the messages gather in its shared list in that order. Node values are
 * replaced in place, while keys, tracks and clips can be dropped. track() and clip() answer
 * whether their item stays, and the caller erases it when they say no.
 */
#include "engine/layout/LayoutRepair.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/layout/LayoutNames.h"

namespace engine {
namespace {

constexpr float kMaxLocalZ = 1e9f;  // well inside an int

std::string number(double v) {
  char buf[32];
  // %g keeps six significant digits, so even the longest result, such as -1.79769e+308, fits the
  // buffer.
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

class Mender {
 public:
  std::vector<std::string> mended;

  void node(LayoutNode& n, const std::string& path) {
    const std::string where = "node '" + path + "': ";
    finite(n.position.x, 0, where + "position x");
    finite(n.position.y, 0, where + "position y");
    finite(n.anchor.x, 0.5f, where + "anchor x");
    finite(n.anchor.y, 0.5f, where + "anchor y");
    finite(n.scaleX, 1, where + "scale x");
    finite(n.scaleY, 1, where + "scale y");
    finite(n.rotation, 0, where + "rotation");
    finite(n.globalZ, 0, where + "global z");
    size(n.contentSize.width, where + "width");
    size(n.contentSize.height, where + "height");
    if (n.textureRect) {
      const Rect& r = *n.textureRect;
      const bool sound = std::isfinite(r.origin.x) && std::isfinite(r.origin.y) &&
                         std::isfinite(r.size.width) && std::isfinite(r.size.height) &&
                         r.size.width >= 0 && r.size.height >= 0;
      if (!sound) {
        n.textureRect.reset();
        mended.push_back(where + "texture rectangle is not a rectangle; the whole picture used");
      }
    }
    for (LayoutNode& child : n.children) node(child, path + "/" + child.name);
  }

  // False when every key was skipped: the track animates nothing and goes.
  bool track(TimelineTrack& t, int duration) {
    const std::string where =
        "track '" + t.nodePath + "' " + std::string(trackPropertyName(t.property)) + ": ";
    // Frames are compared with the last key kept, not the last key read. With a duration of 60,
    // frames 0, 30, 20, 40, 90 leave 0, 30, 40: 20 is not after 30, 40 is, and 90 is past the end.
    std::vector<Keyframe> kept;
    for (size_t i = 0; i < t.keys.size(); ++i) {
      Keyframe& k = t.keys[i];
      const std::string key = where + "key " + std::to_string(i) + " ";
      if (k.frame < 0 || k.frame > duration) {
        mended.push_back(key + "at frame " + std::to_string(k.frame) + " outside 0.." +
                         std::to_string(duration) + "; skipped");
        continue;
      }
      if (!kept.empty() && k.frame <= kept.back().frame) {
        mended.push_back(key + "at frame " + std::to_string(k.frame) + " not after frame " +
                         std::to_string(kept.back().frame) + "; skipped");
        continue;
      }
      // Comes before the clamps because a NaN fails every comparison in std::clamp and would come
      // back unchanged. The position and the value both count whatever the property, so a rotation
      // key with a NaN position is skipped too.
      if (!std::isfinite(k.position.x) || !std::isfinite(k.position.y) || !std::isfinite(k.value)) {
        mended.push_back(key + "holds a number that is not finite; skipped");
        continue;
      }
      if (t.property == TrackProperty::Opacity) clamp(k.value, 0, 255, key + "opacity");
      if (t.property == TrackProperty::LocalZ) clamp(k.value, -kMaxLocalZ, kMaxLocalZ, key + "z");
      kept.push_back(std::move(k));
    }
    // Read before the next line replaces t.keys, after which the original count is gone.
    const bool emptied = kept.empty() && !t.keys.empty();
    t.keys = std::move(kept);
    return !emptied;
  }

  // False when the clip lies wholly outside the timeline and goes.
  bool clip(TimelineClip& c, int duration) {
    if (c.first >= 0 && c.last <= duration) return true;
    const std::string was = std::to_string(c.first) + ".." + std::to_string(c.last);
    // Judged on the frames as read. With a duration of 60, 50..90 becomes 50..60 and stays, but
    // 70..90 would clamp to 60..60 and pass for a one-frame clip if this were tested afterwards.
    const bool inside = c.first <= duration && c.last >= 0 && c.first <= c.last;
    c.first = std::clamp(c.first, 0, duration);
    c.last = std::clamp(c.last, 0, duration);
    mended.push_back(
        "clip '" + c.name + "': frames " + was + " outside 0.." + std::to_string(duration) + "; " +
        (inside ? "clamped to " + std::to_string(c.first) + ".." + std::to_string(c.last)
                : std::string("skipped")));
    return inside;
  }

 private:
  void finite(float& v, float fallback, const std::string& what) {
    if (std::isfinite(v)) return;
    mended.push_back(what + " is not a number; set to " + number(fallback));
    v = fallback;
  }
  void size(float& v, const std::string& what) {
    if (std::isfinite(v) && v >= 0) return;
    mended.push_back(what + " " + number(v) + " is not a size; set to 0");
    v = 0;
  }
  void clamp(float& v, float lo, float hi, const std::string& what) {
    if (v >= lo && v <= hi) return;
    const float was = v;
    v = std::clamp(v, lo, hi);
    mended.push_back(what + " " + number(was) + " outside " + number(lo) + ".." + number(hi) +
                     "; set to " + number(v));
  }
};

}  // namespace

std::vector<std::string> repairLayoutValues(LayoutDocument& doc) {
  Mender m;
  m.node(doc.root, doc.root.name);
  TimelineData& tl = doc.timeline;
  std::erase_if(tl.tracks, [&](TimelineTrack& t) { return !m.track(t, tl.duration); });
  std::erase_if(tl.clips, [&](TimelineClip& c) { return !m.clip(c, tl.duration); });
  // mended is a member, not a local variable, so a plain return would copy the list.
  return std::move(m.mended);
}

}  // namespace engine
