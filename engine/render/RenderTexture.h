#pragma once
// Drawing into a texture instead of the window. One pixel of the texture is one point.
//
//   rt->beginWithClear(0, 0, 0, 0);
//   rt->visitNode(sprite);              // the sprite's own transform, as if at the root
//   rt->commands().addCustom(z, ...);   // e.g. read pixels at that place in the order
//   rt->end();                          // queues the pass
//   Renderer::current()->render();      // ... which runs now (or before the next frame)
//
// or, to draw inside the caller's frame and read the result at once:
//
//   rt->beginWithClear(0, 0, 0, 0);
//   rt->setColorMask({true, false, false, true});
//   rt->visitNodeAsShown(sprite, DrawStyle{solidState, BlendFunc::additive()});
//   rt->endAndRender();                 // drawn before it returns
//
// As a node, it shows its texture (through getSprite()) at its position.

#include <cstdint>
#include <optional>

#include "engine/core/DrawList.h"
#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

// A program and blend that replace a subtree's own while it is drawn into a render texture.
struct DrawStyle {
  const ShaderState* shader = nullptr;  // null: the standard shader
  BlendFunc blend;
};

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
  // Adds a node and its children as the screen shows them: with its ancestors' transform,
  // colour and opacity (one point of the pass is one design point of the world). A style
  // replaces the program and blend of everything the subtree draws.
  void visitNodeAsShown(Node* node, const std::optional<DrawStyle>& style = std::nullopt);
  // The channels the pass writes (clears write all four). All four at every begin.
  void setColorMask(ColorMask mask) { mask_ = mask; }
  // Only these pixels of the texture are cleared and drawn by the pass; the rest keeps what
  // it had. The whole texture at every begin.
  void setScissor(PixelRect pixels) { scissor_ = pixels; }
  // The commands collected since begin.
  DrawList& commands() { return list_; }
  // Hands the collected commands to the renderer, which runs them at its next render().
  // Without a GL context the commands are dropped.
  void end();
  // Ends and draws the pass now, before returning, ahead of passes queued by end(). False
  // (commands dropped) without a GL context or when called from inside a draw command.
  bool endAndRender();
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
  // The collected commands as a pass; none without a renderer and a framebuffer.
  std::optional<Renderer::Pass> takePass();
  RefPtr<Texture> texture_;
  RefPtr<Sprite> sprite_;
  DrawList list_;
  bool drawing_ = false;
  bool clear_ = false;
  Color4F clearColor_;
  ColorMask mask_;
  std::optional<PixelRect> scissor_;
  uint32_t fbo_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
