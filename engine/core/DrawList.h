#pragma once
// Plain draw data. Visiting a scene fills a DrawList with commands in scene-graph order; the
// renderer sorts them by global z-order (stable, so scene-graph order breaks ties), batches
// neighbours that share texture, blend and shader, and issues the GL calls. Nothing here
// touches GL, so the scene graph can be drawn into a list and inspected without a GPU.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Texture;      // defined by the render module
class ShaderState;  // a program with its uniform values, defined by the render module

struct Vertex {
  float x = 0, y = 0;  // world (design) points
  Color4B color;       // premultiplied by the vertex alpha for premultiplied blending
  float u = 0, v = 0;  // texture coordinates, v = 0 at the top of the picture
};

// GL blend factors, stored as the GL enum values so particle files can name them directly.
struct BlendFunc {
  uint32_t src = 1;      // GL_ONE
  uint32_t dst = 0x303;  // GL_ONE_MINUS_SRC_ALPHA
  constexpr bool operator==(const BlendFunc&) const = default;

  static constexpr BlendFunc premultiplied() { return {1, 0x303}; }
  static constexpr BlendFunc additive() { return {0x302, 1}; }  // SRC_ALPHA, ONE
  static constexpr BlendFunc straightAlpha() { return {0x302, 0x303}; }
  static constexpr BlendFunc opaque() { return {1, 0}; }
};

struct DrawCommand {
  enum class Kind : uint8_t { Triangles, Custom };
  Kind kind = Kind::Triangles;
  float globalZ = 0;
  const Texture* texture = nullptr;     // null: solid colour
  const ShaderState* shader = nullptr;  // null: the renderer's default for the texture kind
  BlendFunc blend;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  std::function<void()> custom;  // Kind::Custom: run by the renderer at this place in order
};

class DrawList {
 public:
  void clear();

  // Four corners in the order bottom-left, bottom-right, top-left, top-right.
  void addQuad(float globalZ, const Texture* texture, const ShaderState* shader, BlendFunc blend,
               const Vertex (&corners)[4]);
  // Quads may be appended to the previous command when it has the same state and z.
  void addQuads(float globalZ, const Texture* texture, const ShaderState* shader, BlendFunc blend,
                std::span<const Vertex> cornersByFour);
  void addTriangles(float globalZ, const Texture* texture, const ShaderState* shader,
                    BlendFunc blend, std::span<const Vertex> vertices,
                    std::span<const uint32_t> indices);
  void addCustom(float globalZ, std::function<void()> callback);
  // Gives every triangle command from `firstCommand` on this shader and blend (a subtree drawn
  // in one solid colour for a mask, say); custom commands are left as they are.
  void restyle(size_t firstCommand, const ShaderState* shader, BlendFunc blend);

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<DrawCommand>& commands() const { return commands_; }

 private:
  DrawCommand& beginTriangles(float globalZ, const Texture* texture, const ShaderState* shader,
                              BlendFunc blend);
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<DrawCommand> commands_;
};

}  // namespace engine
