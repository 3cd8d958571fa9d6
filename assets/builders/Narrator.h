#pragma once
// The game's speaking voices. Small children cannot read the bubbles, so every spoken line is
// read by the most natural English voice Debian ships: festival with the HTS voice
// cmu_us_slt_arctic_hts. Each character shapes it one fixed way, so she sounds the same in
// every activity: the grown-ups near the voice's own pitch, the children raised in pitch (and
// with it the formants, as a smaller speaker's) and a little faster.
//
// There is no fallback voice: on a machine without festival or the HTS voice the recipe fails
// and names the Debian packages to install.

#include <filesystem>
#include <string_view>

#include "tools/assetgen/kit/Sound.h"

namespace assets {

enum class Character { Mother, Teacher, Girl, Classmate, Boy };

struct CharacterVoice {
  std::string_view name;  // for messages and the docs
  double semitones;       // pitch raise of the whole voice (sox speed, formants included)
  double tempo;           // speaking rate against festival's own reading, 1 = unchanged
};

CharacterVoice voiceOf(Character who);

namespace sfx {

// The sentence read by `who`: synthesised, shaped, resampled to 44.1 kHz, trimmed, normalised
// to -1 dBFS and faded. Write the sentence as it should sound ("I D card", "Tumble berry");
// the bubble's text is separate. Throws assetgen::RecipeError when festival, its voice or sox
// is missing or says nothing.
assetgen::Sound say(Character who, std::string_view sentence, const std::filesystem::path& scratch);

}  // namespace sfx
}  // namespace assets
