#pragma once
// The application going to the background (minimised, hidden, another app in front) and
// coming back. In the background the frame loop stops, so actions and timelines freeze where
// they are, and the settings are saved; coming back starts the loop again. Neither touches
// the audio. Repeated calls in the same direction do nothing.

#include <functional>

union SDL_Event;

namespace engine {

struct LifecycleCallbacks {
  // After the loop stopped and the settings were saved.
  std::function<void()> didEnterBackground;
  // Before the loop starts again.
  std::function<void()> willEnterForeground;
};

void setLifecycleCallbacks(LifecycleCallbacks callbacks);
void enterBackground();
void enterForeground();
bool isInBackground();

// The window's event pump hands every event here: minimised or hidden goes to the
// background, restored or shown comes back. True when the event was one of these.
bool handleLifecycleEvent(const SDL_Event& event);

}  // namespace engine
