#pragma once
// Finding nodes the way a script names them. "@a/b/c": the shallowest node named "a" in the
// scene (breadth first, children in drawing order), then the child path b/c below it.

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

namespace engine::harness {

Node* findNode(Node* scene, std::string_view path);
// The centre of the node's bounding box, in world space.
Vec2 worldCentre(const Node* node);
// The topmost visible named node whose box holds the point (what a finger there would
// most likely mean), or null. Plain groups as big as the screen (layout roots) never count.
Node* namedNodeAt(Node* scene, Vec2 worldPoint);
// A path that findNode() resolves back to this node, or "" if none does.
std::string pathFor(Node* scene, Node* node);

}  // namespace engine::harness
