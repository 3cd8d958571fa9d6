#pragma once
// Textures loaded from asset files, by asset name. The cache holds one reference to each;
// sprites hold their own, so removing textures from the cache never pulls a picture from under
// a live sprite: it stays valid until its last user lets go.
//
// A name is looked for where FileUtils would look, in its order (the root, then each search
// path). At each place a file of that name is taken first; else a picture the asset pipeline
// packed onto an atlas page under that path (engine/render/AtlasCatalog.h). So names in code
// and layouts ("FirstSchool/stars/3.png") find packed pictures unchanged, and files from
// outside the pipeline (a download in the writable folder) load as they are.
//
// An atlas page is made once while anything uses a page of its group (a scene's pages), and
// the pages of a group are decoded on worker threads from the moment the first picture on any
// of them is asked for (a scene being built); the renderer uploads finished strips between
// frames (uploadReadyPages), and a page drawn before it is done is waited for. Pictures from
// plain files are decoded at once, as before.

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Ref.h"
#include "engine/render/AtlasCatalog.h"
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
  // True when addImage would find the picture (a file or a packed picture), without loading
  // it. For checks of an asset tree.
  bool hasImage(const std::string& assetName);
  // The picture's pixels as its file holds them (straight alpha), read from the file or put
  // together from its atlas page, for tools and tests that look at an asset's pixels; false
  // with `error` set when there is no such picture. Nothing is cached.
  bool readImage(const std::string& assetName, Image& out, std::string& error);

  void removeAllTextures();
  // Drops the textures that nobody but the cache uses.
  void removeUnusedTextures();
  void removeTextureForKey(std::string_view assetName);
  // The purge a scene does while it is being built: every texture the cache holds now and
  // the new scene does not ask for before it is shown (the next replaceScene or
  // replaceSceneWithFade) is removed then; what it asks for again is kept, so the pages it
  // shares with the scene before are neither dropped nor decoded a second time. When the
  // change is over (the renderer's next frame out of the fade), what only the cache still holds
  // goes too: pictures the old scene asked for while it faded. Without a director it removes
  // all at once.
  void removeAllTexturesExceptNextScene();
  size_t size() const { return textures_.size(); }

  // Uploads parts of atlas pages whose decoding has finished, about `budgetBytes` in all, and
  // lets go of pages nothing uses any more. Needs a current GL context; the renderer calls it
  // every frame.
  void uploadReadyPages(size_t budgetBytes);
  // Pages alive now (tests, the benchmarks).
  size_t pageCount() const { return pages_.size(); }

 private:
  TextureCache() = default;
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  struct Entry {
    RefPtr<Texture> texture;
    uint64_t lastAsked = 0;  // the purge generation it was last asked for in
  };
  // A place a name may be found at: the full path, and the path from the root when the place
  // is under the root (where packed pictures are listed).
  struct Place {
    std::string full;
    std::string fromRoot;
  };
  std::vector<Place> placesFor(const std::string& assetName) const;
  const AtlasCatalog& catalog();
  // A new texture the caller adopts, or null with the reason.
  Texture* load(const std::string& assetName, std::string& reason);
  Texture* atlasPicture(const AtlasCatalog::Entry& entry, const std::string& fullPath);
  // The page of the catalog's page `index`, made if it is not alive.
  Texture* page(size_t index);
  void sweep(uint64_t generation);
  void dropUnusedPages();

  std::unordered_map<std::string, Entry, Hash, std::equal_to<>> textures_;
  std::unordered_set<std::string> reported_;  // names whose failure was already logged
  AtlasCatalog catalog_;
  std::string catalogRoot_;
  bool catalogLoaded_ = false;
  // Atlas pages by name, while any picture on a page of their group lives.
  struct Page {
    RefPtr<Texture> texture;
    std::string group;  // full path, as pageGroup gives it
  };
  std::unordered_map<std::string, Page> pages_;
  uint64_t generation_ = 0;
  bool collectAfterChange_ = false;
};

}  // namespace engine
