#pragma once
// A bare scene of the chain, for testing what the chain itself does.

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "framework/loadAd.h"

namespace tumbleberry::testing {

class TestLayer : public loadAd {
 public:
  static TestLayer* create() { return engine::createAutoreleased<TestLayer>(); }
  bool init() override { return Layer::init(); }

  // A layer alone in a new scene that `director` runs: as its first scene, or at once in place
  // of the one running.
  enum class Start { First, Replacing };
  static TestLayer* inNewScene(engine::Director& director, Start start = Start::First) {
    engine::Scene* scene = engine::Scene::create();
    TestLayer* layer = create();
    scene->addChild(layer);
    if (start == Start::First) {
      director.runWithScene(scene);
    } else {
      director.replaceScene(scene);
    }
    return layer;
  }
};

}  // namespace tumbleberry::testing
