#pragma once
// Values a layout file may hold that no layout means (a NaN position, a negative size, a key
// past the timeline's end, an opacity of -40), mended one by one so that the rest of the file
// still builds its scene. The reader runs this on every document it decodes; each mend is
// reported with the thing it concerns and what was done ("node 'Root/Girl': position is not a
// number; set to (0, 0)"). What cannot be mended without guessing (a track without a node, an
// unknown enumeration, a broken table) stays a refusal of the whole file.

#include <string>
#include <vector>

#include "engine/layout/LayoutDocument.h"

namespace engine {

// Mends `doc` in place; returns what was mended, in file order (empty for a sound document).
std::vector<std::string> repairLayoutValues(LayoutDocument& doc);

}  // namespace engine
