#pragma once
// Actions made of actions: one after another, together, and a fixed number of times.
// They run in absolute time inside their own duration, so a step that spans several children
// runs each of them, in order, within the same frame.

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

class Sequence : public ActionInterval {
 public:
  static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  bool init(const std::vector<FiniteTimeAction*>& actions);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(double t) override;

 private:
  std::vector<RefPtr<FiniteTimeAction>> actions_;
  std::vector<double> starts_;
  size_t current_ = 0;
  bool currentStarted_ = false;
};

// Runs its actions together; lasts as long as the longest.
class Spawn : public ActionInterval {
 public:
  static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
  bool init(const std::vector<FiniteTimeAction*>& actions);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(double t) override;

 private:
  std::vector<RefPtr<FiniteTimeAction>> actions_;
  std::vector<bool> finished_;
};

// Runs its action `times` times in a row. times is unsigned: 4294967295 is in effect endless.
class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  bool init(FiniteTimeAction* action, unsigned times);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(double t) override;
  unsigned getTimes() const { return times_; }
  unsigned completedRuns() const { return done_; }

 private:
  RefPtr<FiniteTimeAction> inner_;
  unsigned times_ = 1;
  unsigned done_ = 0;
  bool innerStarted_ = false;
};

}  // namespace engine
