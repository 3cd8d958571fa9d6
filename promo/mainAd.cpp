// The promotion panel: set-up, the two feed answers, the new-apps sheet and the pieces coming
// in and going out. Touches are in mainAdTouches.cpp, the back key in mainAdBackKey.cpp, the
// panel's copy of the exit dialog in mainAdExitDialog.cpp.
#include "promo/mainAd.h"

#include "app/keys/SettingsKeys.h"
#include "assets/manifest/MainAd.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Menu.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "promo/PromotionServer.h"
#include "promo/RuleNumbers.h"

namespace tumbleberry {

using namespace engine;
using engine::net::HttpClient;
using engine::net::HttpResponse;
namespace m = assets::manifest::mainad;

namespace {
constexpr const char* kTag = "Get Response";
constexpr double kConnectTimeout = 4;  // seconds
constexpr float kGlobalZ = 20;

// "NULL" is what the splash writes for nothing received; a key never written reads empty.
bool nothingStored(const std::string& value) {
  return value.empty() || value == "NULL";
}

Node* childOf(Node* parent, const char* name) {
  Node* n = parent ? parent->getChildByName(name) : nullptr;
  if (!n) {
    log::assetError(
        std::string(m::file::layout) + ":" + (parent ? parent->getName() : "") + "/" + name,
        "node missing");
  }
  return n;
}

// Tile i of the new-apps sheet, read from the top left: 0 and 1 on top, 2 and 3 below.
Rect tileRect(int tile, int side) {
  const float s = static_cast<float>(side);
  return {static_cast<float>(tile % 2) * s, static_cast<float>(tile / 2) * s, s, s};
}
}  // namespace

mainAd* mainAd::createmainAd(Menu* menu, Layer* layer) {
  return createAutoreleased<mainAd>(menu, layer);
}

mainAd::~mainAd() {
  dropKeyListener();
}

// The menu is on its way out (Play): nothing pending may turn the next scene's touches on or
// change what it reads, and late answers must find the panel gone.
void mainAd::onExitTransitionDidStart() {
  stopAllActions();
  alive_.reset();
  dropKeyListener();
  loadAd::onExitTransitionDidStart();
}

void mainAd::onExit() {
  dropKeyListener();
  alive_.reset();
  loadAd::onExit();
}

bool mainAd::init(Menu* menu, Layer* layer) {
  if (!Layer::init()) return false;
  hostMenu = menu;
  hostLayer = layer;
  tileSize = m::kTileSide;
  isOnMainAtStart = read(keys::isOnMain);
  exitImageReady = read(keys::downloadExitImageComplete);
  adImageReady = read(keys::downloadAdImageComplete);
  thumbImageReady = read(keys::downloadThumbImageComplete);

  touchListener = TouchListener::create();
  touchListener->setSwallowTouches(true);
  touchListener->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
  Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(touchListener,
                                                                                this);
  write(keys::isAdShowing, false);
  policyBackArmed = true;
  useCase = load = show = 0;
  rulesSwitch0 = false;
  exitShowing = false;
  rulesSwitch1 = true;
  policyShowing = true;
  if (!loadPanel()) return false;  // logged; the menu goes on without a panel
  if (!adImageReady) {
    adPicture->setVisible(false);
    adPicture->setOpacity(0);
  }
  if (!thumbImageReady) {
    newAppsSheet->setVisible(false);
    newAppsSheet->setOpacity(0);
  }

  touchBlocked = true;
  disableSceneTouch();
  after(kTouchBlockSeconds, [this] {
    touchBlocked = false;
    enableSceneTouch();
  });
  storedRules = read(keys::rulesMetaResponce);
  if (!nothingStored(storedRules)) requestFeed(rulesFeedUrl(), &mainAd::onHttpRequestCompleted);
  policyClosedByBack = false;
  exitRow = 0;
  storedExit = read(keys::rulesExitMetaResponce);
  if (exitImageReady) {
    requestFeed(exitFeedUrl(), &mainAd::onHttpRequestCompleted2);
  } else {
    loadDefault2();
  }
  return true;
}

// "mainAd.csb" over the menu, its timeline (twice: the promotion's and the pane's) paused at
// the rest pose, and the eight nodes the panel works with.
bool mainAd::loadPanel() {
  panelRoot = loadLayout(m::file::layout);
  if (!panelRoot) return false;
  panelRoot->setPosition(480, 320);
  panelRoot->setAnchorPoint({0.5f, 0.5f});
  panelRoot->setGlobalZOrder(kGlobalZ);
  addChild(panelRoot, 0);
  panelTimeline = loadTimeline(m::file::layout);
  policyTimeline = loadTimeline(m::file::layout);
  for (Timeline* t : {panelTimeline, policyTimeline}) {
    panelRoot->runAction(t);
    t->gotoFrameAndPause(m::frame::rest);
  }
  adPicture = dynamic_cast<Sprite*>(childOf(panelRoot, m::node::promotion));
  adCloseButton = childOf(adPicture, m::node::promotionClose);
  newAppsSheet = dynamic_cast<Sprite*>(childOf(panelRoot, m::node::newApps));
  newAppsFrame = childOf(newAppsSheet, m::node::newAppsFrame);
  privacyButton = childOf(panelRoot, m::node::privacy);
  Node* pane = childOf(panelRoot, m::node::pane);
  policyCloseButton = childOf(pane, m::node::paneClose);
  policyLink = childOf(pane, m::node::paneLink);
  policyOkButton = childOf(pane, m::node::paneOk);
  for (const Node* n :
       {static_cast<Node*>(adPicture), adCloseButton, static_cast<Node*>(newAppsSheet),
        newAppsFrame, privacyButton, policyCloseButton, policyLink, policyOkButton}) {
    if (!n) return false;
  }
  policyLink->setPosition(policyLink->getPosition() + Vec2{m::place::linkNudge, 0});
  return true;
}

void mainAd::requestFeed(const std::string& url,
                         void (mainAd::*handler)(HttpClient*, const HttpResponse&)) {
  HttpClient* client = HttpClient::getInstance();
  const std::weak_ptr<bool> alive = alive_;
  client->send({url, kTag, [this, alive, handler](HttpClient* c, const HttpResponse& r) {
                  if (!alive.expired()) (this->*handler)(c, r);
                }});
  client->setTimeoutForConnect(kConnectTimeout);
}

void mainAd::onHttpRequestCompleted(HttpClient*, const HttpResponse& response) {
  if (!response.succeeded() || response.status != 200) return;
  // The stored rules, as the fetcher left them, not the answer's body.
  const std::string stored = read(keys::rulesMetaResponce);
  if (nothingStored(stored)) {
    turnPlain();
    return;
  }
  parseRules(stored);
  if (thumbImageReady && showNewApps()) animateNewApps();
  if (!(rulesSwitch0 && rulesSwitch1)) privacyButton->setVisible(true);
  if (adImageReady && !nothingStored(read(keys::adImagePath))) {
    enableSceneTouch();
    if (showPromotionPicture()) bringInByTheSwitches();
  }
  writeAdShowing();
}

// No rules to go by: the privacy button, and nothing else.
void mainAd::turnPlain() {
  newAppsSheet->setOpacity(0);
  privacyButton->setVisible(true);
  enableSceneTouch();
  setScaleY(1);
  policyShowing = false;
  writeAdShowing();
}

void mainAd::parseRules(const std::string& stored) {
  cutInto(stored, "|", rulesPieces);
  rulesSwitch0 = ruleValue(rulesPieces[0]) == "on";
  rulesSwitch1 = ruleValue(rulesPieces[1]) == "on";
  storeRuleNumbers(rulesPieces, useCase, load, show);
  thumbImageUrl = std::string(ruleValue(rulesPieces[6]));
  cutAppIds(ruleValue(rulesPieces[5]), newAppIds);
  promotionAppId = std::string(ruleValue(rulesPieces[7]));
  promotionImageUrl = std::string(ruleValue(rulesPieces[8]));
}

// The sheet on disk, showing tile 0 in its frame. False (the sheet stays hidden) when the
// picture does not load or cannot hold four tiles: tiles that show nothing link nowhere.
bool mainAd::showNewApps() {
  const std::string path = read(keys::newImagePath);
  if (nothingStored(path)) return false;
  Texture* sheet = TextureCache::instance().addImage(path);  // an asset error if it fails
  if (!sheet) return false;
  if (sheet->width() < 2 * tileSize || sheet->height() < 2 * tileSize) {
    log::warning("the new-apps sheet \"" + path + "\" is smaller than four tiles of " +
                 std::to_string(tileSize) + "; it is not shown");
    return false;
  }
  newAppsSheet->setTexture(sheet);
  tileIndex = 0;
  newAppsSheet->setTextureRect(tileRect(tileIndex, tileSize));
  newAppsSheet->setVisible(true);
  newAppsSheet->setOpacity(255);
  newAppsFrame->setPosition(m::place::newAppsFrame);
  newAppsFrame->setVisible(true);
  newAppsFrame->setOpacity(255);
  return true;
}

void mainAd::animateNewApps() {
  runAction(RepeatForever::create(
      Sequence::create({DelayTime::create(kTileSeconds), CallFunc::create([this] {
                          tileIndex = tileIndex + 1 > 3 ? 0 : tileIndex + 1;
                          newAppsSheet->setTextureRect(tileRect(tileIndex, tileSize));
                        })})));
}

// The downloaded promotion over the whole screen, whatever its size, with its close button
// kept where the layout puts it from the top right corner. False when it does not load: a
// promotion that shows nothing must not cover the menu or link anywhere.
bool mainAd::showPromotionPicture() {
  const std::string path = read(keys::adImagePath);
  Texture* picture = TextureCache::instance().addImage(path);  // an asset error if it fails
  if (!picture || picture->width() < 1 || picture->height() < 1) return false;
  const Size laidOut = adPicture->getContentSize();
  const Vec2 fromCorner = Vec2{laidOut.width, laidOut.height} - adCloseButton->getPosition();
  adPicture->setTexture(picture);
  const Size size = adPicture->getContentSize();
  const float sx = laidOut.width / size.width, sy = laidOut.height / size.height;
  adPicture->setScale(sx, sy);
  adCloseButton->setScale(1 / sx, 1 / sy);
  adCloseButton->setPosition(size.width - fromCorner.x / sx, size.height - fromCorner.y / sy);
  return true;
}

// Both switches on: nothing; only switch 1: the pane; otherwise the promotion.
void mainAd::bringInByTheSwitches() {
  if (rulesSwitch0 && rulesSwitch1) return;
  if (rulesSwitch1) {
    policyShowing = true;
    // The pane the rules bring is the pane the button brings, whose buttons answer.
    privacyButton->setVisible(false);
    policyLink->setVisible(true);
    paneComesIn(kComeInDelay);
  } else {
    promotionComesIn(kComeInDelay);
  }
}

void mainAd::promotionComesIn(double delay) {
  promotionIn = true;
  after(delay, [this] {
    if (promotionIn) panelTimeline->play(m::clip::promotionIn, false);
  });
}

// Only a promotion that has started coming in goes out: the clip starts from the promotion in
// view.
void mainAd::promotionGoesOut() {
  if (!promotionIn) return;
  promotionIn = false;
  if (panelTimeline->getCurrentClip() == m::clip::promotionIn) {
    panelTimeline->play(m::clip::promotionOut, false);
  }
}

void mainAd::paneComesIn(double delay) {
  policyIn = true;
  if (delay <= 0) {
    policyTimeline->play(m::clip::paneIn, false);
    return;
  }
  after(delay, [this] {
    if (policyIn) policyTimeline->play(m::clip::paneIn, false);
  });
}

void mainAd::paneGoesOut() {
  if (!policyIn) return;
  policyIn = false;
  if (policyTimeline->getCurrentClip() == m::clip::paneIn) {
    policyTimeline->play(m::clip::paneOut, false);
  }
}

void mainAd::after(double seconds, std::function<void()> then) {
  runAction(Sequence::create({DelayTime::create(seconds), CallFunc::create(std::move(then))}));
}

void mainAd::releaseTouches() {
  enableSceneTouch();
  if (hostMenu) hostMenu->setEnabled(true);
}

void mainAd::writeAdShowing() {
  write(keys::isAdShowing, promotionIn || policyIn || exitShowing);
}

bool mainAd::hits(const Node* node, Vec2 p) const {
  return node && node->getBoundingBox().containsPoint(p);
}

}  // namespace tumbleberry
