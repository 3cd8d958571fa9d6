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
//
// Three kinds:
//   - a picture of its own (a file, generated pixels, a render target);
//   - an atlas page: premultiplied pixels the asset pipeline packed pictures onto, stored as
//     strip files, decoded on worker threads from the moment it is made and sent to GL strip
//     by strip (engine/render/PageStrips.h);
//   - an atlas picture: a picture lying on a page. It has its own size and name, as if it
//     were its own file, and draws from its page; it keeps its page alive. Its pixels may
//     leave out the picture's transparent border (visibleBox()).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/AtlasIndex.h"
#include "engine/render/Image.h"

namespace engine {

class PageStrips;

class Texture : public Ref {
 public:
  // From a straight-alpha image (premultiplied here). `path` names where it came from: a file
  // path for textures the cache loaded, or any label; empty for generated pictures.
  static Texture* createWithImage(Image image, std::string path = {});
  // A blank texture of this size (the colour target of a render texture).
  static Texture* createEmpty(int width, int height);
  // An atlas page of the asset root `root` (ending in '/'), its decoding started.
  static Texture* createAtlasPage(const std::string& root, const AtlasPage& page);
  // A picture on a page, named by the full path it would have as a file of its own.
  static Texture* createAtlasPicture(Texture* page, const AtlasPicture& picture, std::string path);

  // The picture's size (for an atlas picture, the size of the picture it was packed from).
  int width() const { return width_; }
  int height() const { return height_; }
  Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  // The full path of the file it was loaded from (or the label it was given).
  const std::string& path() const { return path_; }

  // What GL binds to draw this texture: its atlas page, or itself. Pictures of one page can
  // go out in one draw call.
  const Texture* sheet() const { return page_ ? page_.get() : this; }
  bool isAtlasPage() const { return strips_ != nullptr; }
  // The part of the picture that has pixels, in picture pixels from the top-left; the whole
  // picture but for an atlas picture packed without its transparent border. Outside it the
  // picture is fully transparent.
  Rect visibleBox() const;
  // Texture coordinates (on the sheet) of a rectangle of picture pixels inside visibleBox().
  void sheetCoords(Rect picturePx, float& u0, float& v0, float& u1, float& v1) const;

  // The GL texture name (of the sheet), uploading the pixels first if needed (and waiting
  // for a page still being decoded). Needs a current GL context; without one returns 0.
  uint32_t glName() const;
  bool isUploaded() const;
  // An atlas page with decoded strips not in GL yet.
  bool isReadyToUpload() const;
  // Sends decoded strips of a page to GL, about `budgetBytes` (one strip at least), so a page
  // goes up over a few frames. Returns the bytes sent.
  size_t uploadSome(size_t budgetBytes) const;

  // True when every pixel the texture coordinates in `uv` can sample is opaque: what a
  // picture needs to hide everything under it.
  bool isOpaqueWithin(const Rect& uv) const;

  // Smooth (linear) or pixelated (nearest) sampling; linear by default. For an atlas picture
  // this is its page's setting: every picture of the page samples alike.
  void setAntiAlias(bool on);
  bool isAntiAlias() const { return sheet()->antiAlias_; }

 protected:
  Texture();
  ~Texture() override;

 private:
  friend class TextureCache;
  bool initWithImage(Image image, std::string path, bool fromFile);
  bool initEmpty(int width, int height);
  void initAtlasPage(const std::string& root, const AtlasPage& page);
  void initAtlasPicture(Texture* page, const AtlasPicture& picture, std::string path);
  bool upload() const;
  bool takePixels() const;
  // A page's GL texture, made (without pixels) if the context has none yet; false on failure.
  bool pageTexture() const;
  void pageFailed(const std::string& error) const;

  int width_ = 0;
  int height_ = 0;
  std::string path_;
  bool fromFile_ = false;  // pixels can be read again from path_
  bool antiAlias_ = true;
  bool opaque_ = false;
  mutable bool failed_ = false;          // the pixels could not be had; reported once
  mutable std::vector<uint8_t> pixels_;  // premultiplied, until uploaded (kept unless fromFile_)
  std::unique_ptr<PageStrips> strips_;   // an atlas page's pixels on their way to GL
  mutable uint32_t glName_ = 0;
  mutable uint32_t generation_ = 0;  // the GL context generation glName_ belongs to

  // An atlas picture: its page and where it lies there.
  RefPtr<Texture> page_;
  AtlasPicture onPage_;
};

}  // namespace engine
