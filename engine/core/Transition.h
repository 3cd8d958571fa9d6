#pragma once
// A scene that stands in while one scene gives way to another. The incoming scene is entered
// when the transition starts (its actions count from then); when the transition ends, the
// outgoing scene exits and the incoming one hears onEnterTransitionDidFinish.

#include "engine/core/Scene.h"

namespace engine {

class TransitionScene : public Scene {
 public:
  Scene* getInScene() const { return in_.get(); }
  Scene* getOutScene() const { return out_.get(); }
  float getDuration() const { return duration_; }

  void onEnter() override;
  void onExit() override;
  void cleanup() override;
  void visit(DrawList& list, const VisitState& parent) override;
  // Stops halfway for another scene change: the outgoing scene exits now and the incoming
  // scene, already running, is handed back to become the running scene.
  RefPtr<Scene> abandon();

 protected:
  bool initTransition(float duration, Scene* in);
  // Ends the transition: the director switches to the incoming scene.
  void finish();
  bool showingIn_ = false;

 private:
  RefPtr<Scene> in_;
  RefPtr<Scene> out_;
  float duration_ = 0;
};

// The outgoing scene fades to a colour in the first half, the incoming one fades in from it
// in the second half.
class TransitionFade : public TransitionScene {
 public:
  static TransitionFade* create(float duration, Scene* in, Color3B color = Color3B::black());
  bool init(float duration, Scene* in, Color3B color);
  void onEnter() override;

 private:
  RefPtr<LayerColor> overlay_;
};

}  // namespace engine
