/*
 * Keeps a picture's size and pixels and turns them into a GL texture when drawing asks for it.
 * That happens inside const calls, so the GL name, the pixels and the failure flag are mutable. A
 * GL name counts only while its stored generation equals the current context's; otherwise the
 * texture is made again. Plain pictures go up whole through upload, pages get storage from
 * pageTexture and then their strips, and atlas pictures own no GL object and forward to their
 * page.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/GLContext.h"
#include "engine/render/PageStrips.h"

namespace engine {

Texture* Texture::createWithImage(Image image, std::string path) {
  auto* t = new Texture();
  // The last argument says the pixels cannot be read again from the path, so upload keeps them. On
  // failure the new object's only reference is released here; on success autorelease takes charge
  // of it.
  if (!t->initWithImage(std::move(image), std::move(path), false)) {
    t->release();
    return nullptr;
  }
  t->autorelease();
  return t;
}

Texture* Texture::createEmpty(int width, int height) {
  auto* t = new Texture();
  if (!t->initEmpty(width, height)) {
    t->release();
    return nullptr;
  }
  t->autorelease();
  return t;
}

Texture* Texture::createAtlasPage(const std::string& root, const AtlasPage& page) {
  auto* t = new Texture();
  t->initAtlasPage(root, page);
  t->autorelease();
  return t;
}

Texture* Texture::createAtlasPicture(Texture* page, const AtlasPicture& picture, std::string path) {
  if (!page) return nullptr;
  auto* t = new Texture();
  t->initAtlasPicture(page, picture, std::move(path));
  t->autorelease();
  return t;
}

void Texture::initAtlasPage(const std::string& root, const AtlasPage& page) {
  width_ = page.width;
  height_ = page.height;
  path_ = root + page.name;
  strips_ = std::make_unique<PageStrips>(root, page);
}

void Texture::initAtlasPicture(Texture* page, const AtlasPicture& picture, std::string path) {
  width_ = picture.sourceWidth;
  height_ = picture.sourceHeight;
  path_ = std::move(path);
  opaque_ = picture.opaque;
  page_ = page;
  onPage_ = picture;
}

bool Texture::initWithImage(Image image, std::string path, bool fromFile) {
  // Upload reads width * height * 4 bytes from the buffer, so a mismatch is refused here: a 10 x 4
  // picture needs exactly 160. The cast comes first so that the product is computed in size_t, not
  // int.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
    return false;
  }
  width_ = image.width;
  height_ = image.height;
  path_ = std::move(path);
  fromFile_ = fromFile;
  pixels_ = std::move(image.rgba);
  opaque_ = isOpaque(pixels_);
  premultiplyAlpha(pixels_);
  return true;
}

bool Texture::initEmpty(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) return false;
  width_ = width;
  height_ = height;
  return true;
}

Texture::Texture() = default;

Texture::~Texture() {
  // A name from an older generation went away with its context, and in the new one the same number
  // may belong to another texture, so it must not be deleted.
  if (glName_ && generation_ == gl::currentGeneration()) glDeleteTextures(1, &glName_);
}

Rect Texture::visibleBox() const {
  if (!page_) return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
  return {static_cast<float>(onPage_.offsetX), static_cast<float>(onPage_.offsetY),
          static_cast<float>(onPage_.width), static_cast<float>(onPage_.height)};
}

// For a picture whose box starts at (4, 6) and lies at (100, 50) on a 1000 x 500 page, the shift
// is (96, 44): picture pixel (4, 6) becomes page pixel (100, 50), which gives u = 0.1 and v = 0.1.
void Texture::sheetCoords(Rect px, float& u0, float& v0, float& u1, float& v1) const {
  const Texture* s = sheet();
  // Guards the divisions below against a sheet without a size.
  if (s->width_ <= 0 || s->height_ <= 0) {
    u0 = v0 = 0;
    u1 = v1 = 1;
    return;
  }
  const auto w = static_cast<float>(s->width_);
  const auto h = static_cast<float>(s->height_);
  if (page_) {
    // Picture pixels to page pixels: the box's corner lies at (x, y) on the page.
    px.origin.x += static_cast<float>(onPage_.x - onPage_.offsetX);
    px.origin.y += static_cast<float>(onPage_.y - onPage_.offsetY);
  }
  u0 = px.minX() / w;
  v0 = px.minY() / h;
  u1 = px.maxX() / w;
  v1 = px.maxY() / h;
}

// A page counts as uploaded only when its last strip is in GL, not when its texture merely exists.
bool Texture::isUploaded() const {
  const Texture* s = sheet();
  if (!s->glName_ || s->generation_ != gl::currentGeneration()) return false;
  return !s->strips_ || s->strips_->allUploaded();
}

bool Texture::isReadyToUpload() const {
  return strips_ && !failed_ && strips_->hasReady() && !isUploaded();
}

uint32_t Texture::glName() const {
  if (page_) return page_->glName();
  if (!gl::hasContext() || failed_) return 0;
  if (isUploaded()) return glName_;
  if (!strips_) return upload() ? glName_ : 0;
  std::string error;
  // Creates or rebinds the page's texture, which stays bound while the remaining strips are sent.
  if (!pageTexture()) return 0;
  if (!strips_->uploadRest(error)) {
    pageFailed(error);
    return 0;
  }
  return glName_;
}

// Creating the page reports the whole budget as spent although no strip was sent, which makes the
// loop in TextureCache::uploadReadyPages stop for this frame.
size_t Texture::uploadSome(size_t budgetBytes) const {
  if (!strips_ || !gl::hasContext() || failed_ || isUploaded()) return 0;
  if (!glName_ || generation_ != gl::currentGeneration()) {
    // Making the texture is a frame's work of its own: the driver sets aside (and may clear)
    // the whole page.
    return pageTexture() ? budgetBytes : 0;
  }
  // The name is current at this point, so this only binds the texture for the strips.
  if (!pageTexture()) return 0;
  bool ok = true;
  std::string error;
  const size_t sent = strips_->uploadReady(budgetBytes, ok, error);
  if (!ok) pageFailed(error);
  return sent;
}

bool Texture::pageTexture() const {
  if (glName_ && generation_ == gl::currentGeneration()) {
    glBindTexture(GL_TEXTURE_2D, glName_);
    return true;
  }
  // A new context: the page goes up again from its files.
  if (glName_) strips_->restart();
  // With no pixels, upload passes null to GL and only reserves storage for the page.
  pixels_.clear();
  if (!upload()) {
    // From here on glName and uploadSome return 0 at once, so a failing page is not tried again on
    // each frame.
    failed_ = true;
    return false;
  }
  return true;
}

void Texture::pageFailed(const std::string& error) const {
  failed_ = true;
  log::assetError(path_, "cannot load atlas page: " + error);
}

// The pixels of a file texture that were dropped: read again.
bool Texture::takePixels() const {
  if (failed_) return false;
  Image image;
  std::string error;
  bool ok = readPng(path_, image, error);
  // Sprites and texture coordinates were worked out from the old size, so a file with other
  // dimensions cannot stand in for it.
  if (ok && (image.width != width_ || image.height != height_)) {
    ok = false;
    error = "its size changed";
  }
  if (!ok) {
    failed_ = true;
    log::assetError(path_, "cannot reload texture: " + error);
    return false;
  }
  pixels_ = std::move(image.rgba);
  // The file holds straight alpha, so the step done in initWithImage has to be repeated.
  premultiplyAlpha(pixels_);
  return true;
}

// Makes the GL texture with the pixels there are (none: a render target, or a page whose
// strips follow).
bool Texture::upload() const {
  // Runs before any GL name is generated, so a failed read leaves nothing to delete. Render
  // targets and pages have no pixels by design and skip it.
  if (pixels_.empty() && fromFile_ && !strips_ && !takePixels()) return false;
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLint filter = antiAlias_ ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  // Non-power-of-two textures in GLES2 need clamping and no mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A null pointer reserves storage with undefined contents.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels_.empty() ? nullptr : pixels_.data());
  // The members are still untouched here, so a plain texture keeps its pixels and the next glName
  // call tries again.
  if (glGetError() == GL_OUT_OF_MEMORY) {
    glDeleteTextures(1, &name);
    log::error("texture upload failed (out of memory): " + path_);
    return false;
  }
  glName_ = name;
  generation_ = gl::currentGeneration();
  // Pixels that came from memory must stay, since a new context could not get them back. clear
  // alone would keep the capacity, hence shrink_to_fit.
  if (fromFile_) {
    pixels_.clear();
    pixels_.shrink_to_fit();
  }
  return true;
}

bool Texture::isOpaqueWithin(const Rect& uv) const {
  if (!opaque_) return false;
  // Sampling clamps to the edge, so any coordinates see the picture's own pixels; on a page
  // only those inside the picture (and its one-pixel edge copy) do.
  if (!page_) return true;
  float u0, v0, u1, v1;
  sheetCoords(visibleBox(), u0, v0, u1, v1);
  // The bounds are inclusive, so coordinates that cover exactly the whole box still pass.
  return uv.minX() >= u0 && uv.maxX() <= u1 && uv.minY() >= v0 && uv.maxY() <= v1;
}

void Texture::setAntiAlias(bool on) {
  // The filter belongs to the GL object, and an atlas picture has none of its own.
  if (page_) {
    page_->setAntiAlias(on);
    return;
  }
  antiAlias_ = on;
  if (!isUploaded()) return;
  const GLint filter = on ? GL_LINEAR : GL_NEAREST;
  glBindTexture(GL_TEXTURE_2D, glName_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

}  // namespace engine
