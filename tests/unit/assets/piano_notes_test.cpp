// The class game's toy piano is in tune: key i sounds the i-th white key from C4 (C4 D4 E4 F4
// G4 A4 B4 C5 ... B5), each note its own, as sox measures it. A note is nearly a pure tone,
// so sox's rough frequency is close to its pitch; a quarter of a semitone is allowed.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "tests/unit/assets/SoxStats.h"

namespace {

namespace fs = std::filesystem;

double whiteKeyHz(int i) {
  static const int kSteps[7] = {0, 2, 4, 5, 7, 9, 11};
  const int midi = 60 + 12 * (i / 7) + kSteps[i % 7];
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

TEST(PianoNotes, EachKeySoundsItsOwnNoteOfTheScaleInTune) {
  const double quarterTone = std::pow(2.0, 0.25 / 12.0);
  double below = 0;
  for (int i = 0; i < 14; ++i) {
    const std::string file = "sounds/piano-sound/" + std::to_string(i) + ".mp3";
    const auto stats = tbtest::soxStats(fs::path(TB_ASSET_DIR) / file);
    ASSERT_TRUE(stats) << file << " is missing or does not decode";
    const double want = whiteKeyHz(i);
    EXPECT_LT(stats->roughFrequency, want * quarterTone) << file << " is sharp";
    EXPECT_GT(stats->roughFrequency, want / quarterTone) << file << " is flat";
    EXPECT_GT(stats->roughFrequency, below) << file << " is not above the key before";
    below = stats->roughFrequency;
    EXPECT_GT(stats->seconds, 0.8) << file << " stops too soon to be heard as a note";
  }
}

}  // namespace
