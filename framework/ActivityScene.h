#pragma once
// The skeleton every activity shares: a scene with a physics world, one touch listener whose
// head handles the scene-touch flag, home, next and the tap sparkle; the buttons and effects
// of LoadButton(); the completion stars; and the hand-over to the level-complete overlay.
// A concrete activity supplies its config, its stages (tables of cues, framework/Stage.h) and
// its touch controls (framework/controls/), which the skeleton tests in the order given with
// the touch point converted once. docs/activities.md shows how one is written.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "framework/ActivityConfig.h"
#include "framework/SpeechBubble.h"
#include "framework/Stage.h"
#include "framework/controls/Control.h"
#include "framework/loadAd.h"

// Declared here for the activities' headers too, which name them for their nodes' members.
namespace engine {
class Action;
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
  // The level-complete overlay has taken over (the buttons it hid stay hidden).
  bool handedOver() const { return handedOver_; }

  // Every stage table of the activity, for tests that read them (which clip plays how long
  // before the next row). Stages that depend on a choice are given for one choice.
  virtual std::vector<Stage> stages() { return {}; }

  void onEnter() override;
  void onEnterTransitionDidFinish() override;

  // Listeners back and touches on, after a way out turned out to lead nowhere (a scene that
  // could not be built).
  void resumeTouches();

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
  // The exit dialog, added on entering (null without one).
  engine::Layer* exitLayer = nullptr;

 protected:
  virtual const ActivityConfig& config() const = 0;
  // The activity's own loading, after the main layout is in place.
  virtual bool loadActivity() = 0;
  // Called once the opening delay after the entry transition is over.
  virtual void beginActivity() = 0;
  // The activity's touch controls, in the order a touch tests them (call once, in
  // loadActivity). A control that claims a touch-began ends that touch's tests.
  void setControls(std::vector<Control*> controls) { controls_ = std::move(controls); }
  // The camera button's box holds a touch (after home and next, before the sparkle); only
  // activities with a camera say what it does.
  virtual void cameraTouched() {}
  // What no control says, after the controls' tests (rarely needed).
  virtual void activityTouchBegan(const TouchPoint& p) {}
  virtual void activityTouchMoved(const TouchPoint& p) {}
  virtual void activityTouchEnded(const TouchPoint& p) {}

  // Starts a stage on this layer (stopped with the layer's actions, as home does).
  engine::Action* run(const Stage& stage) { return runStage(stage, *this, *this); }
  // The completion sparkle: the closing particles with their sound.
  Commands completionSparkle();
  // The hand-over to the level-complete overlay, as a stage's last command.
  Command handOver();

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
  // Replaces this scene by `scene` with the fade; a scene that could not be built (an asset
  // error naming `what`) leaves the player here, with the listeners and touches back.
  void leaveFor(engine::Scene* scene, const std::string& what);

 private:
  bool homeTouched(engine::Vec2 point);
  bool nextTouched(engine::Vec2 point);
  bool cameraHit(engine::Vec2 point) const;
  void registerListeners();
  TouchPoint pointOf(const engine::Touch* touch) const;

  std::vector<Control*> controls_;
  bool handedOver_ = false;
};

}  // namespace tumbleberry
