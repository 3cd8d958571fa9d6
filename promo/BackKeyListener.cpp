/*
 * Registers and unregisters one keyboard listener through a reference that the caller owns. That
 * reference is also the state: while it is set, a second registration does nothing, and dropping
 * it makes room for a new one.
 */
#include "promo/BackKeyListener.h"

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"

namespace tumbleberry {

namespace {
// Above every scene's own listeners: with a dialog on screen, the back key is the dialog's.
constexpr int kKeyPriority = 3;
}  // namespace

void listenForBackKey(engine::RefPtr<engine::KeyboardListener>& listener,
                      std::function<void(engine::KeyCode)> onKeyReleased) {
  if (listener) return;
  listener = engine::KeyboardListener::create();
  listener->onKeyReleased = std::move(onKeyReleased);
  // No node is passed along with a fixed priority, so the owner has to drop the listener before
  // anything its call-back uses is gone.
  engine::Director::instance().eventDispatcher().addEventListenerWithFixedPriority(listener.get(),
                                                                                   kKeyPriority);
}

void dropBackKeyListener(engine::RefPtr<engine::KeyboardListener>& listener) {
  // An owner may be destroyed after the director; then only the reference is released.
  engine::Director* director = engine::Director::tryInstance();
  if (director && listener && listener->isRegistered()) {
    director->eventDispatcher().removeEventListener(listener.get());
  }
  listener = nullptr;
}

}  // namespace tumbleberry
