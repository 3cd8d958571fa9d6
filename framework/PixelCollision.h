#pragma once
// Pixel-exact hit tests: does a point lie on a visible pixel of a sprite, and do two sprites
// overlap in their visible pixels rather than only in their rectangles. Each test draws the
// sprites as the screen shows them (their ancestors' transforms included) into an off-screen
// target the size of the design area, at once, inside the caller's frame, and reads the
// pixels back. The sprites themselves are not touched.
//
// One object for the process: the first scene built creates it (Animations fetches it), and
// it lives until the process ends unless destroyInstance() is called (tests do).
//
// Without a renderer (scene tests build scenes headless, with no GL context) nothing can be
// drawn: the tests then answer from the bounding boxes, which is what the pixel tests refine,
// and say so once in the log. The same holds when the render target or the mask shader could
// not be made.
//
// Coordinates: one pixel of the target is one design point, so pixels and world points are
// the same numbers here. Parts of a sprite outside the design area are not drawn and count
// as transparent.
//
// Main thread only; not from inside a draw command (the renderer refuses, and the answer is
// false).

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace engine {
class DrawNode;
class RenderTexture;
class ShaderProgram;
class ShaderState;
}  // namespace engine

namespace tumbleberry {

class PixelCollision {
 public:
  // Reads a rectangle of pixels of the pass being drawn into its buffer, when the renderer
  // reaches it. Drawn last in any pass (the highest global z), so it sees everything else.
  class PixelReaderNode : public engine::Node {
   public:
    // `origin` in pixels, bottom-left.
    static PixelReaderNode* create(engine::Vec2 origin);
    bool init(engine::Vec2 origin);
    using Node::init;

    void setReadOrigin(int x, int y);
    // The buffer grows to fit and never shrinks, so repeated reads allocate nothing.
    void setReadSize(int width, int height);
    int readWidth() const { return readWidth_; }
    int readHeight() const { return readHeight_; }
    // RGBA, 4 bytes per pixel, bottom row first; the first width x height pixels are the
    // last read.
    std::vector<uint8_t>& pixelBuffer() { return pixelBuffer_; }
    const std::vector<uint8_t>& pixelBuffer() const { return pixelBuffer_; }

    void draw(engine::DrawList& list, const engine::VisitState& state) override;

   private:
    int readX_ = 0, readY_ = 0;
    int readWidth_ = 0, readHeight_ = 0;
    std::vector<uint8_t> pixelBuffer_;
  };

  // Made on first use, with the render target the size of the design area.
  static PixelCollision* getInstance();
  static void destroyInstance();
  virtual ~PixelCollision();
  PixelCollision(const PixelCollision&) = delete;
  PixelCollision& operator=(const PixelCollision&) = delete;

  // `point` in the space of the sprite's parent (the world for a sprite without one). A
  // pixel counts as hit when the sprite's own colour there has some red: a pure blue or
  // green opaque pixel reads as not hit.
  bool collidesWithPoint(engine::Node* sprite, engine::Vec2 point);
  // The world rectangles of a and b must meet; with `pixelPerfect`, some pixel must also be
  // covered by both with an alpha of more than 50 (of 255) together.
  bool collidesWithSprite(engine::Node* a, engine::Node* b, bool pixelPerfect);
  bool collidesWithSprite(engine::Node* a, engine::Node* b) {
    return collidesWithSprite(a, b, true);
  }
  // One of the pixels of the sprite's drawn box where collidesWithPoint would hit: the
  // (n mod count)-th, counted from the bottom row, as the world point at its centre. None when
  // there is no such pixel or nothing can be drawn. One draw and one read of the whole box.
  std::optional<engine::Vec2> pickVisiblePixel(engine::Node* sprite, unsigned long n);
  // Where two rectangles overlap, in target pixels. Width or height is zero when they only
  // touch, negative when they miss each other.
  engine::Rect getIntersection(const engine::Rect& r1, const engine::Rect& r2) const;
  // A debug aid: a new draw node showing `rect` (pixels) filled red with a 1 point border in
  // `colour`. The caller adds it where it wants to see it.
  engine::DrawNode* drawRect(const engine::Rect& rect, engine::Color4F colour) const;

  // False when the tests can only answer from bounding boxes (see the top of this file).
  bool canDraw() const;
  PixelReaderNode* getReaderNode() const { return readerNode.get(); }
  engine::RenderTexture* getRenderTarget() const { return renderTarget.get(); }

 private:
  PixelCollision();
  bool canDrawSolid() const;
  // Clears the target, draws the sprite in red and alpha only, and reads the pixels
  // [x0, x1) x [y0, y1) into the reader's buffer. False when it could not draw.
  bool drawMaskAndRead(engine::Node* sprite, int x0, int y0, int x1, int y1);
  void noteBoxesOnly() const;

  engine::RefPtr<engine::ShaderProgram> solidProgram;
  // The mask shader with its two colourings: red for the first sprite, blue for the second.
  engine::RefPtr<engine::ShaderState> redState;
  engine::RefPtr<engine::ShaderState> blueState;
  engine::RefPtr<engine::RenderTexture> renderTarget;
  engine::RefPtr<PixelReaderNode> readerNode;
  mutable bool boxesNoted = false;
};

}  // namespace tumbleberry
