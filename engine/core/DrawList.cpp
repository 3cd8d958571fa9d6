/*
 * Records a frame's geometry in two flat arrays, vertices and indices, beside a list of commands
 * that point into the index array by offset. Adding triangles opens a command at the current end
 * of the indices, appends the geometry, then sets the command's length. Clearing empties all three
 * together, because the offsets mean nothing without the arrays.
 */
#include "engine/core/DrawList.h"

namespace engine {

void DrawList::clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
}

// Leaves indexCount at 0 for the caller to set once its indices are in. The reference points into
// commands_, so it is good only until another command is added.
DrawCommand& DrawList::beginTriangles(float globalZ, const Texture* texture,
                                      const ShaderState* shader, BlendFunc blend) {
  DrawCommand& cmd = commands_.emplace_back();
  cmd.kind = DrawCommand::Kind::Triangles;
  cmd.globalZ = globalZ;
  cmd.texture = texture;
  cmd.shader = shader;
  cmd.blend = blend;
  cmd.firstIndex = static_cast<uint32_t>(indices_.size());
  return cmd;
}

void DrawList::addQuad(float globalZ, const Texture* texture, const ShaderState* shader,
                       BlendFunc blend, const Vertex (&corners)[4]) {
  addQuads(globalZ, texture, shader, blend, std::span<const Vertex>(corners, 4));
}

void DrawList::addQuads(float globalZ, const Texture* texture, const ShaderState* shader,
                        BlendFunc blend, std::span<const Vertex> cornersByFour) {
  DrawCommand& cmd = beginTriangles(globalZ, texture, shader, blend);
  // Fewer than four corners left over are dropped: 10 corners give quads at q = 0 and q = 4, and q
  // = 8 ends the loop.
  for (size_t q = 0; q + 3 < cornersByFour.size(); q += 4) {
    const auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), cornersByFour.begin() + static_cast<std::ptrdiff_t>(q),
                     cornersByFour.begin() + static_cast<std::ptrdiff_t>(q + 4));
    // Two counter-clockwise triangles sharing the edge between corners 1 and 2; with base 8 they
    // are 8, 9, 10 and 10, 9, 11.
    for (uint32_t i : {0u, 1u, 2u, 2u, 1u, 3u}) indices_.push_back(base + i);
  }
  cmd.indexCount = static_cast<uint32_t>(indices_.size()) - cmd.firstIndex;
}

void DrawList::addTriangles(float globalZ, const Texture* texture, const ShaderState* shader,
                            BlendFunc blend, std::span<const Vertex> vertices,
                            std::span<const uint32_t> indices) {
  DrawCommand& cmd = beginTriangles(globalZ, texture, shader, blend);
  const auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  // Incoming indices count from the start of `vertices`: with 100 vertices already stored, index 2
  // becomes 102.
  for (uint32_t i : indices) indices_.push_back(base + i);
  cmd.indexCount = static_cast<uint32_t>(indices.size());
}

void DrawList::addCustom(float globalZ, std::function<void()> callback) {
  DrawCommand& cmd = commands_.emplace_back();
  cmd.kind = DrawCommand::Kind::Custom;
  cmd.globalZ = globalZ;
  cmd.firstIndex = static_cast<uint32_t>(indices_.size());
  cmd.custom = std::move(callback);
}

void DrawList::restyle(size_t firstCommand, const ShaderState* shader, BlendFunc blend) {
  for (size_t i = firstCommand; i < commands_.size(); ++i) {
    DrawCommand& cmd = commands_[i];
    if (cmd.kind != DrawCommand::Kind::Triangles) continue;
    cmd.shader = shader;
    cmd.blend = blend;
  }
}

}  // namespace engine
