#pragma once
// The script language of the harness: timed inputs and checks, one command per line.
// Grammar and examples: docs/harness.md.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine::harness {

// A place on the screen: a design point, or the centre of a named node plus an offset.
struct Target {
  std::string nodePath;  // empty: `point` is a design point
  Vec2 point;            // the point, or the offset from the node's centre
};

// A trace event to look for: its kind and fields that must have these values.
struct EventPattern {
  using Fields = std::vector<std::pair<std::string, std::string>>;
  EventPattern() = default;
  EventPattern(std::string k, Fields f = {}) : kind(std::move(k)), fields(std::move(f)) {}

  std::string kind;
  Fields fields;
  std::string describe() const;
};

struct Command {
  enum class Op {
    Wait,
    Tap,
    Press,
    Move,
    Release,
    Drag,
    Rub,
    Key,
    UntilScene,
    UntilEvent,
    Screenshot,
    ExpectSetting,
    ExpectTrace,
    ExpectNoTrace,
    Mark,
  };
  Op op = Op::Wait;
  int line = 0;
  double seconds = 0;  // wait, drag, rub, until limits, expect windows
  int count = 0;       // rub: back-and-forth strokes
  Target from;
  Target to;
  std::string text;   // key name, scene name, screenshot name, setting key
  std::string value;  // expected setting value
  EventPattern pattern;
};

struct Script {
  std::string fileName;
  std::vector<Command> commands;
};

struct ParseError {
  int line = 0;
  std::string message;  // "FILE:LINE: what is wrong"
};

// Bounded: at most 100000 lines of at most 4096 characters; every number must be finite and
// every time limit between 0 and 24 hours.
std::optional<Script> parseScript(std::string_view text, const std::string& fileName,
                                  ParseError* error);

// The script text of one command (used by the recorder; parses back to the same command).
std::string formatTarget(const Target& t);

}  // namespace engine::harness
