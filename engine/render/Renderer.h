#pragma once
// The GL ES 2 renderer. It draws the director's DrawList each frame and the passes that render
// textures queue.
//
// A list is drawn in global z-order; commands with the same z keep the order the scene graph
// gave them. What cannot change a pixel is left out (engine/render/Visibility.h). Neighbouring
// triangle commands with the same texture, blend and shader state go out as one draw call. All
// vertices of a list are uploaded with one buffer upload and drawn with 16-bit indices. Custom
// commands run in their place, between the draw calls around them; they may change any GL state,
// the renderer sets its own again afterwards.
//
// Needs a current GL context (the window makes one and creates the renderer).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/DrawList.h"
#include "engine/core/Geometry.h"

namespace engine {

class Texture;

// A rectangle of whole pixels, (x, y) its bottom-left pixel.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const PixelRect&) const = default;
};

// Where a list is drawn: a framebuffer (0: the window), its size in pixels, and the size in
// design points that the projection maps onto it.
struct RenderTarget {
  uint32_t framebuffer = 0;
  int widthPx = 0;
  int heightPx = 0;
  Size points;
  // Only these pixels are cleared and drawn (the rest of the target is left as it is): a
  // pass that reads back a few pixels needs no more. None: the whole target.
  std::optional<PixelRect> scissor;
};

// Which colour channels drawing writes.
struct ColorMask {
  bool r = true, g = true, b = true, a = true;
  constexpr bool operator==(const ColorMask&) const = default;
};

class Renderer : public FrameSink {
 public:
  Renderer();
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The renderer of the current GL context, or null.
  static Renderer* current();

  // The window's framebuffer: its size in pixels and the design size stretched onto it.
  void setWindowTarget(int widthPx, int heightPx, Size designSize);
  const RenderTarget& windowTarget() const { return window_; }
  void setClearColor(Color4F c) { clearColor_ = c; }

  // FrameSink: atlas pages decoded since the last frame go up to GL (a few a frame).
  void prepareFrame() override;
  // FrameSink: pending render-texture passes, then the frame into the window, then the
  // overlay (if any) on top.
  void drawFrame(const DrawList& list) override;
  // Drawn after every frame, above everything (the frame-statistics display).
  using OverlayFn = std::function<void(DrawList&)>;
  void setOverlay(OverlayFn fn) { overlay_ = std::move(fn); }

  // --- offscreen passes (render textures)
  struct Pass {
    RenderTarget target;
    bool clear = false;
    Color4F clearColor;
    DrawList list;
    std::vector<RefPtr<Ref>> keepAlive;  // the textures and shader states the list draws
    // The channels this pass writes; none: the renderer's mask (setColorMask).
    std::optional<ColorMask> colorMask;
  };
  void enqueuePass(Pass pass);
  // Runs the queued passes now.
  void render();
  // Draws this one pass now, ahead of any queued pass, which keeps waiting: a synchronous
  // off-screen draw inside the caller's frame. False (nothing drawn) when called from inside
  // a draw command, where the renderer's buffers are in use. The window's framebuffer is bound
  // again afterwards.
  bool renderNow(const Pass& pass);
  size_t pendingPasses() const { return passes_.size(); }

  // Draws one list into a target now (binds it, sets viewport and projection).
  void drawList(const DrawList& list, const RenderTarget& target);

  // Reads pixels of the framebuffer bound now (inside a custom command: the target being
  // drawn). (x, y) is the bottom-left pixel; rows come bottom row first, RGBA bytes.
  void readPixels(int x, int y, int width, int height, uint8_t* rgbaOut) const;
  // Reads from the window's framebuffer, top row first (what a PNG wants).
  std::vector<uint8_t> readWindowPixels();

  // Which colour channels drawing writes. Holds until changed; clears always write all four.
  void setColorMask(bool r, bool g, bool b, bool a);

  // Draw calls of the last frame drawn through drawFrame (passes it ran included).
  uint32_t getDrawCalls() const { return lastFrameDrawCalls_; }
  uint64_t getFramesDrawn() const { return framesDrawn_; }

 private:
  struct Batch {
    const Texture* texture;  // the sheet GL binds (an atlas page for its pictures)
    const void* shader;      // ShaderState
    BlendFunc blend;
    uint32_t segmentBase;  // first vertex of the 16-bit index segment
    uint32_t firstIndex;
    uint32_t indexCount;
    int custom;  // index of a custom command instead of a batch, else -1
  };
  void runPass(const Pass& pass);
  void stage(const DrawList& list, const RenderTarget& target);
  void markHidden(const DrawList& list, const RenderTarget& target);
  void stageTriangles(const DrawList& list, const DrawCommand& cmd);
  void issue(const DrawList& list, const RenderTarget& target);
  void bindTarget(const RenderTarget& target);
  // False when the batch cannot be drawn (no program, or a texture GL cannot make).
  bool applyBatchState(const Batch& b, const RenderTarget& target);
  void bindVertexSegment(uint32_t segmentBase);
  void resetStateCache();
  uint32_t whiteTexture();

  RenderTarget window_;
  Color4F clearColor_{0, 0, 0, 1};
  OverlayFn overlay_;
  DrawList overlayList_;
  std::vector<Pass> passes_;
  bool mask_[4] = {true, true, true, true};

  // Per-list staging, reused from frame to frame.
  std::vector<uint32_t> order_;
  std::vector<bool> hidden_;  // by place in order_: left out, nothing of it can be seen
  std::vector<Rect> bounds_;  // by place in order_: the vertex bounds
  std::vector<Vertex> vertices_;
  std::vector<uint16_t> indices_;
  std::vector<Batch> batches_;

  uint32_t vbo_ = 0;
  uint32_t ibo_ = 0;
  size_t vboCapacity_ = 0;
  size_t iboCapacity_ = 0;
  uint32_t white_ = 0;

  // What GL has now, so that unchanged state is not set again.
  uint32_t boundProgram_ = 0;
  uint32_t boundTexture_ = 0;
  BlendFunc boundBlend_{0, 0};
  int64_t boundSegment_ = -1;
  const void* appliedShaderState_ = nullptr;

  uint32_t drawCalls_ = 0;
  uint32_t lastFrameDrawCalls_ = 0;
  uint64_t framesDrawn_ = 0;
};

}  // namespace engine
