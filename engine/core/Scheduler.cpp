/*
 * Runs per-frame callbacks and keyed timers for opaque targets. Each update() runs the updates in
 * priority order, then ticks the timers, and finally compacts the lists. While it runs, removal
 * only clears an entry's alive flag and new updates wait in a pending list, so indices and the
 * entry being run stay valid. Pausing is recorded per target and covers its updates and timers
 * alike.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Timing.h"

namespace engine {

void Scheduler::schedule(Callback cb, const void* target, float interval, unsigned repeat,
                         float delay, bool paused, std::string key) {
  // A key is unique per target, so scheduling it again replaces the old timer and restarts its
  // count.
  unschedule(key, target);
  auto t = std::make_unique<Timer>();
  t->callback = std::move(cb);
  t->target = target;
  t->key = std::move(key);
  t->interval = interval;
  t->untilNext = delay > 0 ? delay : interval;
  t->repeat = repeat;
  timers_.push_back(std::move(t));
  // This pauses everything the target has, not just the new timer; passing false leaves an earlier
  // pause in place.
  if (paused) pausedTargets_[target] = true;
}

void Scheduler::unschedule(const std::string& key, const void* target) {
  for (auto& t : timers_) {
    if (t->alive && t->target == target && t->key == key) t->alive = false;
  }
  if (!updating_) compact();
}

void Scheduler::unscheduleAllForTarget(const void* target) {
  for (auto& t : timers_) {
    if (t->target == target) t->alive = false;
  }
  // Outside update(), the compact() in this call also frees the timers marked above.
  unscheduleUpdate(target);
  pausedTargets_.erase(target);
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const auto& t) {
    return t->alive && t->target == target && t->key == key;
  });
}

void Scheduler::scheduleUpdate(Callback cb, const void* target, int priority, bool paused) {
  unscheduleUpdate(target);
  auto u = std::make_unique<Update>();
  u->callback = std::move(cb);
  u->target = target;
  u->priority = priority;
  if (paused) pausedTargets_[target] = true;
  if (updating_) {
    pendingUpdates_.push_back(std::move(u));  // keeps the running loop's indices valid
  } else {
    insertUpdate(std::move(u));
  }
}

void Scheduler::insertUpdate(std::unique_ptr<Update> u) {
  // Stable: after every entry of lower or equal priority.
  auto pos = std::upper_bound(updates_.begin(), updates_.end(), u->priority,
                              [](int p, const auto& e) { return p < e->priority; });
  updates_.insert(pos, std::move(u));
}

void Scheduler::unscheduleUpdate(const void* target) {
  for (auto& u : updates_) {
    if (u->target == target) u->alive = false;
  }
  for (auto& u : pendingUpdates_) {
    if (u->target == target) u->alive = false;
  }
  if (!updating_) compact();
}

void Scheduler::pauseTarget(const void* target) {
  pausedTargets_[target] = true;
}
void Scheduler::resumeTarget(const void* target) {
  pausedTargets_.erase(target);
}
bool Scheduler::isTargetPaused(const void* target) const {
  return paused(target);
}

bool Scheduler::paused(const void* target) const {
  auto it = pausedTargets_.find(target);
  return it != pausedTargets_.end() && it->second;
}

// Advances one timer and catches up on missed intervals. With interval 0.5 and dt 1.25, untilNext
// drops to -0.75, so the callback runs with 1.25, then again with 0 at -0.25, and the loop stops
// at 0.25.
void Scheduler::tick(Timer& t, double dt) {
  t.untilNext -= dt;
  t.sinceLast += dt;
  while (t.alive && t.untilNext <= kTimeEpsilon) {
    const float since = static_cast<float>(t.sinceLast);
    t.sinceLast = 0;
    ++t.fired;
    // repeat counts extra runs: with 2, the third run is the last. The flag is cleared before the
    // callback, so isScheduled() is already false during that run.
    if (t.repeat != kRepeatForever && t.fired > t.repeat) t.alive = false;
    t.callback(since);  // entries are only freed outside update(), so this is safe
    if (t.interval <= 0) {
      t.untilNext = 0;
      break;  // every-frame timers run once per frame
    }
    t.untilNext += t.interval;
  }
}

void Scheduler::update(double dt) {
  updating_ = true;
  const size_t updateCount = updates_.size();
  for (size_t i = 0; i < updateCount; ++i) {
    Update& u = *updates_[i];
    if (u.alive && !paused(u.target)) {
      u.callback(static_cast<float>(dt));
    }
  }
  // Fixed before the loop, so a timer added by a timer callback waits for the next frame.
  const size_t timerCount = timers_.size();
  for (size_t i = 0; i < timerCount; ++i) {
    Timer& t = *timers_[i];
    // A paused timer is not ticked, so its remaining time stands still.
    if (t.alive && !paused(t.target)) tick(t, dt);
  }
  updating_ = false;
  compact();
}

void Scheduler::compact() {
  std::erase_if(timers_, [](const auto& t) { return !t->alive; });
  std::erase_if(updates_, [](const auto& u) { return !u->alive; });
  for (auto& u : pendingUpdates_) {
    if (u->alive) insertUpdate(std::move(u));
  }
  pendingUpdates_.clear();
}

size_t Scheduler::timerCount() const {
  return static_cast<size_t>(
      std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->alive; }));
}

}  // namespace engine
