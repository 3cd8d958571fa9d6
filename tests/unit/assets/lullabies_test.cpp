// The music box's three lullabies, as sox hears them: each a seamless loop of eight bars at a
// slow tempo (60 to 72 beats a minute), softer and mellower than the game's own tune, and
// three different tunes.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/unit/assets/SoxStats.h"

namespace {

namespace fs = std::filesystem;

TEST(Lullabies, EachIsASlowSoftLoopOfItsOwn) {
  const auto menu = tbtest::soxStats(fs::path(TB_ASSET_DIR) / "sounds/bg.mp3");
  ASSERT_TRUE(menu);
  std::vector<tbtest::SoxStats> tunes;
  for (int n = 1; n <= 3; ++n) {
    const std::string file = "sounds/sleepingMobile/bg" + std::to_string(n) + ".mp3";
    const auto stats = tbtest::soxStats(fs::path(TB_ASSET_DIR) / file);
    ASSERT_TRUE(stats) << file << " is missing or does not decode";
    // Eight bars of four beats; the encoder adds a few hundredths at the ends.
    const double beats = 32;
    EXPECT_GE(stats->seconds, beats * 60 / 72) << file << " is faster than a lullaby";
    EXPECT_LE(stats->seconds, beats * 60 / 60 + 0.1) << file << " drags";
    EXPECT_LT(stats->rms, menu->rms * 0.8) << file << " is not softer than the menu's tune";
    EXPECT_LT(stats->roughFrequency, menu->roughFrequency * 0.85) << file << " is not mellower";
    EXPECT_GT(stats->rms, 0.02) << file << " can hardly be heard";
    tunes.push_back(*stats);
  }
  for (size_t i = 0; i < tunes.size(); ++i) {
    for (size_t j = i + 1; j < tunes.size(); ++j) {
      const bool sameLength = std::abs(tunes[i].seconds - tunes[j].seconds) < 0.5;
      const bool samePitch = std::abs(tunes[i].roughFrequency - tunes[j].roughFrequency) < 40;
      EXPECT_FALSE(sameLength && samePitch) << "tunes " << i + 1 << " and " << j + 1;
    }
  }
}

}  // namespace
