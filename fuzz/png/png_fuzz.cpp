// Any bytes given to the PNG decoder: it either gives a picture of the size it claims, within
// the limits, or refuses with a reason.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/render/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Image image;
  std::string error;
  const bool ok = engine::decodePng(std::span<const uint8_t>(data, size), image, error);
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
