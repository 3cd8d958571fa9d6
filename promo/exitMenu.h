#pragma once
// The exit dialog that the activities, the activity map and the photo scene put over
// themselves. It stays out of view until the back key; then it asks whether to quit ("yes",
// "no") and, once the exit sheet has been downloaded and the exit feed answers, shows a link
// to the game's own store page ("rateus") and two of the maker's apps from the sheet, a new
// row drawn at every opening. A second back, "no" or any link closes it; "yes" ends the game.
//
// Creating it restarts the promotion fetcher's requests, shows the banner, and turns the
// host's touches (the scene-touch flag) off for its first 3 s. While it is in, the banner is
// hidden and the host unsqueezed, so the dialog covers the whole screen.
//
// Its touch handler never claims a touch: every touch also reaches the host's handlers.

#include <memory>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "framework/loadAd.h"
#include "promo/PromotionFeeds.h"

namespace engine {
class Layer;
class Menu;
class Timeline;
class Touch;
class TouchListener;
namespace net {
class HttpClient;
struct HttpResponse;
}  // namespace net
}  // namespace engine

namespace tumbleberry {

class exitMenu : public loadAd {
 public:
  // Null if the set-up fails. The caller adds it: the activities and the map at z-order 100,
  // the photo scene at z-order 30 with global z-order 10.
  static exitMenu* createExitMenu(engine::Menu* menu, engine::Layer* layer);
  ~exitMenu() override;
  void onEnterTransitionDidFinish() override {}
  void onExit() override;

  bool onTouchBegan(engine::Touch* touch);
  void onKeyReleased(engine::KeyCode key);
  virtual bool init(engine::Menu* menu, engine::Layer* layer);

  // The exit feed's answer: the dialog with the apps, or the built-in one.
  void onHttpRequestCompleted(engine::net::HttpClient* client,
                              const engine::net::HttpResponse& response);
  // The built-in dialog: "yes", "no" and the back key only.
  void loadDefault();

  // A touch going down at `world` (design points) would end the game: the dialog takes
  // touches and "yes" lies under it.
  bool quitsAt(engine::Vec2 world) const;

  static constexpr double kTouchBlockSeconds = 3;  // the host's touches off after creation
  static constexpr double kReleaseSeconds = 0.5;   // the host's touches back after closing

  engine::TouchListener* touchListener = nullptr;
  engine::Layer* hostLayer = nullptr;
  engine::Node* exitNoButton = nullptr;
  engine::Node* exitYesButton = nullptr;
  engine::Node* exitRateButton = nullptr;
  engine::Node* exitPanel = nullptr;
  engine::Node* exitIcon0 = nullptr;
  engine::Node* exitIcon1 = nullptr;
  engine::Menu* hostMenu = nullptr;
  // Held: a host that drops every listener (the map choosing an activity) must not leave the
  // dialog with a pointer to a freed one.
  engine::RefPtr<engine::KeyboardListener> keyListener;
  engine::Node* exitRoot = nullptr;
  engine::Timeline* exitTimeline = nullptr;
  bool exitShowing = false;
  bool isOnMainAtStart = false;
  bool isOnLoadingNow = false;
  bool exitImageReady = false;
  bool touchBlocked = true;
  int exitRow = 0;  // the row of the exit sheet the icons show: 0 top, 1 bottom
  FeedPieces exitPieces;
  FeedAppIds exitIds;
  std::string exitImageUrl;

 private:
  void requestExitFeed();
  bool buildWithApps();
  void registerKeyListener();
  void dropKeyListener();
  void open();
  void close();
  void closingSteps();
  void afterClosing();
  void releaseHostTouches();
  void openLink(int icon);
  bool hits(const engine::Node* button, engine::Vec2 panelPoint) const;

  // Answers that arrive after the dialog has left its scene find it expired.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tumbleberry
