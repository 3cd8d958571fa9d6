// The narrator: each character's voice has its own pitch and pace, a sentence cannot break out
// of festival's script, and a machine without festival or its voice fails the line clearly
// instead of falling back to another voice.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/builders/Narrator.h"
#include "tools/assetgen/kit/Recipe.h"

namespace {

namespace fs = std::filesystem;
using assets::Character;
using assets::voiceOf;

struct Scratch {
  fs::path path = fs::temp_directory_path() / ("tb_narrator_" + std::to_string(getpid()));
  Scratch() { fs::create_directories(path); }
  ~Scratch() { fs::remove_all(path); }
};

// The median pitch of the voiced stretches: normalised autocorrelation on 40 ms frames at a
// quarter of the sample rate, taking the shortest period that comes close to the best one (so
// a period is not mistaken for two).
double medianPitchHz(const assetgen::Sound& s) {
  constexpr int kStep = 4;
  constexpr double kRate = static_cast<double>(assetgen::kSampleRate) / kStep;
  std::vector<double> x;
  for (size_t i = 0; i + kStep <= s.samples.size(); i += kStep) {
    double sum = 0;
    for (int k = 0; k < kStep; ++k) sum += s.samples[i + k];
    x.push_back(sum / kStep);
  }
  const size_t frame = static_cast<size_t>(0.04 * kRate), hop = frame / 4;
  const size_t shortest = static_cast<size_t>(kRate / 600),
               longest = static_cast<size_t>(kRate / 70);
  const double loud = 0.5 * s.rms();
  std::vector<double> pitches;
  for (size_t start = 0; start + frame + longest <= x.size(); start += hop) {
    double energy = 0;
    for (size_t i = 0; i < frame; ++i) energy += x[start + i] * x[start + i];
    if (std::sqrt(energy / static_cast<double>(frame)) < loud) continue;
    std::vector<double> r(longest + 1, 0.0);
    double best = 0;
    for (size_t lag = shortest; lag <= longest; ++lag) {
      double xy = 0, yy = 0;
      for (size_t i = 0; i < frame; ++i) {
        xy += x[start + i] * x[start + i + lag];
        yy += x[start + i + lag] * x[start + i + lag];
      }
      r[lag] = xy / std::sqrt(energy * yy + 1e-12);
      best = std::max(best, r[lag]);
    }
    if (best < 0.6) continue;
    for (size_t lag = shortest + 1; lag < longest; ++lag) {
      if (r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) {
        pitches.push_back(kRate / static_cast<double>(lag));
        break;
      }
    }
  }
  if (pitches.empty()) return 0;
  std::nth_element(pitches.begin(), pitches.begin() + pitches.size() / 2, pitches.end());
  return pitches[pitches.size() / 2];
}

double semitonesBetween(double fromHz, double toHz) {
  return 12.0 * std::log2(toHz / fromHz);
}

TEST(Narrator, EachCharacterKeepsItsOwnPitchAndPace) {
  Scratch scratch;
  const std::string sentence = "Hello, class! Let's learn and play.";
  const assetgen::Sound mother = assets::sfx::say(Character::Mother, sentence, scratch.path);
  const double motherHz = medianPitchHz(mother);
  ASSERT_GT(motherHz, 120);
  ASSERT_LT(motherHz, 300);
  for (Character who :
       {Character::Teacher, Character::Girl, Character::Classmate, Character::Boy}) {
    const assetgen::Sound line = assets::sfx::say(who, sentence, scratch.path);
    const auto voice = voiceOf(who), motherVoice = voiceOf(Character::Mother);
    EXPECT_NEAR(semitonesBetween(motherHz, medianPitchHz(line)),
                voice.semitones - motherVoice.semitones, 0.6)
        << voice.name;
    EXPECT_NEAR(line.seconds() / mother.seconds(), motherVoice.tempo / voice.tempo, 0.08)
        << voice.name;
    EXPECT_GT(line.peak(), 0.85) << voice.name;
    EXPECT_LT(line.peak(), 0.95) << voice.name;
  }
  // The children sound like children beside the grown-ups: higher, and never slower.
  for (Character child : {Character::Girl, Character::Classmate, Character::Boy}) {
    for (Character grownUp : {Character::Mother, Character::Teacher}) {
      EXPECT_GE(voiceOf(child).semitones - voiceOf(grownUp).semitones, 2.0);
      EXPECT_GE(voiceOf(child).tempo, voiceOf(grownUp).tempo);
    }
  }
}

TEST(Narrator, ReadsQuotesAndBackslashesAsTextAndRefusesWhatItCouldMisread) {
  Scratch scratch;
  const assetgen::Sound s =
      assets::sfx::say(Character::Girl, "She said \"hi\\\")) (quit)\" to me.", scratch.path);
  EXPECT_GT(s.seconds(), 1.0);
  const std::string refused[] = {"", "Two\nlines", "Caf\xc3\xa9 time!", std::string(201, 'a')};
  for (const std::string& sentence : refused)
    EXPECT_THROW(assets::sfx::say(Character::Mother, sentence, scratch.path), assetgen::RecipeError)
        << sentence;
  // Nothing is left in the recipe's scratch folder but logs.
  for (const auto& e : fs::directory_iterator(scratch.path))
    EXPECT_EQ(e.path().extension(), ".log") << e.path();
}

// Runs `say` with PATH holding only the given programs, and returns the error it throws.
std::string errorWithOnly(const fs::path& bin) {
  const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", bin.c_str(), 1);
  std::string error = "no error";
  try {
    assets::sfx::say(Character::Mother, "Wake up, sweetie!", bin / "scratch");
  } catch (const assetgen::RecipeError& e) {
    error = e.what();
  }
  setenv("PATH", savedPath.c_str(), 1);
  return error;
}

TEST(Narrator, WithoutFestivalOrItsVoiceALineFailsAndNamesThePackages) {
  Scratch scratch;
  const fs::path noFestival = scratch.path / "no-festival", noVoice = scratch.path / "no-voice";
  for (const fs::path& bin : {noFestival, noVoice}) {
    fs::create_directories(bin);
    fs::create_symlink("/usr/bin/env", bin / "env");
    fs::create_symlink("/usr/bin/sox", bin / "sox");
  }
  // Festival without the HTS voice reports a Scheme error and still exits with status 0.
  {
    std::ofstream f(noVoice / "festival");
    f << "#!/bin/sh\necho 'SIOD ERROR: unbound variable : voice_cmu_us_slt_arctic_hts'\n";
  }
  fs::permissions(noVoice / "festival", fs::perms::owner_all);
  for (const fs::path& bin : {noFestival, noVoice}) {
    const std::string error = errorWithOnly(bin);
    EXPECT_NE(error.find("the mother cannot say \"Wake up, sweetie!\""), std::string::npos)
        << error;
    EXPECT_NE(error.find("festvox-us-slt-hts"), std::string::npos) << error;
    EXPECT_NE(error.find("scripts/install-deps"), std::string::npos) << error;
  }
  EXPECT_NE(errorWithOnly(noVoice).find("SIOD ERROR: unbound variable"), std::string::npos);
}

}  // namespace
