#pragma once
// Runs per-frame updates and timers. Targets are opaque keys (usually a Node*); a paused
// target's callbacks are skipped. Entries added during an update first run in the next frame;
// entries removed during an update never run again.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Scheduler {
 public:
  using Callback = std::function<void(float dt)>;
  // Fires once after `delay` (or after `interval` when delay is 0), then every `interval`,
  // `repeat` extra times (kRepeatForever: endless). interval 0 means every frame.
  void schedule(Callback cb, const void* target, float interval, unsigned repeat, float delay,
                bool paused, std::string key);
  void unschedule(const std::string& key, const void* target);
  void unscheduleAllForTarget(const void* target);
  bool isScheduled(const std::string& key, const void* target) const;

  // Every frame, before timers; lower priority values run first.
  void scheduleUpdate(Callback cb, const void* target, int priority, bool paused);
  void unscheduleUpdate(const void* target);

  void pauseTarget(const void* target);
  void resumeTarget(const void* target);
  bool isTargetPaused(const void* target) const;

  void update(double dt);
  size_t timerCount() const;

 private:
  struct Timer {
    Callback callback;
    const void* target;
    std::string key;
    double interval;
    double untilNext;
    double sinceLast = 0;
    unsigned repeat;
    unsigned fired = 0;
    bool alive = true;
  };
  struct Update {
    Callback callback;
    const void* target;
    int priority;
    bool alive = true;
  };
  bool paused(const void* target) const;
  void tick(Timer& t, double dt);
  void compact();
  void insertUpdate(std::unique_ptr<Update> u);

  std::vector<std::unique_ptr<Timer>> timers_;
  std::vector<std::unique_ptr<Update>> updates_;
  std::vector<std::unique_ptr<Update>> pendingUpdates_;
  std::unordered_map<const void*, bool> pausedTargets_;
  bool updating_ = false;
};

}  // namespace engine
