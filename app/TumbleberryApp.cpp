#include "app/TumbleberryApp.h"

#include "app/keys/SettingsKeys.h"
#include "engine/core/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/view/View.h"
#include "shell/Policy.h"

namespace tumbleberry {

bool TumbleberryApp::applicationDidFinishLaunching() {
  engine::Director& director = engine::Director::instance();
  view_.setDisplayStats(false);
  director.setAnimationInterval(1.0 / 60.0);
  // The whole design area stretched over the screen: no borders, no cropping.
  view_.setDesignResolutionSize({960, 640});
  for (const char* path : kSearchPaths) engine::FileUtils::instance().addSearchPath(path);

  engine::Scene* first = Policy::createScene();  // its set-up writes the launch defaults
  write(keys::isAdLoaded, false);
  if (firstScene_) first = firstScene_();  // the policy screen is dropped unseen
  director.runWithScene(first);
  return true;
}

void TumbleberryApp::applicationDidEnterBackground() {
  engine::Director::instance().stopAnimation();
}

void TumbleberryApp::applicationWillEnterForeground() {
  engine::Director::instance().startAnimation();
}

}  // namespace tumbleberry
