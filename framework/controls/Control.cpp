/*
 * Gives the touch controls their shared arming and tracing, and the two box helpers their hit
 * tests rely on.
 */
#include "framework/controls/Control.h"

#include "engine/core/Node.h"
#include "engine/core/Trace.h"

namespace tumbleberry {

void Control::arm(bool on) {
  setArmed(on);
  trace(on ? "armed" : "disarmed");
}

void Control::trace(std::string_view event, int index) const {
  // A negative index means the event concerns the control as a whole, so the field is left out.
  if (index < 0) {
    engine::trace::emit("control", {{"name", name_}, {"event", std::string(event)}});
  } else {
    engine::trace::emit("control",
                        {{"name", name_}, {"event", std::string(event)}, {"index", index}});
  }
}

// Boxes are measured in the parent's space, so a node without a parent cannot be hit.
bool hitInParent(const engine::Node* node, engine::Vec2 world) {
  return node && node->getParent() &&
         node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(world));
}

engine::Rect worldBox(const engine::Node* node) {
  if (!node->getParent()) return node->getBoundingBox();
  return node->getParent()->nodeToWorldTransform().apply(node->getBoundingBox());
}

}  // namespace tumbleberry
