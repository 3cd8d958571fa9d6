/*
 * Turns a picture rectangle and its place in a node into the four vertices of a quad. mapTexture
 * clips the rectangle to the pixels the texture has and shrinks the local rectangle to match, then
 * makeQuad moves the corners into world space and pairs them with the resulting coordinates.
 * premultipliedColor supplies the vertex colour.
 */
#include "engine/render/Quad.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/render/Texture.h"

namespace engine {

bool mapTexture(const Texture* texture, Rect rectPx, Rect local, bool flipX, bool flipY,
                Rect& outLocal, TexCoords& outUv) {
  outLocal = local;
  outUv = {};
  if (texture) {
    if (rectPx.size.width <= 0 || rectPx.size.height <= 0) return false;
    const Rect box = texture->visibleBox();
    const float x0 = std::max(rectPx.minX(), box.minX()), x1 = std::min(rectPx.maxX(), box.maxX());
    const float y0 = std::max(rectPx.minY(), box.minY()), y1 = std::min(rectPx.maxY(), box.maxY());
    if (x0 >= x1 || y0 >= y1) return false;
    // Without clipping, local stays exactly as passed, free of rounding.
    if (x0 != rectPx.minX() || x1 != rectPx.maxX() || y0 != rectPx.minY() || y1 != rectPx.maxY()) {
      // The same fractions of `local` as of `rectPx`; picture rows run down, points up.
      float fx0 = (x0 - rectPx.minX()) / rectPx.size.width;
      float fx1 = (x1 - rectPx.minX()) / rectPx.size.width;
      float fy0 = (y0 - rectPx.minY()) / rectPx.size.height;
      float fy1 = (y1 - rectPx.minY()) / rectPx.size.height;
      // Mirroring moves the kept part to the other side: fractions 0 to 0.25 become 0.75 to 1.
      if (flipX) std::tie(fx0, fx1) = std::pair{1 - fx1, 1 - fx0};
      // Rows run opposite to points, so the unflipped case needs the reversal; with flipY the two
      // reversals cancel.
      if (!flipY) std::tie(fy0, fy1) = std::pair{1 - fy1, 1 - fy0};
      const float w = local.size.width, h = local.size.height;
      outLocal = {local.minX() + fx0 * w, local.minY() + fy0 * h, (fx1 - fx0) * w, (fy1 - fy0) * h};
    }
    texture->sheetCoords({x0, y0, x1 - x0, y1 - y0}, outUv.u0, outUv.v0, outUv.u1, outUv.v1);
  }
  if (flipX) std::swap(outUv.u0, outUv.u1);
  if (flipY) std::swap(outUv.v0, outUv.v1);
  return true;
}

Color4B premultipliedColor(Color4F c) {
  auto byte = [](float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  // Alpha is clamped before it multiplies the channels, so the colour is scaled by the same alpha
  // that is stored.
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
