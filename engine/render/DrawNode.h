#pragma once
// Shapes drawn in solid colours: filled polygons with a border, rectangles, dots. Points are
// in the node's own space; colours are straight (not premultiplied) 0..1 and are multiplied
// by the node's displayed opacity and colour when drawn. Shapes stay until clear().

#include <span>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

class DrawNode : public Node {
 public:
  static DrawNode* create() { return createAutoreleased<DrawNode>(); }

  // A convex polygon, filled with `fill`, with a border of `borderWidth` points (centred on
  // the outline; 0 for none) in `borderColor`. Fewer than 3 points draw nothing.
  void drawPolygon(std::span<const Vec2> points, Color4F fill, float borderWidth,
                   Color4F borderColor);
  void drawPolygon(const Vec2* points, int count, Color4F fill, float borderWidth,
                   Color4F borderColor) {
    drawPolygon(std::span<const Vec2>(points, count > 0 ? static_cast<size_t>(count) : 0u), fill,
                borderWidth, borderColor);
  }
  // The rectangle with opposite corners `origin` and `destination`.
  void drawSolidRect(Vec2 origin, Vec2 destination, Color4F color);
  void drawDot(Vec2 center, float radius, Color4F color);
  // A line with round-free (square) ends, `radius` half its width.
  void drawSegment(Vec2 from, Vec2 to, float radius, Color4F color);
  void clear();
  bool isEmpty() const { return indices_.empty(); }

  void setBlendFunc(BlendFunc blend) { blend_ = blend; }
  BlendFunc getBlendFunc() const { return blend_; }

  void draw(DrawList& list, const VisitState& state) override;

 private:
  uint32_t addVertex(Vec2 p, Color4F c);
  void addTriangle(uint32_t a, uint32_t b, uint32_t c);
  void drawBorder(std::span<const Vec2> points, float width, Color4F color);

  struct Point {
    Vec2 p;
    Color4F c;  // premultiplied
  };
  std::vector<Point> points_;
  std::vector<uint32_t> indices_;
  std::vector<Vertex> scratch_;  // reused each frame
  BlendFunc blend_ = BlendFunc::premultiplied();
};

}  // namespace engine
