/*
 * Moves pictures between PNG bytes, files and plain RGBA buffers through libpng's simplified API,
 * and converts such buffers in place. readPng loads a file within a size limit and passes it to
 * decodePng, which checks the header before it allocates pixels. encodePng and writePng take a
 * caller's buffer; writePng goes through a temporary file that only a rename makes visible at the
 * path. Failures return false with a reason in error, and the short overloads drop that reason.
 */
#include "engine/render/Image.h"

#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace engine {

namespace {

// Files larger than this are not pictures we would draw.
constexpr size_t kMaxPngBytes = 64u << 20;

// Owns libpng's state for one read or write. The version must be set before libpng is called, the
// destructor frees the state on early returns too, and copying is off because two copies would
// free the same state.
struct PngImage {
  png_image image{};
  PngImage() { image.version = PNG_IMAGE_VERSION; }
  ~PngImage() { png_image_free(&image); }
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;
};

// Call it before anything else can change errno.
std::string systemError(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

bool decodePng(std::span<const uint8_t> bytes, Image& out, std::string& error) {
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
    error = "not a PNG file";
    return false;
  }
  PngImage png;
  if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size())) {
    error = std::string("bad PNG: ") + png.image.message;
    return false;
  }
  const auto w = static_cast<int64_t>(png.image.width);
  const auto h = static_cast<int64_t>(png.image.height);
  // Only the header has been read, so an oversized picture is refused before the allocation below.
  // 8192 x 2048 is exactly kMaxImagePixels and passes; 8192 x 2049 fails. The 64-bit sides keep
  // the product from overflowing.
  if (w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide || w * h > kMaxImagePixels) {
    error = "picture too large (" + std::to_string(w) + " x " + std::to_string(h) + ")";
    return false;
  }
  // Has libpng convert whatever the file holds, such as palette or grey, to 8-bit RGBA.
  png.image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(static_cast<size_t>(w * h * 4));
  if (!png_image_finish_read(&png.image, nullptr, pixels.data(), 0, nullptr)) {
    error = std::string("bad PNG: ") + png.image.message;
    return false;
  }
  // out changes only from here on, so a failed decode leaves the caller's picture as it was.
  out.width = static_cast<int>(w);
  out.height = static_cast<int>(h);
  out.rgba = std::move(pixels);
  return true;
}

bool readPng(const std::string& path, Image& out, std::string& error) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    error = "cannot read file: " + ec.message();
    return false;
  }
  if (size > kMaxPngBytes) {
    error = "file too large";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    error = "cannot read file";
    return false;
  }
  return decodePng(bytes, out, error);
}

bool readPng(const std::string& path, Image& out) {
  std::string error;
  return readPng(path, out, error);
}

bool encodePng(int width, int height, const uint8_t* rgba, std::vector<uint8_t>& out,
               std::string& error) {
  if (width <= 0 || height <= 0 || !rgba) {
    error = "nothing to encode";
    return false;
  }
  PngImage png;
  png.image.width = static_cast<png_uint_32>(width);
  png.image.height = static_cast<png_uint_32>(height);
  png.image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With no buffer this call only measures the encoded size; the second one writes.
  if (!png_image_write_to_memory(&png.image, nullptr, &size, 0, rgba, 0, nullptr)) {
    error = std::string("cannot encode: ") + png.image.message;
    return false;
  }
  out.resize(size);
  if (!png_image_write_to_memory(&png.image, out.data(), &size, 0, rgba, 0, nullptr)) {
    error = std::string("cannot encode: ") + png.image.message;
    return false;
  }
  out.resize(size);
  return true;
}

bool writePng(const std::string& path, int width, int height, const uint8_t* rgba,
              std::string& error) {
  if (width <= 0 || height <= 0 || !rgba) {
    error = "nothing to write";
    return false;
  }
  const std::filesystem::path target(path);
  // Same folder, since rename cannot cross file systems. mkstemp replaces the X's in place, so
  // temp then holds the real name.
  std::string temp =
      (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  if (target.parent_path().empty()) temp = "." + target.filename().string() + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) {
    error = systemError("cannot create a file in the folder");
    return false;
  }
  FILE* file = fdopen(fd, "wb");
  if (!file) {
    error = systemError("cannot open the temporary file");
    // Without a FILE the descriptor is still ours to close; once fdopen succeeds, fclose closes
    // it.
    close(fd);
    std::remove(temp.c_str());
    return false;
  }
  PngImage png;
  png.image.width = static_cast<png_uint_32>(width);
  png.image.height = static_cast<png_uint_32>(height);
  png.image.format = PNG_FORMAT_RGBA;
  // Files written at run time are photos and screenshots, taken inside a frame: speed over size.
  png.image.flags = PNG_IMAGE_FLAG_FAST;
  bool ok = png_image_write_to_stdio(&png.image, file, 0, rgba, 0, nullptr) != 0;
  if (!ok) error = std::string("cannot encode: ") + png.image.message;
  // Every step can report a full disk; only a file that reached the disk replaces the old one.
  if (ok && std::fflush(file) != 0) ok = false, error = systemError("cannot write");
  // fsync comes after fflush because it cannot see bytes still in stdio's buffer.
  if (ok && fsync(fileno(file)) != 0) ok = false, error = systemError("cannot sync");
  // Closes even after a failure, but keeps the first error.
  if (std::fclose(file) != 0 && ok) ok = false, error = systemError("cannot close");
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    error = systemError("cannot rename into place");
  }
  if (!ok) std::remove(temp.c_str());
  return ok;
}

bool writePng(const std::string& path, int width, int height, const uint8_t* rgba) {
  std::string error;
  return writePng(path, width, height, rgba, error);
}

void premultiplyAlpha(std::span<uint8_t> rgba) {
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const unsigned a = rgba[i + 3];
    if (a == 255) continue;
    // Rounded, so that 255 * a / 255 stays exact.
    for (size_t c = 0; c < 3; ++c)
      rgba[i + c] = static_cast<uint8_t>((rgba[i + c] * a + 127) / 255);
  }
}

// Alpha 0 is skipped to avoid dividing by zero, and min holds a channel larger than its alpha to
// 255. Rounding loses a little: 200 at alpha 128 premultiplies to 100 and comes back as (25500 +
// 64) / 128 = 199.
void unpremultiplyAlpha(std::span<uint8_t> rgba) {
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const unsigned a = rgba[i + 3];
    if (a == 255 || a == 0) continue;
    for (size_t c = 0; c < 3; ++c) {
      rgba[i + c] = static_cast<uint8_t>(std::min(255u, (rgba[i + c] * 255u + a / 2) / a));
    }
  }
}

bool isOpaque(std::span<const uint8_t> rgba) {
  for (size_t i = 3; i < rgba.size(); i += 4) {
    if (rgba[i] != 255) return false;
  }
  return true;
}

void flipRows(std::span<uint8_t> rgba, int width, int height) {
  const size_t stride = static_cast<size_t>(width) * 4;
  if (rgba.size() < stride * static_cast<size_t>(height)) return;
  // With an odd height the middle row stays put.
  for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(rgba.begin() + static_cast<std::ptrdiff_t>(stride * top),
                     rgba.begin() + static_cast<std::ptrdiff_t>(stride * (top + 1)),
                     rgba.begin() + static_cast<std::ptrdiff_t>(stride * bottom));
  }
}

}  // namespace engine
