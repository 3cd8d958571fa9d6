/*
 * Holds the registered listeners and passes touches, keys and acceleration to them in priority
 * order. Each dispatch raises dispatching_ and takes a sorted snapshot from listenersInOrder().
 * While the count is above zero, new listeners wait in pending_ and removed ones only lose
 * registered_, so the snapshot's raw pointers stay valid; flushPending() settles both when the
 * outermost dispatch ends. Listeners that return true from onTouchBegan claim the touch, and
 * finishTouch() sends its moves and its end only to claimants. Nothing is delivered while the
 * dispatcher is disabled or the director is in a transition.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

// Sort entry for one listener. Fixed priorities -5 and -1 come first, then scene graph listeners
// from the topmost node down, then fixed 1 and 2. The pointer is borrowed from listeners_.
struct Ranked {
  EventListener* listener;
  int group;       // 0: fixed < 0, 1: scene graph, 2: fixed > 0
  double key;      // ascending within the group
  uint64_t order;  // ties: the earlier registration first
};

// Walks up the parents, so a node counts as part of its own subtree.
bool inSubtree(const Node* node, const Node* root) {
  for (const Node* n = node; n; n = n->getParent()) {
    if (n == root) return true;
  }
  return false;
}

}  // namespace

TouchListener* TouchListener::create() {
  return createAutoreleased<TouchListener>();
}
KeyboardListener* KeyboardListener::create() {
  return createAutoreleased<KeyboardListener>();
}
PhysicsContactListener* PhysicsContactListener::create() {
  return createAutoreleased<PhysicsContactListener>();
}
AccelerationListener* AccelerationListener::create(std::function<void(const Acceleration&)> fn) {
  return createAutoreleased<AccelerationListener>(std::move(fn));
}

const char* keyName(KeyCode key) {
  switch (key) {
    case KeyCode::Back:
      return "back";
    case KeyCode::Backspace:
      return "backspace";
    case KeyCode::Enter:
      return "enter";
    case KeyCode::Space:
      return "space";
    case KeyCode::F11:
      return "f11";
    case KeyCode::F12:
      return "f12";
    case KeyCode::Unknown:
      break;
  }
  return "unknown";
}

// A listener may outlive the dispatcher; with the flag still set, add() would refuse to register
// it anywhere else.
EventDispatcher::~EventDispatcher() {
  for (auto& l : listeners_) l->registered_ = false;
}

void EventDispatcher::add(EventListener* listener) {
  assert(listener && !listener->registered_ && "listener registered twice");
  if (!listener || listener->registered_) return;
  listener->registered_ = true;
  listener->order_ = nextOrder_++;
  // A listener added from inside a callback does not hear the current event, nor one dispatched
  // from within it, because listenersInOrder() reads only listeners_.
  if (dispatching_ > 0) {
    pending_.emplace_back(listener);
  } else {
    listeners_.emplace_back(listener);
  }
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (!listener || !node) return;
  listener->node_ = node;
  listener->fixedPriority_ = 0;
  // A listener on a node that is not running starts paused and hears nothing until
  // resumeEventListenersForTarget() reaches it.
  listener->paused_ = !node->isRunning();
  add(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
  assert(priority != 0 && "fixed priority 0 is the scene graph's");
  if (!listener) return;
  listener->node_ = nullptr;
  // Where asserts are compiled out, priority 0 becomes 1, so the listener runs after the scene
  // graph. With node_ null, the per-node pause, resume and remove calls pass it by.
  listener->fixedPriority_ = priority == 0 ? 1 : priority;
  listener->paused_ = false;
  add(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  if (!listener || !listener->registered_) return;
  // Cleared before the erase, which may drop the last reference to the listener. During a dispatch
  // the cleared flag is the whole removal: the loops test it before calling a listener, and
  // flushPending() erases the entry later.
  listener->registered_ = false;
  if (dispatching_ == 0) {
    std::erase_if(listeners_, [&](const auto& l) { return l.get() == listener; });
    std::erase_if(pending_, [&](const auto& l) { return l.get() == listener; });
  }
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
  // Collected first, because removeEventListener() erases from the very lists being walked.
  std::vector<EventListener*> doomed;
  for (auto* list : {&listeners_, &pending_}) {
    for (auto& l : *list) {
      Node* n = l->node_;
      if (n && (n == node || (recursive && inSubtree(n, node)))) doomed.push_back(l.get());
    }
  }
  for (EventListener* l : doomed) {
    // During a dispatch the entry stays listed until the flush, and the pause, resume and remove
    // walks would follow node_ to its parents without looking at registered_.
    if (dispatching_ > 0) l->node_ = nullptr;  // the node may be going away
    removeEventListener(l);
  }
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
  std::vector<EventListener*> doomed;
  for (auto* list : {&listeners_, &pending_}) {
    for (auto& l : *list) {
      if (l->type_ == type) doomed.push_back(l.get());
    }
  }
  for (EventListener* l : doomed) removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners() {
  std::vector<EventListener*> doomed;
  for (auto* list : {&listeners_, &pending_}) {
    for (auto& l : *list) doomed.push_back(l.get());
  }
  for (EventListener* l : doomed) removeEventListener(l);
}

// Takes effect from the next snapshot: the delivery loops do not test paused_, so a listener
// paused in the middle of a dispatch can still hear the current event. Listeners waiting in
// pending_ are paused too.
void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
  for (auto* list : {&listeners_, &pending_}) {
    for (auto& l : *list) {
      Node* n = l->node_;
      if (n && (n == node || (recursive && inSubtree(n, node)))) l->paused_ = true;
    }
  }
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
  for (auto* list : {&listeners_, &pending_}) {
    for (auto& l : *list) {
      Node* n = l->node_;
      if (n && (n == node || (recursive && inSubtree(n, node)))) l->paused_ = false;
    }
  }
}

size_t EventDispatcher::listenerCount() const {
  size_t n = 0;
  for (auto* list : {&listeners_, &pending_}) {
    // Removed listeners that still await the flush are not counted; pending ones are.
    for (auto& l : *list) n += l->registered_ ? 1 : 0;
  }
  return n;
}

size_t EventDispatcher::listenerCount(EventListener::Type type) const {
  size_t n = 0;
  for (auto* list : {&listeners_, &pending_}) {
    for (auto& l : *list) n += l->registered_ && l->type_ == type ? 1 : 0;
  }
  return n;
}

std::vector<EventListener*> EventDispatcher::listenersInOrder(EventListener::Type type) const {
  // Drawing order of the running scene: later drawn is higher.
  std::unordered_map<const Node*, double> rank;
  Director* d = Director::tryInstance();
  // Without a director or a running scene, rank stays empty and only fixed-priority listeners are
  // returned.
  if (Scene* scene = d ? d->getRunningScene() : nullptr) {
    double i = 0;
    scene->walkInDrawOrder([&](Node* n) { rank[n] = ++i; });
  }
  std::vector<Ranked> ranked;
  for (const auto& l : listeners_) {
    if (!l->registered_ || !l->enabled_ || l->type_ != type) continue;
    if (l->node_) {
      auto it = rank.find(l->node_);
      // A node that the draw walk did not visit has no rank, so its listeners hear nothing even
      // when they are not paused.
      if (l->paused_ || it == rank.end()) continue;
      // Higher global z, then later in drawing order, hears first.
      const double key = -(l->node_->getGlobalZOrder() * 1e9 + it->second);
      ranked.push_back({l.get(), 1, key, l->order_});
    } else {
      ranked.push_back({l.get(), l->fixedPriority_ < 0 ? 0 : 2,
                        static_cast<double>(l->fixedPriority_), l->order_});
    }
  }
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    if (a.group != b.group) return a.group < b.group;
    if (a.key != b.key) return a.key < b.key;
    // Two listeners on one node have equal keys. The registration order decides between them,
    // which std::sort alone would not guarantee.
    return a.order < b.order;
  });
  std::vector<EventListener*> out;
  out.reserve(ranked.size());
  for (const Ranked& r : ranked) out.push_back(r.listener);
  return out;
}

bool EventDispatcher::accepting() const {
  if (!enabled_) return false;
  Director* d = Director::tryInstance();
  return !(d && d->isInTransition());
}

// Nested dispatches return at once; only the outermost one changes the lists. Listeners removed
// while still pending are not moved over and go with the clear().
void EventDispatcher::flushPending() {
  if (dispatching_ > 0) return;
  std::erase_if(listeners_, [](const auto& l) { return !l->registered_; });
  for (auto& l : pending_) {
    if (l->registered_) listeners_.push_back(std::move(l));
  }
  pending_.clear();
}

Touch* EventDispatcher::activeTouch(int id) const {
  auto it = touches_.find(id);
  return it == touches_.end() ? nullptr : it->second.get();
}

void EventDispatcher::touchBegan(int id, Vec2 location) {
  // The observer is told before accepting() is asked, so it also sees input that no listener
  // receives.
  if (observer_) observer_({InputRecord::Kind::TouchBegan, id, location});
  const float height = Director::tryInstance() ? Director::instance().getWinSize().height : 640;
  RefPtr<Touch> touch = RefPtr<Touch>::adopt(new Touch(id, location, height));
  // Stored even when input is not accepted: later moves still update the touch, but with no
  // claimant no listener hears them.
  touches_[id] = touch;
  if (!accepting()) return;
  ++dispatching_;
  for (EventListener* base : listenersInOrder(EventListener::Type::Touch)) {
    auto* l = static_cast<TouchListener*>(base);
    if (!l->registered_ || !l->onTouchBegan) continue;
    // Holds the listener through its own callback, which may remove it, since l is read again
    // afterwards.
    RefPtr<EventListener> keep(l);
    if (l->onTouchBegan(touch.get())) {
      // A callback that removed its own listener gets no claim, yet its swallow_ still stops the
      // touch from going further. Returning false never swallows.
      if (l->registered_) l->claimed_.insert(touch.get());
      if (l->swallow_) break;
    }
  }
  --dispatching_;
  flushPending();
}

void EventDispatcher::touchMoved(int id, Vec2 location) {
  if (observer_) observer_({InputRecord::Kind::TouchMoved, id, location});
  finishTouch(id, location, Phase::Moved);
}

void EventDispatcher::touchEnded(int id, Vec2 location) {
  if (observer_) observer_({InputRecord::Kind::TouchEnded, id, location});
  finishTouch(id, location, Phase::Ended);
}

void EventDispatcher::touchCancelled(int id, Vec2 location) {
  if (observer_) observer_({InputRecord::Kind::TouchCancelled, id, location});
  finishTouch(id, location, Phase::Cancelled);
}

// Serves moves as well as ends, despite the name. An id with no active touch is ignored, so a
// stray move or end does nothing here.
void EventDispatcher::finishTouch(int id, Vec2 location, Phase phase) {
  auto it = touches_.find(id);
  if (it == touches_.end()) return;
  RefPtr<Touch> touch = it->second;
  touch->moveTo(location);
  const bool last = phase != Phase::Moved;
  // Erased before the callbacks run, so activeTouch(id) already returns null inside onTouchEnded.
  // The local RefPtr keeps the Touch alive until this method returns.
  if (last) touches_.erase(it);
  if (accepting()) {
    ++dispatching_;
    for (EventListener* base : listenersInOrder(EventListener::Type::Touch)) {
      auto* l = static_cast<TouchListener*>(base);
      if (!l->registered_ || !l->claimed_.count(touch.get())) continue;
      RefPtr<EventListener> keep(l);
      if (last) l->claimed_.erase(touch.get());
      const auto& fn = phase == Phase::Moved   ? l->onTouchMoved
                       : phase == Phase::Ended ? l->onTouchEnded
                                               : l->onTouchCancelled;
      if (fn) fn(touch.get());
      // A swallowing claimant also ends the delivery of moves and ends. Claimants after it are not
      // told, which is one reason for the claim sweep below.
      if (l->swallow_) break;
    }
    --dispatching_;
    flushPending();
  }
  // Runs outside the accepting() branch, so claims are also dropped when a touch ends during a
  // transition and no listener hears of it.
  if (last) {
    // A claim is never left behind, whoever heard the end.
    for (auto* list : {&listeners_, &pending_}) {
      for (auto& l : *list) {
        if (l->type_ == EventListener::Type::Touch) {
          static_cast<TouchListener*>(l.get())->claimed_.erase(touch.get());
        }
      }
    }
  }
}

// Keys have no claims or swallowing: the press goes to every listener in the snapshot that is
// still registered and has a handler.
void EventDispatcher::keyPressed(KeyCode key) {
  if (observer_) observer_({InputRecord::Kind::KeyPressed, 0, {}, key});
  if (!accepting()) return;
  ++dispatching_;
  for (EventListener* base : listenersInOrder(EventListener::Type::Keyboard)) {
    auto* l = static_cast<KeyboardListener*>(base);
    RefPtr<EventListener> keep(l);
    if (l->registered_ && l->onKeyPressed) l->onKeyPressed(key);
  }
  --dispatching_;
  flushPending();
}

// Delivered without regard to who heard the press, so a listener added in between can get a
// release alone, and a release during a transition reaches none.
void EventDispatcher::keyReleased(KeyCode key) {
  if (observer_) observer_({InputRecord::Kind::KeyReleased, 0, {}, key});
  if (!accepting()) return;
  ++dispatching_;
  for (EventListener* base : listenersInOrder(EventListener::Type::Keyboard)) {
    auto* l = static_cast<KeyboardListener*>(base);
    RefPtr<EventListener> keep(l);
    if (l->registered_ && l->onKeyReleased) l->onKeyReleased(key);
  }
  --dispatching_;
  flushPending();
}

// Unlike touches and keys, acceleration is not reported to observer_.
void EventDispatcher::acceleration(const Acceleration& a) {
  if (!accepting()) return;
  ++dispatching_;
  for (EventListener* base : listenersInOrder(EventListener::Type::Acceleration)) {
    auto* l = static_cast<AccelerationListener*>(base);
    RefPtr<EventListener> keep(l);
    if (l->registered_ && l->onAcceleration) l->onAcceleration(a);
  }
  --dispatching_;
  flushPending();
}

}  // namespace engine
