/*
 * Gives timeline tests a scene tree loaded from real layout bytes and a way to step it frame by
 * frame. SetUp writes the assets, then loads and attaches the layout; a test starts the timeline,
 * advances frames, and reads node state or the recorded events.
 */
#pragma once
// A running scene holding the sample layout, its assets on disk, and the trace recorded.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "AssetDir.h"
#include "SampleLayout.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutWriter.h"

namespace engine::testing {

class TimelineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log::setQuiet(true);
    trace::setSink([this](const trace::Event& e) { events.push_back(e); });
    assets.png("pics/face1.png", 16, 16);
    assets.png("pics/face2.png", 24, 20);
    assets.png("fx/dot.png", 4, 4);
    assets.file("fx/spark.plist", plist("<key>maxParticles</key><integer>5</integer>"
                                        "<key>textureFileName</key><string>dot.png</string>"));
    assets.bytes("Sample.csb", writeLayout(sampleLayout()));
    // Every test uses the name "Sample.csb", so a cached layout from an earlier test must not
    // answer for this one.
    clearLayoutCache();
    director = std::make_unique<Director>();
    scene = Scene::create();
    director->runWithScene(scene);
    root = loadLayout("Sample.csb");
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
  }
  // The director goes first, then the pool, so that events emitted while they are torn down still
  // find the sink, which writes into this object.
  void TearDown() override {
    director.reset();
    AutoreleasePool::shared().drain();
    clearLayoutCache();
    trace::setSink(nullptr);
    log::setQuiet(false);
  }

  Timeline* runTimeline() {
    Timeline* t = loadTimeline("Sample.csb");
    root->runAction(t);
    return t;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) director->mainLoop();
  }
  Node* node(const char* path) const { return root->getChildByPath(path); }
  std::vector<trace::Event> eventsOf(const std::string& kind) const {
    std::vector<trace::Event> out;
    for (const auto& e : events)
      if (e.kind == kind) out.push_back(e);
    return out;
  }

  // Declared before the director, so the asset folder outlives it even if TearDown did not run.
  AssetDir assets;
  std::vector<trace::Event> events;
  std::unique_ptr<Director> director;
  Scene* scene = nullptr;
  Node* root = nullptr;
};

inline void expectAt(Node* n, float x, float y) {
  EXPECT_NEAR(n->getPositionX(), x, 1e-3) << n->getName();
  EXPECT_NEAR(n->getPositionY(), y, 1e-3) << n->getName();
}

}  // namespace engine::testing
