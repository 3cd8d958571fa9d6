#pragma once
// What a triangle command can show, decided from its draw data before any GL call, so the
// renderer leaves out what cannot change a pixel:
//   - commands wholly outside the target;
//   - commands whose every vertex is fully transparent under a blend that then keeps the
//     framebuffer as it is (a node at opacity 0, a particle faded out);
//   - commands that a later opaque upright picture paints over wholly (a full-screen
//     background over another, a scene's room over the one it replaces).
// Each rule is exact: the pixels of a frame are the same with or without it. Custom shaders
// are never judged (their output need not follow the vertex colour).

#include <optional>
#include <span>

#include "engine/core/DrawList.h"
#include "engine/core/Geometry.h"

namespace engine {

// The axis-aligned bounds of the vertices.
Rect vertexBounds(std::span<const Vertex> vertices);

// True when drawing the command into a target of `points` (design points) changes nothing.
bool drawsNothing(const DrawCommand& cmd, std::span<const Vertex> vertices, Size points);

// When the command is one upright quad that paints every pixel inside it with an opaque
// colour of its own, whatever was drawn before (the colour mask must write all channels):
// its rectangle. `indices` count from the first of `vertices`.
std::optional<Rect> opaqueArea(const DrawCommand& cmd, std::span<const Vertex> vertices,
                               std::span<const uint32_t> indices);

// True when what a command with these vertex bounds draws into a target of `points` lies
// wholly inside `area`. Pixels count by their centres, and a quad sharing an edge with the
// area leaves the pixels on it to the same side as the area does.
bool isInside(const Rect& bounds, const Rect& area, Size points);

}  // namespace engine
