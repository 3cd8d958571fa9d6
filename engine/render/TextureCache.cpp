/*
 * Finds pictures by asset name and holds them in two maps, one of textures and one of the atlas
 * pages they draw from. The code relies on reference counts: a count of one means that only the
 * cache holds the object. Pages are released separately from pictures, by dropUnusedPages, once no
 * page of their group has another user. A scene purge works with a generation number: requests
 * stamp entries with the current one, and sweep removes those with an older stamp.
 * uploadReadyPages is the per-frame step that completes the purge and feeds strips to GL.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/GLContext.h"

namespace engine {

namespace {
bool isRegularFile(const std::string& path) {
  std::error_code ec;
  // The error_code overload reports a failure as false instead of throwing.
  return std::filesystem::is_regular_file(path, ec);
}
}  // namespace

TextureCache& TextureCache::instance() {
  static TextureCache cache;
  return cache;
}

// With root "/a/" and search path "ui/", the name "b.png" gives "/a/b.png", then "/a/ui/b.png"
// with "ui/b.png" as its path from the root. The parts are joined as they are, so root and search
// paths must bring their own trailing slash.
std::vector<TextureCache::Place> TextureCache::placesFor(const std::string& assetName) const {
  const FileUtils& files = FileUtils::instance();
  if (std::filesystem::path(assetName).is_absolute()) return {{assetName, {}}};
  const std::string& root = files.getAssetRoot();
  std::vector<Place> places{{root + assetName, assetName}};
  for (const std::string& sp : files.getSearchPaths()) {
    if (std::filesystem::path(sp).is_absolute()) {
      places.push_back({sp + assetName, {}});
    } else {
      places.push_back({root + sp + assetName, sp + assetName});
    }
  }
  return places;
}

const AtlasCatalog& TextureCache::catalog() {
  const std::string& root = FileUtils::instance().getAssetRoot();
  // A changed asset root makes the loaded catalog stale. Pages are keyed by root and name, so
  // those of two roots do not mix.
  if (!catalogLoaded_ || root != catalogRoot_) {
    catalog_ = AtlasCatalog::load(root);
    catalogRoot_ = root;
    catalogLoaded_ = true;
  }
  return catalog_;
}

Texture* TextureCache::load(const std::string& assetName, std::string& reason) {
  for (const Place& place : placesFor(assetName)) {
    if (isRegularFile(place.full)) {
      Image image;
      // A file that exists but cannot be decoded ends the search; later places are not tried.
      if (!readPng(place.full, image, reason)) return nullptr;
      auto* texture = new Texture();
      if (!texture->initWithImage(std::move(image), place.full, true)) {
        texture->release();
        reason = "empty picture";
        return nullptr;
      }
      return texture;
    }
    if (place.fromRoot.empty()) continue;
    if (const AtlasCatalog::Entry* entry = catalog().find(place.fromRoot)) {
      return atlasPicture(*entry, place.full);
    }
  }
  reason = "file not found";
  return nullptr;
}

// Reads catalog_ directly, so catalog() must have run for the current root, as it has when load
// gets here.
Texture* TextureCache::page(size_t index) {
  const AtlasPage& p = catalog_.page(index);
  Page& page = pages_[catalog_.root() + p.name];
  if (!page.texture) {
    auto* made = new Texture();
    made->initAtlasPage(catalog_.root(), p);
    // adopt takes over the reference from new, so the count starts at one, held by the cache.
    page.texture = RefPtr<Texture>::adopt(made);
    page.group = catalog_.root() + pageGroup(p);
  }
  return page.texture.get();
}

Texture* TextureCache::atlasPicture(const AtlasCatalog::Entry& entry, const std::string& fullPath) {
  // A scene's pages load together: the pictures it picks later by code (a numbered star) are
  // then on their way with the rest, not decoded while the scene plays.
  for (size_t sibling : catalog_.group(entry.page)) page(sibling);
  auto* picture = new Texture();
  // The picture's reference lifts the page's count above one, which is how dropUnusedPages sees
  // that the group is in use.
  picture->initAtlasPicture(page(entry.page), *entry.picture, fullPath);
  return picture;
}

Texture* TextureCache::addImage(const std::string& assetName) {
  if (auto it = textures_.find(assetName); it != textures_.end()) {
    // Renewing the stamp is what saves the entry from a pending purge.
    it->second.lastAsked = generation_;
    return it->second.texture.get();
  }
  std::string reason = "empty texture name";
  Texture* texture = assetName.empty() ? nullptr : load(assetName, reason);
  if (!texture) {
    // insert reports true only for a name not yet in the set, so repeated failures log once.
    if (reported_.insert(assetName).second) log::assetError(assetName, reason);
    return nullptr;
  }
  // Forgets the earlier failure, so that the name is logged again if it fails after being removed.
  reported_.erase(assetName);
  textures_.emplace(assetName, Entry{RefPtr<Texture>::adopt(texture), generation_});
  return texture;
}

Texture* TextureCache::addImage(Image image, const std::string& key) {
  // An existing key wins, and the image passed in is discarded.
  if (auto it = textures_.find(key); it != textures_.end()) return it->second.texture.get();
  Texture* texture = Texture::createWithImage(std::move(image), key);
  if (!texture) return nullptr;
  // createWithImage returns an autoreleased texture, so the cache adds a reference here instead of
  // adopting one as above.
  textures_.emplace(key, Entry{RefPtr<Texture>(texture), generation_});
  return texture;
}

bool TextureCache::hasImage(const std::string& assetName) {
  if (textures_.count(assetName)) return true;
  if (assetName.empty()) return false;
  for (const Place& place : placesFor(assetName)) {
    if (isRegularFile(place.full)) return true;
    if (!place.fromRoot.empty() && catalog().find(place.fromRoot)) return true;
  }
  return false;
}

bool TextureCache::readImage(const std::string& assetName, Image& out, std::string& error) {
  for (const Place& place : placesFor(assetName)) {
    if (isRegularFile(place.full)) return readPng(place.full, out, error);
    const AtlasCatalog::Entry* entry =
        place.fromRoot.empty() ? nullptr : catalog().find(place.fromRoot);
    if (!entry) continue;
    const AtlasPage& page = catalog_.page(entry->page);
    const AtlasPicture& p = *entry->picture;
    // Starts fully transparent, so a border left out of the page needs no further work.
    out = Image{p.sourceWidth, p.sourceHeight,
                std::vector<uint8_t>(static_cast<size_t>(p.sourceWidth) * p.sourceHeight * 4, 0)};
    for (int k = 0; k < stripCount(page); ++k) {
      const int first = k * page.stripHeight;
      // Skips strips that do not touch the picture. With strips 256 high and a picture on page
      // rows 300 to 399, strip 0 ends at 256 and strip 2 starts at 512, so only strip 1 is read.
      if (first >= p.y + p.height || first + page.stripHeight <= p.y) continue;
      Image strip;
      if (!readPng(catalog_.root() + stripFile(page, k), strip, error)) return false;
      // In that example the rows run from max(256, 300) to min(512, 400), and with an offsetY of 5
      // page row 300 lands in output row 5.
      for (int row = std::max(first, p.y); row < std::min(first + strip.height, p.y + p.height);
           ++row) {
        const uint8_t* from =
            strip.rgba.data() + (static_cast<size_t>(row - first) * strip.width + p.x) * 4;
        uint8_t* to = out.rgba.data() +
                      (static_cast<size_t>(row - p.y + p.offsetY) * p.sourceWidth + p.offsetX) * 4;
        std::copy_n(from, static_cast<size_t>(p.width) * 4, to);
      }
    }
    // Strips store premultiplied pixels, while callers expect straight alpha as from a file.
    unpremultiplyAlpha(out.rgba);
    return true;
  }
  error = "file not found";
  return false;
}

Texture* TextureCache::getTextureForKey(std::string_view assetName) const {
  auto it = textures_.find(assetName);
  return it == textures_.end() ? nullptr : it->second.texture.get();
}

void TextureCache::removeAllTextures() {
  // Pictures must go before dropUnusedPages runs, because they hold references to their pages.
  textures_.clear();
  reported_.clear();
  dropUnusedPages();
}

void TextureCache::removeUnusedTextures() {
  std::erase_if(textures_,
                [](const auto& entry) { return entry.second.texture->referenceCount() == 1; });
  dropUnusedPages();
}

// Leaves the pages alone; one that loses its last user here goes at the next dropUnusedPages.
void TextureCache::removeTextureForKey(std::string_view assetName) {
  if (auto it = textures_.find(assetName); it != textures_.end()) textures_.erase(it);
}

// If the generation goes from 4 to 5, entries stamped 4 are removed at the scene change unless a
// request in between stamps them 5.
void TextureCache::removeAllTexturesExceptNextScene() {
  // Entries asked for from now on carry the new generation; the older ones go at the change.
  const uint64_t mark = ++generation_;
  // Lets the new scene log its missing pictures even if they were logged before.
  reported_.clear();
  if (Director* director = Director::tryInstance()) {
    director->whenSceneChanges([this, mark] { sweep(mark); });
  } else {
    sweep(mark);
  }
}

void TextureCache::sweep(uint64_t generation) {
  std::erase_if(textures_,
                [generation](const auto& entry) { return entry.second.lastAsked < generation; });
  dropUnusedPages();
  // The scene on its way out may still ask for pictures while it fades (a frame animation):
  // once the change is over, what only the cache holds goes too.
  collectAfterChange_ = true;
}

void TextureCache::dropUnusedPages() {
  // A page goes with the last user of its group.
  std::unordered_set<std::string> used;
  // Two passes are needed, because one used page keeps its unused siblings: with counts of 2 and 1
  // in a group, both pages stay.
  for (const auto& [name, page] : pages_) {
    if (page.texture->referenceCount() > 1) used.insert(page.group);
  }
  std::erase_if(pages_, [&](const auto& entry) {
    return entry.second.texture->referenceCount() == 1 && !used.count(entry.second.group);
  });
}

void TextureCache::uploadReadyPages(size_t budgetBytes) {
  if (collectAfterChange_) {
    const Director* director = Director::tryInstance();
    // While the fade runs the flag stays set, so the check repeats on each call until the
    // transition is over.
    if (!director || !director->isInTransition()) {
      collectAfterChange_ = false;
      removeUnusedTextures();
    }
  }
  // Done before the uploads so that no budget goes to pages about to be dropped, and before the
  // context check so that it also happens without GL.
  dropUnusedPages();
  if (!gl::hasContext()) return;
  size_t sent = 0;
  for (auto& [name, page] : pages_) {
    if (sent >= budgetBytes) break;
    // Each page gets only what is left of the budget: after 300 of 1000 bytes the next one is
    // offered 700.
    if (page.texture->isReadyToUpload()) sent += page.texture->uploadSome(budgetBytes - sent);
  }
}

}  // namespace engine
