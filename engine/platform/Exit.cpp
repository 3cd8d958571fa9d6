/*
 * Leaves the program either by asking a running director to end and returning to the caller, or by
 * ending the process on the spot; both save the settings first.
 */
#include "engine/platform/Exit.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/store/Settings.h"

namespace engine {

namespace {
bool g_endRequested = false;
}

void endProcess() {
  trace::emit("exit", {{"status", exitStatus()}});
  Settings::instance().flush();
  g_endRequested = true;
  if (Director* director = Director::tryInstance()) {
    director->end();
    return;
  }
  // No loop to return through.
  log::info("ending without a director");
  std::exit(exitStatus());
}

void finishProcess(int status) {
  Settings::instance().flush();
  // _Exit runs no exit handlers and may leave stdio buffers unwritten.
  std::fflush(nullptr);
  std::_Exit(status);
}

bool isEndRequested() {
  return g_endRequested;
}
int exitStatus() {
  return 0;
}
void resetEndRequest() {
  g_endRequested = false;
}

}  // namespace engine
