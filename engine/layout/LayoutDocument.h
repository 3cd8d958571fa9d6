#pragma once
// A layout in memory: a tree of nodes and one timeline. The reader produces it from a `.csb`
// file, the writer turns it into one, and the loader (Layout.h) builds engine nodes from it.
// Plain values only; nothing here touches the scene graph.
//
// Building a document (what a recipe does):
//
//   LayoutDocument doc;
//   doc.root.name = "Root";
//   doc.root.contentSize = {960, 640};
//
//   LayoutNode girl = LayoutNode::sprite("Girl", "Armatures/girl/body.png");
//   girl.position = {480, 300};
//   girl.children.push_back(LayoutNode::sprite("Head", "Armatures/girl/head.png"));
//   doc.root.children.push_back(std::move(girl));
//   doc.root.children.push_back(LayoutNode::particle("Complation", "particles/stars.plist"));
//
//   // A track animates one property of one node, found by its path below the root.
//   TimelineTrack nod{"Girl/Head", TrackProperty::Rotation, {}};
//   nod.keys.push_back(Keyframe::number(0, 0, KeyEase::SineInOut));
//   nod.keys.push_back(Keyframe::number(30, 10, KeyEase::SineInOut));
//   nod.keys.push_back(Keyframe::number(60, 0));
//   doc.timeline.tracks.push_back(std::move(nod));
//
//   // A clip names a frame range; playing it drives only the tracks keyed inside it.
//   doc.timeline.clips.push_back({"Nod", 0, 60});
//   doc.timeline.duration = 60;
//
//   std::string error = checkLayout(doc);  // LayoutWriter.h; empty when the document is sound
//
// Units: positions and sizes in points of the parent's space, rotation in degrees clockwise,
// opacity 0-255, frames at 60 per second.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// The stored values are part of the file format: append only.
enum class LayoutNodeType : uint8_t {
  Node = 0,      // a plain group
  Sprite = 1,    // a picture: textureFile, optional textureRect
  Particle = 2,  // a particle system from particleFile
  Button = 3,    // a sprite the scenes hit-test; behaves exactly like Sprite
};

struct LayoutNode {
  LayoutNodeType type = LayoutNodeType::Node;
  std::string name;         // looked up by the scenes; may be empty for decoration
  Vec2 position;            // where the anchor lands in the parent, e.g. {480, 320}
  Vec2 anchor{0.5f, 0.5f};  // fraction of the content size, {0, 0} = bottom left
  Size contentSize;         // sprites: {0, 0} takes the texture's (or the rect's) size
  float scaleX = 1;
  float scaleY = 1;
  float rotation = 0;  // degrees, clockwise
  uint8_t opacity = 255;
  bool visible = true;
  Color3B color = Color3B::white();  // tint, multiplied into the picture
  int localZ = 0;                    // order among siblings
  float globalZ = 0;                 // order in the whole frame, 0 for most nodes
  std::string textureFile;           // Sprite and Button: asset name of the picture
  std::optional<Rect> textureRect;   // part of the picture in pixels, top-left origin
  std::string particleFile;          // Particle: asset name of the .plist
  bool flipX = false;                // Sprite and Button: mirrored left to right
  bool flipY = false;                // Sprite and Button: mirrored top to bottom
  std::vector<LayoutNode> children;  // drawn in local z order, ties in this order

  static LayoutNode group(std::string name) {
    LayoutNode n;
    n.name = std::move(name);
    return n;
  }
  static LayoutNode sprite(std::string name, std::string texture) {
    LayoutNode n;
    n.type = LayoutNodeType::Sprite;
    n.name = std::move(name);
    n.textureFile = std::move(texture);
    return n;
  }
  static LayoutNode button(std::string name, std::string texture) {
    LayoutNode n = sprite(std::move(name), std::move(texture));
    n.type = LayoutNodeType::Button;
    return n;
  }
  static LayoutNode particle(std::string name, std::string plist) {
    LayoutNode n;
    n.type = LayoutNodeType::Particle;
    n.name = std::move(name);
    n.particleFile = std::move(plist);
    return n;
  }
  bool operator==(const LayoutNode&) const = default;
};

// The stored values are part of the file format: append only.
enum class TrackProperty : uint8_t {
  Position = 0,  // Keyframe::position (Keyframe::point)
  ScaleX = 1,    // Keyframe::value
  ScaleY = 2,    // Keyframe::value
  Rotation = 3,  // Keyframe::value, degrees clockwise
  Opacity = 4,   // Keyframe::value, 0-255
  Visible = 5,   // Keyframe::visible; always holds until the next key
  Color = 6,     // Keyframe::color
  Texture = 7,   // Keyframe::texture (Sprite and Button only); always holds
  LocalZ = 8,    // Keyframe::value, rounded; always holds
};

// How a key moves towards the next one. The stored values are part of the file format.
enum class KeyEase : uint8_t {
  Linear = 0,
  QuadIn = 1,
  QuadOut = 2,
  QuadInOut = 3,
  CubicIn = 4,
  CubicOut = 5,
  CubicInOut = 6,
  SineIn = 7,
  SineOut = 8,
  SineInOut = 9,
  ExponentialIn = 10,
  ExponentialOut = 11,
  ExponentialInOut = 12,
  BounceIn = 13,
  BounceOut = 14,
  BounceInOut = 15,
  Hold = 16,  // keeps this key's value until the next key's frame
  // The usual editor names.
  In = QuadIn,
  Out = QuadOut,
  InOut = QuadInOut,
};

struct Keyframe {
  int frame = 0;                     // 0 .. timeline duration
  KeyEase ease = KeyEase::Linear;    // from this key to the next
  Vec2 position;                     // Position
  float value = 0;                   // ScaleX, ScaleY, Rotation, Opacity, LocalZ
  bool visible = true;               // Visible
  Color3B color = Color3B::white();  // Color
  std::string texture;               // Texture: asset name of the picture

  static Keyframe point(int frame, Vec2 p, KeyEase e = KeyEase::Linear) {
    Keyframe k;
    k.frame = frame;
    k.ease = e;
    k.position = p;
    return k;
  }
  static Keyframe number(int frame, float v, KeyEase e = KeyEase::Linear) {
    Keyframe k;
    k.frame = frame;
    k.ease = e;
    k.value = v;
    return k;
  }
  static Keyframe shown(int frame, bool visible) {
    Keyframe k;
    k.frame = frame;
    k.ease = KeyEase::Hold;
    k.visible = visible;
    return k;
  }
  static Keyframe tint(int frame, Color3B c, KeyEase e = KeyEase::Linear) {
    Keyframe k;
    k.frame = frame;
    k.ease = e;
    k.color = c;
    return k;
  }
  static Keyframe picture(int frame, std::string textureFile) {
    Keyframe k;
    k.frame = frame;
    k.ease = KeyEase::Hold;
    k.texture = std::move(textureFile);
    return k;
  }
  bool operator==(const Keyframe&) const = default;
};

struct TimelineTrack {
  std::string nodePath;  // "Girl/Head": names from the root down; "" is the root itself
  TrackProperty property = TrackProperty::Position;
  std::vector<Keyframe> keys;  // strictly increasing frames, at least one
  bool operator==(const TimelineTrack&) const = default;
};

struct TimelineClip {
  std::string name;  // unique in the timeline
  int first = 0;     // first frame
  int last = 0;      // last frame, >= first; a clip lasts (last - first) / 60 seconds
  bool operator==(const TimelineClip&) const = default;
};

struct TimelineData {
  int duration = 0;  // the last frame; frames run 0 .. duration
  std::vector<TimelineTrack> tracks;
  std::vector<TimelineClip> clips;
  bool operator==(const TimelineData&) const = default;
};

struct LayoutDocument {
  LayoutNode root;
  TimelineData timeline;
  bool operator==(const LayoutDocument&) const = default;
};

}  // namespace engine
