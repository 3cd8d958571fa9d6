#pragma once
// Music loops composed by code: a chord progression, a melody made from it with a seeded
// generator (phrases A A' B A), plucked-marimba melody, soft chords, bass and light drums.
// The loop is seamless: notes that ring past the end are wrapped onto the start.

#include <cstdint>
#include <vector>

#include "tools/assetgen/kit/Sound.h"

namespace assets {

struct SongSpec {
  double bpm = 120;                      // quarter notes per minute
  std::vector<std::vector<int>> chords;  // one chord (MIDI notes) per bar; the song's length
  uint64_t salt = 1;                     // picks the melody
  int melodyLow = 67;                    // MIDI range of the melody
  int melodyHigh = 84;
  double drums = 1.0;  // 0 = no drums
  // Gain of the bell an octave above each melody note: 0.08 a glint on the marimba, 0.3 to
  // 0.5 the tinkle of a music box.
  double bells = 0.08;
};

assetgen::Sound composeLoop(const SongSpec& spec);

}  // namespace assets
