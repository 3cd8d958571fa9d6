#pragma once
// The transport to the app's Java part: one envelope string each way. The engine does not
// read the envelopes; the game builds and parses them.
//
// Outgoing strings go to the Java side installed with setJavaSide (on Android the JNI call
// into the app's bridge class; on the desktop a stand-in). Incoming strings may arrive on any
// thread: they are handed to the receiver on the main thread, at the start of the next frame.

#include <functional>
#include <string>

namespace engine::bridge {

using Handler = std::function<void(const std::string& envelope)>;

// The Java side: receives every envelope the game sends. Null: sent envelopes are dropped.
void setJavaSide(Handler javaSide);
// The game's side: receives every envelope the Java side sends.
void setReceiver(Handler receiver);

// Game to Java, main thread.
void sendToJava(const std::string& envelope);
// Java to game, any thread; delivered on the main thread in the next frame.
void postFromJava(std::string envelope);

}  // namespace engine::bridge
