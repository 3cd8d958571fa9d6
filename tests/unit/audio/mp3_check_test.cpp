/*
 * Builds MP3 streams byte by byte and checks that mp3Problem follows the frames and says where the
 * chain breaks. The same kind of check then runs over the game's own MP3 files, and a last test
 * plays a good and a cut file through Audio to see the problem come out as one asset-error. Frames
 * are 417 bytes long here, so the byte offsets in the expected messages are multiples of 417.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/Mp3Check.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "tests/unit/store/TempDir.h"
#include "tests/unit/store/TraceRecorder.h"

namespace engine {
namespace {

using testing::TempDir;
using testing::TraceRecorder;

// MPEG-1 Layer III, 128 kbit/s, 44.1 kHz, no padding: 417 bytes a frame; zero side information
// decodes as silence.
std::vector<uint8_t> silentMp3(int frames) {
  std::vector<uint8_t> bytes;
  for (int i = 0; i < frames; ++i) {
    const uint8_t header[] = {0xff, 0xfb, 0x90, 0x00};
    bytes.insert(bytes.end(), std::begin(header), std::end(header));
    // The frame length is 144 * 128000 / 44100, rounded down to 417; less the 4 header bytes that
    // leaves 413.
    bytes.resize(bytes.size() + 413, 0);
  }
  return bytes;
}

std::vector<uint8_t> withTags(std::vector<uint8_t> frames) {
  // The 20 is the size of the tag's body without its own 10-byte header. The trailing tag is 3 +
  // 125 = 128 bytes.
  std::vector<uint8_t> out = {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 20};
  out.resize(out.size() + 20, 0);
  out.insert(out.end(), frames.begin(), frames.end());
  out.insert(out.end(), {'T', 'A', 'G'});
  out.resize(out.size() + 125, ' ');
  return out;
}

TEST(Mp3Check, WalksTheFrameChainAndNamesWhereItBreaks) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* problem;  // "" for sound
  };
  std::vector<uint8_t> cut = silentMp3(20);
  // 20 frames are 8340 bytes; without the last 200, the frame at 19 * 417 = 7923 has 217 of its
  // 417 bytes.
  cut.resize(cut.size() - 200);
  std::vector<uint8_t> damaged = silentMp3(20);
  // Covers bytes 2869 to 2968: the end of the seventh frame and the eighth header at 2919. The
  // seventh still counts as a frame, so damage to sound data alone does not break the chain.
  for (size_t i = 417 * 7 - 50; i < 417 * 7 + 50; ++i) damaged[i] = 0x5a;
  std::vector<uint8_t> otherRate = silentMp3(3);
  otherRate[417 * 2 + 2] = 0x94;  // 48 kHz in the third frame
  // In the last case the tag's size carries 7 bits a byte, so 1, 0 announces 128 bytes where one
  // follows.
  const Case cases[] = {
      {"frames only", silentMp3(20), ""},
      {"ID3v2 before, ID3v1 after", withTags(silentMp3(20)), ""},
      {"cut in the last frame", cut, "truncated: the frame at byte 7923 needs 417 bytes"},
      {"a damaged stretch", damaged, "corrupt: no frame header at byte 2919 after 7 frames"},
      {"a frame of another sample rate", otherRate, "corrupt: no frame header at byte 834"},
      {"not an MP3", {'R', 'I', 'F', 'F', 1, 2, 3, 4}, "no MPEG audio frame at byte 0"},
      {"empty", {}, "no MPEG audio frames"},
      {"a tag and nothing else", withTags({}), "no MPEG audio frames"},
      {"cut inside the ID3v2 tag", {'I', 'D', '3', 4, 0, 0, 0, 0, 1, 0, 0}, "truncated inside"},
  };
  for (const Case& c : cases) {
    const std::string problem = mp3Problem(c.bytes);
    // The empty string is a prefix of any text, so the sound cases need their own exact
    // comparison.
    if (*c.problem == '\0') {
      EXPECT_EQ(problem, "") << c.what;
    } else {
      EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << c.what << ": " << problem;
    }
  }
}

TEST(Mp3Check, EveryMp3OfTheGameIsSound) {
  int files = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(TB_ASSET_DIR)) {
    if (e.path().extension() != ".mp3") continue;
    ++files;
    EXPECT_EQ(mp3FileProblem(e.path().string()), "") << e.path();
  }
  // Without this, a wrong directory with no MP3 in it would pass.
  EXPECT_GT(files, 10);
}

// The decoder plays what it can of a broken file and says nothing; the audio engine reports it.
TEST(Mp3Check, ABrokenMp3IsAnAssetErrorAndPlaysNothing) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  TempDir dir;
  FileUtils& files = FileUtils::instance();
  files.reset();
  files.setAssetRoot(dir.path());
  std::vector<uint8_t> cut = silentMp3(40);
  cut.resize(cut.size() - 100);
  const auto write = [&dir](const std::string& name, const std::vector<uint8_t>& b) {
    dir.write(name, std::string(b.begin(), b.end()));
  };
  write("good.mp3", silentMp3(40));
  write("cut.mp3", cut);
  {
    Audio audio;
    TraceRecorder trace;
    log::setQuiet(true);
    EXPECT_NE(audio.playEffect("good.mp3"), 0u);
    EXPECT_EQ(audio.playEffect("cut.mp3"), 0u);
    EXPECT_EQ(audio.playEffect("cut.mp3"), 0u);
    audio.playBackgroundMusic("cut.mp3", true);
    log::setQuiet(false);
    const auto errors = trace.of("asset-error");
    ASSERT_EQ(errors.size(), 1u) << "once per file";
    EXPECT_EQ(TraceRecorder::str(errors[0], "path"), "cut.mp3");
    EXPECT_EQ(TraceRecorder::str(errors[0], "reason").rfind("broken MP3: truncated", 0), 0u);
    EXPECT_EQ(trace.of("effect").size(), 1u);
    EXPECT_TRUE(trace.of("music").empty());
  }
  files.reset();
}

}  // namespace
}  // namespace engine
