// Any bytes given to the PNG decoder: it either gives a picture of the size it claims, within
// the limits, or refuses with a reason.
//
// Every chunk carries a CRC, so nearly every mutation of a chunk's contents would be refused
// at the checksum and the decoder behind it never explored. The target therefore rewrites the
// CRC of every whole chunk before decoding: the fuzzer's bytes reach the chunk parsers and the
// inflater, and the decoder itself keeps checking CRCs as it must for real files.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace {

uint32_t crc32(const uint8_t* p, size_t n) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t c = 0xffffffffu;
  for (size_t i = 0; i < n; ++i) c = table[(c ^ p[i]) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

uint32_t loadBigEndian(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

// Chunks after the 8-byte signature: length, type, data, CRC over type and data.
void rewriteChunkCrcs(std::vector<uint8_t>& b) {
  size_t at = 8;
  while (at + 12 <= b.size()) {
    const uint64_t length = loadBigEndian(b.data() + at);
    if (at + 12 + length > b.size()) break;
    const uint32_t crc = crc32(b.data() + at + 4, static_cast<size_t>(length) + 4);
    uint8_t* out = b.data() + at + 8 + length;
    for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    at += 12 + static_cast<size_t>(length);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  rewriteChunkCrcs(bytes);
  engine::Image image;
  std::string error;
  const bool ok = engine::decodePng(std::span<const uint8_t>(bytes), image, error);
  if (ok) {
    const bool sane = image.width > 0 && image.height > 0 && image.width <= engine::kMaxImageSide &&
                      image.height <= engine::kMaxImageSide &&
                      image.rgba.size() == static_cast<size_t>(image.width) * image.height * 4;
    if (!sane) std::abort();
  } else if (error.empty()) {
    std::abort();
  }
  return 0;
}
