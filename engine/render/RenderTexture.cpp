/*
 * Collects draw commands from visited nodes and turns them into a renderer pass aimed at a
 * framebuffer over its own texture. A begin call resets the per-pass state and opens collecting,
 * the visit methods append to list_, and end or endAndRender closes it through takePass, the first
 * queuing the pass and the second drawing it at once. The framebuffer is made lazily and tied to a
 * GL context generation, so it is rebuilt after the context changes.
 */
#include "engine/render/RenderTexture.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/GLContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace engine {

RenderTexture::RenderTexture() = default;

RenderTexture* RenderTexture::create(int width, int height) {
  return createAutoreleased<RenderTexture>(width, height);
}

bool RenderTexture::init(int width, int height) {
  Texture* t = Texture::createEmpty(width, height);
  if (!t) {
    log::error("render texture: bad size " + std::to_string(width) + " x " +
               std::to_string(height));
    return false;
  }
  texture_ = t;
  sprite_ = Sprite::createWithTexture(t);
  sprite_->setFlippedY(true);
  sprite_->setAnchorPoint({0, 0});
  setContentSize(t->getContentSize());
  setAnchorPoint({0.5f, 0.5f});
  addChild(sprite_.get());
  return true;
}

RenderTexture::~RenderTexture() {
  // A framebuffer name means something only in the context that made it; after a change the same
  // number could belong to another object, so it is not deleted then.
  if (fbo_ && generation_ == gl::currentGeneration()) glDeleteFramebuffers(1, &fbo_);
}

uint32_t RenderTexture::framebuffer() {
  if (!gl::hasContext()) return 0;
  if (fbo_ && generation_ == gl::currentGeneration()) return fbo_;
  const uint32_t tex = texture_->glName();
  if (!tex) return 0;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  GLuint fbo = 0;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // The caller's binding is restored before the status is examined, so the failure path leaves it
  // intact too.
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    glDeleteFramebuffers(1, &fbo);
    log::error("render texture: framebuffer incomplete");
    return 0;
  }
  fbo_ = fbo;
  generation_ = gl::currentGeneration();
  return fbo_;
}

void RenderTexture::begin() {
  list_.clear();
  clear_ = false;
  mask_ = ColorMask{};
  scissor_.reset();
  drawing_ = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
  begin();
  clear_ = true;
  clearColor_ = {r, g, b, a};
}

void RenderTexture::visitNode(Node* node) {
  if (!node) return;
  if (!drawing_) {
    log::warning("render texture: visitNode outside begin/end");
    return;
  }
  node->visit(list_, VisitState{});
}

void RenderTexture::visitNodeAsShown(Node* node, const std::optional<DrawStyle>& style) {
  if (!node) return;
  if (!drawing_) {
    log::warning("render texture: visitNodeAsShown outside begin/end");
    return;
  }
  // What the node's parent hands down when the scene is drawn.
  VisitState fromParent;
  if (const Node* parent = node->getParent()) {
    fromParent.world = parent->nodeToWorldTransform();
    // Colour and opacity are passed on separately, each only if the parent cascades it; otherwise
    // the VisitState default stays.
    if (parent->isCascadeColorEnabled()) fromParent.color = parent->getDisplayedColor();
    if (parent->isCascadeOpacityEnabled()) fromParent.opacity = parent->getDisplayedOpacity();
  }
  // Marks where this subtree's commands begin, so that the style leaves those collected earlier
  // untouched.
  const size_t first = list_.commands().size();
  node->visit(list_, fromParent);
  if (style) list_.restyle(first, style->shader, style->blend);
}

std::optional<Renderer::Pass> RenderTexture::takePass() {
  if (!drawing_) return std::nullopt;
  // Cleared before anything can fail, so the recording is over in each case and a second end
  // without a begin yields no pass.
  drawing_ = false;
  Renderer* renderer = Renderer::current();
  const uint32_t fbo = renderer ? framebuffer() : 0;
  if (!fbo) {
    list_.clear();
    return std::nullopt;
  }
  Renderer::Pass pass;
  pass.target.framebuffer = fbo;
  pass.target.widthPx = widthPx();
  pass.target.heightPx = heightPx();
  pass.target.points = {static_cast<float>(widthPx()), static_cast<float>(heightPx())};
  pass.target.scissor = scissor_;
  pass.clear = clear_;
  pass.clearColor = clearColor_;
  // The pass gets a mask only when it differs from the default one.
  if (!(mask_ == ColorMask{})) pass.colorMask = mask_;
  // The pass may run after the nodes let go of their textures and programs: it holds them.
  auto hold = [&pass](const Ref* object) {
    if (!object) return;
    auto* r = const_cast<Ref*>(object);
    // Many commands can share a texture or shader, so an object already held is not added again.
    if (std::none_of(pass.keepAlive.begin(), pass.keepAlive.end(),
                     [r](const RefPtr<Ref>& held) { return held.get() == r; })) {
      pass.keepAlive.emplace_back(r);
    }
  };
  for (const DrawCommand& cmd : list_.commands()) {
    hold(cmd.texture);
    hold(cmd.shader);
  }
  // Holding this node keeps its framebuffer from being deleted by the destructor while the pass
  // waits.
  pass.keepAlive.emplace_back(this);
  pass.list = std::move(list_);
  list_ = DrawList();
  return pass;
}

void RenderTexture::end() {
  // A pass exists only if takePass found a current renderer, so the pointer needs no check here or
  // in endAndRender.
  if (auto pass = takePass()) Renderer::current()->enqueuePass(std::move(*pass));
}

bool RenderTexture::endAndRender() {
  std::optional<Renderer::Pass> pass = takePass();
  if (!pass) return false;
  const bool drawn = Renderer::current()->renderNow(*pass);
  // Reuse the list's storage for the next pass.
  list_ = std::move(pass->list);
  list_.clear();
  return drawn;
}

bool RenderTexture::readPixels(int x, int y, int width, int height, uint8_t* rgbaOut) {
  Renderer* renderer = Renderer::current();
  const uint32_t fbo = renderer ? framebuffer() : 0;
  if (!fbo || !rgbaOut) return false;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  // The framebuffer is bound just for the read, and the earlier binding is put back afterwards, so
  // a read in the middle of other drawing does not redirect it.
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  renderer->readPixels(x, y, width, height, rgbaOut);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  return true;
}

}  // namespace engine
