/*
 * Holds one entry per node with its started actions, kept in order in entries_ and looked up by
 * node through byTarget_. During an update, removal only empties a slot and addition only appends,
 * so the indexes of the running loop stay valid; compact then drops the empty slots and entries.
 * Outside an update, removal compacts at once. The slot of a removed or finished action is emptied
 * before its stop runs.
 */
#include "engine/action/ActionManager.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace engine {

ActionManager::~ActionManager() {
  removeAllActions();
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
  auto it = byTarget_.find(target);
  return it == byTarget_.end() ? nullptr : it->second;
}

// The paused argument counts only when the node gets a new entry; a node that already has one
// keeps its state. A null action or node is ignored.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  Entry* e = find(target);
  if (!e) {
    auto entry = std::make_unique<Entry>();
    entry->target = target;
    entry->paused = paused;
    e = entry.get();
    entries_.push_back(std::move(entry));
    byTarget_[target] = e;
  }
  // Stamped with the current number so that update skips it this frame. Update numbers begin at 1,
  // which leaves 0 for actions started outside an update.
  e->actions.push_back({RefPtr<Action>(action), updating_ ? updateNumber_ : 0});
  action->startWithTarget(target);
}

// The reference is moved to a local first: the action stays alive through its stop, while
// hasAction already reports false. An action without a target is not stopped again.
void ActionManager::cancel(Slot& slot) {
  RefPtr<Action> action = std::move(slot.action);
  slot.action = nullptr;
  if (action && action->getTarget()) action->stop();
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  for (auto& e : entries_) {
    for (auto& slot : e->actions) {
      if (slot.action.get() == action) {
        cancel(slot);
        if (!updating_) compact();
        return;
      }
    }
  }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  Entry* e = find(target);
  if (!e) return;
  for (auto& slot : e->actions) {
    if (slot && slot.action->getTag() == tag) {
      cancel(slot);
      break;
    }
  }
  if (!updating_) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  Entry* e = find(target);
  if (!e) return;
  for (auto& slot : e->actions) cancel(slot);
  if (!updating_) compact();
}

void ActionManager::removeAllActions() {
  for (size_t i = 0; i < entries_.size(); ++i) {
    for (auto& slot : entries_[i]->actions) cancel(slot);
  }
  if (!updating_) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  Entry* e = find(target);
  if (!e) return nullptr;
  for (const auto& slot : e->actions) {
    if (slot && slot.action->getTag() == tag) return slot.action.get();
  }
  return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  Entry* e = find(target);
  if (!e) return 0;
  return static_cast<size_t>(
      std::count_if(e->actions.begin(), e->actions.end(), [](const auto& a) { return bool(a); }));
}

size_t ActionManager::getNumberOfRunningActions() const {
  size_t n = 0;
  for (const auto& e : entries_) n += getNumberOfRunningActionsInTarget(e->target.get());
  return n;
}

bool ActionManager::hasAction(const Action* action) const {
  // A stopped action has a null target, for which find has no entry.
  Entry* e = action ? find(action->getTarget()) : nullptr;
  if (!e) return false;
  return std::any_of(e->actions.begin(), e->actions.end(),
                     [action](const auto& slot) { return slot.action.get() == action; });
}

void ActionManager::pauseTarget(Node* target) {
  if (Entry* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  if (Entry* e = find(target)) e->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
  Entry* e = find(target);
  return e && e->paused;
}

void ActionManager::update(double dt) {
  updating_ = true;
  ++updateNumber_;
  // Nodes added during the loop land beyond this count and wait for the next frame.
  const size_t entryCount = entries_.size();
  for (size_t i = 0; i < entryCount; ++i) {
    Entry* e = entries_[i].get();
    if (e->paused) continue;
    RefPtr<Node> keepTarget = e->target;
    for (size_t k = 0; k < e->actions.size(); ++k) {
      if (!e->actions[k] || e->actions[k].startedInUpdate == updateNumber_) continue;
      // A reference of its own, because a call-back inside step may empty the slot.
      RefPtr<Action> action = e->actions[k].action;
      action->step(dt);
      // The step may have removed it (a call-back stopping its node's actions).
      if (e->actions[k].action == action && action->isDone()) {
        e->actions[k].action = nullptr;
        action->stop();
      }
      // A call-back may have paused this node; its later actions then wait too.
      if (e->paused) break;
    }
  }
  updating_ = false;
  compact();
}

void ActionManager::compact() {
  // Erasing an entry can free its node, whose destructor may remove more actions: detach
  // the dead entries first, then let them go.
  std::vector<std::unique_ptr<Entry>> dead;
  for (auto& e : entries_) {
    std::erase_if(e->actions, [](const auto& a) { return !a; });
    if (e->actions.empty()) {
      byTarget_.erase(e->target.get());
      dead.push_back(std::move(e));
    }
  }
  // Moving an entry out left a null pointer behind. Once these are gone, list and map agree again,
  // before clearing dead can free a node.
  std::erase_if(entries_, [](const auto& e) { return !e; });
  dead.clear();
}

}  // namespace engine
