#pragma once
// A touch control of an activity: something the player taps, drags or rubs. The activity
// skeleton holds its controls in the order they are tested and hands each touch to them with
// the point converted once. A control reacts only while armed; what arming means is its own
// (a grid arms its first page, a drag sequence one step). Every reaction is traced as a
// "control" event (name, event, index), so scripts and tests can wait for it.

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

namespace tumbleberry {

// One touch event's place, converted once for every control.
struct TouchPoint {
  engine::Vec2 world;  // design points, origin bottom left
  engine::Vec2 layer;  // in the activity layer's space
};

class Control {
 public:
  // What a touch-began did: nothing, something (the next controls are tested too), or took
  // the touch for itself (the tests of this touch end here).
  enum class Began { Passed, Reacted, Claimed };

  explicit Control(std::string name) : name_(std::move(name)) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  virtual Began began(const TouchPoint& p) = 0;
  virtual void moved(const TouchPoint& p) {}
  virtual void ended(const TouchPoint& p) {}
  // Arms (or disarms) the control, traced as "armed" / "disarmed".
  void arm(bool on);

  const std::string& name() const { return name_; }

 protected:
  virtual void setArmed(bool on) = 0;
  void trace(std::string_view event, int index = -1) const;

 private:
  std::string name_;
};

// The node's box, in its parent's space, holds the world point.
bool hitInParent(const engine::Node* node, engine::Vec2 world);
// The node's box carried into world space.
engine::Rect worldBox(const engine::Node* node);

}  // namespace tumbleberry
