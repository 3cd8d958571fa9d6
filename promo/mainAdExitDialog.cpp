// The promotion panel's own copy of the exit dialog: the same layouts and buttons as the
// activities' (exitMenu), built when the panel is made (the built-in dialog) or when the exit
// feed answers (with the apps). Closing it hides the banner and keeps the menu at full
// height, since the main menu never shows a banner.
#include "app/keys/SettingsKeys.h"
#include "assets/manifest/ExitMenu.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/layout/Timeline.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Sprite.h"
#include "framework/GameServices.h"
#include "promo/BackKeyListener.h"
#include "promo/ExitDialogLayout.h"
#include "promo/StoreLink.h"
#include "promo/mainAd.h"

namespace tumbleberry {

using namespace engine;
using engine::net::HttpClient;
using engine::net::HttpResponse;
namespace exitm = assets::manifest::exitmenu;

void mainAd::onHttpRequestCompleted2(HttpClient*, const HttpResponse& response) {
  if (exitRoot) return;  // built already
  if (!response.succeeded() || response.status != 200 || !exitImageReady || !buildExitWithApps()) {
    loadDefault2();
  }
}

bool mainAd::buildExitWithApps() {
  const ExitDialogNodes dialog = loadExitDialogWithApps(read(keys::exitImagePath));
  if (!dialog.root) return false;
  keepExitDialog(*this, dialog);
  // The stored feed, as the fetcher parsed it, not the answer's body.
  FeedPieces scratch;
  parseExitFeed(read(keys::rulesExitMetaResponce), scratch, exitIds, exitImageUrl);
  touchBlocked = false;
  exitShowing = false;
  registerKeyListener();
  return true;
}

void mainAd::loadDefault2() {
  if (exitRoot) return;
  enableSceneTouch();
  policyBackArmed = false;
  touchBlocked = false;
  exitShowing = false;
  registerKeyListener();
  // Without its layout the back key still closes the other pieces (logged).
  const ExitDialogNodes dialog = loadBuiltInExitDialog();
  if (dialog.root) keepExitDialog(*this, dialog);
  privacyButton->setVisible(true);
  setScaleY(1);
  policyShowing = false;
  writeAdShowing();
}

void mainAd::registerKeyListener() {
  listenForBackKey(keyListener, [this](KeyCode key) { onKeyReleased(key); });
}

void mainAd::dropKeyListener() {
  dropBackKeyListener(keyListener);
}

// What every way out of the dialog shares here: the banner stays hidden and the menu at full
// height.
void mainAd::exitClosingSteps() {
  exitShowing = false;
  isOnLoadingNow = read(keys::isOnLoading);
  bridge().send("hideAd");
  if (hostLayer) hostLayer->setScaleY(1);
}

void mainAd::afterExitClosing() {
  after(kReleaseSeconds, [this] {
    releaseTouches();
    writeAdShowing();
  });
  if (exitTimeline) exitTimeline->play(exitm::clip::out, false);
}

// An app icon: the store page of the app the row shown puts under it, in the panel's next
// step.
void mainAd::openExitLink(int icon) {
  exitClosingSteps();
  const std::string id = exitIds[exitAppIndex(exitRow, icon)];
  runAction(Sequence::create({CallFunc::create([id] { openStorePage(id); }),
                              DelayTime::create(kReleaseSeconds), CallFunc::create([this] {
                                releaseTouches();
                                writeAdShowing();
                              })}));
  if (exitTimeline) exitTimeline->play(exitm::clip::out, false);
}

}  // namespace tumbleberry
