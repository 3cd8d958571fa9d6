#pragma once
// A table of sound files, one recipe each (so they are made in parallel).

#include <functional>
#include <string>
#include <vector>

#include "assets/builders/SoundKit.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets {

struct SoundEntry {
  std::string path;  // asset path, e.g. "sounds/bg.mp3"
  std::function<assetgen::Sound(const std::filesystem::path& scratch)> make;
  int cost = 1;
};

inline bool registerSounds(const std::string& group, std::vector<SoundEntry> table) {
  for (SoundEntry& e : table) {
    const std::string name = group + "/" + e.path;
    assetgen::registerRecipe({name,
                              [name, path = e.path, make = e.make](assetgen::AssetTree& out) {
                                const auto scratch = out.scratchDir(name);
                                assetgen::writeSound(out, path, make(scratch), scratch);
                              },
                              e.cost});
  }
  return true;
}

// A spoken line with a short lead-in, as every voice file is made.
inline SoundEntry spoken(std::string path, std::string sentence) {
  return {std::move(path),
          [sentence](const std::filesystem::path& scratch) { return sfx::say(sentence, scratch); }};
}

}  // namespace assets
