/*
 * Keeps the clock of timed actions, the done flag of instant ones, and an endless loop around one
 * interval action. A step adds dt, turns the elapsed time into progress and hands it to update.
 * startWithTarget resets that state, so the same object can be run again.
 */
#include "engine/action/Action.h"

#include <algorithm>

#include "engine/core/Timing.h"

namespace engine {

bool ActionInterval::initWithDuration(double d) {
  duration_ = std::max(0.0, d);
  return true;
}

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
}

bool ActionInterval::isDone() const {
  return elapsed_ + kTimeEpsilon >= duration_;
}

void ActionInterval::step(double dt) {
  elapsed_ += dt;
  // A duration of about zero counts as finished instead of being divided by.
  const double t = duration_ <= kTimeEpsilon ? 1.0 : std::min(1.0, elapsed_ / duration_);
  update(isDone() ? 1.0 : std::max(0.0, t));
}

double ActionInterval::leftover() const {
  return isDone() ? std::max(0.0, elapsed_ - duration_) : 0.0;
}

void ActionInstant::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = false;
}

void ActionInstant::step(double) {
  done_ = true;
  update(1);
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
  return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
  inner_ = action;
  return action != nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::stop() {
  inner_->stop();
  Action::stop();
}

// Time left over from a finished run is fed into the next: a 1 s body stepped by 2.5 s ends twice
// and then stands at 0.5 s.
void RepeatForever::step(double dt) {
  RefPtr<Action> self(this);  // a call-back inside may stop us
  inner_->step(dt);
  // A zero-length body repeats once a frame, not endlessly within one frame.
  while (target_ && inner_->isDone() && inner_->getDuration() > kTimeEpsilon) {
    const double rest = inner_->leftover();
    Node* target = target_;
    inner_->stop();
    inner_->startWithTarget(target);
    if (rest <= kTimeEpsilon) break;
    inner_->step(rest);
  }
  // Reached with a zero-length body, which is restarted here for the next frame.
  if (target_ && inner_->isDone()) {
    Node* target = target_;
    inner_->stop();
    inner_->startWithTarget(target);
  }
}

}  // namespace engine
