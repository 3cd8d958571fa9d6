#include "engine/audio/Mp3Check.h"

#include <array>
#include <fstream>
#include <vector>

namespace engine {

namespace {

// kbit/s by bitrate index; 0 is "free format" (not used by encoders we accept), 15 invalid.
constexpr std::array<std::array<int, 16>, 5> kBitrates = {{
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},  // MPEG-1 I
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},     // MPEG-1 II
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},      // MPEG-1 III
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},     // MPEG-2 I
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},          // MPEG-2 II, III
}};
constexpr std::array<int, 3> kSampleRates = {44100, 48000, 32000};  // MPEG-1; halved for 2

struct Frame {
  uint32_t shape = 0;  // version, layer and sample rate bits: the same in every frame
  size_t length = 0;
};

// The frame whose header starts at p, or a zero length if it is not a valid header.
Frame frameAt(const uint8_t* p) {
  const uint32_t h = uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
  if ((h >> 21) != 0x7ff) return {};
  const int version = (h >> 19) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
  const int layer = 4 - static_cast<int>((h >> 17) & 3);
  const int bitrateIndex = (h >> 12) & 15;
  const int rateIndex = (h >> 10) & 3;
  if (version == 1 || layer == 4 || rateIndex == 3) return {};
  const bool mpeg1 = version == 3;
  const int table = mpeg1 ? layer - 1 : (layer == 1 ? 3 : 4);
  const int kbps = kBitrates[static_cast<size_t>(table)][static_cast<size_t>(bitrateIndex)];
  if (kbps == 0) return {};
  const int rate = kSampleRates[static_cast<size_t>(rateIndex)] >> (mpeg1          ? 0
                                                                    : version == 2 ? 1
                                                                                   : 2);
  const int padding = (h >> 9) & 1;
  const long bits = long{kbps} * 1000;
  long length = 0;
  if (layer == 1) {
    length = (12 * bits / rate + padding) * 4;
  } else {
    const int perSample = layer == 3 && !mpeg1 ? 72 : 144;
    length = perSample * bits / rate + padding;
  }
  return {h & 0xfffe0c00u, static_cast<size_t>(length)};
}

// Bytes of the ID3v2 tag at the start (0 if none); the tag's size is "syncsafe": 7 bits a byte.
size_t id3v2Length(std::span<const uint8_t> b) {
  if (b.size() < 10 || b[0] != 'I' || b[1] != 'D' || b[2] != '3') return 0;
  size_t size = 0;
  for (int i = 6; i < 10; ++i) size = size << 7 | (b[static_cast<size_t>(i)] & 0x7f);
  const bool footer = (b[5] & 0x10) != 0;
  return 10 + size + (footer ? 10 : 0);
}

}  // namespace

std::string mp3Problem(std::span<const uint8_t> bytes) {
  size_t at = id3v2Length(bytes);
  if (at > bytes.size()) return "truncated inside its ID3 tag";
  size_t end = bytes.size();
  if (end - at >= 128 && bytes[end - 128] == 'T' && bytes[end - 127] == 'A' &&
      bytes[end - 126] == 'G') {
    end -= 128;
  }
  uint32_t shape = 0;
  size_t frames = 0;
  while (at < end) {
    if (end - at < 4) {
      return "truncated: " + std::to_string(end - at) + " stray bytes at byte " +
             std::to_string(at);
    }
    const Frame f = frameAt(bytes.data() + at);
    if (f.length == 0 || (frames > 0 && f.shape != shape)) {
      return frames == 0 ? "no MPEG audio frame at byte " + std::to_string(at)
                         : "corrupt: no frame header at byte " + std::to_string(at) + " after " +
                               std::to_string(frames) + " frames";
    }
    if (f.length > end - at) {
      return "truncated: the frame at byte " + std::to_string(at) + " needs " +
             std::to_string(f.length) + " bytes, " + std::to_string(end - at) + " are left";
    }
    shape = f.shape;
    ++frames;
    at += f.length;
  }
  if (frames == 0) return "no MPEG audio frames";
  return {};
}

std::string mp3FileProblem(const std::string& fullPath) {
  std::ifstream in(fullPath, std::ios::binary);
  if (!in) return "cannot be read";
  std::vector<uint8_t> bytes;
  char buffer[65536];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.insert(bytes.end(), buffer, buffer + in.gcount());
    if (bytes.size() > kMaxMp3Bytes) return "larger than 64 MiB";
  }
  if (in.bad()) return "read error";
  return mp3Problem(bytes);
}

}  // namespace engine
