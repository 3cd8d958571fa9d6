#pragma once
// Building blocks for nodes that draw textured rectangles (sprites, particles, labels).

#include "engine/core/DrawList.h"
#include "engine/core/Geometry.h"

namespace engine {

class Texture;

// Texture coordinates of a rectangle: (u0, v0) its top-left, (u1, v1) its bottom-right;
// v = 0 is the top row of the picture.
struct TexCoords {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// What a textured rectangle draws: `local` (node space) shows the rectangle `rectPx` of the
// texture's picture (pixels from its top-left corner), mirrored as asked. Gives the part of
// `local` to draw and its texture coordinates: all of `local` but for an atlas picture
// stored without its transparent border, which draws only where it has pixels (what it
// leaves out showed nothing). False when no pixel of the picture is in `rectPx`. A null
// texture (a solid colour) gives `local` with the whole unit square.
bool mapTexture(const Texture* texture, Rect rectPx, Rect local, bool flipX, bool flipY,
                Rect& outLocal, TexCoords& outUv);

// A colour and opacity as vertex colour for premultiplied blending.
constexpr Color4B premultipliedColor(Color3B c, uint8_t opacity) {
  auto mul = [opacity](uint8_t v) { return static_cast<uint8_t>((v * opacity + 127) / 255); };
  return {mul(c.r), mul(c.g), mul(c.b), opacity};
}
Color4B premultipliedColor(Color4F c);

// The four corners of `local` carried by `world`, in DrawList order (bottom-left,
// bottom-right, top-left, top-right).
void makeQuad(Vertex (&out)[4], const Affine& world, Rect local, TexCoords uv, Color4B color);

}  // namespace engine
