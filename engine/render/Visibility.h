#pragma once
// What a triangle command can show, decided from its draw data before any GL call, so the
// renderer leaves out what cannot change a pixel:
//   - commands wholly outside the target;
//   - commands whose every vertex is fully transparent under a blend that then keeps the
//     framebuffer as it is (a node at opacity 0, a particle faded out);
//   - commands that an opaque picture covering the whole target paints over later.
// Each rule is exact: the pixels of a frame are the same with or without it. Custom shaders
// are never judged (their output need not follow the vertex colour).

#include <span>

#include "engine/core/DrawList.h"
#include "engine/core/Geometry.h"

namespace engine {

// The axis-aligned bounds of the vertices.
Rect vertexBounds(std::span<const Vertex> vertices);

// True when drawing the command into a target of `points` (design points) changes nothing.
bool drawsNothing(const DrawCommand& cmd, std::span<const Vertex> vertices, Size points);

// True when the command is one quad that paints every pixel of the target with an opaque
// colour of its own, whatever was drawn before it (the colour mask must write all channels).
// `indices` count from the first of `vertices`.
bool coversTarget(const DrawCommand& cmd, std::span<const Vertex> vertices,
                  std::span<const uint32_t> indices, Size points);

}  // namespace engine
