#pragma once
// PNG files in and out (libpng). Pictures in memory are RGBA, 8 bits a channel, rows from the
// top, straight (not premultiplied) alpha: what image editors and cairo write.
//
// Decoding is bounded: pictures larger than kMaxImageSide on a side or kMaxImagePixels in all
// are refused, so a hostile file (a downloaded promotion picture) cannot ask for gigabytes.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kMaxImageSide = 8192;
inline constexpr int64_t kMaxImagePixels = 4096 * 4096;

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, top row first
};

// Decodes a PNG held in memory. On failure returns false and says why in `error`.
bool decodePng(std::span<const uint8_t> bytes, Image& out, std::string& error);
// Reads and decodes a PNG file (a path, not an asset name).
bool readPng(const std::string& path, Image& out, std::string& error);
bool readPng(const std::string& path, Image& out);

// Encodes `rgba` (top row first, 8-bit RGBA, stored as given) as PNG bytes.
bool encodePng(int width, int height, const uint8_t* rgba, std::vector<uint8_t>& out,
               std::string& error);

// Writes `rgba` (top row first) as a PNG, atomically: a temporary file in the same folder,
// flushed to disk, then renamed over `path`. On any failure (unwritable folder, full disk)
// returns false, removes the temporary file and leaves an earlier file at `path` untouched.
bool writePng(const std::string& path, int width, int height, const uint8_t* rgba,
              std::string& error);
bool writePng(const std::string& path, int width, int height, const uint8_t* rgba);

// Straight alpha to premultiplied, in place.
void premultiplyAlpha(std::span<uint8_t> rgba);
// Premultiplied to straight alpha, in place (rounded; exact where alpha is 0 or 255).
void unpremultiplyAlpha(std::span<uint8_t> rgba);
// True when every pixel has alpha 255.
bool isOpaque(std::span<const uint8_t> rgba);
// Reverses the row order in place (GL reads rows from the bottom).
void flipRows(std::span<uint8_t> rgba, int width, int height);

}  // namespace engine
