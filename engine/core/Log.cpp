/*
 * Prints messages to standard error and sends debug messages and asset errors to the trace as
 * well. Tracing comes before the quiet and level checks, so those two shared settings affect only
 * what is printed.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <string>

#include "engine/core/Trace.h"

namespace engine::log {

namespace {
Level g_level = Level::Info;
bool g_quiet = false;

const char* name(Level l) {
  switch (l) {
    case Level::Debug:
      return "debug";
    case Level::Info:
      return "info";
    case Level::Warning:
      return "warning";
    case Level::Error:
      return "error";
  }
  return "?";
}
}  // namespace

void write(Level level, std::string_view message) {
  if (level == Level::Debug) trace::emit("log", {{"message", message}});
  if (g_quiet || level < g_level) return;
  // A string_view need not end in a zero byte, so its length is passed along.
  std::fprintf(stderr, "[%s] %.*s\n", name(level), static_cast<int>(message.size()),
               message.data());
}

void assetError(std::string_view path, std::string_view reason) {
  trace::emit("asset-error", {{"path", path}, {"reason", reason}});
  // The level is not consulted here: only quiet mode suppresses the line.
  if (g_quiet) return;
  std::fprintf(stderr, "[error] asset %.*s: %.*s\n", static_cast<int>(path.size()), path.data(),
               static_cast<int>(reason.size()), reason.data());
}

void setLevel(Level level) {
  g_level = level;
}
void setQuiet(bool quiet) {
  g_quiet = quiet;
}

}  // namespace engine::log
