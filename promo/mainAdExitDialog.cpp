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
#include "promo/ExitDialogLayout.h"
#include "promo/StoreLink.h"
#include "promo/mainAd.h"

namespace tumbleberry {

using namespace engine;
using engine::net::HttpClient;
using engine::net::HttpResponse;
namespace exitm = assets::manifest::exitmenu;

namespace {
constexpr int kKeyPriority = 3;

Node* childOf(Node* parent, const char* name, const char* file) {
  Node* n = parent ? parent->getChildByName(name) : nullptr;
  if (!n) {
    log::assetError(std::string(file) + ":" + (parent ? parent->getName() : "") + "/" + name,
                    "node missing");
  }
  return n;
}
}  // namespace

void mainAd::onHttpRequestCompleted2(HttpClient*, const HttpResponse& response) {
  if (exitRoot) return;  // built already
  if (!response.succeeded() || response.status != 200 || !exitImageReady || !buildExitWithApps()) {
    loadDefault2();
  }
}

// The dialog with the apps: only with the sheet's picture loaded, since icons that show
// nothing must not link anywhere.
bool mainAd::buildExitWithApps() {
  const ExitLayout layout = loadExitLayout(exitm::file::withApps);
  if (!layout.root) return false;
  Node* panel = childOf(layout.root, exitm::node::panel, exitm::file::withApps);
  Node* icon0 = childOf(panel, exitm::node::icons[0], exitm::file::withApps);
  Node* icon1 = childOf(panel, exitm::node::icons[1], exitm::file::withApps);
  const std::string sheet = read(keys::exitImagePath);
  if (!setExitSheet(dynamic_cast<Sprite*>(icon0), sheet) ||
      !setExitSheet(dynamic_cast<Sprite*>(icon1), sheet)) {
    log::warning("the exit sheet \"" + sheet + "\" cannot be shown; the plain exit dialog it is");
    return false;
  }
  exitRoot = layout.root;
  exitTimeline = layout.timeline;
  addChild(exitRoot, 0);
  exitPanel = panel;
  exitRateButton = childOf(panel, exitm::node::rate, exitm::file::withApps);
  exitYesButton = childOf(panel, exitm::node::yes, exitm::file::withApps);
  exitNoButton = childOf(panel, exitm::node::no, exitm::file::withApps);
  exitIcon0 = icon0;
  exitIcon1 = icon1;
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
  if (placeExitLayout(exitm::file::builtIn)) {
    exitPanel = childOf(exitRoot, exitm::node::panel, exitm::file::builtIn);
    if (Node* question = childOf(exitPanel, exitm::node::question, exitm::file::builtIn)) {
      question->setPosition(question->getPosition() + Vec2{0, exitm::place::questionLift});
    }
    exitYesButton = childOf(exitPanel, exitm::node::yes, exitm::file::builtIn);
    exitNoButton = childOf(exitPanel, exitm::node::no, exitm::file::builtIn);
  }
  privacyButton->setVisible(true);
  setScaleY(1);
  policyShowing = false;
  writeAdShowing();
}

bool mainAd::placeExitLayout(const char* file) {
  const ExitLayout layout = loadExitLayout(file);
  if (!layout.root) return false;  // logged: the back key still closes the other pieces
  exitRoot = layout.root;
  exitTimeline = layout.timeline;
  addChild(exitRoot, 0);
  return true;
}

void mainAd::registerKeyListener() {
  if (keyListener) return;
  keyListener = KeyboardListener::create();
  keyListener->onKeyReleased = [this](KeyCode key) { onKeyReleased(key); };
  Director::instance().eventDispatcher().addEventListenerWithFixedPriority(keyListener.get(),
                                                                           kKeyPriority);
}

void mainAd::dropKeyListener() {
  Director* director = Director::tryInstance();
  if (director && keyListener && keyListener->isRegistered()) {
    director->eventDispatcher().removeEventListener(keyListener.get());
  }
  keyListener = nullptr;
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
