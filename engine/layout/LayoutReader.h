#pragma once
// Turns the bytes of a `.csb` file into a LayoutDocument. Every count, offset, string index,
// parent index and enumeration is checked before use; values out of range (a NaN position, a
// negative size, a key or clip past the timeline's end, an opacity outside 0..255) are mended
// one by one (LayoutRepair.h) and the mends listed; the document must then pass checkLayout:
// any input gives either a sound document or an error, never a crash.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/layout/LayoutDocument.h"

namespace engine {

// The document, or nothing with *error set to the reason ("node 3: parent 7 is not before
// it"). The caller adds the file's name. *repairs gets what was mended in a document read.
std::optional<LayoutDocument> readLayout(std::span<const uint8_t> bytes,
                                         std::string* error = nullptr,
                                         std::vector<std::string>* repairs = nullptr);

// Reads a file from disk (any path, not through the search paths). The error starts with the
// path: "out/Girl.csb: bad magic".
std::optional<LayoutDocument> readLayoutFile(const std::string& path, std::string* error = nullptr);

}  // namespace engine
