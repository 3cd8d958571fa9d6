/*
 * Collects tasks from several threads under a lock and runs them in batches.
 */
#include "engine/core/TaskQueue.h"

namespace engine {

void TaskQueue::post(Task task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

size_t TaskQueue::runPending() {
  std::vector<Task> batch;
  {
    std::lock_guard lock(mutex_);
    // Emptying the queue here lets tasks run unlocked, so they can call post() without deadlock.
    batch.swap(tasks_);
  }
  for (Task& t : batch) t();
  return batch.size();
}

size_t TaskQueue::pendingCount() const {
  std::lock_guard lock(mutex_);
  return tasks_.size();
}

}  // namespace engine
