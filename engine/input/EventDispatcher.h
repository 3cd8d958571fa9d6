#pragma once
// Delivers touches, keys and acceleration to listeners in priority order (see EventListener).
// Touch locations arrive in design points, y up. Nothing is delivered while a scene
// transition runs. Listeners added or removed while an event is being delivered take effect
// at once for removal (a removed listener hears nothing more) and after the delivery for
// addition.

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/EventListener.h"

namespace engine {

class Node;

// One input as it reached the dispatcher, for recorders.
struct InputRecord {
  enum class Kind { TouchBegan, TouchMoved, TouchEnded, TouchCancelled, KeyPressed, KeyReleased };
  Kind kind;
  int id = 0;
  Vec2 location;
  KeyCode key = KeyCode::Unknown;
};

class EventDispatcher {
 public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  ~EventDispatcher();

  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  // priority must not be 0 (that is the place of the scene graph).
  void addEventListenerWithFixedPriority(EventListener* listener, int priority);
  void removeEventListener(EventListener* listener);
  void removeEventListenersForTarget(Node* node, bool recursive = false);
  void removeEventListenersForType(EventListener::Type type);
  void removeAllEventListeners();
  void pauseEventListenersForTarget(Node* node, bool recursive = false);
  void resumeEventListenersForTarget(Node* node, bool recursive = false);
  void setEnabled(bool on) { enabled_ = on; }
  bool isEnabled() const { return enabled_; }
  size_t listenerCount() const;
  size_t listenerCount(EventListener::Type type) const;

  // --- input, from the platform or the harness
  void touchBegan(int id, Vec2 location);
  void touchMoved(int id, Vec2 location);
  void touchEnded(int id, Vec2 location);
  void touchCancelled(int id, Vec2 location);
  void keyPressed(KeyCode key);
  void keyReleased(KeyCode key);
  void acceleration(const Acceleration& a);
  // The touch with this id while a finger is down, else null.
  Touch* activeTouch(int id) const;

  // Sees every input before it is delivered (whatever its source), for recording sessions.
  void setInputObserver(std::function<void(const InputRecord&)> observer) {
    observer_ = std::move(observer);
  }

  // Listeners of a type in the order they hear events now (topmost first).
  std::vector<EventListener*> listenersInOrder(EventListener::Type type) const;

 private:
  enum class Phase { Moved, Ended, Cancelled };
  bool accepting() const;
  void add(EventListener* listener);
  void finishTouch(int id, Vec2 location, Phase phase);
  void flushPending();

  std::vector<RefPtr<EventListener>> listeners_;
  std::vector<RefPtr<EventListener>> pending_;
  std::unordered_map<int, RefPtr<Touch>> touches_;
  std::function<void(const InputRecord&)> observer_;
  int dispatching_ = 0;
  bool enabled_ = true;
  uint64_t nextOrder_ = 1;
};

}  // namespace engine
