#pragma once
// A small layout that uses every node kind, property and ease once: the round-trip fixture,
// the starting point of the corruption cases and the tree the timeline tests animate.
//
//   Root (960 x 640)
//     Body            position and rotation 0..30          clip "Breath" 0..30
//       Arm           scale x 0..20 quad-in
//     Face (sprite)   opacity 31..60, texture at 31 and 45  clip "Blink" 31..60
//     Spark (particle)
//     Hidden (button) visible, colour, local z; root scale y  clip "Show" 61..90
//
// The clips share no frame, so each drives only its own tracks.

#include "engine/layout/LayoutDocument.h"

namespace engine::testing {

inline LayoutDocument sampleLayout() {
  LayoutDocument doc;
  doc.root = LayoutNode::group("Root");
  doc.root.contentSize = {960, 640};
  doc.root.anchor = {0, 0};

  LayoutNode body = LayoutNode::group("Body");
  body.position = {100, 200};
  LayoutNode arm = LayoutNode::group("Arm");
  arm.position = {10, -5};
  arm.localZ = -1;
  body.children.push_back(arm);
  doc.root.children.push_back(body);

  LayoutNode face = LayoutNode::sprite("Face", "pics/face1.png");
  face.position = {480, 400};
  face.textureRect = Rect(2, 2, 12, 12);
  face.rotation = 15;
  face.opacity = 200;
  face.color = {250, 240, 230};
  face.globalZ = 2;
  face.flipX = true;
  doc.root.children.push_back(face);

  LayoutNode spark = LayoutNode::particle("Spark", "fx/spark.plist");
  spark.scaleX = 2;
  spark.scaleY = 0.5f;
  doc.root.children.push_back(spark);

  LayoutNode hidden = LayoutNode::button("Hidden \"quoted\"", "pics/face2.png");
  hidden.visible = false;
  hidden.contentSize = {40, 30};
  hidden.localZ = 3;
  doc.root.children.push_back(hidden);

  TimelineData& tl = doc.timeline;
  tl.duration = 90;
  tl.tracks.push_back({"Body",
                       TrackProperty::Position,
                       {Keyframe::point(0, {100, 200}), Keyframe::point(30, {160, 260})}});
  tl.tracks.push_back({"Body",
                       TrackProperty::Rotation,
                       {Keyframe::number(0, 0), Keyframe::number(30, 60, KeyEase::SineInOut)}});
  tl.tracks.push_back({"Body/Arm",
                       TrackProperty::ScaleX,
                       {Keyframe::number(0, 1, KeyEase::QuadIn), Keyframe::number(20, 3)}});
  tl.tracks.push_back(
      {"Face", TrackProperty::Opacity, {Keyframe::number(31, 255), Keyframe::number(60, 0)}});
  tl.tracks.push_back(
      {"Face",
       TrackProperty::Texture,
       {Keyframe::picture(31, "pics/face1.png"), Keyframe::picture(45, "pics/face2.png")}});
  tl.tracks.push_back({"Hidden \"quoted\"",
                       TrackProperty::Visible,
                       {Keyframe::shown(61, false), Keyframe::shown(75, true)}});
  tl.tracks.push_back({"Hidden \"quoted\"",
                       TrackProperty::Color,
                       {Keyframe::tint(61, {255, 0, 0}), Keyframe::tint(90, {0, 0, 255})}});
  tl.tracks.push_back({"Hidden \"quoted\"",
                       TrackProperty::LocalZ,
                       {Keyframe::number(61, 3), Keyframe::number(80, 7)}});
  tl.tracks.push_back({"",
                       TrackProperty::ScaleY,
                       {Keyframe::number(61, 1, KeyEase::Hold), Keyframe::number(90, 2)}});
  tl.clips = {{"Breath", 0, 30}, {"Blink", 31, 60}, {"Show", 61, 90}};
  return doc;
}

}  // namespace engine::testing
