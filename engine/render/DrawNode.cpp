/*
 * Turns shapes into one growing list of premultiplied points and a list of triangle indices into
 * it. The rectangle, dot and segment only work out their corners and hand them to drawPolygon,
 * which fans the fill and passes the outline to drawBorder. Drawing a frame leaves both lists
 * alone: it moves the points to world space, applies tint and opacity into scratch_, and submits
 * everything as a single addTriangles call.
 */
#include "engine/render/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

Color4F premultiplied(Color4F c) {
  const float a = std::clamp(c.a, 0.0f, 1.0f);
  return {std::clamp(c.r, 0.0f, 1.0f) * a, std::clamp(c.g, 0.0f, 1.0f) * a,
          std::clamp(c.b, 0.0f, 1.0f) * a, a};
}

// Zero-length input gives a zero vector instead of a division by zero; drawBorder and drawSegment
// test for that.
Vec2 normalized(Vec2 v) {
  const float len = v.length();
  return len > 0 ? v / len : Vec2{};
}

Vec2 perpendicular(Vec2 v) {
  return {-v.y, v.x};
}

uint8_t toByte(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

}  // namespace

uint32_t DrawNode::addVertex(Vec2 p, Color4F c) {
  points_.push_back({p, c});
  return static_cast<uint32_t>(points_.size() - 1);
}

void DrawNode::addTriangle(uint32_t a, uint32_t b, uint32_t c) {
  indices_.insert(indices_.end(), {a, b, c});
}

void DrawNode::drawPolygon(std::span<const Vec2> points, Color4F fill, float borderWidth,
                           Color4F borderColor) {
  if (points.size() < 3) return;
  const Color4F f = premultiplied(fill);
  if (f.a > 0) {
    const uint32_t first = addVertex(points[0], f);
    for (size_t i = 1; i < points.size(); ++i) addVertex(points[i], f);
    // A fan around the first point: five points give (0,1,2), (0,2,3), (0,3,4), offset by first
    // because earlier shapes already hold the lower indices.
    for (uint32_t i = 1; i + 1 < points.size(); ++i) addTriangle(first, first + i, first + i + 1);
  }
  if (borderWidth > 0) drawBorder(points, borderWidth, premultiplied(borderColor));
}

// A ring of quads along the outline, with mitred corners so thick borders close.
void DrawNode::drawBorder(std::span<const Vec2> points, float width, Color4F color) {
  const size_t n = points.size();
  const float half = width / 2;
  const auto first = static_cast<uint32_t>(points_.size());
  for (size_t i = 0; i < n; ++i) {
    const Vec2 prev = points[(i + n - 1) % n];
    const Vec2 cur = points[i];
    const Vec2 next = points[(i + 1) % n];
    const Vec2 n0 = perpendicular(normalized(cur - prev));
    const Vec2 n1 = perpendicular(normalized(next - cur));
    Vec2 miter = normalized(n0 + n1);
    // Cosine of half the turn; half / cosHalf keeps the border's edges parallel to the outline. A
    // right-angle corner with width 2 gives 1 / 0.707, about 1.41.
    const float cosHalf = miter.x * n1.x + miter.y * n1.y;
    // Very sharp corners would throw the mitre far out: cap it.
    const float len = cosHalf > 0.25f ? half / cosHalf : half * 4;
    // A path that doubles straight back has opposite normals that cancel, so the edge's own normal
    // is used.
    if (miter == Vec2{}) miter = n1;
    addVertex(cur + miter * len, color);
    addVertex(cur - miter * len, color);
  }
  for (uint32_t i = 0; i < n; ++i) {
    // The last corner wraps to corner 0, which closes the ring.
    const uint32_t j = static_cast<uint32_t>((i + 1) % n);
    const uint32_t outerA = first + 2 * i, innerA = outerA + 1;
    const uint32_t outerB = first + 2 * j, innerB = outerB + 1;
    addTriangle(outerA, innerA, outerB);
    addTriangle(outerB, innerA, innerB);
  }
}

void DrawNode::drawSolidRect(Vec2 origin, Vec2 destination, Color4F color) {
  const Vec2 corners[4] = {
      origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
  drawPolygon(corners, color, 0, {});
}

void DrawNode::drawDot(Vec2 center, float radius, Color4F color) {
  if (radius <= 0) return;
  constexpr int kSegments = 32;
  Vec2 ring[kSegments];
  for (int i = 0; i < kSegments; ++i) {
    // With 32 segments the middle of a chord lies about 0.5% of the radius inside the true circle.
    const double a = 2 * std::numbers::pi * i / kSegments;
    ring[i] =
        center + Vec2{static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))} * radius;
  }
  drawPolygon(ring, color, 0, {});
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4F color) {
  const Vec2 side = perpendicular(normalized(to - from)) * radius;
  // Equal ends or a zero radius have no area and add nothing.
  if (side == Vec2{}) return;
  const Vec2 corners[4] = {from + side, from - side, to - side, to + side};
  drawPolygon(corners, color, 0, {});
}

// Both lists go together, since the indices count into points_.
void DrawNode::clear() {
  points_.clear();
  indices_.clear();
}

void DrawNode::draw(DrawList& list, const VisitState& state) {
  if (indices_.empty()) return;
  const float o = state.opacity / 255.0f;
  const float r = state.color.r / 255.0f, g = state.color.g / 255.0f, b = state.color.b / 255.0f;
  scratch_.resize(points_.size());
  for (size_t i = 0; i < points_.size(); ++i) {
    const Point& pt = points_[i];
    const Vec2 w = state.world.apply(pt.p);
    // Premultiplied colour scales as a whole with opacity; tint scales the colour channels.
    const Color4B c{toByte(pt.c.r * r * o), toByte(pt.c.g * g * o), toByte(pt.c.b * b * o),
                    toByte(pt.c.a * o)};
    scratch_[i] = {w.x, w.y, c, 0, 0};
  }
  list.addTriangles(getGlobalZOrder(), nullptr, nullptr, blend_, scratch_, indices_);
}

}  // namespace engine
