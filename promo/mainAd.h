#pragma once
// The main menu's promotion panel, made anew each time the menu is entered. Driven by the start
// rules and the pictures the promotion fetcher stored, it can show four things over the menu:
// the full-screen promotion of another of the maker's apps, a small sheet cycling through four
// new apps (a touch opens the store page of the one shown), the privacy button with its pane
// for parents (and a link to the full policy), and on the back key its own copy of the exit
// dialog. While one of them is in, "isAdShowing" is true and the menu ignores touches.
//
// Rules switches 0 and 1 (start rules pieces 0 and 1, "on" or not) choose what comes in when
// the promotion picture is on disk: neither or only 0, the promotion; only 1, the privacy
// pane; both, nothing. The back key closes the promotion, then the pane, then the exit dialog,
// and opens the exit dialog when nothing else is in. docs/promotion-panel.md has the rules in
// full and what was mended.
//
// Its touch handler never claims a touch: every touch also reaches the main menu.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "framework/loadAd.h"
#include "promo/PromotionFeeds.h"

namespace engine {
class Layer;
class Menu;
class Sprite;
class Timeline;
class Touch;
class TouchListener;
namespace net {
class HttpClient;
struct HttpResponse;
}  // namespace net
}  // namespace engine

namespace tumbleberry {

class mainAd : public loadAd {
 public:
  // Null if the set-up fails. The main menu passes no menu and itself, and adds the panel at
  // z-order 30.
  static mainAd* createmainAd(engine::Menu* menu, engine::Layer* layer);
  ~mainAd() override;
  void onEnterTransitionDidFinish() override {}
  void onExitTransitionDidStart() override;
  void onExit() override;

  bool onTouchBegan(engine::Touch* touch);
  void onKeyReleased(engine::KeyCode key);
  virtual bool init(engine::Menu* menu, engine::Layer* layer);

  // The start rules' answer: the sheet, the privacy button and what the switches bring in.
  void onHttpRequestCompleted(engine::net::HttpClient* client,
                              const engine::net::HttpResponse& response);
  // The exit feed's answer: the exit dialog with the apps, or the built-in one.
  void onHttpRequestCompleted2(engine::net::HttpClient* client,
                               const engine::net::HttpResponse& response);
  // The built-in exit dialog: "yes", "no" and the back key only.
  void loadDefault2();
  void loadDefault() {}
  // Shows the sheet's tiles 0, 1, 2, 3, 0 ... for kTileSeconds each.
  void animateNewApps();

  // A touch going down at `world` (design points) would end the game: the exit dialog takes
  // touches and "yes" lies under it.
  bool quitsAt(engine::Vec2 world) const;

  static constexpr double kTouchBlockSeconds = 4;  // the menu's touches off after creation
  static constexpr double kReleaseSeconds = 0.5;   // touches back after a piece goes out
  static constexpr double kLinkReleaseSeconds = 0.2;
  static constexpr double kComeInDelay = 0.1;  // from the rules' answer to the piece coming in
  static constexpr double kTileSeconds = 0.7;

  engine::TouchListener* touchListener = nullptr;
  engine::Layer* hostLayer = nullptr;
  engine::Node* adCloseButton = nullptr;
  engine::Node* policyCloseButton = nullptr;
  engine::Sprite* adPicture = nullptr;
  engine::Node* privacyButton = nullptr;
  engine::Sprite* newAppsSheet = nullptr;
  engine::Node* policyLink = nullptr;
  engine::Node* policyOkButton = nullptr;
  engine::Node* newAppsFrame = nullptr;
  engine::Menu* hostMenu = nullptr;
  engine::Node* panelRoot = nullptr;
  // The promotion's clips; the pane's play on policyTimeline, loaded from the same file, so
  // that the two pieces move on their own without stopping each other.
  engine::Timeline* panelTimeline = nullptr;
  engine::Timeline* policyTimeline = nullptr;
  bool exitShowing = false;
  bool rulesSwitch0 = false;
  bool rulesSwitch1 = true;
  bool policyClosedByBack = false;
  bool policyBackArmed = true;
  bool exitImageReady = false;
  bool adImageReady = false;
  bool thumbImageReady = false;
  // The pane counts as in (the rules test this; from set-up until something sends it out).
  bool policyShowing = true;
  int tileIndex = 0;
  int useCase = 0;
  int load = 0;
  int show = 0;
  int tileSize = 150;
  std::string storedRules;
  std::string storedExit;
  FeedPieces rulesPieces;
  std::string thumbImageUrl;
  FeedAppIds newAppIds;
  std::string promotionImageUrl;
  std::string promotionAppId;
  engine::Node* exitNoButton = nullptr;
  engine::Node* exitYesButton = nullptr;
  engine::Node* exitRateButton = nullptr;
  engine::Node* exitPanel = nullptr;
  engine::Node* exitIcon0 = nullptr;
  engine::Node* exitIcon1 = nullptr;
  // Held: the main menu's Play drops every listener, and a pointer to a freed one must not
  // linger here.
  engine::RefPtr<engine::KeyboardListener> keyListener;
  engine::Node* exitRoot = nullptr;
  engine::Timeline* exitTimeline = nullptr;
  bool isOnMainAtStart = false;
  bool isOnLoadingNow = false;
  bool touchBlocked = true;
  int exitRow = 0;  // the row of the exit sheet the icons show: 0 top, 1 bottom
  FeedAppIds exitIds;
  std::string exitImageUrl;

  // What the player sees, which "isAdShowing" follows: the promotion and the pane are in view
  // (or on their way in) from the moment they are sent in until they are sent out.
  bool promotionIn = false;
  bool policyIn = false;

 private:
  bool loadPanel();
  void requestFeed(const std::string& url,
                   void (mainAd::*handler)(engine::net::HttpClient*,
                                           const engine::net::HttpResponse&));
  void turnPlain();
  void parseRules(const std::string& stored);
  bool showNewApps();
  bool showPromotionPicture();
  void bringInByTheSwitches();

  // Touches, in the order they are tested.
  bool touchPromotion(engine::Vec2 p);
  bool touchNewApps(engine::Vec2 p);
  bool touchPrivacyButton(engine::Vec2 p);
  bool touchPaneButtons(engine::Vec2 p);
  bool touchPaneLink(engine::Vec2 p);
  void touchExitDialog(engine::Vec2 p);

  // The back key's rules.
  bool backClosesPromotion();
  bool backClosesPane();
  void backClosesExit();
  void backOpensExit();

  // The pieces coming in and going out.
  void promotionComesIn(double delay);
  void promotionGoesOut();
  void paneComesIn(double delay);
  void paneGoesOut();
  void afterPaneOut();

  // The exit dialog's copy.
  bool buildExitWithApps();
  void exitClosingSteps();
  void afterExitClosing();
  void openExitLink(int icon);
  void registerKeyListener();
  void dropKeyListener();

  // Runs `then` on the panel after `seconds`.
  void after(double seconds, std::function<void()> then);
  // Touches back on, and the host's menu.
  void releaseTouches();
  // "isAdShowing" as what is in view says.
  void writeAdShowing();
  bool hits(const engine::Node* node, engine::Vec2 p) const;

  // Answers that arrive after the panel has left its scene find it expired.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tumbleberry
