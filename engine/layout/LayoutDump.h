#pragma once
// A layout as stable text, one node, track, key or clip per line, for review and diffs.
// Fields at their default value are left out; numbers are printed in their shortest exact
// form, so two dumps differ exactly where the documents do.

#include <string>

#include "engine/layout/LayoutDocument.h"

namespace engine {

std::string dumpLayout(const LayoutDocument& doc);

}  // namespace engine
