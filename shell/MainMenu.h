#pragma once
// The title scene: the game's title, a boy and two girls who breathe and play small
// animations now and then, Play (to the activity map), the store button for the maker's
// other apps and the sound button. It starts the background music and says welcome. Each time
// it is entered it puts a new promotion panel over itself (promo/mainAd), which also has the
// back key; while the panel shows something ("isAdShowing"), the menu ignores touches.

#include <array>

#include "framework/loadAd.h"

namespace engine {
class ParticleSystem;
class Scene;
class Sprite;
class Timeline;
class Touch;
}  // namespace engine

namespace tumbleberry {

class mainAd;

class MainMenu : public loadAd {
 public:
  // A scene with a physics world holding one main menu layer.
  static engine::Scene* createScene();
  static MainMenu* create();
  bool init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;

  bool onTouchBegan(engine::Touch* touch);
  void onTouchMoved(engine::Touch* touch);
  void onTouchEnded(engine::Touch* touch);
  void onTouchCancelled(engine::Touch* touch);

  static constexpr const char* kStoreSearchUrl = "market://search?q=pub:Velquor";

  engine::Node* menuRoot = nullptr;
  engine::Timeline* menuTimeline = nullptr;
  engine::Node* moreFunNode = nullptr;
  engine::Timeline* moreFunTimeline = nullptr;
  engine::Node* titleNode = nullptr;
  engine::Timeline* titleTimeline = nullptr;
  engine::Node* playNode = nullptr;
  engine::Timeline* playTimeline = nullptr;
  engine::Node* boyNode = nullptr;
  engine::Timeline* boyBreathTimeline = nullptr;
  engine::Timeline* boyActionTimeline = nullptr;
  std::array<engine::Node*, 2> girlNodes{};
  std::array<engine::Timeline*, 2> girlBreathTimelines{};
  std::array<engine::Timeline*, 2> girlActionTimelines{};
  engine::ParticleSystem* fingerParticle = nullptr;
  engine::ParticleSystem* starsParticle = nullptr;
  engine::Sprite* blackBand = nullptr;
  mainAd* promotionPanel = nullptr;  // made on entering; null if its layout cannot be read
  // While false, a touch that misses Play is claimed (so its moves reach the finger sparkle).
  bool touchLocked = false;

 private:
  void registerTouchListener();
  // A root child with its own timeline from `file`, paused at frame 0.
  engine::Node* animatedChild(const char* name, const char* file, engine::Timeline** timeline);
  // The breathing timeline (looping "Breath") and the action timeline (paused) of a figure.
  void attachFigure(engine::Node* figure, const char* file, engine::Timeline** breath,
                    engine::Timeline** action);
  // Forever on the layer: wait 0.5 s, play `clip` once on `timeline`, wait `rest`.
  void repeatAction(engine::Timeline* timeline, const char* clip, double rest);
  void startPlay();
};

}  // namespace tumbleberry
