#pragma once
// Collects the engine's trace events with the game time they happened at, and writes them
// as JSON lines: {"t":1.250,"kind":"effect","path":"sounds/pop.mp3","loop":false}
// Field order is the order the module emitted them, numbers are printed the same way on
// every run, so two runs of one script give byte-identical files.

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/harness/Script.h"

namespace engine {
class Director;
}

namespace engine::harness {

struct TimedEvent {
  double time = 0;
  trace::Event event;
};

class TraceLog {
 public:
  // Installs itself as the trace sink; times come from the director's game clock.
  explicit TraceLog(const Director& director);
  ~TraceLog();
  TraceLog(const TraceLog&) = delete;
  TraceLog& operator=(const TraceLog&) = delete;

  // Also writes every event to this file (truncated). False if it cannot be opened.
  bool writeTo(const std::string& path);
  void flush();

  const std::vector<TimedEvent>& events() const { return events_; }
  // Index of the first event at or after `from` that matches, or -1.
  long find(const EventPattern& pattern, size_t from) const;

  static std::string toJson(const TimedEvent& e);
  static bool matches(const EventPattern& pattern, const trace::Event& event);
  static std::string valueText(const trace::Value& v);

 private:
  void record(const trace::Event& e);

  const Director& director_;
  std::vector<TimedEvent> events_;
  std::FILE* file_ = nullptr;
  trace::Sink previous_;
};

}  // namespace engine::harness
