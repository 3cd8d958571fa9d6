#pragma once
// Textures loaded from asset files, by asset name. The cache holds one reference to each;
// sprites hold their own, so removing textures from the cache never pulls a picture from under
// a live sprite: it stays valid until its last user lets go.

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
 public:
  static TextureCache& instance();

  // The texture of an asset (resolved through FileUtils' search paths), loaded on first use.
  // A missing or undecodable file is an asset error (logged once per name) and gives null;
  // the file is tried again on the next call, so a picture that appears later (a download)
  // loads then.
  Texture* addImage(const std::string& assetName);
  // Already loaded under this name, or null. Never touches the disk.
  Texture* getTextureForKey(std::string_view assetName) const;
  // Adds an image under a key of the caller's choosing (generated pictures).
  Texture* addImage(Image image, const std::string& key);

  void removeAllTextures();
  // Drops the textures that nobody but the cache uses.
  void removeUnusedTextures();
  void removeTextureForKey(std::string_view assetName);
  size_t size() const { return textures_.size(); }

 private:
  TextureCache() = default;
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, RefPtr<Texture>, Hash, std::equal_to<>> textures_;
  std::unordered_set<std::string> reported_;  // names whose failure was already logged
};

}  // namespace engine
