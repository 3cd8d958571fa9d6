// Frame cost of the action system and of touch dispatch.
#include <benchmark/benchmark.h>

#include "engine/action/ActionManager.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"

namespace {

using namespace engine;

// One frame with `range(0)` running actions: a quarter of the nodes each run a move, a
// scale-fade spawn, an endless delay-call sequence, and a rotation.
void BM_FrameWithRunningActions(benchmark::State& state) {
  const int actions = static_cast<int>(state.range(0));
  Director director;
  Scene* scene = Scene::create();
  director.runWithScene(scene);
  int calls = 0;
  for (int i = 0; i < actions / 4; ++i) {
    Node* n = Node::create();
    scene->addChild(n);
    n->runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(1, {10, 0}), MoveBy::create(1, {-10, 0})})));
    n->runAction(
        RepeatForever::create(Spawn::create({ScaleTo::create(2, 1.5f), FadeTo::create(2, 100)})));
    n->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(0.5), CallFunc::create([&calls] { ++calls; })})));
    n->runAction(RepeatForever::create(RotateBy::create(3, 360)));
  }
  director.setDrawingEnabled(false);
  for (auto _ : state) director.mainLoop();
  state.counters["actions"] =
      static_cast<double>(director.actionManager().getNumberOfRunningActions());
  benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_FrameWithRunningActions)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One touch (began, moved, ended) offered to `range(0)` scene-graph listeners of which only
// the bottom one claims it: the worst case, every listener is asked.
void BM_TouchThroughListeners(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Director director;
  Scene* scene = Scene::create();
  director.runWithScene(scene);
  int claimed = 0;
  for (int i = 0; i < count; ++i) {
    Node* n = Node::create();
    scene->addChild(n, i);
    auto* l = TouchListener::create();
    l->setSwallowTouches(true);
    const bool claims = i == 0;
    l->onTouchBegan = [claims](Touch*) { return claims; };
    l->onTouchEnded = [&claimed](Touch*) { ++claimed; };
    director.eventDispatcher().addEventListenerWithSceneGraphPriority(l, n);
  }
  EventDispatcher& events = director.eventDispatcher();
  for (auto _ : state) {
    events.touchBegan(0, {100, 100});
    events.touchMoved(0, {101, 101});
    events.touchEnded(0, {101, 101});
  }
  benchmark::DoNotOptimize(claimed);
}
BENCHMARK(BM_TouchThroughListeners)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
