/*
 * Turns a texture, a pixel rectangle and two flip flags into one quad per draw. The init overloads
 * that take a picture all go through setTexture, which resets the rectangle to the whole texture,
 * so a caller's own rectangle must be applied after it. The rectangle in turn sets the content
 * size, and draw stretches the rectangle over whatever content size the node has by then.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Quad.h"
#include "engine/render/Shader.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
Rect wholeTexture(const Texture* t) {
  return t ? Rect{0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())} : Rect{};
}
}  // namespace

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

Sprite* Sprite::create() {
  return createAutoreleased<Sprite>();
}
Sprite* Sprite::create(const std::string& file) {
  return createAutoreleased<Sprite>(file);
}
Sprite* Sprite::create(const std::string& file, Rect rect) {
  return createAutoreleased<Sprite>(file, rect);
}
Sprite* Sprite::createWithTexture(Texture* texture) {
  auto* s = createAutoreleased<Sprite>();
  s->setTexture(texture);
  return s;
}
Sprite* Sprite::createWithTexture(Texture* texture, Rect rect) {
  auto* s = createWithTexture(texture);
  s->setTextureRect(rect);
  return s;
}

bool Sprite::init() {
  setAnchorPoint({0.5f, 0.5f});
  return true;
}

bool Sprite::init(const std::string& file) {
  init();
  setTexture(file);
  return true;
}

bool Sprite::init(const std::string& file, Rect rect) {
  init(file);
  // After a failed load there is no texture; setting the rectangle anyway would give the empty
  // sprite a size.
  if (texture_) setTextureRect(rect);
  return true;
}

bool Sprite::initWithTexture(Texture* texture) {
  init();
  setTexture(texture);
  return true;
}

bool Sprite::initWithTexture(Texture* texture, Rect rect) {
  initWithTexture(texture);
  setTextureRect(rect);
  return true;
}

void Sprite::setTexture(const std::string& file) {
  // On null the old texture, rectangle and content size all stay as they are; addImage has dealt
  // with the logging.
  if (Texture* t = TextureCache::instance().addImage(file)) setTexture(t);
}

void Sprite::setTexture(Texture* texture) {
  texture_ = texture;
  setTextureRect(wholeTexture(texture));
}

void Sprite::setTextureRect(Rect rect) {
  rect_ = rect;
  // Overwrites any size set before: a 64 x 32 rectangle makes the node 64 x 32.
  setContentSize(rect.size);
}

void Sprite::setShaderState(ShaderState* state) {
  shader_ = state;
}

void Sprite::draw(DrawList& list, const VisitState& state) {
  if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) return;
  Rect local;
  TexCoords uv;
  if (!mapTexture(texture_.get(), rect_, Rect{{0, 0}, getContentSize()}, flipX_, flipY_, local,
                  uv)) {
    return;
  }
  Vertex quad[4];
  // The colour is premultiplied because the texture's pixels and the default blend are.
  makeQuad(quad, state.world, local, uv, premultipliedColor(state.color, state.opacity));
  list.addQuad(getGlobalZOrder(), texture_.get(), shader_.get(), blend_, quad);
}

}  // namespace engine
