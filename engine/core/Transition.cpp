/*
 * Keeps both scenes alive during a change and draws one of them beneath its own children. Entering
 * starts the incoming scene, leaving closes the outgoing one, and the fade supplies the timing:
 * its overlay's actions flip showingIn_ at the midpoint and call finish() at the end.
 */
#include "engine/core/Transition.h"

#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/core/Director.h"

namespace engine {

bool TransitionScene::initTransition(float duration, Scene* in) {
  if (!Scene::init() || !in) return false;
  duration_ = duration;
  in_ = in;
  out_ = Director::instance().getCurrentGameScene();
  return true;
}

void TransitionScene::onEnter() {
  Scene::onEnter();
  if (out_) out_->onExitTransitionDidStart();
  Director::instance().notifyScene(in_.get(), false);
  in_->onEnter();
}

void TransitionScene::onExit() {
  Scene::onExit();
  if (out_) {
    out_->onExit();
    out_->cleanup();
  }
  Director::instance().notifyScene(in_.get(), true);
  in_->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
  Scene::cleanup();
  out_.reset();
}

// Calls Scene's own onExit and cleanup, not the overrides here, so the incoming scene isn't told
// that the transition finished.
RefPtr<Scene> TransitionScene::abandon() {
  Scene::onExit();
  Scene::cleanup();
  if (out_) {
    out_->onExit();
    out_->cleanup();
    out_.reset();
  }
  return in_;
}

void TransitionScene::finish() {
  Director::instance().replaceScene(in_.get());
}

void TransitionScene::visit(DrawList& list, const VisitState& parent) {
  Scene* shown = showingIn_ || !out_ ? in_.get() : out_.get();
  shown->visit(list, parent);
  // The transition's children are drawn after the shown scene, so the fade overlay covers it.
  Scene::visit(list, parent);
}

TransitionFade* TransitionFade::create(float duration, Scene* in, Color3B color) {
  return createAutoreleased<TransitionFade>(duration, in, color);
}

bool TransitionFade::init(float duration, Scene* in, Color3B color) {
  if (!initTransition(duration, in)) return false;
  overlay_ = LayerColor::create({color.r, color.g, color.b, 0});
  return true;
}

void TransitionFade::onEnter() {
  TransitionScene::onEnter();
  addChild(overlay_.get());
  // A duration of 1 gives 0.5 s to cover and 0.5 s to clear; showingIn_ flips between them, while
  // the overlay is opaque.
  const double half = getDuration() / 2.0;
  overlay_->runAction(
      Sequence::create({FadeIn::create(half), CallFunc::create([this] { showingIn_ = true; }),
                        FadeOut::create(half), CallFunc::create([this] { finish(); })}));
}

}  // namespace engine
