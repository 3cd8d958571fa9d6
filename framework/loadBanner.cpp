/*
 * Either requests a banner or makes room for one, as the stored scaleY flag says. While the flag
 * is unset, the layer is remembered and a request goes out; once it is set, the layer is scaled by
 * the stored banner height. bannerLayer has to be set before setScale runs, because it is handed
 * to the bridge as the call-back's target.
 */
#include "framework/loadBanner.h"

#include <cstdio>

#include "app/keys/SettingsKeys.h"
#include "engine/core/Log.h"
#include "framework/GameServices.h"

namespace tumbleberry {

namespace {
const BridgeValue kAdMob = BridgeObject{{"bundleid", "loadADMob"}};

std::string format(const char* fmt, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, v);
  return buf;
}
}  // namespace

loadBanner::~loadBanner() {
  bannerLayer = nullptr;
}

void loadBanner::loadBannerAd(engine::Layer* layer) {
  if (!read(keys::scaleY)) {
    bannerLayer = layer;
    setScale();
  } else {
    setSceneScale(layer);
  }
}

void loadBanner::setScale() {
  NativeBridge& link = bridge();
  link.send("loadAdMobBanner", kAdMob);
  link.removeGroup("bannerSel");
  link.addCallback(
      "returnFromBanner", "bannerSel",
      [](engine::Node* target, const BridgeValue& params) {
        if (auto* b = dynamic_cast<loadBanner*>(target)) b->returnFromBanner(target, params);
      },
      bannerLayer);
}

void loadBanner::setSceneScale(engine::Layer* layer) {
  if (read(keys::scaleY)) {
    bridge().send("showAd");
    const int h = GameServices::current().screenHeightPx();
    const int a = read(keys::adData);
    // With adData 64 and a screen height of 640 the scale is 0.9; the casts keep the quotient from
    // being cut to 0.
    const float scale = 1.0f - static_cast<float>(a) / static_cast<float>(h);
    engine::log::debug(format("ad size form java %f", a));
    engine::log::debug("device scene height " + std::to_string(h));
    engine::log::debug(format("scale of scene %f", scale));
    if (!layer) return;
    // Scaling from the bottom left corner holds the lower edge in place, so the gap opens at the
    // top.
    layer->setAnchorPoint({0, 0});
    layer->setScaleY(scale);
  } else if (read(keys::bannerAllowed)) {
    bannerLayer = layer;
    setScale();
  }
}

void loadBanner::stretchBack(engine::Layer* layer) {
  if (layer) layer->setScaleY(1);
}

void loadBanner::returnFromBanner(engine::Node*, const BridgeValue&) {}

}  // namespace tumbleberry
