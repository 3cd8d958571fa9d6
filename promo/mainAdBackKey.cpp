// The promotion panel's back key (and backspace): it closes the promotion, then the privacy
// pane, then the exit dialog, and opens the exit dialog when nothing else is in. It is heard
// once the exit dialog is built.
#include <cstdlib>

#include "app/keys/SettingsKeys.h"
#include "assets/manifest/ExitMenu.h"
#include "engine/input/Menu.h"
#include "engine/layout/Timeline.h"
#include "engine/render/Sprite.h"
#include "framework/GameServices.h"
#include "promo/ExitDialogLayout.h"
#include "promo/mainAd.h"

namespace tumbleberry {

using namespace engine;
namespace exitm = assets::manifest::exitmenu;

namespace {
constexpr int kOpaqueEnough = 250;
}  // namespace

void mainAd::onKeyReleased(KeyCode key) {
  if (key != KeyCode::Back && key != KeyCode::Backspace) return;
  if (backClosesPromotion() || backClosesPane()) return;
  if (exitShowing) {
    backClosesExit();
  } else {
    backOpensExit();
  }
}

// The promotion goes out and leaves opacity 0, so the next back reaches the exit dialog.
bool mainAd::backClosesPromotion() {
  if (adPicture->getOpacity() <= kOpaqueEnough || !(adImageReady || thumbImageReady)) {
    return false;
  }
  disableSceneTouch();
  after(kReleaseSeconds, [this] {
    enableSceneTouch();
    writeAdShowing();
    if (hostMenu) hostMenu->setEnabled(true);
  });
  promotionGoesOut();
  return true;
}

// Without any promotion picture, the back key sends the pane out: once, and once more while
// armed (the built-in exit dialog disarms it).
bool mainAd::backClosesPane() {
  if (privacyButton->isVisible() || adImageReady || thumbImageReady) return false;
  if (!policyClosedByBack) {
    policyClosedByBack = true;
  } else if (policyBackArmed) {
    policyBackArmed = false;
  } else {
    return false;
  }
  privacyButton->setVisible(true);
  disableSceneTouch();
  policyShowing = false;
  policyLink->setVisible(false);
  paneGoesOut();
  after(kReleaseSeconds, [this] {
    enableSceneTouch();
    writeAdShowing();
    if (hostMenu) hostMenu->setEnabled(true);
  });
  return true;
}

void mainAd::backClosesExit() {
  exitShowing = false;
  isOnLoadingNow = read(keys::isOnLoading);
  if (isOnMainAtStart || isOnLoadingNow) {
    bridge().send("hideAd");
    if (hostLayer) hostLayer->setScaleY(1);
  }
  after(kReleaseSeconds, [this] {
    releaseTouches();
    writeAdShowing();
  });
  if (exitTimeline) exitTimeline->play(exitm::clip::out, false);
}

// While the pane counts as in, the back key only sends it out; otherwise the exit dialog
// comes in (a new row of apps each time).
void mainAd::backOpensExit() {
  if (exitIcon0) {
    exitRow = static_cast<int>(lrand48() % 2);
    showExitRow(dynamic_cast<Sprite*>(exitIcon0), exitRow, 0);
    showExitRow(dynamic_cast<Sprite*>(exitIcon1), exitRow, 1);
  }
  if (!policyShowing && exitRoot) {
    exitTimeline->play(exitm::clip::in, false);
    exitShowing = true;
    writeAdShowing();
    bridge().send("hideAd");
    if (hostLayer) hostLayer->setScaleY(1);
  }
  const bool paneWasIn = policyIn;
  privacyButton->setVisible(true);
  policyShowing = false;
  paneGoesOut();
  if (hostMenu) hostMenu->setEnabled(false);
  // The pane gone, the menu takes touches again.
  if (paneWasIn) after(kReleaseSeconds, [this] { writeAdShowing(); });
}

}  // namespace tumbleberry
