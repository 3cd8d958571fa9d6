#include "promo/exitMenu.h"

#include <cstdlib>

#include "app/keys/SettingsKeys.h"
#include "assets/manifest/ExitMenu.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Menu.h"
#include "engine/layout/Timeline.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Exit.h"
#include "engine/render/Sprite.h"
#include "framework/GameServices.h"
#include "promo/BackKeyListener.h"
#include "promo/ExitDialogLayout.h"
#include "promo/Promotion.h"
#include "promo/PromotionServer.h"
#include "promo/StoreLink.h"

namespace tumbleberry {

using namespace engine;
using engine::net::HttpClient;
using engine::net::HttpResponse;
namespace m = assets::manifest::exitmenu;

namespace {
constexpr const char* kTag = "Get Response";
constexpr double kConnectTimeout = 4;  // seconds

}  // namespace

exitMenu* exitMenu::createExitMenu(Menu* menu, Layer* layer) {
  return createAutoreleased<exitMenu>(menu, layer);
}

exitMenu::~exitMenu() {
  dropKeyListener();
}

// The scene is going: the back key must not reach a dialog that is no longer on screen, and
// a late answer of the exit feed must not build one.
void exitMenu::onExit() {
  dropKeyListener();
  alive_.reset();
  loadAd::onExit();
}

void exitMenu::dropKeyListener() {
  dropBackKeyListener(keyListener);
}

bool exitMenu::init(Menu* menu, Layer* layer) {
  if (!Layer::init()) return false;
  hostMenu = menu;
  hostLayer = layer;
  isOnMainAtStart = read(keys::isOnMain);
  isOnLoadingNow = read(keys::isOnLoading);
  exitImageReady = read(keys::downloadExitImageComplete);

  touchListener = TouchListener::create();
  touchListener->setSwallowTouches(true);
  touchListener->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
  Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(touchListener,
                                                                                this);
  Promotion::instance().callForLinks();
  bridge().send("showAd");
  setSceneScale(hostLayer);
  if (isOnMainAtStart || isOnLoadingNow) {
    bridge().send("hideAd");
    if (hostLayer) hostLayer->setScaleY(1);
  }

  touchBlocked = true;
  exitRow = 0;
  disableSceneTouch();
  runAction(Sequence::create({DelayTime::create(kTouchBlockSeconds), CallFunc::create([this] {
                                touchBlocked = false;
                                releaseHostTouches();
                              })}));
  if (exitImageReady) {
    requestExitFeed();
  } else {
    loadDefault();
  }
  return true;
}

void exitMenu::requestExitFeed() {
  HttpClient* client = HttpClient::getInstance();
  const std::weak_ptr<bool> alive = alive_;
  client->send({exitFeedUrl(), kTag, [this, alive](HttpClient* c, const HttpResponse& r) {
                  if (!alive.expired()) onHttpRequestCompleted(c, r);
                }});
  client->setTimeoutForConnect(kConnectTimeout);
}

void exitMenu::onHttpRequestCompleted(HttpClient*, const HttpResponse& response) {
  if (exitRoot) return;  // built already
  if (!response.succeeded() || response.status != 200 || !buildWithApps()) loadDefault();
}

bool exitMenu::buildWithApps() {
  const ExitDialogNodes dialog = loadExitDialogWithApps(read(keys::exitImagePath));
  if (!dialog.root) return false;
  keepExitDialog(*this, dialog);
  // The stored feed, as the fetcher parsed it, not the answer's body.
  parseExitFeed(read(keys::rulesExitMetaResponce), exitPieces, exitIds, exitImageUrl);
  touchBlocked = false;
  exitShowing = false;
  registerKeyListener();
  return true;
}

void exitMenu::loadDefault() {
  if (exitRoot) return;
  touchBlocked = false;
  exitShowing = false;
  const ExitDialogNodes dialog = loadBuiltInExitDialog();
  // Without its layout there is nothing to show: the back key stays the host's (logged).
  if (!dialog.root) return;
  registerKeyListener();
  keepExitDialog(*this, dialog);
}

void exitMenu::registerKeyListener() {
  listenForBackKey(keyListener, [this](KeyCode key) { onKeyReleased(key); });
}

void exitMenu::onKeyReleased(KeyCode key) {
  if (key != KeyCode::Back && key != KeyCode::Backspace) return;
  if (exitShowing) {
    closingSteps();
    afterClosing();
  } else {
    open();
  }
}

void exitMenu::open() {
  if (exitIcon0) {
    exitRow = static_cast<int>(lrand48() % 2);
    showExitRow(dynamic_cast<Sprite*>(exitIcon0), exitRow, 0);
    showExitRow(dynamic_cast<Sprite*>(exitIcon1), exitRow, 1);
  }
  exitShowing = true;
  bridge().send("hideAd");
  if (hostLayer) hostLayer->setScaleY(1);
  disableSceneTouch();
  if (exitTimeline) exitTimeline->play(m::clip::in, false);
  if (hostMenu) hostMenu->setEnabled(false);
}

// What every way out shares: the banner back and the host squeezed for it, unless the main
// menu was running at set-up or the interstitial's loading overlay is up.
void exitMenu::closingSteps() {
  exitShowing = false;
  isOnLoadingNow = read(keys::isOnLoading);
  bridge().send("showAd");
  setSceneScale(hostLayer);
  if (isOnMainAtStart || isOnLoadingNow) {
    bridge().send("hideAd");
    if (hostLayer) hostLayer->setScaleY(1);
  }
}

// Closing by the back key, "no" or "rateus": the host's touches come back after the panel
// has gone.
void exitMenu::afterClosing() {
  runAction(Sequence::create(
      {DelayTime::create(kReleaseSeconds), CallFunc::create([this] { releaseHostTouches(); })}));
  if (exitTimeline) exitTimeline->play(m::clip::out, false);
  if (hostMenu) hostMenu->setEnabled(true);
}

// Never while the dialog is in: a release pending from an earlier closing, or the end of the
// first 3 s, must not let touches through to the host under the open dialog.
void exitMenu::releaseHostTouches() {
  if (!exitShowing) enableSceneTouch();
}

// An app icon: the store page of the app the row shown puts under it.
void exitMenu::openLink(int icon) {
  closingSteps();
  const std::string id = exitIds[exitAppIndex(exitRow, icon)];
  runAction(Sequence::create({CallFunc::create([id] { openStorePage(id); }),
                              DelayTime::create(kReleaseSeconds),
                              CallFunc::create([this] { releaseHostTouches(); })}));
  if (exitTimeline) exitTimeline->play(m::clip::out, false);
  if (hostMenu) hostMenu->setEnabled(true);
}

bool exitMenu::hits(const Node* button, Vec2 panelPoint) const {
  return button && button->getBoundingBox().containsPoint(panelPoint);
}

bool exitMenu::quitsAt(Vec2 world) const {
  return !touchBlocked && exitPanel && hits(exitYesButton, exitPanel->convertToNodeSpace(world));
}

// Every button under the touch acts, one after the other; the touch is never claimed.
bool exitMenu::onTouchBegan(Touch* touch) {
  if (touchBlocked || !exitPanel) return false;
  const Vec2 p = exitPanel->convertToNodeSpace(touch->getLocation());
  if (hits(exitNoButton, p)) {
    closingSteps();
    afterClosing();
  }
  if (hits(exitRateButton, p)) {
    closingSteps();
    openStorePage(kGameStoreId);
    afterClosing();
  }
  if (hits(exitIcon0, p)) openLink(0);
  if (hits(exitIcon1, p)) openLink(1);
  if (hits(exitYesButton, p)) engine::endProcess();  // the settings are saved first
  return false;
}

}  // namespace tumbleberry
