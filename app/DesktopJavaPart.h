#pragma once
// The desktop's stand-in for the app's Java part and the advertising service behind it. It
// answers the bridge's messages as the service would, on game time, and shows clearly
// labelled test ads over the game:
//   "requestAdMobInterstitial"  acknowledged with "returnFromAD";
//   "loadAdMobInterstitial"     a full-screen test card, closed by a tap or after a few
//                               seconds, then "onCloseReturn" (no fill: nothing shown or sent);
//   "loadAdMobBanner"           a test banner strip at the top of the window, and
//                               "returnFromBanner" with {"bundleid": "<height in pixels>"};
//   "showAd" / "hideAd"         show and hide a loaded banner;
//   "savePhoto"                 a copy of the photo in the user's pictures folder.
// Every answer waits answerDelay seconds; in silent mode nothing is ever answered.

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Director;
class LayerColor;
class Node;
class TouchListener;
}  // namespace engine

namespace tumbleberry {

struct JavaPartOptions {
  enum class Mode { Fill, NoFill, Silent };
  Mode mode = Mode::Fill;
  double answerDelay = 0.5;        // seconds before each answer
  int bannerHeightPx = 60;         // pixels of window height the banner takes
  double interstitialSeconds = 4;  // how long the test card stays unless tapped
};

class DesktopJavaPart {
 public:
  // `pointsPerPixelY`: design points per window pixel, to size the banner on screen.
  DesktopJavaPart(engine::Director& director, JavaPartOptions options,
                  std::function<float()> pointsPerPixelY);
  ~DesktopJavaPart();
  DesktopJavaPart(const DesktopJavaPart&) = delete;
  DesktopJavaPart& operator=(const DesktopJavaPart&) = delete;

  // Takes the bridge's Java side.
  void install();
  bool isInterstitialShown() const;
  bool isBannerShown() const;

  // What the bridge hands over: one envelope from the game.
  void onEnvelope(const std::string& envelope);

 private:
  void later(double seconds, std::function<void()> fn);
  void answer(const std::string& name, const std::string& paramsJson);
  void showInterstitial();
  void closeInterstitial();
  void loadBanner();
  void setBannerVisible(bool on);
  void savePhoto();

  engine::Director& director_;
  JavaPartOptions options_;
  std::function<float()> pointsPerPixelY_;
  engine::RefPtr<engine::Node> overlay_;
  engine::LayerColor* card_ = nullptr;
  engine::LayerColor* banner_ = nullptr;
  engine::RefPtr<engine::TouchListener> cardListener_;
  bool bannerLoaded_ = false;
  bool bannerWanted_ = false;
  unsigned nextTimer_ = 0;
  unsigned cardShowing_ = 0;  // which card is up, so a late timer does not close a newer one
};

JavaPartOptions::Mode parseJavaPartMode(const std::string& text, bool* ok);

}  // namespace tumbleberry
