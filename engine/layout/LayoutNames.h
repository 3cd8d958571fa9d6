#pragma once
// Names of the format's enumerations (for errors and csbdump), what an ease does between two
// keys, and path lookup in a document.

#include <optional>
#include <string_view>

#include "engine/layout/LayoutDocument.h"

namespace engine {

std::string_view layoutNodeTypeName(LayoutNodeType type);
std::string_view trackPropertyName(TrackProperty property);
std::string_view keyEaseName(KeyEase ease);
std::optional<TrackProperty> trackPropertyFromName(std::string_view name);
std::optional<KeyEase> keyEaseFromName(std::string_view name);

// Progress 0..1 between a key and the next, shaped by the key's ease (Hold stays at 0).
double keyEaseProgress(KeyEase ease, double t);

// Walks "a/b/c" from the root, one name per level, taking the first child of each name and
// skipping empty steps (as Node::getChildByPath does). "" is the root; null when a step is
// missing.
const LayoutNode* findLayoutNode(const LayoutNode& root, std::string_view path);

}  // namespace engine
