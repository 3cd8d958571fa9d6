#pragma once
// Ending the process the way the player asked for it (the exit dialog's "yes"): the settings
// are saved, the director ends its loop after the current frame, and the run loop returns
// exitStatus() from main. Nothing is torn down from inside a frame.

namespace engine {

void endProcess();
bool isEndRequested();
// 0: a player's choice to leave is a success.
int exitStatus();

// Forgets a request (tests).
void resetEndRequest();

}  // namespace engine
