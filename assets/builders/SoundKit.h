#pragma once
// The game's sound effects, synthesised (the voices are in Narrator.h). Each function makes a
// fresh sound; the salt makes the noisy ones repeatable. Levels are left to writeSound's checks:
// effects peak near -3 dBFS.

#include <cstdint>
#include <vector>

#include "tools/assetgen/kit/Sound.h"

namespace assets::sfx {

using assetgen::Sound;

Sound click();                                 // a soft round "bloop" for buttons
Sound pop();                                   // a bubble pop, rising
Sound sparkle(uint64_t salt, double seconds);  // a shower of high bell pings
Sound chime(const std::vector<int>& midiNotes, double spacing, double ring);  // bell arpeggio
Sound fanfare();                               // a bright four-note "ta-da"
Sound water(uint64_t salt, double seconds);    // bubbling, pouring water
Sound rubbing(uint64_t salt, double seconds);  // a cloth or brush rubbing back and forth
Sound pencil(uint64_t salt, double seconds);   // a pencil or chalk scribbling
Sound whoosh(uint64_t salt, double seconds);   // air sweeping past
Sound shutter(uint64_t salt);                  // a camera's click-clack
Sound magicRise(uint64_t salt);                // a glissando of bells upward, for reveals

// Scales a mix down so its peak is at `peak` (use after layering).
void level(Sound& s, double peak = 0.7);

}  // namespace assets::sfx
