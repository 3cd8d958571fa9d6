#pragma once
// The engine's log: one line per message on standard error, "[level] message". Debug lines
// of the game (log::debug) also go to the trace as "log" events; asset errors go to the trace
// as "asset-error" with the path.

#include <string_view>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

void write(Level level, std::string_view message);
inline void debug(std::string_view m) {
  write(Level::Debug, m);
}
inline void info(std::string_view m) {
  write(Level::Info, m);
}
inline void warning(std::string_view m) {
  write(Level::Warning, m);
}
inline void error(std::string_view m) {
  write(Level::Error, m);
}

// A file the game asked for is missing or unreadable: one line and one trace event.
void assetError(std::string_view path, std::string_view reason);

// Lines below this level are not printed (they still reach the trace). Default: Info.
void setLevel(Level level);
// Silences standard error entirely (tests that provoke errors on purpose).
void setQuiet(bool quiet);

}  // namespace engine::log
