/*
 * Keeps one handler per direction: outgoing envelopes call theirs directly, incoming ones wait in
 * the Director's task queue.
 */
#include "engine/platform/Bridge.h"

#include "engine/core/Director.h"

namespace engine::bridge {

namespace {
Handler& javaSide() {
  static Handler h;
  return h;
}
Handler& receiver() {
  static Handler h;
  return h;
}
}  // namespace

void setJavaSide(Handler h) {
  javaSide() = std::move(h);
}
void setReceiver(Handler h) {
  receiver() = std::move(h);
}

void sendToJava(const std::string& envelope) {
  if (javaSide()) javaSide()(envelope);
}

void postFromJava(std::string envelope) {
  Director* d = Director::tryInstance();
  // Without a Director there is no queue, so the envelope is dropped.
  if (!d) return;
  d->taskQueue().post([text = std::move(envelope)] {
    // The receiver is looked up when the task runs, not when it is posted.
    if (receiver()) receiver()(text);
  });
}

}  // namespace engine::bridge
