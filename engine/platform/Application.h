#pragma once
// The application's side of the platform: the calls the platform makes into the game at
// launch and when the app goes to the background and comes back.

#include "engine/view/Window.h"  // SurfaceAttributes

namespace engine {

class Application {
 public:
  virtual ~Application() = default;
  // Before the drawing surface exists: the attributes it must have.
  virtual SurfaceAttributes surfaceAttributes() { return {}; }
  // Launch has finished: set up and run the first scene. False ends the launch.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
