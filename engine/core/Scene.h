#pragma once
// The root of a scene graph: a node the size of the design area, positioned by its corner.

#include <memory>

#include "engine/core/Node.h"
#include "engine/core/Physics.h"

namespace engine {

class Scene : public Node {
 public:
  static Scene* create() { return createAutoreleased<Scene>(); }
  // A scene that owns a physics world (no gravity or debug settings changed).
  static Scene* createWithPhysics();
  bool init() override;
  // Null unless created with physics.
  PhysicsWorld* getPhysicsWorld() const { return physics_.get(); }

 private:
  std::unique_ptr<PhysicsWorld> physics_;
};

// A node the size of the design area, positioned by its bottom-left corner; scenes' content
// is built in layers.
class Layer : public Node {
 public:
  static Layer* create() { return createAutoreleased<Layer>(); }
  bool init() override;
};

// A layer filled with one colour. Its opacity cascades to what lies on it; its colour does
// not (it is the fill, not a tint).
class LayerColor : public Layer {
 public:
  static LayerColor* create(Color4B color);
  static LayerColor* create(Color4B color, Size size);
  bool init() override { return Layer::init(); }
  bool init(Color4B color);
  bool init(Color4B color, Size size);
  void draw(DrawList& list, const VisitState& state) override;
};

}  // namespace engine
