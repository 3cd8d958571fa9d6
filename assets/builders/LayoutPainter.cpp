/*
 * Poses a layout tree at a timeline frame and draws it with cairo. applyTimeline writes each
 * track's value straight into the nodes, and paintLayout then walks the posed tree, passing
 * transform and opacity down from parent to child. Posing therefore comes first and overwrites the
 * tree it is given. contactSheet joins the two: for each cell it poses a fresh copy of the
 * document, lays sub-clips over it, paints it and captions it.
 */
#include "assets/builders/LayoutPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/layout/LayoutNames.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The const_cast is sound because the root passed in is itself mutable; only the lookup's
// signature is const. Callers must handle null.
LayoutNode* findMutable(LayoutNode& root, const std::string& path) {
  return const_cast<LayoutNode*>(engine::findLayoutNode(root, path));
}

// Finds the last key at or before the frame (a) and the one after it (b), and blends by a's ease.
// Linear keys of 1 at frame 0 and 2 at frame 30 give 1.5 at frame 15. The search relies on keys
// sorted by frame and on there being at least one.
void applyTrack(LayoutNode& n, const engine::TimelineTrack& t, int frame) {
  const auto& keys = t.keys;
  size_t i = 0;
  while (i + 1 < keys.size() && keys[i + 1].frame <= frame) ++i;
  const Keyframe& a = keys[i];
  const bool before = frame < keys.front().frame;
  // Before the first key or after the last, b is a itself and u stays 0, so the end values hold.
  const Keyframe& b = (i + 1 < keys.size() && !before) ? keys[i + 1] : a;
  double u = 0;
  if (&a != &b && b.frame > a.frame && frame > a.frame)
    u = engine::keyEaseProgress(
        a.ease, std::clamp(double(frame - a.frame) / (b.frame - a.frame), 0.0, 1.0));
  auto lerp = [u](double x, double y) { return static_cast<float>(x + (y - x) * u); };
  switch (t.property) {
    case TrackProperty::Position:
      n.position = {lerp(a.position.x, b.position.x), lerp(a.position.y, b.position.y)};
      break;
    case TrackProperty::ScaleX:
      n.scaleX = lerp(a.value, b.value);
      break;
    case TrackProperty::ScaleY:
      n.scaleY = lerp(a.value, b.value);
      break;
    case TrackProperty::Rotation:
      n.rotation = lerp(a.value, b.value);
      break;
    case TrackProperty::Opacity:
      // Rounded and clamped before the narrowing cast, since a value outside 0 to 255 would wrap
      // round.
      n.opacity = static_cast<uint8_t>(std::clamp(std::lround(lerp(a.value, b.value)), 0l, 255l));
      break;
    case TrackProperty::Visible:
      // Visibility, texture and depth can't be blended: they keep the earlier key's value until
      // the next key's frame.
      n.visible = a.visible;
      break;
    case TrackProperty::Color:
      n.color = {static_cast<uint8_t>(lerp(a.color.r, b.color.r)),
                 static_cast<uint8_t>(lerp(a.color.g, b.color.g)),
                 static_cast<uint8_t>(lerp(a.color.b, b.color.b))};
      break;
    case TrackProperty::Texture:
      n.textureFile = a.texture;
      break;
    case TrackProperty::LocalZ:
      n.localZ = static_cast<int>(std::lround(a.value));
      break;
  }
}

void paintNode(cairo_t* cr, const LayoutNode& n, PictureStore& pictures, double parentAlpha) {
  // A zero scale draws nothing (and would break cairo's matrix for the rest of the picture).
  if (!n.visible || std::fabs(n.scaleX) < 1e-4 || std::fabs(n.scaleY) < 1e-4) return;
  // Opacity multiplies down the tree: a node at 128 under a parent at 128 is drawn at about a
  // quarter.
  const double alpha = parentAlpha * n.opacity / 255.0;
  cairo_save(cr);
  cairo_translate(cr, n.position.x, n.position.y);
  // Rotation is clockwise in degrees, while cairo's positive angle turns counter-clockwise once y
  // points up, hence the minus.
  cairo_rotate(cr, -n.rotation * kPi / 180.0);
  cairo_scale(cr, n.scaleX, n.scaleY);
  // Moves the origin from the anchor to the bottom left of the content box, the point children are
  // placed from. It comes last so that the node turns and scales about its anchor.
  cairo_translate(cr, -n.anchor.x * n.contentSize.width, -n.anchor.y * n.contentSize.height);

  std::vector<const LayoutNode*> kids;
  for (const LayoutNode& c : n.children) kids.push_back(&c);
  // The sort must be stable: siblings of equal depth keep their order in the tree, later ones on
  // top.
  std::stable_sort(kids.begin(), kids.end(),
                   [](const LayoutNode* a, const LayoutNode* b) { return a->localZ < b->localZ; });
  auto drawSelf = [&] {
    using engine::LayoutNodeType;
    if (n.type == LayoutNodeType::Sprite || n.type == LayoutNodeType::Button) {
      const assetgen::Image* img = pictures.find(n.textureFile);
      if (!img) throw assetgen::RecipeError("painting: no picture '" + n.textureFile + "'");
      double w = n.contentSize.width > 0 ? n.contentSize.width : img->width();
      double h = n.contentSize.height > 0 ? n.contentSize.height : img->height();
      cairo_save(cr);
      // Pictures are stored y down but this space is y up, so the origin goes to the top edge and
      // y is flipped. The same scale stretches the picture to the content size when one is set.
      cairo_translate(cr, 0, h);
      cairo_scale(cr, w / img->width(), -h / img->height());
      cairo_set_source_surface(cr, img->surface(), 0, 0);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
      cairo_paint_with_alpha(cr, alpha);
      cairo_restore(cr);
    } else if (n.type == LayoutNodeType::Particle) {
      cairo_new_path(cr);
      cairo_arc(cr, 0, 0, 10, 0, 2 * kPi);
      cairo_set_source_rgba(cr, 1, 0.85, 0.2, 0.9 * alpha);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
    }
  };
  size_t k = 0;
  // Children of negative depth go behind the node's own picture, the rest in front of it.
  for (; k < kids.size() && kids[k]->localZ < 0; ++k) paintNode(cr, *kids[k], pictures, alpha);
  drawSelf();
  for (; k < kids.size(); ++k) paintNode(cr, *kids[k], pictures, alpha);
  cairo_restore(cr);
}

}  // namespace

// The first clip of that name wins. The pointer refers into `timeline`, so it lasts only as long
// as that timeline's clip list is left unchanged.
const engine::TimelineClip* findClip(const TimelineData& timeline, const std::string& name) {
  for (const auto& c : timeline.clips)
    if (c.name == name) return &c;
  return nullptr;
}

void applyTimeline(LayoutNode& root, const TimelineData& timeline, int frame,
                   const engine::TimelineClip* clip) {
  for (const engine::TimelineTrack& t : timeline.tracks) {
    // The clip only selects tracks. A chosen track is still evaluated over all its keys, so keys
    // outside the clip can shape the pose, and `frame` counts from the start of the timeline, not
    // of the clip.
    if (clip && std::none_of(t.keys.begin(), t.keys.end(), [clip](const Keyframe& k) {
          return k.frame >= clip->first && k.frame <= clip->last;
        }))
      continue;
    // A track whose node isn't in the tree is passed over without an error.
    if (LayoutNode* n = findMutable(root, t.nodePath)) applyTrack(*n, t, frame);
  }
}

void paintLayout(assetgen::Image& target, const LayoutNode& root, PictureStore& pictures,
                 double scale, Vec2 offset) {
  assetgen::Pen pen(target);
  cairo_t* cr = pen.cr();
  cairo_translate(cr, 0, target.height());
  // The negative y scale, after the move to the bottom edge, turns y up. The offset below is thus
  // in design points: at scale 0.5 an offset of 20 moves the picture 10 pixels.
  cairo_scale(cr, scale, -scale);
  cairo_translate(cr, offset.x, offset.y);
  paintNode(cr, root, pictures, 1.0);
}

assetgen::Image contactSheet(const LayoutDocument& doc, const std::string& clipName,
                             PictureStore& pictures, int count, double cellScale,
                             engine::Size canvas, const std::vector<SubClip>& subs) {
  const engine::TimelineClip* clip = clipName.empty() ? nullptr : findClip(doc.timeline, clipName);
  if (!clipName.empty() && !clip) throw assetgen::RecipeError("no clip '" + clipName + "'");
  const int first = clip ? clip->first : 0, last = clip ? clip->last : doc.timeline.duration;
  count = std::max(1, count);
  const int cols = std::min(count, 4);
  // Rounds up, so six frames in four columns take two rows.
  const int rows = (count + cols - 1) / cols;
  const int cw = static_cast<int>(canvas.width * cellScale),
            ch = static_cast<int>(canvas.height * cellScale);
  assetgen::Image sheet(cols * (cw + 6) + 6, rows * (ch + 26) + 6);
  {
    assetgen::Pen pen(sheet);
    pen.rect(0, 0, sheet.width(), sheet.height());
    pen.fill(assetgen::Rgba{0.25, 0.25, 0.3, 1});
  }
  for (int i = 0; i < count; ++i) {
    // Spreads the frames evenly with both ends included: four cells over 0 to 60 show 0, 20, 40
    // and 60. A single cell takes the first frame, which also avoids dividing by zero.
    const int frame = count == 1 ? first : first + (last - first) * i / (count - 1);
    // A new copy per cell, because posing overwrites nodes and one cell's pose must not leak into
    // the next.
    LayoutDocument posed = doc;
    // A scene's root is placed by the scene; draw it with its bottom-left at the origin.
    // A character (a root without a size) stands in the middle of the cell.
    if (posed.root.contentSize.width <= 0)
      posed.root.position = {canvas.width / 2, 16};
    else
      posed.root.position = {posed.root.anchor.x * posed.root.contentSize.width,
                             posed.root.anchor.y * posed.root.contentSize.height};
    applyTimeline(posed.root, doc.timeline, frame, clip);
    for (const SubClip& s : subs) {
      LayoutNode* node = findMutable(posed.root, s.nodePath);
      const engine::TimelineClip* sc = findClip(s.timeline, s.clip);
      if (!node || !sc) throw assetgen::RecipeError("contact sheet: bad sub-clip " + s.nodePath);
      const int len = std::max(1, sc->last - sc->first);
      // Both end frames of the sub-clip are part of the loop, hence len + 1: a sub-clip from 0 to
      // 30 repeats every 31 frames, so 45 frames into the main clip it shows frame 14.
      applyTimeline(*node, s.timeline, sc->first + (frame - first) % (len + 1), sc);
    }
    assetgen::Image cell(cw, ch);
    {
      assetgen::Pen pen(cell);
      pen.rect(0, 0, cw, ch);
      pen.fill(assetgen::Rgba{0.93, 0.93, 0.96, 1});
    }
    paintLayout(cell, posed.root, pictures, cellScale);
    const int x = 6 + (i % cols) * (cw + 6), y = 6 + (i / cols) * (ch + 26);
    assetgen::Pen pen(sheet);
    pen.image(cell, x, y);
    pen.text((clip ? clip->name + " " : std::string()) + "frame " + std::to_string(frame),
             x + cw / 2.0, y + ch + 12, 13, assetgen::Rgba{1, 1, 1, 1}, false);
  }
  return sheet;
}

}  // namespace assets
