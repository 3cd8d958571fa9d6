/*
 * Reads a whole file into memory and treats a short read as failure, so callers never see partial
 * contents.
 */
#include "tools/assetgen/kit/ReadFile.h"

#include <cstdio>

namespace assetgen {

std::optional<std::vector<uint8_t>> readFileBytes(const std::filesystem::path& path,
                                                  uint64_t maxBytes) {
  std::error_code ec;
  const uint64_t size = std::filesystem::file_size(path, ec);
  // The size is checked before the buffer is allocated; an empty file gives an empty vector, not
  // nullopt.
  if (ec || size > maxBytes) return std::nullopt;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  std::vector<uint8_t> bytes(size);
  const size_t got = size ? std::fread(bytes.data(), 1, bytes.size(), f) : 0;
  std::fclose(f);
  if (got != size) return std::nullopt;
  return bytes;
}

}  // namespace assetgen
