#pragma once
// A director with a running empty scene, and helpers to step exact frames.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"

namespace engine::testing {

class DirectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    director = std::make_unique<Director>();
    scene = Scene::create();
    director->runWithScene(scene);
  }
  void TearDown() override {
    director.reset();
    AutoreleasePool::shared().drain();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) director->mainLoop();
  }
  // The frame number a time falls on, for readable expectations.
  static int frameOf(double seconds) { return static_cast<int>(std::lround(seconds * 60)); }

  std::unique_ptr<Director> director;
  Scene* scene = nullptr;
};

}  // namespace engine::testing
