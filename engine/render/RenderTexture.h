#pragma once
// Drawing into a texture instead of the window. One pixel of the texture is one point.
//
//   rt->beginWithClear(0, 0, 0, 0);
//   rt->visitNode(sprite);              // the sprite's own transform, as if at the root
//   rt->commands().addCustom(z, ...);   // e.g. read pixels at that place in the order
//   rt->end();                          // queues the pass
//   Renderer::current()->render();      // ... which runs now (or before the next frame)
//
// As a node, it shows its texture (through getSprite()) at its position.

#include <cstdint>

#include "engine/core/DrawList.h"
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderTexture : public Node {
 public:
  RenderTexture();
  // Width and height in pixels (at least 1, at most kMaxImageSide).
  static RenderTexture* create(int width, int height);
  bool init(int width, int height);
  using Node::init;

  void begin();
  // Colour channels 0..1.
  void beginWithClear(float r, float g, float b, float a);
  // Adds a node and its children, drawn with the node's own transform from the origin (its
  // parent's transform is not applied) and its own opacity and colour.
  void visitNode(Node* node);
  // The commands collected since begin.
  DrawList& commands() { return list_; }
  // Hands the collected commands to the renderer, which runs them at its next render().
  // Without a GL context the commands are dropped.
  void end();
  bool isDrawing() const { return drawing_; }

  // Reads pixels from the texture now (after the pass ran): (x, y) the bottom-left pixel,
  // rows bottom first, RGBA. False without a GL context.
  bool readPixels(int x, int y, int width, int height, uint8_t* rgbaOut);

  int widthPx() const { return texture_->width(); }
  int heightPx() const { return texture_->height(); }
  Texture* getTexture() const { return texture_.get(); }
  // A sprite showing the texture the right way up (GL keeps rows bottom first).
  Sprite* getSprite() const { return sprite_.get(); }
  // The framebuffer object, made on first use under the current GL context; 0 without one.
  uint32_t framebuffer();

 protected:
  ~RenderTexture() override;

 private:
  RefPtr<Texture> texture_;
  RefPtr<Sprite> sprite_;
  DrawList list_;
  bool drawing_ = false;
  bool clear_ = false;
  Color4F clearColor_;
  uint32_t fbo_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
