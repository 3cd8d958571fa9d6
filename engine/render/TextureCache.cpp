#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {

TextureCache& TextureCache::instance() {
  static TextureCache cache;
  return cache;
}

Texture* TextureCache::addImage(const std::string& assetName) {
  if (auto it = textures_.find(assetName); it != textures_.end()) return it->second.get();
  auto fail = [&](const std::string& reason) -> Texture* {
    if (reported_.insert(assetName).second) log::assetError(assetName, reason);
    return nullptr;
  };
  if (assetName.empty()) return fail("empty texture name");
  const std::string path = FileUtils::instance().fullPathForFilename(assetName);
  if (path.empty()) return fail("file not found");
  Image image;
  std::string error;
  if (!readPng(path, image, error)) return fail(error);
  auto* texture = new Texture();
  if (!texture->initWithImage(std::move(image), path, true)) {
    texture->release();
    return fail("empty picture");
  }
  reported_.erase(assetName);
  textures_.emplace(assetName, RefPtr<Texture>::adopt(texture));
  return texture;
}

Texture* TextureCache::addImage(Image image, const std::string& key) {
  if (auto it = textures_.find(key); it != textures_.end()) return it->second.get();
  Texture* texture = Texture::createWithImage(std::move(image), key);
  if (!texture) return nullptr;
  textures_.emplace(key, RefPtr<Texture>(texture));
  return texture;
}

Texture* TextureCache::getTextureForKey(std::string_view assetName) const {
  auto it = textures_.find(assetName);
  return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeAllTextures() {
  textures_.clear();
  reported_.clear();
}

void TextureCache::removeUnusedTextures() {
  std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::removeTextureForKey(std::string_view assetName) {
  if (auto it = textures_.find(assetName); it != textures_.end()) textures_.erase(it);
}

}  // namespace engine
