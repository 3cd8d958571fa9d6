// PNG files in and out: round trips, bad input, and writes that fail.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "Fixture.h"

namespace engine::testing {
namespace {

// Builds pictures in memory, writes them as PNG into the test's own folder and compares what comes
// back byte by byte; premultiplication is checked on a plain byte vector. Damaged bytes go to the
// decoder, while a size limit or a read-only folder stops the writer. Both failed-write tests
// store a good picture first, because its survival is what they check.
class ImageTest : public RenderTest {};

std::vector<uint8_t> bytesOf(const std::string& path) {
  const std::string s = fileContents(path);
  return {s.begin(), s.end()};
}

TEST_F(ImageTest, RoundTripKeepsEveryPixelAndStraightAlpha) {
  Image img = solidImage(3, 2, {10, 20, 30, 40});
  // One odd pixel makes a flipped or mirrored picture fail the comparison.
  img.rgba[0] = 200;  // top-left differs
  const std::string path = dir + "/rt.png";
  ASSERT_TRUE(writePng(path, img.width, img.height, img.rgba.data()));
  Image back;
  std::string error;
  ASSERT_TRUE(readPng(path, back, error)) << error;
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.rgba, img.rgba);
}

TEST_F(ImageTest, BadBytesAreRefusedWithAReason) {
  const Image img = solidImage(4, 4, {1, 2, 3, 255});
  ASSERT_TRUE(writePng(dir + "/ok.png", 4, 4, img.rgba.data()));
  const std::vector<uint8_t> good = bytesOf(dir + "/ok.png");
  std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  // The first byte of the compressed pixel data, damaged.
  std::vector<uint8_t> corrupt = good;
  const std::string text(good.begin(), good.end());
  const size_t idat = text.find("IDAT");
  ASSERT_NE(idat, std::string::npos);
  // The chunk's data starts right after its four-letter type; flipping all eight bits guarantees a
  // different byte.
  corrupt[idat + 4] ^= 0xFF;
  // A valid header that claims 100000 x 100000 pixels.
  std::vector<uint8_t> huge(good.begin(), good.begin() + 33);
  // The 33 bytes kept are the signature (8) and the header chunk (25). Width and height are
  // big-endian: 0x000186A0 is 100000, which would need 40 GB of RGBA.
  huge[16] = 0, huge[17] = 1, huge[18] = 0x86, huge[19] = 0xA0;
  huge[20] = 0, huge[21] = 1, huge[22] = 0x86, huge[23] = 0xA0;
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {{"empty", {}},
               {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
               {"truncated", truncated},
               {"corrupt", corrupt},
               {"huge", huge}};
  for (const auto& c : cases) {
    Image out;
    std::string error;
    EXPECT_FALSE(decodePng(c.bytes, out, error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
    EXPECT_TRUE(out.rgba.empty()) << c.name;
  }
  Image out;
  std::string error;
  EXPECT_FALSE(readPng(dir + "/missing.png", out, error));
  EXPECT_FALSE(error.empty());
}

TEST_F(ImageTest, AFailedWriteLeavesTheEarlierFileAndNoTemporaryFile) {
  const std::string path = dir + "/keep.png";
  const Image first = solidImage(8, 8, {255, 0, 0, 255});
  ASSERT_TRUE(writePng(path, 8, 8, first.rgba.data()));
  const std::vector<uint8_t> before = bytesOf(path);

  // A file size limit below the new picture's size acts as a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  // With the signal ignored, a write past the limit returns an error instead of ending the
  // process. Only the soft limit is lowered, so it can be raised again without privileges.
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  Image noisy = solidImage(64, 64, {0, 0, 0, 255});
  // Signature, header and chunk framing alone take 57 bytes, so the pixel data is sure to cross
  // 64.
  for (size_t i = 0; i < noisy.rgba.size(); ++i) noisy.rgba[i] = static_cast<uint8_t>(i * 7919);
  std::string error;
  const bool ok = writePng(path, 64, 64, noisy.rgba.data(), error);
  // Restored before the checks, since the limit covers the whole process.
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(bytesOf(path), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(ImageTest, ReadOnlyFolderRefusesTheWrite) {
  // Root writes anywhere: check as an ordinary user, in a child process.
  const std::string folder = dir + "/readonly";
  std::filesystem::create_directory(folder);
  const Image img = solidImage(2, 2, {1, 2, 3, 255});
  ASSERT_TRUE(writePng(folder + "/old.png", 2, 2, img.rgba.data()));
  // Others may still pass through the outer folder; otherwise the write would fail there and prove
  // nothing about the inner one.
  std::filesystem::permissions(
      dir, std::filesystem::perms::owner_all | std::filesystem::perms::others_exec);
  std::filesystem::permissions(
      folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                  std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // _exit skips the exit handlers and buffers copied from the parent; the exit code carries the
    // result.
    if (geteuid() == 0 && setuid(65534) != 0) _exit(3);
    const bool written = writePng(folder + "/old.png", 2, 2, img.rgba.data());
    _exit(written ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the write succeeded; 3: could not drop root";
  Image back;
  ASSERT_TRUE(readPng(folder + "/old.png", back));
  EXPECT_EQ(back.rgba, img.rgba);
}

// Rounding shows in the second pixel: 1 * 128 / 255 is 0.502 and becomes 1, where truncation gives
// 0.
TEST_F(ImageTest, PremultiplyRoundsAndKeepsOpaquePixels) {
  std::vector<uint8_t> px = {255, 128, 0, 255, 255, 128, 1, 128, 200, 200, 200, 0};
  premultiplyAlpha(px);
  EXPECT_EQ(px, (std::vector<uint8_t>{255, 128, 0, 255, 128, 64, 1, 128, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace engine::testing
