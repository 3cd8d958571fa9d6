/*
 * Builds static edge-box bodies and keeps the world's list of node and body pairs, holding the
 * node as a bare pointer and the body as a counted reference.
 */
#include "engine/core/Physics.h"

#include <algorithm>

namespace engine {

PhysicsBody* PhysicsBody::createEdgeBox(Size size, PhysicsMaterial material, float border,
                                        Vec2 offset) {
  return createAutoreleased<PhysicsBody>(size, material, border, offset);
}

bool PhysicsBody::init(Size size, PhysicsMaterial material, float border, Vec2 offset) {
  size_ = size;
  material_ = material;
  border_ = border;
  offset_ = offset;
  // A negative size or a border of zero or less fails here, which makes createEdgeBox() return
  // null.
  return size.width >= 0 && size.height >= 0 && border > 0;
}

void PhysicsWorld::addBody(Node* node, PhysicsBody* body) {
  if (node && body) bodies_.emplace_back(node, body);
}

void PhysicsWorld::removeBodiesOf(const Node* node) {
  std::erase_if(bodies_, [node](const auto& b) { return b.first == node; });
}

}  // namespace engine
