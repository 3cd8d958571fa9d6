#include "engine/render/Visibility.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {

Rect vertexBounds(std::span<const Vertex> vertices) {
  if (vertices.empty()) return {};
  float x0 = vertices[0].x, x1 = x0, y0 = vertices[0].y, y1 = y0;
  for (const Vertex& v : vertices) {
    x0 = std::min(x0, v.x);
    x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y);
    y1 = std::max(y1, v.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool drawsNothing(const DrawCommand& cmd, std::span<const Vertex> vertices, Size points) {
  if (vertices.empty()) return true;
  // Pixel centres lie inside the target, so a command that at most touches its edge from
  // outside covers none of them.
  const Rect b = vertexBounds(vertices);
  if (b.maxX() <= 0 || b.minX() >= points.width || b.maxY() <= 0 || b.minY() >= points.height) {
    return true;
  }
  // The standard program writes texture colour times vertex colour; a custom one may not.
  if (cmd.shader) return false;
  // The framebuffer stays as it is when the destination factor keeps it for a zero source
  // alpha, and the source term is zero: every channel zero, or only alpha for SRC_ALPHA.
  const bool keepsDestination = cmd.blend.dst == GL_ONE || cmd.blend.dst == GL_ONE_MINUS_SRC_ALPHA;
  if (!keepsDestination) return false;
  const bool alphaSuffices = cmd.blend.src == GL_SRC_ALPHA;
  for (const Vertex& v : vertices) {
    if (v.color.a != 0) return false;
    if (!alphaSuffices && (v.color.r | v.color.g | v.color.b) != 0) return false;
  }
  return true;
}

std::optional<Rect> opaqueArea(const DrawCommand& cmd, std::span<const Vertex> vertices,
                               std::span<const uint32_t> indices) {
  if (cmd.kind != DrawCommand::Kind::Triangles || cmd.shader || vertices.size() != 4) {
    return std::nullopt;
  }
  // One quad as DrawList makes it: corners bottom-left, bottom-right, top-left, top-right,
  // split along the diagonal from bottom-right to top-left.
  static constexpr uint32_t kQuad[6] = {0, 1, 2, 2, 1, 3};
  if (!std::equal(indices.begin(), indices.end(), std::begin(kQuad), std::end(kQuad))) {
    return std::nullopt;
  }
  const Vertex& bl = vertices[0];
  const Vertex& br = vertices[1];
  const Vertex& tl = vertices[2];
  const Vertex& tr = vertices[3];
  if (bl.x != tl.x || br.x != tr.x || bl.y != br.y || tl.y != tr.y) return std::nullopt;
  // Opaque source written over whatever is there: the result does not depend on it.
  const bool opaqueBlend = (cmd.blend.src == GL_ONE || cmd.blend.src == GL_SRC_ALPHA) &&
                           (cmd.blend.dst == GL_ZERO || cmd.blend.dst == GL_ONE_MINUS_SRC_ALPHA);
  if (!opaqueBlend) return std::nullopt;
  for (const Vertex& v : vertices) {
    if (v.color.a != 255) return std::nullopt;
  }
  if (cmd.texture) {
    float u0 = bl.u, u1 = bl.u, v0 = bl.v, v1 = bl.v;
    for (const Vertex& v : vertices) {
      u0 = std::min(u0, v.u);
      u1 = std::max(u1, v.u);
      v0 = std::min(v0, v.v);
      v1 = std::max(v1, v.v);
    }
    if (!cmd.texture->isOpaqueWithin({u0, v0, u1 - u0, v1 - v0})) return std::nullopt;
  }
  const Rect area = vertexBounds(vertices);
  if (!(area.size.width > 0 && area.size.height > 0)) return std::nullopt;
  return area;
}

bool isInside(const Rect& bounds, const Rect& area, Size points) {
  // Only what lies on the target counts.
  const float x0 = std::max(bounds.minX(), 0.0f), x1 = std::min(bounds.maxX(), points.width);
  const float y0 = std::max(bounds.minY(), 0.0f), y1 = std::min(bounds.maxY(), points.height);
  // A pixel centre on the area's edge is drawn by the area exactly when it would be drawn by
  // a shape that has its extreme on that edge: GL's fill rule is the same for both.
  return x0 >= area.minX() && x1 <= area.maxX() && y0 >= area.minY() && y1 <= area.maxY();
}

}  // namespace engine
