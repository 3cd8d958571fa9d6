#pragma once
// Actions change a node over time. The action manager steps every running action once a
// frame, in the order they were started. An action runs on one target at a time.
//
// Interval actions map elapsed time to a progress t in [0, 1] and apply update(t); composite
// actions (sequence, spawn, repeat) work in absolute time inside their own duration, so a
// large step still runs every child in order and call-backs fire at their exact frame.

#include "engine/core/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
 public:
  static constexpr int kInvalidTag = -1;

  virtual void startWithTarget(Node* target) { target_ = target; }
  // The action ends: finished, or removed from its node. Releases its hold on the target.
  virtual void stop() { target_ = nullptr; }
  virtual bool isDone() const = 0;
  // Advances by dt seconds.
  virtual void step(double dt) = 0;
  // Applies progress t in [0, 1] (eases may pass values outside for overshoot).
  virtual void update(double t) {}

  Node* getTarget() const { return target_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Node* target_ = nullptr;

 private:
  int tag_ = kInvalidTag;
};

// An action with a known length (seconds); 0 for instant actions.
class FiniteTimeAction : public Action {
 public:
  double getDuration() const { return duration_; }

 protected:
  double duration_ = 0;
};

class ActionInterval : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  bool isDone() const override;
  void step(double dt) override;
  double getElapsed() const { return elapsed_; }
  // Time beyond the end that the last step brought (0 while running).
  double leftover() const;

 protected:
  bool initWithDuration(double d);
  double elapsed_ = 0;
};

class ActionInstant : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  bool isDone() const override { return done_; }
  void step(double dt) override;

 private:
  bool done_ = false;
};

// Steps once a frame with the frame's dt, until stopped.
class RepeatForever : public Action {
 public:
  static RepeatForever* create(ActionInterval* action);
  bool init(ActionInterval* action);
  void startWithTarget(Node* target) override;
  void stop() override;
  bool isDone() const override { return false; }
  void step(double dt) override;
  ActionInterval* getInnerAction() const { return inner_.get(); }

 private:
  RefPtr<ActionInterval> inner_;
};

}  // namespace engine
