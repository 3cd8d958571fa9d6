#pragma once
// A physics world for scenes that ask for one. It holds static bodies only (edge boxes around
// the screen): nothing in the game moves by physics, so there is nothing to integrate and no
// contact ever begins; contact listeners are registered and kept, and would hear contacts
// between dynamic bodies, which this world does not offer.

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

struct PhysicsMaterial {
  float density = 0.1f;      // kg per square point
  float restitution = 0.5f;  // bounciness, 0 to 1
  float friction = 0.5f;     // 0 to 1
};

// A static body: four edges of a box of `size` centred on its node, `border` points thick.
class PhysicsBody : public Ref {
 public:
  static PhysicsBody* createEdgeBox(Size size, PhysicsMaterial material = {}, float border = 1,
                                    Vec2 offset = {});
  bool init(Size size, PhysicsMaterial material, float border, Vec2 offset);
  Size getSize() const { return size_; }
  float getBorder() const { return border_; }
  Vec2 getOffset() const { return offset_; }
  bool isDynamic() const { return false; }

 private:
  Size size_;
  PhysicsMaterial material_;
  float border_ = 1;
  Vec2 offset_;
};

class PhysicsWorld {
 public:
  Vec2 getGravity() const { return gravity_; }
  void setGravity(Vec2 g) { gravity_ = g; }
  // The body moves with its node; the world keeps it while the node lives in the scene.
  void addBody(Node* node, PhysicsBody* body);
  size_t bodyCount() const { return bodies_.size(); }
  const std::vector<std::pair<Node*, RefPtr<PhysicsBody>>>& bodies() const { return bodies_; }
  void removeBodiesOf(const Node* node);

 private:
  Vec2 gravity_{0, -98};
  std::vector<std::pair<Node*, RefPtr<PhysicsBody>>> bodies_;
};

}  // namespace engine
