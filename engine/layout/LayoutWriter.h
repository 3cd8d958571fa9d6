#pragma once
// Turns a LayoutDocument into the bytes of a `.csb` file (docs/layout-format.md). The asset
// generator writes every layout of the game through here.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/layout/LayoutDocument.h"

namespace engine {

// Everything the reader would refuse, found before writing: "" when the document is sound,
// otherwise the first problem, naming the node, track or clip ("track 'Girl/Head' rotation:
// frames not increasing at key 2").
std::string checkLayout(const LayoutDocument& doc);

// The file's bytes. The document should pass checkLayout; a document that does not is still
// written, and the reader will refuse the result.
std::vector<uint8_t> writeLayout(const LayoutDocument& doc);

// Checks, then writes the file (through a temporary file and a rename, so a failed write never
// leaves half a layout). False with *error set on a check or write failure.
bool writeLayoutFile(const LayoutDocument& doc, const std::string& path,
                     std::string* error = nullptr);

}  // namespace engine
