#pragma once
// The third link of every scene's chain: the interstitial loading overlay, with sound
// control as a second base. While the app's Java part fetches the full-screen ad, a
// progress bar fills over the scene; the ad is asked for a little later; the overlay ends by
// its own sequence or as soon as the ad is closed, whichever comes first.

#include "framework/Animations.h"
#include "framework/BridgeValue.h"
#include "framework/Music.h"

namespace engine {
class Menu;
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace tumbleberry {

class loadAd : public Animations, public Music {
 public:
  ~loadAd() override;

  // Puts the loading overlay on `layer` (with `menu` disabled meanwhile) and asks for an ad.
  void loadInterAd(engine::Layer* layer, engine::Menu* menu);
  void showImage();
  // Bridge call-backs.
  void returnFromAD(engine::Node* node, const BridgeValue& params);
  void onCloseReturn(engine::Node* node, const BridgeValue& params);

  engine::Layer* adLayer = nullptr;
  engine::Menu* adMenu = nullptr;
  engine::Sprite* loadingBg = nullptr;
  engine::Sprite* loadingStrip = nullptr;
  engine::ProgressTimer* loadingBar = nullptr;
  engine::Vec2 barPosition;

 private:
  void requestInterstitial();
  void overlayDone();
  void removeOverlay();
};

}  // namespace tumbleberry
