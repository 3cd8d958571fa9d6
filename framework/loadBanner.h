#pragma once
// The first link of every scene's chain: the banner request and the squeeze that makes room
// for a banner at the top of the screen. Until the app's Java part has reported a banner's
// height, a request is sent (once the main menu allowed banners); from then on every squeeze
// shows the banner and scales the layer down towards the bottom edge by the banner's share of
// the screen.

#include "engine/core/Scene.h"
#include "framework/BridgeValue.h"

namespace tumbleberry {

class loadBanner : public engine::Layer {
 public:
  ~loadBanner() override;

  // Requests the banner for `layer`, or squeezes it if the banner's height is known.
  void loadBannerAd(engine::Layer* layer);
  // Sends the banner request; the answer comes to bannerLayer.
  void setScale();
  // Squeezes `layer` for a known banner, or requests one if banners are allowed.
  void setSceneScale(engine::Layer* layer);
  void stretchBack(engine::Layer* layer);
  // The bridge handles the answer's parameters itself.
  void returnFromBanner(engine::Node* node, const BridgeValue& params);

  // The layer squeezed for the banner and told when the banner reports its size.
  engine::Layer* bannerLayer = nullptr;
};

}  // namespace tumbleberry
