#pragma once
// Runs the game for the command line: opens the window (or the headless surface), sets up
// files, settings, audio and the trace, launches the application object, and then either
// lets a person play (the real-time loop, optionally recorded) or plays scripts on virtual
// time. Returns the process's exit status: 0 success, 1 a failed check, 2 bad usage.

#include "app/CommandLine.h"

namespace tumbleberry {

int runGame(const Options& options);

}  // namespace tumbleberry
