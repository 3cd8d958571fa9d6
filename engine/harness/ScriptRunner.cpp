/*
 * Plays parsed commands one after another, turning targets into points, points into touches and
 * durations into frames of the director's main loop at 60 per second. run() stops at the first
 * command whose execute() returns false and puts file and line before its reason. The checks share
 * cursor_, a position in the trace log: until() moves it past its match and the mark command moves
 * it to the end, so a later check starts after what an earlier one matched.
 */
#include "engine/harness/ScriptRunner.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/harness/NodeFinder.h"
#include "engine/input/EventDispatcher.h"

namespace engine::harness {

namespace {
constexpr int kFinger = 0;

std::string seconds(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g s", s);
  return buf;
}
}  // namespace

ScriptRunner::ScriptRunner(Director& director, TraceLog& log, RunnerHooks hooks)
    : director_(director), log_(log), hooks_(std::move(hooks)) {}

// Releasing lets the log forget everything before the cursor, so cursor_ must not be set back
// afterwards: those events may be gone.
void ScriptRunner::moveCursor(size_t index) {
  cursor_ = index;
  log_.release(cursor_);
}

// Rounds to the nearest frame: 0.5 s gives 30, 0.01 s gives 1 (0.6 rounded), and 0.005 s gives 0,
// which runs no frame at all.
long ScriptRunner::framesFor(double s) {
  return std::lround(s * 60.0);
}

void ScriptRunner::frame() {
  if (!director_.isEnded()) director_.mainLoop();
}

void ScriptRunner::frames(long n) {
  for (long i = 0; i < n && !director_.isEnded(); ++i) frame();
}

RunResult ScriptRunner::run(const Script& script) {
  for (const Command& c : script.commands) {
    if (director_.isEnded()) {
      return {true, c.line,
              script.fileName + ":" + std::to_string(c.line) + ": the game ended before this line"};
    }
    std::string why;
    if (!execute(c, why)) {
      return {false, c.line, script.fileName + ":" + std::to_string(c.line) + ": " + why};
    }
  }
  return {};
}

// The node is looked up anew on each call, so one that has moved is hit where it is now. On
// failure `out` stays untouched.
bool ScriptRunner::resolve(const Target& t, Vec2& out, std::string& why) {
  if (t.nodePath.empty()) {
    out = t.point;
    return true;
  }
  Scene* scene = director_.getCurrentGameScene();
  Node* node = findNode(scene, t.nodePath);
  if (!node) {
    why = "no node '" + t.nodePath + "' in the running scene";
    return false;
  }
  out = worldCentre(node) + t.point;
  return true;
}

bool ScriptRunner::execute(const Command& c, std::string& why) {
  EventDispatcher& events = director_.eventDispatcher();
  using Op = Command::Op;
  Vec2 p;
  switch (c.op) {
    case Op::Wait:
      frames(framesFor(c.seconds));
      return true;
    case Op::Tap:
      if (!resolve(c.from, p, why)) return false;
      events.touchBegan(kFinger, p);
      // The game runs one frame with the finger down. The lift then uses the same p, even if that
      // frame moved the node.
      frame();
      events.touchEnded(kFinger, p);
      return true;
    case Op::Press:
      if (!resolve(c.from, p, why)) return false;
      events.touchBegan(kFinger, p);
      return true;
    case Op::Move:
      if (!resolve(c.from, p, why)) return false;
      events.touchMoved(kFinger, p);
      return true;
    case Op::Release:
      if (!resolve(c.from, p, why)) return false;
      events.touchEnded(kFinger, p);
      return true;
    case Op::Drag:
    case Op::Rub:
      return stroke(c, why);
    case Op::Key:
      // Any text other than "back" sends Backspace. No frame runs between press and release.
      events.keyPressed(c.text == "back" ? KeyCode::Back : KeyCode::Backspace);
      events.keyReleased(c.text == "back" ? KeyCode::Back : KeyCode::Backspace);
      return true;
    case Op::UntilScene:
      return until({"scene", {{"name", c.text}, {"phase", "ready"}}}, c.seconds, "scene " + c.text,
                   why);
    case Op::UntilEvent:
      return until(c.pattern, c.seconds, c.pattern.describe(), why);
    case Op::Screenshot:
      if (!hooks_.screenshot) return true;
      return hooks_.screenshot(c.text, &why);
    case Op::ExpectSetting: {
      // Without a readSetting hook the setting counts as not stored and the check fails, whereas a
      // missing screenshot hook lets its command pass.
      const std::optional<std::string> v =
          hooks_.readSetting ? hooks_.readSetting(c.text) : std::nullopt;
      if (!v) {
        why = "setting " + c.text + " is not stored (expected " + c.value + ")";
        return false;
      }
      if (*v != c.value) {
        why = "setting " + c.text + " is " + *v + ", expected " + c.value;
        return false;
      }
      return true;
    }
    case Op::ExpectTrace:
      return expectTrace(c, why);
    case Op::ExpectNoTrace:
      return expectNoTrace(c, why);
    case Op::Mark:
      moveCursor(log_.end());
      return true;
  }
  return true;
}

// Both ends are resolved before the finger goes down, so an unknown node sends no touch, and the
// path does not follow nodes that move during the stroke.
bool ScriptRunner::stroke(const Command& c, std::string& why) {
  Vec2 a, b;
  if (!resolve(c.from, a, why) || !resolve(c.to, b, why)) return false;
  EventDispatcher& events = director_.eventDispatcher();
  // At least one step, so that a stroke of 0 s still moves before it lifts.
  const long n = std::max(1L, framesFor(c.seconds));
  const bool rub = c.op == Command::Op::Rub;
  events.touchBegan(kFinger, a);
  Vec2 at = a;
  for (long i = 1; i <= n && !director_.isEnded(); ++i) {
    const double t = static_cast<double>(i) / static_cast<double>(n);
    double u = t;
    if (rub) {  // there and back once per stroke, ending where it began
      // With count 2 over 60 frames, frame 15 has phase 0.5 and u = 1 (the far end), frame 30 has
      // phase 1 and u = 0, and frame 60 is back at a.
      const double phase = c.count * t;
      const double f = phase - std::floor(phase);
      u = f <= 0.5 ? 2 * f : 2 * (1 - f);
    }
    at = a + (b - a) * static_cast<float>(u);
    events.touchMoved(kFinger, at);
    frame();
  }
  events.touchEnded(kFinger, at);
  return true;
}

bool ScriptRunner::until(const EventPattern& p, double limit, const std::string& what,
                         std::string& why) {
  const long maxFrames = framesFor(limit);
  // Searches before running a frame, so a limit of 0 looks only at what is already logged, and 1 s
  // means up to 61 searches around 60 frames. On failure the cursor stays put.
  for (long i = 0;; ++i) {
    const long found = log_.find(p, cursor_);
    if (found >= 0) {
      moveCursor(static_cast<size_t>(found) + 1);
      return true;
    }
    if (i >= maxFrames || director_.isEnded()) break;
    frame();
  }
  why = "no " + what + " within " + seconds(limit);
  return false;
}

bool ScriptRunner::expectTrace(const Command& c, std::string& why) {
  if (until(c.pattern, c.seconds, c.pattern.describe(), why)) return true;
  why = "expected trace " + c.pattern.describe() +
        (c.seconds > 0 ? " within " + seconds(c.seconds) : std::string(" by now"));
  return false;
}

// Runs the whole window before searching, so an unwanted event does not cut it short. The cursor
// does not move: a later check can still match the same events.
bool ScriptRunner::expectNoTrace(const Command& c, std::string& why) {
  const size_t from = log_.end();
  frames(framesFor(c.seconds));
  // Events since the cursor count too: "by now" and "during the window" both.
  const long found = log_.find(c.pattern, std::min(cursor_, from));
  if (found < 0) return true;
  char at[32];
  std::snprintf(at, sizeof at, "%.3f", log_.at(static_cast<size_t>(found)).time);
  why = "unexpected trace " + c.pattern.describe() + " at t=" + at;
  return false;
}

}  // namespace engine::harness
