#pragma once
// Collects the engine's trace events with the game time they happened at, and writes them
// as JSON lines: {"t":1.250,"kind":"effect","path":"sounds/pop.mp3","loop":false}
// Field order is the order the module emitted them, numbers are printed the same way on
// every run, so two runs of one script give byte-identical files.
//
// Events are numbered from 0 in the order they happened. What is kept in memory depends on who
// reads it: everything (tests that look at events()), nothing (a run that only writes the file,
// or not even that), or the events a script's checks may still look at: those from the
// checks' cursor on (release()), at most kMaxWindow of them.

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

enum class TraceKeeping {
  All,          // every event (tests)
  None,         // none: the file is the only reader
  AfterCursor,  // from the last release() on, at most kMaxWindow events
};

class TraceLog {
 public:
  // Installs itself as the trace sink; times come from the director's game clock.
  explicit TraceLog(const Director& director, TraceKeeping keeping = TraceKeeping::All);
  ~TraceLog();
  TraceLog(const TraceLog&) = delete;
  TraceLog& operator=(const TraceLog&) = delete;

  // Also writes every event to this file (truncated). False if it cannot be opened.
  bool writeTo(const std::string& path);
  void flush();
  // Flushes and closes the file. False if any write to it failed (a full disk): the trace
  // is incomplete, and writeError() says why.
  bool closeFile();
  // Why writing the file failed ("No space left on device"), or "" while it works.
  const std::string& writeError() const { return writeError_; }

  // The events kept; the first is number firstKept().
  const std::vector<TimedEvent>& events() const { return events_; }
  size_t firstKept() const { return dropped_; }
  // The number of the next event: every event so far, kept or not.
  size_t end() const { return dropped_ + events_.size(); }
  // Event number `index`; it must be kept.
  const TimedEvent& at(size_t index) const { return events_[index - dropped_]; }
  // Number of the first kept event at or after number `from` that matches, or -1.
  long find(const EventPattern& pattern, size_t from) const;
  // Nobody looks at events before number `index` any more (AfterCursor; else ignored).
  void release(size_t index);

  // The most events AfterCursor keeps: hours of play between two checks.
  static constexpr size_t kMaxWindow = 50000;

  static std::string toJson(const TimedEvent& e);
  static bool matches(const EventPattern& pattern, const trace::Event& event);
  static std::string valueText(const trace::Value& v);

 private:
  void record(const trace::Event& e);
  void dropBefore(size_t index);
  void writeLine(const TimedEvent& e);
  void writeFailed();

  const Director& director_;
  TraceKeeping keeping_;
  std::vector<TimedEvent> events_;
  size_t dropped_ = 0;   // events forgotten before events_[0]
  size_t released_ = 0;  // nobody needs events before this number
  bool windowWarned_ = false;
  std::FILE* file_ = nullptr;
  std::string path_;
  std::string writeError_;
  trace::Sink previous_;
};

}  // namespace engine::harness
