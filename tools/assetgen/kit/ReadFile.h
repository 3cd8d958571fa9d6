#pragma once
// Whole-file reads for the generator's own temporary and output files.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace assetgen {

// The file's bytes, or nothing when it is missing, unreadable or larger than maxBytes.
std::optional<std::vector<uint8_t>> readFileBytes(const std::filesystem::path& path,
                                                  uint64_t maxBytes = 256u << 20);

}  // namespace assetgen
