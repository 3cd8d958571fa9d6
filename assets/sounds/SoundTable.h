#pragma once
// A table of sound files, one recipe each (so they are made in parallel).

#include <functional>
#include <string>
#include <vector>

#include "assets/builders/Narrator.h"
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

// festival takes a few tenths of a second a line: start the voices early.
inline constexpr int kSpokenCost = 3;

// A line said by one character, alone in its file.
inline SoundEntry spoken(std::string path, Character who, std::string sentence) {
  return {std::move(path),
          [who, sentence](const std::filesystem::path& scratch) {
            return sfx::say(who, sentence, scratch);
          },
          kSpokenCost};
}

}  // namespace assets
