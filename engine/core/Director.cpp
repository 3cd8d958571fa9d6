#include "engine/core/Director.h"

#include <cassert>
#include <cmath>

#include "engine/action/ActionManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Transition.h"
#include "engine/input/EventDispatcher.h"

namespace engine {

Director* Director::current_ = nullptr;

namespace {
// Actions run before every other per-frame update.
constexpr int kActionPriority = -1000000;
}  // namespace

Director::Director()
    : actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {
  assert(!current_ && "only one Director at a time");
  current_ = this;
  scheduler_.scheduleUpdate([this](float) { actionManager_->update(interval_); },
                            actionManager_.get(), kActionPriority, false);
}

Director::~Director() {
  // Let go of the scenes while the director can still serve their nodes' destructors.
  if (running_) {
    if (running_->isRunning()) running_->onExit();
    running_->cleanup();
  }
  running_.reset();
  next_.reset();
  setOverlay(nullptr);
  AutoreleasePool::shared().drain();
  actionManager_->removeAllActions();
  AutoreleasePool::shared().drain();
  current_ = nullptr;
}

Director& Director::instance() {
  assert(current_ && "no Director: create one before using nodes");
  return *current_;
}

Director* Director::tryInstance() {
  return current_;
}

void Director::runWithScene(Scene* scene) {
  assert(!running_ && "runWithScene: a scene is already running; use replaceScene");
  replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  std::vector<Hook> hooks;
  hooks.swap(sceneChangeHooks_);
  for (Hook& hook : hooks) hook();
  next_ = scene;
  if (!inFrame_) setNextScene();
}

void Director::replaceSceneWithFade(Scene* scene, float duration, Color3B color) {
  if (!scene) return;
  replaceScene(TransitionFade::create(duration, scene, color));
}

Scene* Director::getCurrentGameScene() const {
  if (auto* t = dynamic_cast<TransitionScene*>(running_.get())) return t->getInScene();
  return running_.get();
}

bool Director::isInTransition() const {
  return dynamic_cast<TransitionScene*>(running_.get()) != nullptr ||
         dynamic_cast<TransitionScene*>(next_.get()) != nullptr;
}

void Director::setNextScene() {
  RefPtr<Scene> next = std::move(next_);
  next_.reset();
  if (!next) return;
  auto* endingTransition = dynamic_cast<TransitionScene*>(running_.get());
  auto* newTransition = dynamic_cast<TransitionScene*>(next.get());
  if (endingTransition) {
    if (!newTransition && next.get() == endingTransition->getInScene()) {
      // The transition is over: it exits the old scene and finishes the new one itself.
      RefPtr<Scene> keep = running_;
      running_ = next;
      endingTransition->onExitTransitionDidStart();
      endingTransition->onExit();
      endingTransition->cleanup();
      return;
    }
    // Replaced halfway: the incoming scene counts as the running one from here.
    running_ = endingTransition->abandon();
  }
  if (newTransition) {
    // The transition takes the running scene out itself, when it ends.
    running_ = next;
    running_->onEnter();
    return;
  }
  if (running_) {
    running_->onExitTransitionDidStart();
    running_->onExit();
    running_->cleanup();
  }
  running_ = next;
  notifyScene(running_.get(), false);
  running_->onEnter();
  notifyScene(running_.get(), true);
  running_->onEnterTransitionDidFinish();
}

void Director::mainLoop() {
  inFrame_ = true;
  // Everything that happens in this frame happens at its end time.
  ++frames_;
  totalTime_ = static_cast<double>(frames_) * interval_;
  taskQueue_.runPending();
  if (!paused_) scheduler_.update(interval_);
  // Scene changes asked for during the update take effect before drawing. Entering a scene
  // can ask for another one (a scene that leaves at once): bounded, to never spin.
  for (int i = 0; next_ && i < 8; ++i) setNextScene();
  if (sink_) sink_->prepareFrame();
  if (drawing_ && sink_) drawNow();
  inFrame_ = false;
  for (size_t i = 0; i < frameEndHooks_.size(); ++i) frameEndHooks_[i].second();
  AutoreleasePool::shared().drain();
}

void Director::advance(double seconds) {
  const auto frames = static_cast<long long>(std::llround(seconds / interval_));
  // A stopped loop (the app in the background) runs no frames.
  for (long long i = 0; i < frames && !ended_ && animating_; ++i) mainLoop();
}

void Director::visitRunningScene(DrawList& list, bool withOverlay) {
  list.clear();
  if (running_) running_->visit(list, VisitState{});
  if (overlay_ && withOverlay) overlay_->visit(list, VisitState{});
}

void Director::setOverlay(Node* node) {
  if (overlay_) {
    overlay_->onExit();
    overlay_->cleanup();
  }
  overlay_ = node;
  if (overlay_) {
    overlay_->onEnter();
    overlay_->onEnterTransitionDidFinish();
  }
}

void Director::drawNow(bool withOverlay) {
  if (!sink_) return;
  visitRunningScene(drawList_, withOverlay);
  sink_->drawFrame(drawList_);
}

int Director::addFrameEndHook(Hook hook) {
  frameEndHooks_.emplace_back(nextHookId_, std::move(hook));
  return nextHookId_++;
}

void Director::whenSceneChanges(Hook hook) {
  sceneChangeHooks_.push_back(std::move(hook));
}

void Director::removeFrameEndHook(int id) {
  std::erase_if(frameEndHooks_, [id](const auto& h) { return h.first == id; });
}

}  // namespace engine
