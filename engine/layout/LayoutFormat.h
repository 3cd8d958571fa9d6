#pragma once
// The fixed numbers of the `.csb` format, shared by the reader and the writer. The layout of
// every record is in docs/layout-format.md; the offsets below are its byte offsets.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine::csb {

inline constexpr char kMagic[4] = {'C', 'S', 'B', 'L'};
inline constexpr uint16_t kVersion = 1;

inline constexpr size_t kHeaderSize = 64;
inline constexpr size_t kStringEntrySize = 8;  // u32 offset, u32 length
inline constexpr size_t kNodeSize = 88;
inline constexpr size_t kTrackSize = 16;
inline constexpr size_t kKeySize = 28;
inline constexpr size_t kClipSize = 12;

inline constexpr uint32_t kNoString = 0xffffffffu;
inline constexpr int32_t kNoParent = -1;

// Node flags.
inline constexpr uint8_t kNodeVisible = 1;
inline constexpr uint8_t kNodeHasRect = 2;
inline constexpr uint8_t kNodeFlipX = 4;
inline constexpr uint8_t kNodeFlipY = 8;
inline constexpr uint8_t kNodeKnownFlags = kNodeVisible | kNodeHasRect | kNodeFlipX | kNodeFlipY;

// Limits that keep a hostile file from costing much; the game's layouts are far below them.
inline constexpr size_t kMaxFileSize = 16u << 20;
inline constexpr size_t kMaxStringLength = 4096;
inline constexpr int kMaxDepth = 64;
inline constexpr int kMaxDuration = 60 * 60 * 10;  // ten minutes of frames

// Header field offsets.
namespace header {
inline constexpr size_t kMagic = 0;
inline constexpr size_t kVersion = 4;
inline constexpr size_t kHeaderSize = 6;
inline constexpr size_t kFileSize = 8;
inline constexpr size_t kStringCount = 12;
inline constexpr size_t kStringsOffset = 16;
inline constexpr size_t kNodeCount = 20;
inline constexpr size_t kNodesOffset = 24;
inline constexpr size_t kTrackCount = 28;
inline constexpr size_t kTracksOffset = 32;
inline constexpr size_t kKeyCount = 36;
inline constexpr size_t kKeysOffset = 40;
inline constexpr size_t kClipCount = 44;
inline constexpr size_t kClipsOffset = 48;
inline constexpr size_t kDuration = 52;
}  // namespace header

// Node record field offsets.
namespace node {
inline constexpr size_t kType = 0;
inline constexpr size_t kFlags = 1;
inline constexpr size_t kOpacity = 2;
inline constexpr size_t kColor = 3;  // r, g, b
inline constexpr size_t kParent = 8;
inline constexpr size_t kName = 12;
inline constexpr size_t kPosition = 16;  // x, y
inline constexpr size_t kAnchor = 24;    // x, y
inline constexpr size_t kSize = 32;      // width, height
inline constexpr size_t kScale = 40;     // x, y
inline constexpr size_t kRotation = 48;
inline constexpr size_t kLocalZ = 52;
inline constexpr size_t kGlobalZ = 56;
inline constexpr size_t kTexture = 60;
inline constexpr size_t kRect = 64;  // x, y, width, height
inline constexpr size_t kParticle = 80;
}  // namespace node

namespace track {
inline constexpr size_t kPath = 0;
inline constexpr size_t kProperty = 4;
inline constexpr size_t kFirstKey = 8;
inline constexpr size_t kKeyCount = 12;
}  // namespace track

namespace key {
inline constexpr size_t kFrame = 0;
inline constexpr size_t kEase = 4;
inline constexpr size_t kVisible = 5;
inline constexpr size_t kColor = 6;      // r, g, b
inline constexpr size_t kPosition = 12;  // x, y
inline constexpr size_t kValue = 20;
inline constexpr size_t kTexture = 24;
}  // namespace key

namespace clip {
inline constexpr size_t kName = 0;
inline constexpr size_t kFirst = 4;
inline constexpr size_t kLast = 8;
}  // namespace clip

// Little-endian loads and stores; callers have checked the bounds.
inline uint32_t loadU32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
inline uint16_t loadU16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}
inline int32_t loadI32(const uint8_t* p) {
  return static_cast<int32_t>(loadU32(p));
}
inline float loadF32(const uint8_t* p) {
  const uint32_t bits = loadU32(p);
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}
inline void storeU32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
inline void storeU16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
inline void storeI32(uint8_t* p, int32_t v) {
  storeU32(p, static_cast<uint32_t>(v));
}
inline void storeF32(uint8_t* p, float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  storeU32(p, bits);
}

inline constexpr uint8_t kLastNodeType = 3;
inline constexpr uint8_t kLastProperty = 8;
inline constexpr uint8_t kLastEase = 16;

}  // namespace engine::csb
