#include "engine/render/PictureDecoder.h"

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <deque>
#include <thread>
#include <vector>

namespace engine {

namespace {

// The workers, with the jobs waiting for one. Lives until the process ends; its destructor
// lets the workers finish the job in hand and joins them.
class Workers {
 public:
  static Workers& instance() {
    static Workers workers;
    return workers;
  }

  Workers() {
#ifdef __GLIBC__
    // Decoded pictures come and go in buffers of megabytes. By default glibc moves its
    // threshold for mapping a block of its own up to the largest block freed, so later
    // buffers come from the heap and stay resident after they are freed: keep the threshold
    // where large buffers are always mapped and given back.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  }

  void add(std::shared_ptr<DecodeJob> job) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(job));
      if (threads_.size() < maxThreads() && threads_.size() < queue_.size() + busy_) {
        threads_.emplace_back([this] { work(); });
      }
    }
    wake_.notify_one();
  }

  ~Workers() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

 private:
  static size_t maxThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp<size_t>(cores > 1 ? cores - 1 : 1, 1, 4);
  }

  void work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      std::shared_ptr<DecodeJob> job = std::move(queue_.front());
      queue_.pop_front();
      ++busy_;
      lock.unlock();
      job->run();
      job.reset();
      lock.lock();
      --busy_;
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<DecodeJob>> queue_;
  std::vector<std::thread> threads_;
  size_t busy_ = 0;
  bool stopping_ = false;
};

}  // namespace

bool DecodeJob::isDone() const {
  std::lock_guard lock(mutex_);
  return done_;
}

bool DecodeJob::take(Image& out, std::string& error) {
  run();
  std::unique_lock lock(mutex_);
  doneSignal_.wait(lock, [this] { return done_; });
  out = std::move(image_);
  error = std::move(error_);
  const bool ok = ok_;
  ok_ = false;
  if (ok) return true;
  if (error.empty()) error = "already taken";
  return false;
}

void DecodeJob::run() {
  {
    std::lock_guard lock(mutex_);
    if (started_) return;
    started_ = true;
  }
  Image image;
  std::string error;
  const bool ok = readPng(path_, image, error);
  if (ok && premultiply_) premultiplyAlpha(image.rgba);
  {
    std::lock_guard lock(mutex_);
    image_ = std::move(image);
    error_ = std::move(error);
    ok_ = ok;
    done_ = true;
  }
  doneSignal_.notify_all();
}

std::shared_ptr<DecodeJob> decodeInBackground(std::string path, bool premultiply) {
  auto job = std::make_shared<DecodeJob>(std::move(path), premultiply);
  Workers::instance().add(job);
  return job;
}

}  // namespace engine
