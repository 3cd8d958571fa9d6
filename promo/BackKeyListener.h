#pragma once
// The back key for an exit dialog's owner (exitMenu, and the copy the main menu's promotion
// panel carries): one keyboard listener at the dialogs' priority, ahead of the scenes' own.
// The owner holds it and drops it when it leaves, so a key never reaches a dialog that is gone.

#include <functional>

#include "engine/core/Ref.h"
#include "engine/input/EventListener.h"

namespace tumbleberry {

// Registers a listener that calls `onKeyReleased`, unless `listener` holds one already.
void listenForBackKey(engine::RefPtr<engine::KeyboardListener>& listener,
                      std::function<void(engine::KeyCode)> onKeyReleased);
// Unregisters it while a director still runs, and lets go of it.
void dropBackKeyListener(engine::RefPtr<engine::KeyboardListener>& listener);

}  // namespace tumbleberry
