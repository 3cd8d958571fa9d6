#pragma once
// Ending the process the way the player asked for it (the exit dialog's "yes"): the settings
// are saved, the director ends its loop after the current frame, and the run loop returns
// exitStatus() from main. Nothing is torn down from inside a frame.

namespace engine {

void endProcess();
bool isEndRequested();

// The last step of main, once the frame loop has returned and the game has torn down what it
// owns: the settings are written (if anything changed since), buffered output is flushed, and
// the process ends with `status` at once. The audio device, and whatever else only the system
// still holds, is left to the system: closing the audio device alone waits some 50 ms for
// its mixing thread, for nothing the player could notice or lose.
[[noreturn]] void finishProcess(int status);
// 0: a player's choice to leave is a success.
int exitStatus();

// Forgets a request (tests).
void resetEndRequest();

}  // namespace engine
