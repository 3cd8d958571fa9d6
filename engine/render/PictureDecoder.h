#pragma once
// Decodes picture files on worker threads, so that a scene's atlas pages are read while the
// scene before it is still on screen. A decode is asked for on the main thread and taken back
// there: by polling (the renderer uploads finished pages between frames) or by waiting (a
// page needed for drawing now). Nothing else crosses threads: a job holds only its file name
// and, when done, its pixels; a job nobody wants any more finishes and is dropped.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "engine/render/Image.h"

namespace engine {

class DecodeJob {
 public:
  DecodeJob(std::string path, bool premultiply)
      : path_(std::move(path)), premultiply_(premultiply) {}
  const std::string& path() const { return path_; }
  bool isDone() const;
  // Waits for the decode (doing it here if no worker has started it yet), then hands over
  // the pixels (premultiplied when asked) or says why there are none. Once only.
  bool take(Image& out, std::string& error);

  // Decodes unless someone already does; for the workers.
  void run();

 private:
  const std::string path_;
  const bool premultiply_;
  mutable std::mutex mutex_;
  std::condition_variable doneSignal_;
  bool started_ = false;
  bool done_ = false;
  bool ok_ = false;
  Image image_;
  std::string error_;
};

// Queues a file for decoding on the worker threads (up to four, started on first use).
std::shared_ptr<DecodeJob> decodeInBackground(std::string path, bool premultiply);

}  // namespace engine
