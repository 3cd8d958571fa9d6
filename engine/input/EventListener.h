#pragma once
// Listeners receive input from the event dispatcher. A listener is attached either to a node
// (scene-graph priority: nodes drawn later hear first; paused while the node is not in the
// running scene) or to a fixed priority (lower values hear first; negative ones before every
// scene-graph listener, positive ones after).

#include <functional>
#include <unordered_set>

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

class EventListener : public Ref {
 public:
  enum class Type { Touch, Keyboard, Acceleration, PhysicsContact };

  Type getType() const { return type_; }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool on) { enabled_ = on; }
  Node* getSceneGraphNode() const { return node_; }
  int getFixedPriority() const { return fixedPriority_; }
  bool isRegistered() const { return registered_; }
  bool isPaused() const { return paused_; }

 protected:
  explicit EventListener(Type type) : type_(type) {}

 private:
  friend class EventDispatcher;
  Type type_;
  bool enabled_ = true;
  bool registered_ = false;
  bool paused_ = false;
  Node* node_ = nullptr;  // not retained: a node removes its listeners when it goes
  int fixedPriority_ = 0;
  uint64_t order_ = 0;
};

// One finger at a time: touch-began returning true claims the touch, and only a claiming
// listener hears its moved, ended and cancelled events. With swallowing on, a claimed touch
// is not offered to the listeners below.
class TouchListener : public EventListener {
 public:
  static TouchListener* create();
  TouchListener() : EventListener(Type::Touch) {}
  bool init() { return true; }

  std::function<bool(Touch*)> onTouchBegan;
  std::function<void(Touch*)> onTouchMoved;
  std::function<void(Touch*)> onTouchEnded;
  std::function<void(Touch*)> onTouchCancelled;

  void setSwallowTouches(bool on) { swallow_ = on; }
  bool isSwallowTouches() const { return swallow_; }
  bool hasClaimed(const Touch* t) const { return claimed_.count(t) != 0; }

 private:
  friend class EventDispatcher;
  bool swallow_ = false;
  std::unordered_set<const Touch*> claimed_;
};

class KeyboardListener : public EventListener {
 public:
  static KeyboardListener* create();
  KeyboardListener() : EventListener(Type::Keyboard) {}
  bool init() { return true; }

  std::function<void(KeyCode)> onKeyPressed;
  std::function<void(KeyCode)> onKeyReleased;
};

class AccelerationListener : public EventListener {
 public:
  static AccelerationListener* create(std::function<void(const Acceleration&)> fn);
  AccelerationListener() : EventListener(Type::Acceleration) {}
  bool init(std::function<void(const Acceleration&)> fn) {
    onAcceleration = std::move(fn);
    return true;
  }

  std::function<void(const Acceleration&)> onAcceleration;
};

// Contacts between physics bodies: begin (true lets the bodies collide), pre-solve and
// post-solve. Only dynamic bodies make contacts.
class PhysicsContactListener : public EventListener {
 public:
  static PhysicsContactListener* create();
  PhysicsContactListener() : EventListener(Type::PhysicsContact) {}
  bool init() { return true; }

  std::function<bool()> onContactBegin;
  std::function<bool()> onContactPreSolve;
  std::function<void()> onContactPostSolve;
};

}  // namespace engine
