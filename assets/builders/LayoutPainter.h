#pragma once
// Paints layouts with cairo, without the game's renderer: to bake frame pictures from a
// paper doll's clip, and to draw contact sheets of clips for review. It follows the
// timeline rules of docs/layout-format.md (keys, eases, hold) closely enough to judge a pose;
// the game's own renderer is the reference (tools/preview).

#include <functional>
#include <string>
#include <vector>

#include "assets/builders/Layouts.h"

namespace assets {

// Poses the nodes of `root` as `timeline` has them at `frame`. With a clip, only the tracks
// with a key inside that clip move (as when the game plays it).
void applyTimeline(LayoutNode& root, const TimelineData& timeline, int frame,
                   const engine::TimelineClip* clip = nullptr);

const engine::TimelineClip* findClip(const TimelineData& timeline, const std::string& name);

// Draws `root` (placed as in its parent at the origin of a design-space canvas of the image's
// size, y up) into the image; particles show as small rings.
void paintLayout(assetgen::Image& target, const LayoutNode& root, PictureStore& pictures,
                 double scale = 1.0, Vec2 offset = {0, 0});

// A timeline to play on a node of the picture while the main clip plays (a sub-layout's
// clip, looping).
struct SubClip {
  std::string nodePath;
  TimelineData timeline;
  std::string clip;
};

// Frames of one clip (or the whole timeline when `clip` is empty) on a grid, each cell the
// canvas scaled by `cellScale`, with the frame number written under it.
assetgen::Image contactSheet(const LayoutDocument& doc, const std::string& clip,
                             PictureStore& pictures, int count, double cellScale,
                             engine::Size canvas = {kDesignWidth, kDesignHeight},
                             const std::vector<SubClip>& subs = {});

}  // namespace assets
