#pragma once
// Work handed to the main thread. Worker threads post() results; the director runs them at the
// start of the next frame, in the order they were posted. The one lock of the engine's
// threading lives here.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class TaskQueue {
 public:
  using Task = std::function<void()>;
  // Any thread.
  void post(Task task);
  // Main thread: runs what was posted before this call; tasks posted meanwhile wait a frame.
  size_t runPending();
  size_t pendingCount() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Task> tasks_;
};

}  // namespace engine
