#pragma once
// The application going to the background (minimised, hidden, another app in front) and
// coming back. In the background the frame loop stops, so actions and timelines freeze where
// they are, and the settings are saved; coming back starts the loop again. Neither touches
// the audio. Repeated calls in the same direction do nothing. The window's event pump
// (engine/view's View) tells which window events mean which; the application connects
// its hooks to these two.

#include <functional>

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

}  // namespace engine
