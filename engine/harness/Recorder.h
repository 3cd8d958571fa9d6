#pragma once
// Writes what a person does in the window as a script that replays the same session
// headless: the frames between inputs become waits, a press or release on a named node is
// written as that node's path plus the offset from its centre (so it survives small layout
// changes but lands on the same point), other touches as points.

#include <cstdio>
#include <string>

#include "engine/input/EventDispatcher.h"

namespace engine {
class Director;
}

namespace engine::harness {

class Recorder {
 public:
  explicit Recorder(Director& director);
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // Starts observing the dispatcher; false if the file cannot be written.
  bool start(const std::string& path);
  void stop();

 private:
  void observe(const InputRecord& r);
  void waitUntilNow();
  std::string place(Vec2 worldPoint, bool byNode);

  Director& director_;
  std::FILE* file_ = nullptr;
  uint64_t lastFrame_ = 0;
};

}  // namespace engine::harness
