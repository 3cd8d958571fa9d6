/*
 * Answers hit questions by drawing sprites into an off-screen target and reading the bytes back. A
 * test first settles the cheap cases (null nodes, nothing to draw with, boxes apart or outside the
 * target), then clears the target, visits the sprites and after them the reader node, and ends the
 * pass. The reader's buffer holds an answer only once endAndRender() has reported success. Target,
 * reader and buffer are shared by the tests, so each one sets the read rectangle and zeroes the
 * buffer anew.
 */
#include "framework/PixelCollision.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/DrawNode.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace tumbleberry {

using namespace engine;

namespace {

constexpr const char* kSolidVertexShader = "shader/SolidColorShader.vsh";
constexpr const char* kSolidFragmentShader = "shader/SolidColorShader.fsh";
// A pixel of the overlap counts when the two sprites together cover it at least this much.
constexpr uint8_t kOverlapAlpha = 50;

PixelCollision* g_instance = nullptr;

// The whole pixels that [lo, hi) touches, cut to [0, limit). False when none (or the numbers
// are not finite, from a degenerate transform).
bool pixelSpan(float lo, float hi, int limit, int& from, int& to) {
  // A NaN would come through the clamp unchanged and has no defined value as an int.
  if (!std::isfinite(lo) || !std::isfinite(hi)) return false;
  // Rounds outward so that a partly touched pixel counts: 2.3 to 5.1 gives from 2 and to 6, the
  // pixels 2 to 5. The clamp comes before the cast because a float beyond int's range has no
  // defined conversion. A span wholly off one side collapses: -8 to -3 gives 0 and 0, hence false.
  const float first = std::clamp(std::floor(lo), 0.0f, static_cast<float>(limit));
  const float last = std::clamp(std::ceil(hi), 0.0f, static_cast<float>(limit));
  from = static_cast<int>(first);
  to = static_cast<int>(last);
  return to > from;
}

// The box spans the node's own content size; children that stick out of it do not widen it.
Rect worldRect(const Node* node) {
  const Size s = node->getContentSize();
  return node->nodeToWorldTransform().apply(Rect{0, 0, s.width, s.height});
}

}  // namespace

// ---- the reader

PixelCollision::PixelReaderNode* PixelCollision::PixelReaderNode::create(Vec2 origin) {
  return createAutoreleased<PixelReaderNode>(origin);
}

bool PixelCollision::PixelReaderNode::init(Vec2 origin) {
  setReadOrigin(static_cast<int>(origin.x), static_cast<int>(origin.y));
  setReadSize(1, 1);
  // After everything else of the pass, whatever global z the sprites have.
  setGlobalZOrder(std::numeric_limits<float>::max());
  return true;
}

void PixelCollision::PixelReaderNode::setReadOrigin(int x, int y) {
  readX_ = x;
  readY_ = y;
}

void PixelCollision::PixelReaderNode::setReadSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  const size_t bytes = static_cast<size_t>(width) * 4 * static_cast<size_t>(height);
  // After a 20 x 10 read the vector stays at 800 bytes even for a 1 x 1 read, so loops over it
  // must go by the read size and not by size().
  if (pixelBuffer_.size() < bytes) pixelBuffer_.assign(bytes, 0);
  readWidth_ = width;
  readHeight_ = height;
}

void PixelCollision::PixelReaderNode::draw(DrawList& list, const VisitState&) {
  // The command holds the node, so a pass that runs later still has somewhere to write.
  list.addCustom(getGlobalZOrder(), [self = RefPtr<PixelReaderNode>(this)] {
    // The rectangle is taken from the node when the command runs, not when it is recorded. Without
    // a renderer the buffer is left as it was.
    if (Renderer* renderer = Renderer::current()) {
      renderer->readPixels(self->readX_, self->readY_, self->readWidth_, self->readHeight_,
                           self->pixelBuffer_.data());
    }
  });
}

// ---- the singleton

PixelCollision* PixelCollision::getInstance() {
  if (!g_instance) g_instance = new PixelCollision();
  return g_instance;
}

void PixelCollision::destroyInstance() {
  delete g_instance;
  g_instance = nullptr;
}

PixelCollision::PixelCollision() {
  solidProgram = ShaderProgram::createWithFiles(kSolidVertexShader, kSolidFragmentShader);
  // Without a program both states stay null, so canDrawSolid() has to pass before
  // collidesWithSprite() uses them.
  if (solidProgram) {
    redState = ShaderState::create(solidProgram.get());
    redState->setUniformInt("u_color_red", 255);
    redState->setUniformInt("u_color_blue", 0);
    blueState = ShaderState::create(solidProgram.get());
    blueState->setUniformInt("u_color_red", 0);
    blueState->setUniformInt("u_color_blue", 255);
  }
  // The size is taken once, here: the Director should know its window size before the first
  // getInstance(). Without a Director the target is asked for at 0 x 0.
  const Director* director = Director::tryInstance();
  const Size area = director ? director->getWinSize() : Size{};
  renderTarget = RenderTexture::create(static_cast<int>(area.width), static_cast<int>(area.height));
  readerNode = PixelReaderNode::create({0, 0});
}

PixelCollision::~PixelCollision() = default;

bool PixelCollision::canDraw() const {
  return Renderer::current() && renderTarget && renderTarget->framebuffer() != 0;
}

bool PixelCollision::canDrawSolid() const {
  return canDraw() && solidProgram && solidProgram->glProgram() != 0;
}

void PixelCollision::noteBoxesOnly() const {
  if (boxesNoted) return;
  boxesNoted = true;
  log::warning(
      "pixel test: nothing can be drawn off screen (no renderer, render target or mask "
      "shader); answering from bounding boxes");
}

// ---- the tests

bool PixelCollision::collidesWithPoint(Node* sprite, Vec2 point) {
  if (!sprite) return false;
  // The bounding box is in the parent's space, as the point is, so this answer comes before the
  // conversion to world space.
  if (!canDraw()) {
    noteBoxesOnly();
    return sprite->getBoundingBox().containsPoint(point);
  }
  const Node* parent = sprite->getParent();
  const Vec2 world = parent ? parent->convertToWorldSpace(point) : point;
  const auto width = static_cast<float>(renderTarget->widthPx());
  const auto height = static_cast<float>(renderTarget->heightPx());
  // Written as a negated range test so that a NaN coordinate, which fails every comparison, is
  // turned away too.
  if (!(world.x >= 0 && world.x < width && world.y >= 0 && world.y < height)) {
    return false;  // off the design area: nothing is drawn there
  }
  // Both coordinates are at least 0 here, so the cast rounds down: 12.7 becomes pixel 12, read as
  // the range 12 to 13.
  const int x = static_cast<int>(world.x), y = static_cast<int>(world.y);
  return drawMaskAndRead(sprite, x, y, x + 1, y + 1) && readerNode->pixelBuffer()[0] != 0;
}

std::optional<Vec2> PixelCollision::pickVisiblePixel(Node* sprite, unsigned long n) {
  if (!sprite || !canDraw()) return std::nullopt;
  const Rect box = worldRect(sprite);
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  if (!pixelSpan(box.minX(), box.maxX(), renderTarget->widthPx(), x0, x1) ||
      !pixelSpan(box.minY(), box.maxY(), renderTarget->heightPx(), y0, y1) ||
      !drawMaskAndRead(sprite, x0, y0, x1, y1)) {
    return std::nullopt;
  }
  const std::vector<uint8_t>& pixels = readerNode->pixelBuffer();
  const size_t count = static_cast<size_t>(x1 - x0) * static_cast<size_t>(y1 - y0);
  size_t visible = 0;
  for (size_t p = 0; p < count; ++p) visible += pixels[p * 4] != 0;
  if (visible == 0) return std::nullopt;
  // With 5 visible pixels, n = 12 gives 2, the third visible one. The return above keeps the
  // divisor from being zero.
  size_t wanted = n % visible;
  for (size_t p = 0; p < count; ++p) {
    // A pixel without red is passed over without lowering `wanted`, because || stops at its first
    // true side.
    if (pixels[p * 4] == 0 || wanted-- > 0) continue;
    const auto width = static_cast<size_t>(x1 - x0);
    // With x0 = 100, y0 = 50 and a box 10 wide, p = 23 is column 3 of row 2, so the point is
    // (103.5, 52.5).
    return Vec2{static_cast<float>(x0 + static_cast<int>(p % width)) + 0.5f,
                static_cast<float>(y0 + static_cast<int>(p / width)) + 0.5f};
  }
  return std::nullopt;
}

// Callers check canDraw() first, as the target is dereferenced at once, and pass a non-empty
// rectangle inside the target.
bool PixelCollision::drawMaskAndRead(Node* sprite, int x0, int y0, int x1, int y1) {
  RenderTexture& target = *renderTarget;
  target.beginWithClear(0, 0, 0, 0);
  // Only the pixels read are cleared and drawn.
  target.setScissor({x0, y0, x1 - x0, y1 - y0});
  // Only red and alpha: what the sprite shows in red is what counts as hit.
  target.setColorMask({.r = true, .g = false, .b = false, .a = true});
  target.visitNodeAsShown(sprite);
  readerNode->setReadOrigin(x0, y0);
  readerNode->setReadSize(x1 - x0, y1 - y0);
  std::vector<uint8_t>& pixels = readerNode->pixelBuffer();
  // Zeroing comes after setReadSize(), which makes the buffer large enough, and before the pass,
  // so a read that does not happen leaves no hits from an earlier test.
  std::fill_n(pixels.begin(), static_cast<size_t>(x1 - x0) * static_cast<size_t>(y1 - y0) * 4,
              uint8_t{0});
  target.visitNode(readerNode.get());
  return target.endAndRender();
}

bool PixelCollision::collidesWithSprite(Node* a, Node* b, bool pixelPerfect) {
  if (!a || !b) return false;
  const Rect r1 = worldRect(a);
  const Rect r2 = worldRect(b);
  if (!r1.intersectsRect(r2)) return false;
  if (!pixelPerfect) return true;
  if (!canDrawSolid()) {
    noteBoxesOnly();
    return true;
  }
  const Rect i = getIntersection(r1, r2);
  // Rectangles that only touch share no pixel.
  if (!(i.size.width > 0 && i.size.height > 0)) return false;
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  if (!pixelSpan(i.minX(), i.maxX(), renderTarget->widthPx(), x0, x1) ||
      !pixelSpan(i.minY(), i.maxY(), renderTarget->heightPx(), y0, y1)) {
    return false;
  }
  const int width = x1 - x0, height = y1 - y0;
  const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);

  RenderTexture& target = *renderTarget;
  target.beginWithClear(0, 0, 0, 0);
  target.setScissor({x0, y0, width, height});
  // Additive blending keeps the red of `a` where the blue of `b` lands on it, so a shared pixel
  // ends up with both. No colour mask is set here, since blue is needed too.
  target.visitNodeAsShown(a, DrawStyle{redState.get(), BlendFunc::additive()});
  target.visitNodeAsShown(b, DrawStyle{blueState.get(), BlendFunc::additive()});
  readerNode->setReadOrigin(x0, y0);
  readerNode->setReadSize(width, height);
  std::vector<uint8_t>& pixels = readerNode->pixelBuffer();
  std::fill_n(pixels.begin(), n * 4, uint8_t{0});
  target.visitNode(readerNode.get());
  if (!target.endAndRender()) return false;
  for (size_t p = 0; p < n; ++p) {
    const uint8_t* rgba = &pixels[p * 4];
    // A combined alpha of 50 misses and 51 counts. A pixel covered by one sprite alone lacks the
    // other's colour and fails whatever its alpha.
    if (rgba[0] != 0 && rgba[2] != 0 && rgba[3] > kOverlapAlpha) return true;
  }
  return false;
}

Rect PixelCollision::getIntersection(const Rect& r1, const Rect& r2) const {
  // One target pixel is one design point, so the world numbers are the pixel numbers.
  const float x = std::max(r1.minX(), r2.minX());
  // Per axis, 0 to 10 against 6 to 20 gives start 6 and length 4; against 12 to 20 it gives start
  // 12 and length -2.
  const float y = std::max(r1.minY(), r2.minY());
  return {x, y, std::min(r1.maxX(), r2.maxX()) - x, std::min(r1.maxY(), r2.maxY()) - y};
}

DrawNode* PixelCollision::drawRect(const Rect& rect, Color4F colour) const {
  DrawNode* node = DrawNode::create();
  const Vec2 corners[4] = {{rect.minX(), rect.minY()},
                           {rect.maxX(), rect.minY()},
                           {rect.maxX(), rect.maxY()},
                           {rect.minX(), rect.maxY()}};
  node->drawPolygon(corners, 4, Color4F{1, 0, 0, 1}, 1, colour);
  return node;
}

}  // namespace tumbleberry
