/*
 * The heavier 2D math: vector length, inverting an affine transform, and carrying a rectangle
 * through one by way of its corners.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const {
  return std::sqrt(x * x + y * y);
}

Affine Affine::inverse() const {
  const float det = a * d - b * c;
  // A transform that flattens the plane, such as a scale of 0, has no inverse; callers get
  // identity and no error.
  if (det == 0) return identity();
  const float inv = 1.0f / det;
  return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

// Gives the upright box around the four mapped corners, so a unit square turned 45 degrees comes
// back about 1.41 wide and high.
Rect Affine::apply(const Rect& r) const {
  const Vec2 p[4] = {apply(Vec2{r.minX(), r.minY()}), apply(Vec2{r.maxX(), r.minY()}),
                     apply(Vec2{r.minX(), r.maxY()}), apply(Vec2{r.maxX(), r.maxY()})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vec2& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
