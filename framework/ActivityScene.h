#pragma once
// The skeleton every activity shares: a scene with a physics world, one touch listener whose
// head handles the scene-touch flag, home, next and the tap sparkle; the buttons and effects
// of LoadButton(); the completion stars; and the hand-over to the level-complete overlay.
// A concrete activity supplies its config and its stages.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "framework/ActivityConfig.h"
#include "framework/loadAd.h"

namespace engine {
class ParticleSystem;
class PhysicsWorld;
class Sprite;
class Timeline;
class Touch;
}  // namespace engine

namespace tumbleberry {

class ActivityScene : public loadAd {
 public:
  // Two-phase construction for every activity: null when the set-up fails.
  template <class T>
  static T* createLayer(engine::PhysicsWorld* world) {
    return engine::createAutoreleased<T>(world);
  }
  // The scene factory: a physics scene holding the layer (if it could be made).
  template <class T>
  static engine::Scene* createSceneFor() {
    engine::Scene* scene = engine::Scene::createWithPhysics();
    if (T* layer = createLayer<T>(scene->getPhysicsWorld())) scene->addChild(layer);
    return scene;
  }

  // The prologue, the activity's own loading, then LoadButton().
  virtual bool init(engine::PhysicsWorld* world);
  void setPhyWorld(engine::PhysicsWorld* world);
  void LoadButton();
  void ExplosionParticalPlay();
  // At the very end of the closing sequence: the level-complete overlay takes over.
  void completeActivity();

  void onEnterTransitionDidFinish() override;

  // --- common members
  engine::PhysicsWorld* phyWorld = nullptr;
  engine::Sprite* homeButton = nullptr;
  engine::Sprite* nextButton = nullptr;
  engine::Sprite* cameraButton = nullptr;
  engine::Node* rootNode = nullptr;
  engine::Timeline* rootTimeline = nullptr;
  engine::ParticleSystem* completionParticle = nullptr;
  engine::ParticleSystem* endSceneParticle = nullptr;
  engine::ParticleSystem* tapParticle = nullptr;
  engine::ParticleSystem* applyParticle = nullptr;
  engine::Sprite* frameSprite = nullptr;
  engine::Node* completionEffect = nullptr;
  std::array<engine::ParticleSystem*, 5> completionStars{};
  // The hint hands in the order of the config; handPointer is the first.
  struct Hand {
    engine::Node* node = nullptr;
    engine::Timeline* timeline = nullptr;
  };
  std::vector<Hand> hands;
  engine::Node* handPointer = nullptr;
  engine::Timeline* handPointerTimeline = nullptr;
  // Particle nodes of the layout fetched by LoadButton, in the order of the config.
  std::vector<engine::ParticleSystem*> layoutParticles;

 protected:
  virtual const ActivityConfig& config() const = 0;
  // The activity's own loading, after the main layout is in place.
  virtual bool loadActivity() = 0;
  // Called once the opening delay after the entry transition is over.
  virtual void beginActivity() = 0;
  // The activity's own tests, after the common head. `point` is in the layer's space.
  virtual void activityTouchBegan(engine::Touch* touch, engine::Vec2 point) = 0;
  virtual void activityTouchMoved(engine::Touch* touch, engine::Vec2 point) {}
  virtual void activityTouchEnded(engine::Touch* touch, engine::Vec2 point) {}

  bool onTouchBegan(engine::Touch* touch);
  void onTouchMoved(engine::Touch* touch);
  void onTouchEnded(engine::Touch* touch);
  void onTouchCancelled(engine::Touch* touch);
  void onAcceleration() {}
  bool onContactBegin() { return false; }
  bool onContactPreSolve() { return false; }
  void onContactPostSolve() {}

  // A named node of the layout: under `parent` (or the root); logs an asset error if absent.
  engine::Node* child(const char* name, engine::Node* parent = nullptr);
  engine::ParticleSystem* particleChild(const char* name, engine::Node* parent = nullptr);
  // Loads `file`'s timeline, runs it on `node` and pauses it at frame 0.
  engine::Timeline* attachTimeline(engine::Node* node, const char* file);

 private:
  bool homeTouched(engine::Vec2 point);
  bool nextTouched(engine::Vec2 point);
  void registerListeners();
};

}  // namespace tumbleberry
