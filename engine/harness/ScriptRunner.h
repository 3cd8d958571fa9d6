#pragma once
// Plays a script against the running game on virtual time: inputs go to the event
// dispatcher between frames, exactly as the window's event pump would deliver them, so a
// tap on a node reaches whatever listener a finger at that point would reach.
//
// Checks search the trace from a cursor: `until` and `expect trace` look at events after the
// last event an earlier check matched (or `mark`), and move the cursor past their own match.
// Events before the cursor are released: a log that keeps only what checks need forgets them.

#include <functional>
#include <optional>
#include <string>

#include "engine/harness/Script.h"
#include "engine/harness/TraceLog.h"

namespace engine {
class Director;
}

namespace engine::harness {

struct RunnerHooks {
  // Writes a screenshot of the current frame under this name; null: screenshots are skipped.
  std::function<bool(const std::string& name, std::string* error)> screenshot;
  // The stored value of a setting as text (true/false, decimal, or the string), if any.
  std::function<std::optional<std::string>(const std::string& key)> readSetting;
};

struct RunResult {
  bool ok = true;
  int line = 0;
  std::string message;  // "FILE:LINE: what failed"
};

class ScriptRunner {
 public:
  ScriptRunner(Director& director, TraceLog& log, RunnerHooks hooks);
  RunResult run(const Script& script);

 private:
  bool execute(const Command& c, std::string& why);
  bool resolve(const Target& t, Vec2& out, std::string& why);
  bool stroke(const Command& c, std::string& why);
  bool until(const EventPattern& p, double seconds, const std::string& what, std::string& why);
  bool expectTrace(const Command& c, std::string& why);
  bool expectNoTrace(const Command& c, std::string& why);
  void moveCursor(size_t index);
  void frame();
  void frames(long n);
  static long framesFor(double seconds);

  Director& director_;
  TraceLog& log_;
  RunnerHooks hooks_;
  size_t cursor_ = 0;
};

}  // namespace engine::harness
