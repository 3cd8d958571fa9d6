#pragma once
// A picture the renderer can draw. Pixels are kept premultiplied by alpha (so the default
// blending is ONE, ONE_MINUS_SRC_ALPHA), rows from the top: texture coordinate v = 0 is the
// top row. One texture pixel is one design point.
//
// The GL object is made lazily, the first time the renderer binds the texture with a live GL
// context; before that the texture holds its decoded pixels. So textures load and report their
// size in tests that only build node trees, without any window. A texture made from a file
// drops its pixels once uploaded and decodes the file again if the GL context is replaced;
// one made from pixels keeps them.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class Texture : public Ref {
 public:
  // From a straight-alpha image (premultiplied here). `path` names where it came from: a file
  // path for textures the cache loaded, or any label; empty for generated pictures.
  static Texture* createWithImage(Image image, std::string path = {});
  // A blank texture of this size (the colour target of a render texture).
  static Texture* createEmpty(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  // The full path of the file it was loaded from (or the label it was given).
  const std::string& path() const { return path_; }

  // The GL texture name, uploading the pixels first if needed. Needs a current GL context;
  // without one returns 0.
  uint32_t glName() const;
  bool isUploaded() const;

  // True when every pixel the texture coordinates in `uv` can sample is opaque: what a
  // picture needs to hide everything under it.
  bool isOpaqueWithin(const Rect& uv) const;

  // Smooth (linear) or pixelated (nearest) sampling; linear by default.
  void setAntiAlias(bool on);
  bool isAntiAlias() const { return antiAlias_; }

 protected:
  Texture() = default;
  ~Texture() override;

 private:
  friend class TextureCache;
  bool initWithImage(Image image, std::string path, bool fromFile);
  bool initEmpty(int width, int height);
  bool upload() const;

  int width_ = 0;
  int height_ = 0;
  std::string path_;
  bool fromFile_ = false;  // pixels can be read again from path_
  bool antiAlias_ = true;
  bool opaque_ = false;
  mutable std::vector<uint8_t> pixels_;  // premultiplied, until uploaded (kept unless fromFile_)
  mutable uint32_t glName_ = 0;
  mutable uint32_t generation_ = 0;  // the GL context generation glName_ belongs to
};

}  // namespace engine
