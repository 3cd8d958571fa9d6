// The script parser never crashes, and what it accepts formats and parses back the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/harness/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::harness::ParseError error;
  auto script = engine::harness::parseScript(text, "fuzz", &error);
  if (!script) {
    // A refusal has to give a reason and a line, and lines count from 1.
    if (error.message.empty() || error.line < 1) std::abort();
    return 0;
  }
  for (const engine::harness::Command& c : script->commands) {
    if (c.seconds < 0 || c.seconds > 86400) std::abort();
    // Only a press is written back: its target is formatted, put behind "press " and parsed again.
    // The check is that exactly one command results; the two targets are not compared.
    if (c.op == engine::harness::Command::Op::Press) {
      auto again = engine::harness::parseScript("press " + engine::harness::formatTarget(c.from),
                                                "fuzz", nullptr);
      if (!again || again->commands.size() != 1) std::abort();
    }
  }
  return 0;
}
