// The promotion panel's touches. With the scene-touch flag on, the first of these that matches
// acts and ends the touch: the promotion (its close button, or the picture, which opens the
// promoted app's page), then, unless the exit dialog is in, the new-apps sheet, the privacy
// button, the pane's close and OK buttons, and the pane's link. Otherwise the touch goes to
// the exit dialog, whose buttons each act when hit. The touch is never claimed.
#include "app/keys/SettingsKeys.h"
#include "engine/core/Log.h"
#include "engine/input/Menu.h"
#include "engine/platform/Exit.h"
#include "engine/render/Sprite.h"
#include "promo/PrivacyPage.h"
#include "promo/StoreLink.h"
#include "promo/mainAd.h"

namespace tumbleberry {

using namespace engine;

namespace {
// The promotion takes touches only while it shows whole (it comes in and goes out fading).
constexpr int kOpaqueEnough = 250;
}  // namespace

bool mainAd::onTouchBegan(Touch* touch) {
  if (touchBlocked) return false;
  log::debug("inside promotion classs touch");
  const Vec2 p = touch->getLocation();
  if (isSceneTouchEnable()) {
    if (touchPromotion(p)) return false;
    if (!exitShowing &&
        (touchNewApps(p) || touchPrivacyButton(p) || touchPaneButtons(p) || touchPaneLink(p))) {
      return false;
    }
  }
  touchExitDialog(p);
  return false;
}

// The close button, or anywhere else on the picture: the promoted app's store page.
bool mainAd::touchPromotion(Vec2 p) {
  if (adPicture->getOpacity() <= kOpaqueEnough) return false;
  const bool onClose = hits(adCloseButton, adPicture->convertToNodeSpace(p));
  if (!onClose && !hits(adPicture, p)) return false;
  disableSceneTouch();
  promotionGoesOut();
  after(kReleaseSeconds, [this, onClose] {
    enableSceneTouch();
    if (!onClose) openStorePage(promotionAppId);
    writeAdShowing();
    if (hostMenu) hostMenu->setEnabled(true);
  });
  return true;
}

// The tile shown: its app's store page, at once.
bool mainAd::touchNewApps(Vec2 p) {
  if (!newAppsSheet->isVisible() || policyShowing || !hits(newAppsSheet, p)) return false;
  disableSceneTouch();
  openStorePage(newAppIds[static_cast<size_t>(tileIndex)]);
  after(kReleaseSeconds, [this] { releaseTouches(); });
  return true;
}

bool mainAd::touchPrivacyButton(Vec2 p) {
  if (!privacyButton->isVisible() || !hits(privacyButton, p)) return false;
  disableSceneTouch();
  privacyButton->setVisible(false);
  policyLink->setVisible(true);
  paneComesIn(0);
  writeAdShowing();
  policyShowing = true;
  after(kReleaseSeconds, [this] { releaseTouches(); });
  return true;
}

// The pane's buttons lie in the pane's space, which is the screen's only while the pane is in:
// out of view they are not there to touch.
bool mainAd::touchPaneButtons(Vec2 p) {
  if (privacyButton->isVisible() || !policyIn) return false;
  if (!hits(policyCloseButton, p) && !hits(policyOkButton, p)) return false;
  disableSceneTouch();
  privacyButton->setVisible(true);
  policyLink->setVisible(false);
  policyShowing = false;
  paneGoesOut();
  after(kReleaseSeconds, [this] {
    enableSceneTouch();
    writeAdShowing();
    if (hostMenu) hostMenu->setEnabled(true);
  });
  return true;
}

// The full policy in the browser; the pane goes out behind it.
bool mainAd::touchPaneLink(Vec2 p) {
  if (privacyButton->isVisible() || !policyIn || !policyLink->isVisible() || !hits(policyLink, p)) {
    return false;
  }
  policyLink->setVisible(false);
  log::debug("current opacity = " + std::to_string(policyLink->getOpacity()));
  log::debug("me clicked");
  disableSceneTouch();
  openPrivacyPage();
  after(kLinkReleaseSeconds, [this] {
    releaseTouches();
    policyShowing = false;
    paneGoesOut();
    writeAdShowing();
    privacyButton->setVisible(true);
  });
  return true;
}

// Every button under the touch acts, in the exit dialog's order. Out of view, the dialog's
// panel rests above the screen, where no touch reaches its buttons.
void mainAd::touchExitDialog(Vec2 p) {
  if (!exitPanel) return;
  const Vec2 q = exitPanel->convertToNodeSpace(p);
  log::debug("inside exit touch");
  if (hits(exitNoButton, q)) {
    exitClosingSteps();
    afterExitClosing();
  }
  if (hits(exitRateButton, q)) {
    exitClosingSteps();
    openStorePage(kGameStoreId);
    afterExitClosing();
  }
  if (hits(exitIcon0, q)) openExitLink(0);
  if (hits(exitIcon1, q)) openExitLink(1);
  if (hits(exitYesButton, q)) engine::endProcess();  // the settings are saved first
}

bool mainAd::quitsAt(Vec2 world) const {
  return !touchBlocked && exitPanel && hits(exitYesButton, exitPanel->convertToNodeSpace(world));
}

}  // namespace tumbleberry
