#include "engine/render/Quad.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {

TexCoords texCoordsFor(const Texture* texture, Rect rectPx, bool flipX, bool flipY) {
  TexCoords t;
  if (texture && texture->width() > 0 && texture->height() > 0) {
    const auto w = static_cast<float>(texture->width());
    const auto h = static_cast<float>(texture->height());
    t = {rectPx.minX() / w, rectPx.minY() / h, rectPx.maxX() / w, rectPx.maxY() / h};
  }
  if (flipX) std::swap(t.u0, t.u1);
  if (flipY) std::swap(t.v0, t.v1);
  return t;
}

Color4B premultipliedColor(Color4F c) {
  auto byte = [](float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  const float a = std::clamp(c.a, 0.0f, 1.0f);
  return {byte(c.r * a), byte(c.g * a), byte(c.b * a), byte(a)};
}

void makeQuad(Vertex (&out)[4], const Affine& world, Rect local, TexCoords uv, Color4B color) {
  const Vec2 bl = world.apply({local.minX(), local.minY()});
  const Vec2 br = world.apply({local.maxX(), local.minY()});
  const Vec2 tl = world.apply({local.minX(), local.maxY()});
  const Vec2 tr = world.apply({local.maxX(), local.maxY()});
  out[0] = {bl.x, bl.y, color, uv.u0, uv.v1};
  out[1] = {br.x, br.y, color, uv.u1, uv.v1};
  out[2] = {tl.x, tl.y, color, uv.u0, uv.v0};
  out[3] = {tr.x, tr.y, color, uv.u1, uv.v0};
}

}  // namespace engine
