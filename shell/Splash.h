#pragma once
// The maker's logo with two particle bursts and a jingle; after 5 s (or when asked earlier)
// it moves on to the main menu, once.

#include "framework/loadAd.h"

namespace engine {
class ParticleSystem;
class Scene;
class Timeline;
}  // namespace engine

namespace tumbleberry {

class Splash : public loadAd {
 public:
  static engine::Scene* createScene();
  static Splash* create();
  bool init() override;
  void onEnterTransitionDidFinish() override;
  // Starts the hand-over to the main menu; later calls do nothing.
  void loadNextScene();

  engine::Node* splashRoot = nullptr;
  engine::Timeline* splashTimeline = nullptr;
  engine::ParticleSystem* podiumParticle = nullptr;
  engine::ParticleSystem* candyParticle = nullptr;
  bool leaving = false;
};

}  // namespace tumbleberry
