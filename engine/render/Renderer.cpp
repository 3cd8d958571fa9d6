/*
 * Draws lists of triangle and custom commands with GL in two steps. Staging sorts a list, marks
 * what cannot be seen, copies the remaining vertices and cuts them into batches; issuing uploads
 * those arrays and walks the batches. The staging arrays are shared by frames, passes and the
 * overlay, so each list must be issued before the next is staged, and a flag turns away drawing
 * requests made from inside a custom command. A target is bound before its list is issued, and the
 * bound-state fields spare repeated GL calls until something outside may have changed GL.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <numeric>
#include <span>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Visibility.h"

namespace engine {

namespace {

// bindVertexSegment hands these offsets and this stride to GL, so a changed Vertex must fail here
// rather than draw garbage.
static_assert(sizeof(Vertex) == 20, "the vertex layout below assumes a packed 20-byte vertex");
static_assert(offsetof(Vertex, color) == 8 && offsetof(Vertex, u) == 12);

// 16-bit indices are what every GLES2 device can draw.
constexpr uint32_t kSegmentVertices = 65536;

Renderer* g_current = nullptr;

// Column-major, with the origin at the bottom left and y going up. For a width of 480, x = 0 gives
// -1, x = 240 gives 0 and x = 480 gives 1. Both sides of points are divisors, so neither may be
// zero.
void ortho(float (&m)[16], Size points) {
  std::fill(std::begin(m), std::end(m), 0.0f);
  m[0] = 2.0f / points.width;
  m[5] = 2.0f / points.height;
  m[10] = -1.0f;
  m[12] = -1.0f;
  m[13] = -1.0f;
  m[15] = 1.0f;
}

// The vertices a triangle command uses, or an empty span for a command out of range.
std::span<const Vertex> commandVertices(const DrawList& list, const DrawCommand& cmd,
                                        uint32_t& first) {
  const auto& allIndices = list.indices();
  if (cmd.indexCount == 0 ||
      cmd.firstIndex + static_cast<size_t>(cmd.indexCount) > allIndices.size()) {
    return {};
  }
  const uint32_t* idx = allIndices.data() + cmd.firstIndex;
  // The span runs from the lowest to the highest index, unused vertices between them included.
  // Indices 10, 11, 12, 12, 11, 13 give first = 10 and four vertices. On an empty result first is
  // left untouched.
  const auto [lo, hi] = std::minmax_element(idx, idx + cmd.indexCount);
  if (*hi >= list.vertices().size()) return {};
  first = *lo;
  return std::span(list.vertices()).subspan(*lo, *hi - *lo + 1);
}

// Draws may not start while a list is being issued (a custom command asking for a render):
// the staging buffers are in use.
bool g_issuing = false;

}  // namespace

// The buffers get names but no storage here; both capacities start at 0, so the first issue with
// data allocates it.
Renderer::Renderer() {
  assert(!g_current && "one renderer per GL context");
  g_current = this;
  GLuint buffers[2];
  glGenBuffers(2, buffers);
  vbo_ = buffers[0];
  ibo_ = buffers[1];
}

Renderer::~Renderer() {
  const GLuint buffers[2] = {vbo_, ibo_};
  glDeleteBuffers(2, buffers);
  if (white_) glDeleteTextures(1, &white_);
  // Only the registered renderer clears the pointer, so destroying another one does not unregister
  // it.
  if (g_current == this) g_current = nullptr;
}

Renderer* Renderer::current() {
  return g_current;
}

void Renderer::setWindowTarget(int widthPx, int heightPx, Size designSize) {
  window_ = {0, widthPx, heightPx, designSize, std::nullopt};
}

// ---- frames and passes

void Renderer::prepareFrame() {
  // About 4 MiB a frame, so a scene's pages go up over the frames of the fade before it
  // rather than in one.
  TextureCache::instance().uploadReadyPages(4u << 20);
}

void Renderer::drawFrame(const DrawList& list) {
  // Reset before render(), so that the draw calls of the queued passes count towards this frame.
  drawCalls_ = 0;
  render();
  // The passes leave their own framebuffer and viewport bound, so the window is bound after them.
  bindTarget(window_);
  glClearColor(clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
  // glClear obeys the colour mask. It is opened for the clear and then put back, or a masked
  // channel would keep the last frame's values.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glColorMask(mask_[0], mask_[1], mask_[2], mask_[3]);
  stage(list, window_);
  issue(list, window_);
  // Taken before the overlay is drawn, so the overlay's own draw calls are not in the reported
  // number.
  lastFrameDrawCalls_ = drawCalls_;
  if (overlay_) {
    overlayList_.clear();
    overlay_(overlayList_);
    stage(overlayList_, window_);
    issue(overlayList_, window_);
  }
  ++framesDrawn_;
}

void Renderer::enqueuePass(Pass pass) {
  passes_.push_back(std::move(pass));
}

void Renderer::render() {
  if (g_issuing) {
    log::error("Renderer::render called from inside a draw command; ignored");
    return;
  }
  // A pass may queue another (a custom command drawing a render texture): take them in turns.
  while (!passes_.empty()) {
    // Passes are moved out before they run, because a custom command may call enqueuePass and
    // growing passes_ would invalidate the loop. With A and B queued, a pass C queued by A runs
    // after B.
    std::vector<Pass> passes;
    passes.swap(passes_);
    for (const Pass& pass : passes) runPass(pass);
  }
}

bool Renderer::renderNow(const Pass& pass) {
  if (g_issuing) {
    log::error("Renderer::renderNow called from inside a draw command; ignored");
    return false;
  }
  runPass(pass);
  // Between frames the window's framebuffer is the one bound.
  glBindFramebuffer(GL_FRAMEBUFFER, window_.framebuffer);
  return true;
}

// The pass's mask goes into mask_ before anything else, since bindTarget sends it to GL and
// markHidden reads it to decide whether covering is allowed.
void Renderer::runPass(const Pass& pass) {
  const ColorMask saved{mask_[0], mask_[1], mask_[2], mask_[3]};
  if (pass.colorMask) {
    const ColorMask& m = *pass.colorMask;
    mask_[0] = m.r;
    mask_[1] = m.g;
    mask_[2] = m.b;
    mask_[3] = m.a;
  }
  bindTarget(pass.target);
  if (pass.clear) {
    const Color4F& c = pass.clearColor;
    glClearColor(c.r, c.g, c.b, c.a);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(mask_[0], mask_[1], mask_[2], mask_[3]);
  }
  stage(pass.list, pass.target);
  issue(pass.list, pass.target);
  // Scissoring is GL state, not part of the framebuffer: left on, it would clip whatever is drawn
  // next without a bindTarget.
  if (pass.target.scissor) glDisable(GL_SCISSOR_TEST);
  // A pass with its own mask hands back the earlier one. Without one, a mask that a custom command
  // set through setColorMask stays in force.
  if (pass.colorMask) setColorMask(saved.r, saved.g, saved.b, saved.a);
}

// Leaves the target, its viewport and its scissor in force afterwards, unlike renderNow, which
// binds the window's framebuffer again.
void Renderer::drawList(const DrawList& list, const RenderTarget& target) {
  if (g_issuing) {
    log::error("Renderer::drawList called from inside a draw command; ignored");
    return;
  }
  bindTarget(target);
  stage(list, target);
  issue(list, target);
}

// ---- staging: sort, leave out what cannot be seen, copy vertices, rebase indices, cut batches

void Renderer::stage(const DrawList& list, const RenderTarget& target) {
  const auto& cmds = list.commands();
  order_.resize(cmds.size());
  std::iota(order_.begin(), order_.end(), 0u);
  // Positions are sorted, not commands, and ties keep list order: globalZ values 1, 0, 1 give the
  // order 1, 0, 2.
  std::stable_sort(order_.begin(), order_.end(),
                   [&cmds](uint32_t a, uint32_t b) { return cmds[a].globalZ < cmds[b].globalZ; });
  // Must follow the sort, because hidden_ and bounds_ are indexed by place in order_, not by place
  // in the list.
  markHidden(list, target);
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  for (size_t k = 0; k < order_.size(); ++k) {
    const uint32_t i = order_[k];
    const DrawCommand& cmd = cmds[i];
    if (cmd.kind == DrawCommand::Kind::Custom) {
      // Holds only the command's index in the list. It also splits batches: triangles after it
      // cannot join those before it.
      batches_.push_back({nullptr, nullptr, {}, 0, 0, 0, static_cast<int>(i)});
    } else if (!hidden_[k]) {
      stageTriangles(list, cmd);
    }
  }
}

void Renderer::markHidden(const DrawList& list, const RenderTarget& target) {
  const auto& cmds = list.commands();
  hidden_.assign(order_.size(), false);
  bounds_.assign(order_.size(), Rect{});
  // What a later opaque upright picture paints over wholly is left out. Only before the first
  // custom command: that may read the pixels drawn so far, or change the colour mask or any
  // other state under the commands after it.
  bool coverable = mask_[0] && mask_[1] && mask_[2] && mask_[3];
  for (size_t k = 0; k < order_.size(); ++k) {
    const DrawCommand& cmd = cmds[order_[k]];
    if (cmd.kind == DrawCommand::Kind::Custom) {
      coverable = false;
      continue;
    }
    uint32_t first = 0;
    const std::span<const Vertex> v = commandVertices(list, cmd, first);
    if (drawsNothing(cmd, v, target.points)) {
      hidden_[k] = true;
      continue;
    }
    bounds_[k] = vertexBounds(v);
    // Only two triangles, six indices, can be a quad that covers an upright rectangle.
    if (!coverable || cmd.indexCount != 6) continue;
    uint32_t quad[6];
    const uint32_t* idx = list.indices().data() + cmd.firstIndex;
    // v starts at vertex first, so the indices are rebased to match: with first = 10, index 12
    // becomes 2.
    for (size_t n = 0; n < 6; ++n) quad[n] = idx[n] - first;
    const std::optional<Rect> area = opaqueArea(cmd, v, quad);
    if (!area) continue;
    // Looks only at earlier places, which are painted underneath. Each opaque quad scans them
    // again, so the cost can grow with the square of the command count.
    for (size_t j = 0; j < k; ++j) {
      if (!hidden_[j] && cmds[order_[j]].kind == DrawCommand::Kind::Triangles &&
          isInside(bounds_[j], *area, target.points)) {
        hidden_[j] = true;
      }
    }
  }
}

// Appends one command's vertices and 16-bit indices, joining the last batch if it can. A segment
// is a run of at most 65536 staged vertices that such indices can reach.
void Renderer::stageTriangles(const DrawList& list, const DrawCommand& cmd) {
  uint32_t first = 0;
  const std::span<const Vertex> used = commandVertices(list, cmd, first);
  if (used.empty()) return;
  const uint32_t* idx = list.indices().data() + cmd.firstIndex;
  const auto count = static_cast<uint32_t>(used.size());
  // The count is that of the whole span between lowest and highest index, so a few far-apart
  // indices can also exceed it.
  if (count > kSegmentVertices) {
    log::error("draw command with more than 65536 vertices skipped");
    return;
  }
  const auto staged = static_cast<uint32_t>(vertices_.size());
  uint32_t segment = batches_.empty() ? 0 : batches_.back().segmentBase;
  // Custom batches carry no real segment, so the search steps back over them to the latest
  // triangle batch and goes on filling its segment.
  for (auto it = batches_.rbegin(); it != batches_.rend(); ++it) {
    if (it->custom < 0) {
      segment = it->segmentBase;
      break;
    }
  }
  // With 65530 vertices staged in segment 0, a quad of 4 fits and ends at 65534. The next would
  // reach 65538, so a new segment starts at vertex 65534 with offset 0.
  if (staged - segment + count > kSegmentVertices) segment = staged;
  const uint32_t offset = staged - segment;
  vertices_.insert(vertices_.end(), used.begin(), used.end());

  // Pictures of one atlas page share its GL texture: they join.
  const Texture* sheet = cmd.texture ? cmd.texture->sheet() : nullptr;
  Batch* last = batches_.empty() ? nullptr : &batches_.back();
  // Only the last batch is tried: joining an earlier one would draw this command beneath those
  // between them. The segment must match too, as one draw call has one set of vertex pointers.
  const bool joins = last && last->custom < 0 && last->texture == sheet &&
                     last->shader == cmd.shader && last->blend == cmd.blend &&
                     last->segmentBase == segment;
  if (!joins) {
    batches_.push_back(
        {sheet, cmd.shader, cmd.blend, segment, static_cast<uint32_t>(indices_.size()), 0, -1});
    last = &batches_.back();
  }
  for (uint32_t k = 0; k < cmd.indexCount; ++k) {
    // Index 12 with first = 10 and offset = 100 becomes 102. The cast loses nothing, since offset
    // + count is at most 65536.
    indices_.push_back(static_cast<uint16_t>(idx[k] - first + offset));
  }
  last->indexCount += cmd.indexCount;
}

// ---- issuing GL calls

void Renderer::issue(const DrawList& list, const RenderTarget& target) {
  if (batches_.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  const size_t vbytes = vertices_.size() * sizeof(Vertex);
  const size_t ibytes = indices_.size() * sizeof(uint16_t);
  // Storage grows by half as much again, so slowly growing lists do not reallocate each time:
  // 100000 bytes needed give 150000. It is not shrunk here.
  if (vbytes > vboCapacity_) {
    vboCapacity_ = std::max<size_t>(vbytes + vbytes / 2, 64u << 10);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboCapacity_), nullptr, GL_DYNAMIC_DRAW);
  }
  if (ibytes > iboCapacity_) {
    iboCapacity_ = std::max<size_t>(ibytes + ibytes / 2, 16u << 10);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(iboCapacity_), nullptr,
                 GL_DYNAMIC_DRAW);
  }
  if (vbytes)
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), vertices_.data());
  if (ibytes)
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), indices_.data());
  // Places 0, 1 and 2 are those ShaderProgram::build binds to position, colour and texture
  // coordinates.
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glEnable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0);
  // Between lists others use GL too (a texture uploading binds itself, a render texture makes
  // its framebuffer): what we set last time may no longer be what GL has.
  resetStateCache();

  // A custom command that got through to stage() would rewrite batches_ while this loop is walking
  // it.
  g_issuing = true;
  for (const Batch& b : batches_) {
    if (b.custom >= 0) {
      const DrawCommand& cmd = list.commands()[static_cast<size_t>(b.custom)];
      if (cmd.custom) cmd.custom();
      // The command may have changed anything: take our state back.
      resetStateCache();
      // Also sends mask_ again, so a setColorMask call made by the command holds for the batches
      // after it.
      bindTarget(target);
      glBindBuffer(GL_ARRAY_BUFFER, vbo_);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
      glEnable(GL_BLEND);
      glActiveTexture(GL_TEXTURE0);
      continue;
    }
    // A picture that cannot be made in GL (already reported) draws nothing.
    if (!applyBatchState(b, target)) continue;
    bindVertexSegment(b.segmentBase);
    // With an index buffer bound the last argument is a byte offset; two bytes an index put
    // firstIndex 30 at byte 60.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(b.firstIndex) * 2));
    ++drawCalls_;
  }
  g_issuing = false;
}

void Renderer::bindTarget(const RenderTarget& target) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(0, 0, target.widthPx, target.heightPx);
  if (target.scissor) {
    const PixelRect& r = *target.scissor;
    glEnable(GL_SCISSOR_TEST);
    // GL rejects negative sizes and would keep the old rectangle; clamped to 0, nothing is drawn.
    glScissor(r.x, r.y, std::max(r.width, 0), std::max(r.height, 0));
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  glColorMask(mask_[0], mask_[1], mask_[2], mask_[3]);
  // The projection depends on the target: programs get it again when next bound.
  boundProgram_ = 0;
}

bool Renderer::applyBatchState(const Batch& b, const RenderTarget& target) {
  const auto* state = static_cast<const ShaderState*>(b.shader);
  uint32_t program = state ? state->getProgram()->glProgram() : 0;
  // A state whose program is unusable is dropped whole, so its uniforms are not sent to the
  // standard program.
  if (!program) {
    state = nullptr;
    program = ShaderProgram::standard()->glProgram();
  }
  if (program != boundProgram_) {
    glUseProgram(program);
    boundProgram_ = program;
    appliedShaderState_ = nullptr;
    if (!program) return false;
    const ShaderProgram* p = state ? state->getProgram() : ShaderProgram::standard();
    float m[16];
    // Sent only on a program switch, which is why bindTarget zeroes boundProgram_.
    ortho(m, target.points);
    if (int loc = p->uniformLocation("u_projection"); loc >= 0) {
      glUniformMatrix4fv(loc, 1, GL_FALSE, m);
    }
    if (int loc = p->uniformLocation("u_texture"); loc >= 0) glUniform1i(loc, 0);
  }
  // Uniform values live in the GL program, so two states sharing one overwrite each other and must
  // be applied at every change of state.
  if (state && state != appliedShaderState_) {
    state->apply();
    appliedShaderState_ = state;
  }
  // Without a texture the white texel leaves the vertex colour unchanged in the standard shader's
  // product.
  const uint32_t name = b.texture ? b.texture->glName() : whiteTexture();
  if (!name) return false;
  if (name != boundTexture_) {
    glBindTexture(GL_TEXTURE_2D, name);
    boundTexture_ = name;
  }
  if (!(b.blend == boundBlend_)) {
    glBlendFunc(b.blend.src, b.blend.dst);
    boundBlend_ = b.blend;
  }
  return true;
}

// GLES2 draws have no base vertex, so the pointers move instead: segment 65534 starts at byte
// 1310680. The pointers refer to the array buffer bound at this moment, so vbo_ must be bound.
void Renderer::bindVertexSegment(uint32_t segmentBase) {
  if (boundSegment_ == segmentBase) return;
  const uintptr_t base = static_cast<uintptr_t>(segmentBase) * sizeof(Vertex);
  auto at = [base](size_t offset) { return reinterpret_cast<const void*>(base + offset); };
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, x)));
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        at(offsetof(Vertex, color)));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, u)));
  boundSegment_ = segmentBase;
}

void Renderer::resetStateCache() {
  boundProgram_ = 0;
  boundTexture_ = 0;
  boundBlend_ = {0, 0};
  // The field is signed and 64 bits wide, so -1 matches no segment, not even segment 0.
  boundSegment_ = -1;
  appliedShaderState_ = nullptr;
}

uint32_t Renderer::whiteTexture() {
  if (!white_) {
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    // GL's default minifying filter wants mipmaps; with this single level the texture would be
    // incomplete and not sample white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // Creating it bound it, so the cache is told and applyBatchState need not bind it again.
    boundTexture_ = white_;
  }
  return white_;
}

// ---- read-back and masks

void Renderer::readPixels(int x, int y, int width, int height, uint8_t* rgbaOut) const {
  // rgbaOut must have room for width * height * 4 bytes.
  if (!rgbaOut || width <= 0 || height <= 0) return;
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgbaOut);
}

std::vector<uint8_t> Renderer::readWindowPixels() {
  std::vector<uint8_t> pixels(static_cast<size_t>(window_.widthPx) * window_.heightPx * 4);
  if (pixels.empty()) return pixels;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  readPixels(0, 0, window_.widthPx, window_.heightPx, pixels.data());
  // GL returns the bottom row first. The window's framebuffer stays bound afterwards.
  flipRows(pixels, window_.widthPx, window_.heightPx);
  return pixels;
}

void Renderer::setColorMask(bool r, bool g, bool b, bool a) {
  mask_[0] = r;
  mask_[1] = g;
  mask_[2] = b;
  mask_[3] = a;
  glColorMask(r, g, b, a);
}

}  // namespace engine
