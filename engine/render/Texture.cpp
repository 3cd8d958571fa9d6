#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include "engine/core/Log.h"
#include "engine/render/GLContext.h"

namespace engine {

Texture* Texture::createWithImage(Image image, std::string path) {
  auto* t = new Texture();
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

bool Texture::initWithImage(Image image, std::string path, bool fromFile) {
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

Texture::~Texture() {
  if (glName_ && generation_ == gl::currentGeneration()) glDeleteTextures(1, &glName_);
}

bool Texture::isUploaded() const {
  return glName_ && generation_ == gl::currentGeneration();
}

uint32_t Texture::glName() const {
  if (!gl::hasContext()) return 0;
  if (!isUploaded() && !upload()) return 0;
  return glName_;
}

bool Texture::upload() const {
  if (pixels_.empty() && fromFile_) {
    // The context was replaced after the pixels were dropped: read the file again.
    Image image;
    std::string error;
    if (!readPng(path_, image, error) || image.width != width_ || image.height != height_) {
      log::assetError(path_, "cannot reload texture: " + error);
      return false;
    }
    pixels_ = std::move(image.rgba);
    premultiplyAlpha(pixels_);
  }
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
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels_.empty() ? nullptr : pixels_.data());
  if (glGetError() == GL_OUT_OF_MEMORY) {
    glDeleteTextures(1, &name);
    log::error("texture upload failed (out of memory): " + path_);
    return false;
  }
  glName_ = name;
  generation_ = gl::currentGeneration();
  if (fromFile_) {
    pixels_.clear();
    pixels_.shrink_to_fit();
  }
  return true;
}

bool Texture::isOpaqueWithin(const Rect&) const {
  // Sampling clamps to the edge, so any coordinates see the picture's own pixels.
  return opaque_;
}

void Texture::setAntiAlias(bool on) {
  antiAlias_ = on;
  if (!isUploaded()) return;
  const GLint filter = on ? GL_LINEAR : GL_NEAREST;
  glBindTexture(GL_TEXTURE_2D, glName_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

}  // namespace engine
