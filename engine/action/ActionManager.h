#pragma once
// Owns the running actions of every node and steps them once a frame: nodes in the order
// their first action started, each node's actions in the order they were started. Actions
// started during a frame's update take their first step in the next frame, so a delay of d
// started at time T ends exactly at T + d.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

class ActionManager {
 public:
  ActionManager() = default;
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;
  ~ActionManager();

  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsFromTarget(Node* target);
  void removeAllActions();
  Action* getActionByTag(int tag, const Node* target) const;
  size_t getNumberOfRunningActionsInTarget(const Node* target) const;
  size_t getNumberOfRunningActions() const;
  // Whether the action is still held to run (false once removed, even inside its stop()).
  bool hasAction(const Action* action) const;

  void pauseTarget(Node* target);
  void resumeTarget(Node* target);
  bool isTargetPaused(const Node* target) const;

  void update(double dt);

 private:
  struct Slot {
    RefPtr<Action> action;         // null: removed, compacted after the update
    uint64_t startedInUpdate = 0;  // the update during which it was started, 0 if outside
    explicit operator bool() const { return bool(action); }
  };
  struct Entry {
    RefPtr<Node> target;  // kept alive while it has actions
    std::vector<Slot> actions;
    bool paused = false;
  };
  Entry* find(const Node* target) const;
  void cancel(Slot& slot);
  void compact();

  std::vector<std::unique_ptr<Entry>> entries_;
  std::unordered_map<const Node*, Entry*> byTarget_;
  bool updating_ = false;
  uint64_t updateNumber_ = 0;
};

}  // namespace engine
