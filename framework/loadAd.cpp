/*
 * Covers a layer with a loading picture and bar while an interstitial ad is asked for over the
 * native bridge, then clears it away. Showing the overlay disables the menu, sets the loading flag
 * and picks one of two timed scripts, each of which requests the ad and takes the overlay down.
 * The ad's close call-back can also end the overlay, so the removal has to cope with being run
 * twice.
 */
#include "framework/loadAd.h"

#include "app/keys/SettingsKeys.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/Menu.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "framework/GameServices.h"

namespace tumbleberry {

using namespace engine;

namespace {
const BridgeValue kAdMob = BridgeObject{{"bundleid", "loadADMob"}};
constexpr const char* kGroup = "AdSelectors";

// Call-backs reach the overlay through its layer, which must be the loadAd that showed it.
template <void (loadAd::*Method)(Node*, const BridgeValue&)>
NativeBridge::Callback forward() {
  return [](Node* target, const BridgeValue& params) {
    // A target of another type makes the cast null, and the call-back is dropped.
    if (auto* ad = dynamic_cast<loadAd*>(target)) (ad->*Method)(target, params);
  };
}
}  // namespace

loadAd::~loadAd() = default;

void loadAd::loadInterAd(Layer* layer, Menu* menu) {
  adLayer = layer;
  adMenu = menu;
  showImage();
}

void loadAd::showImage() {
  if (!adLayer) return;
  loadingBg = Sprite::create("Adloading/bg.png");
  loadingBg->setAnchorPoint({0, 0});
  loadingBg->setPosition(0, 0);
  adLayer->addChild(loadingBg, 9);
  if (adMenu) adMenu->setEnabled(false);

  const Size visible = Director::instance().getVisibleSize();
  // The bar is centred across and sits at 16% of the height: for 1000 points, 500 - 340 = 160.
  barPosition = {visible.width * 0.5f, visible.height * 0.5f - visible.height * 34 / 100};
  write(keys::isOnLoading, true);
  bridge().send("hideAd");
  adLayer->setScaleY(1);

  loadingStrip = Sprite::create("Adloading/strip.png");
  loadingStrip->setPosition(barPosition);
  loadingBg->addChild(loadingStrip, 3);
  loadingBar = ProgressTimer::create(Sprite::create("Adloading/bar.png"));
  loadingBar->setType(ProgressTimer::Type::Bar);
  // A midpoint at x 0 and a change rate along x alone make the bar grow from its left edge in
  // width.
  loadingBar->setMidpoint({0, 0.5f});
  loadingBar->setBarChangeRate({1, 0});
  loadingBar->setPercentage(0);
  loadingBar->setPosition(barPosition);
  loadingBg->addChild(loadingBar, 2);

  NativeBridge& link = bridge();
  link.removeGroup(kGroup);
  link.addCallback("returnFromAD", kGroup, forward<&loadAd::returnFromAD>(), adLayer);
  link.send("requestAdMobInterstitial", kAdMob);

  int useCase = read(keys::useCase);
  const int load = read(keys::load);
  const int show = read(keys::show);
  // The server may send any number; anything but 3 gets the bar, so the overlay always ends.
  if (useCase != 3) useCase = 2;
  if (useCase == 3) {
    // The short script has no bar animation: the ad is requested at 0.2 s and the overlay goes at
    // 0.4 s.
    runAction(Sequence::create({DelayTime::create(0.2),
                                CallFunc::create([this] { requestInterstitial(); }),
                                DelayTime::create(0.2), CallFunc::create([this] {
                                  overlayDone();
                                  removeOverlay();
                                })}));
    return;
  }
  // With load 3 the bar is full at 4 s and the overlay goes at 4.2 s; a negative load counts as 0.
  // The script runs on the bar, so stopping the bar's actions cancels all of it.
  loadingBar->runAction(
      Sequence::create({DelayTime::create(1), ProgressTo::create(std::max(0, load), 100),
                        CallFunc::create([this] { overlayDone(); }), DelayTime::create(0.2),
                        CallFunc::create([this] { removeOverlay(); })}));
  // Timed apart from the bar, on this object: with show 2 the request goes out at 3 s, whether or
  // not the bar is full.
  runAction(Sequence::create({DelayTime::create(std::max(0, show) + 1.0),
                              CallFunc::create([this] { requestInterstitial(); })}));
}

void loadAd::requestInterstitial() {
  NativeBridge& link = bridge();
  // Empties the group first, so returnFromAD is no longer registered once the ad itself is
  // requested.
  link.removeGroup(kGroup);
  link.addCallback("onCloseReturn", kGroup, forward<&loadAd::onCloseReturn>(), adLayer);
  link.send("loadAdMobInterstitial", kAdMob);
}

// The bar is full: the banner may show again and the scene makes room for it.
void loadAd::overlayDone() {
  write(keys::isOnLoading, false);
  bridge().send("showAd");
  setSceneScale(adLayer);
}

void loadAd::removeOverlay() {
  if (loadingBg) {
    // The strip and bar are children of the background and leave with it, so all three pointers
    // are cleared together; later calls test them for null.
    loadingBg->removeFromParent();
    loadingBg = nullptr;
    loadingStrip = nullptr;
    loadingBar = nullptr;
  }
  if (adMenu) adMenu->setEnabled(true);
}

void loadAd::returnFromAD(Node*, const BridgeValue&) {
  // The reply is only logged; the overlay's progress depends on its timers, not on this call.
  log::debug("i am called returnFromAD");
}

void loadAd::onCloseReturn(Node*, const BridgeValue&) {
  log::debug("i am called onCloseReturn");
  // Cancels the bar's pending call-backs, since the overlay is taken down here. The bar is null if
  // the script has already removed it.
  if (loadingBar) loadingBar->stopAllActions();
  setSceneScale(adLayer);
  write(keys::isOnLoading, false);
  removeOverlay();
}

}  // namespace tumbleberry
