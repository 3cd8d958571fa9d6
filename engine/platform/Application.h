#pragma once
// The application's side of the platform: the calls the platform makes into the game at
// launch and when the app goes to the background and comes back.

namespace engine {

struct SurfaceAttributes {
  int red = 8, green = 8, blue = 8, alpha = 8;
  int depth = 24, stencil = 8;
};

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
