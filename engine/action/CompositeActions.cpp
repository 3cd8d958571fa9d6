/*
 * Runs child actions by handing them progress directly: children get startWithTarget, update and
 * stop from here, but not step, so the composite's clock is the one that counts. Each update turns
 * t back into seconds and works out the progress of the children that are due. A child's call-back
 * can stop the composite, which clears target_, so the loops test it before going on. A local
 * reference keeps the composite alive until update returns.
 */
#include "engine/action/CompositeActions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Timing.h"

namespace engine {

namespace {
// The clamp gives a child whose time is over exactly 1; a child of about zero length gets 1 at
// once.
double progressIn(double time, double duration) {
  if (duration <= kTimeEpsilon) return 1.0;
  return std::clamp(time / duration, 0.0, 1.0);
}
}  // namespace

// ---- Sequence

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
  return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  return createAutoreleased<Sequence>(actions);
}

// Null entries are skipped. Durations 1, 0 and 2 give the starts 0, 1 and 1 and a total of 3.
bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
  double total = 0;
  for (FiniteTimeAction* a : actions) {
    if (!a) continue;
    starts_.push_back(total);
    total += a->getDuration();
    actions_.emplace_back(a);
  }
  return initWithDuration(total);
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  current_ = 0;
  currentStarted_ = false;
}

void Sequence::stop() {
  // Only the current child can be running: earlier ones were stopped when they ended, later ones
  // are not started yet.
  if (current_ < actions_.size() && currentStarted_ && actions_[current_]->getTarget()) {
    actions_[current_]->stop();
  }
  ActionInterval::stop();
}

// With durations 1, 0 and 2, t = 0.5 means 1.5 s: the first two children get 1 and are stopped,
// the third is started and gets 0.5 / 2 = 0.25.
void Sequence::update(double t) {
  RefPtr<Action> self(this);  // a call-back may stop and release us
  const double time = t * duration_;
  // Eases that bounce can move time backwards: go back to the child that holds it.
  while (current_ > 0 && time + kTimeEpsilon < starts_[current_]) {
    if (currentStarted_) actions_[current_]->stop();
    --current_;
    currentStarted_ = false;
  }
  while (current_ < actions_.size()) {
    FiniteTimeAction* child = actions_[current_].get();
    Node* target = target_;
    if (!target) return;
    if (!currentStarted_) {
      child->startWithTarget(target);
      currentStarted_ = true;
    }
    const double end = starts_[current_] + child->getDuration();
    if (time + kTimeEpsilon < end) {
      child->update(progressIn(time - starts_[current_], child->getDuration()));
      return;
    }
    // A child that a large step jumps over still gets its full progress, and so leaves its final
    // state on the node.
    child->update(1.0);
    if (!target_) return;  // the child's call-back stopped this sequence
    child->stop();
    ++current_;
    currentStarted_ = false;
  }
}

// ---- Spawn

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
  return createAutoreleased<Spawn>(std::vector<FiniteTimeAction*>(actions));
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
  double longest = 0;
  for (FiniteTimeAction* a : actions) {
    if (!a) continue;
    longest = std::max(longest, a->getDuration());
    actions_.emplace_back(a);
  }
  return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Sized and cleared at each start, to match the children started below.
  finished_.assign(actions_.size(), false);
  for (auto& a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (!finished_[i] && actions_[i]->getTarget()) actions_[i]->stop();
  }
  ActionInterval::stop();
}

void Spawn::update(double t) {
  RefPtr<Action> self(this);
  const double time = t * duration_;
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (!target_) return;
    if (finished_[i]) continue;
    FiniteTimeAction* child = actions_[i].get();
    const double p = progressIn(time, child->getDuration());
    child->update(p);
    // Marked before its stop, so that Spawn::stop passes over it later.
    if (p >= 1.0 && target_) {
      finished_[i] = true;
      child->stop();
    }
  }
}

// ---- Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
  if (!action) return false;
  inner_ = action;
  times_ = times;
  return initWithDuration(action->getDuration() * times);
}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  done_ = 0;
  inner_->startWithTarget(target);
  innerStarted_ = true;
}

void Repeat::stop() {
  if (innerStarted_ && inner_->getTarget()) inner_->stop();
  innerStarted_ = false;
  ActionInterval::stop();
}

void Repeat::update(double t) {
  RefPtr<Action> self(this);
  const double one = inner_->getDuration();
  const double time = t * duration_;
  // Complete every run that this time has passed.
  while (done_ < times_ && target_) {
    const double runEnd = (done_ + 1.0) * one;
    if (time + kTimeEpsilon < runEnd && one > kTimeEpsilon) {
      inner_->update(progressIn(time - done_ * one, one));
      return;
    }
    Node* target = target_;
    inner_->update(1.0);
    if (!target_) return;
    inner_->stop();
    // Stays false after the last run, so Repeat::stop does not stop the body a second time.
    innerStarted_ = false;
    ++done_;
    if (done_ < times_) {
      inner_->startWithTarget(target);
      innerStarted_ = true;
    }
    if (one <= kTimeEpsilon) break;  // zero-length body: one run per frame
  }
}

}  // namespace engine
