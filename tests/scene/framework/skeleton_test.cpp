// The activity skeleton itself, for every row of the activity table: a stub activity takes the
// row's buttons, sounds, delay and home value (on a small layout of its own) and one probe
// control, so what the skeleton does is seen apart from any real activity.

#include <gtest/gtest.h>

#include <string>

#include "app/keys/SettingsKeys.h"
#include "engine/core/Scene.h"
#include "engine/input/Menu.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/store/Settings.h"
#include "framework/ActivityScene.h"
#include "framework/ActivityTable.h"
#include "framework/controls/TapTarget.h"
#include "tests/scene/ActivityFixture.h"

namespace tumbleberry::testing {
namespace {

class StubActivity : public ActivityScene {
 public:
  static inline int nextRow = 1;  // the row the next stub is built with
  static engine::Scene* createScene() { return createSceneFor<StubActivity>(); }

  StubActivity() : stub(activityConfig(nextRow)) {
    stub.mainLayout = "CompletionEffect.csb";  // any layout of the generated assets
    stub.hands.clear();
    stub.particles.clear();
  }

  ActivityConfig stub;
  TapTarget probe{"probe", [this] { ++probeTaps; }};
  int probeTaps = 0;
  int cameraTaps = 0;
  double begunAt = -1;

 protected:
  const ActivityConfig& config() const override { return stub; }
  bool loadActivity() override {
    engine::Node* n = engine::Node::create();
    n->setContentSize({100, 100});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(480, 320);
    addChild(n);
    probe.node = n;
    probe.armed = true;
    setControls({&probe});
    return true;
  }
  void beginActivity() override { begunAt = engine::Director::instance().getTotalTime(); }
  void cameraTouched() override { ++cameraTaps; }
};

class SkeletonTest : public ActivityFixture<StubActivity>,
                     public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    StubActivity::nextRow = GetParam();
    withExitDialog = true;  // as in the game
    ActivityFixture::SetUp();
    if (HasFatalFailure()) return;
    held = a;             // left() looks at it after its scene has gone
    run(0.6);             // the entry transition
    runUntilTouchesOn();  // the exit dialog's first 3 s
  }
  void TearDown() override {
    held = nullptr;  // while the director can still take it apart
    ActivityFixture::TearDown();
  }
  const ActivityConfig& row() const { return activityConfig(GetParam()); }
  engine::Vec2 probeAt() const { return {480, 320}; }
  bool left() const { return scene()->getChildren().empty() || a->getParent() != scene(); }
  engine::RefPtr<StubActivity> held;
};

TEST_P(SkeletonTest, ButtonsStandWhereTheRowSays) {
  EXPECT_EQ(a->homeButton->getPosition(), row().home);
  EXPECT_EQ(a->soundItem->getPosition(), row().soundButton);
  ASSERT_EQ(a->nextButton != nullptr, row().next.has_value());
  if (row().next) {
    EXPECT_EQ(a->nextButton->getPosition(), *row().next);
  }
  ASSERT_EQ(a->cameraButton != nullptr, row().camera.has_value());
  if (row().camera) {
    EXPECT_EQ(a->cameraButton->getPosition(), *row().camera);
  }
}

TEST_P(SkeletonTest, TheStartSoundPlaysAndTheActivityBeginsAfterTheOpeningDelay) {
  const double ready = first(timesOf({"scene", {{"name", "StubActivity"}, {"phase", "ready"}}}));
  ASSERT_GE(ready, 0);
  EXPECT_EQ(first(timesOf({"effect", {{"path", row().startSound}}})), ready);
  run(row().openingDelay + 0.1);
  EXPECT_NEAR(a->begunAt, due(ready + row().openingDelay), 1e-9);
}

// With the scene-touch flag off, a touch is declined: no button, no sparkle, no control.
TEST_P(SkeletonTest, ATouchWhileSceneTouchIsOffIsDeclined) {
  write(keys::touchState, false);
  mark();
  for (engine::Vec2 p : {row().home, probeAt()}) {
    press(p);
    EXPECT_FALSE(a->tapParticle->isActive());
    release(p);
    frames(1);
  }
  EXPECT_EQ(a->probeTaps, 0);
  EXPECT_TRUE(since({"setting", {{"key", "HandPointerPosition"}}}).empty());
  run(1);
  EXPECT_FALSE(left());
}

TEST_P(SkeletonTest, HomeStoresTheRowsValueAndLeavesForTheMap) {
  mark();
  tap(row().home);
  EXPECT_EQ(engine::Settings::instance().getInt("HandPointerPosition", -1), row().homeHandPointer);
  EXPECT_EQ(effect("sounds/selection.mp3").size(), 1u);
  runUntil({"scene", {{"name", "GamePlaySceneSelection"}, {"phase", "ready"}}}, 1);
}

// Next leads to the following activity only when it exists; until then the button waits and
// everything else keeps working.
TEST_P(SkeletonTest, NextWaitsForAnActivityNotBuiltAndLeadsToOneThatIs) {
  if (!row().next) GTEST_SKIP() << "the last activity has no next button";
  const size_t following = static_cast<size_t>(GetParam());  // index of activity n + 1
  services->scenes.activities[following] = nullptr;
  mark();
  tap(*row().next);
  run(1);
  EXPECT_FALSE(left());
  EXPECT_TRUE(read(keys::touchState));
  tap(probeAt());
  EXPECT_EQ(a->probeTaps, 1) << "the listener must still be there";

  StubActivity::nextRow = GetParam() + 1;
  services->scenes.activities[following] = &StubActivity::createScene;
  tap(*row().next);
  EXPECT_EQ(effect("sounds/selection.mp3").size(), 1u);
  runUntil({"scene", {{"name", "StubActivity"}, {"phase", "ready"}}}, 1);
  EXPECT_TRUE(left());
}

TEST_P(SkeletonTest, TheTapSparkleFollowsATouchAndStopsWhenItEnds) {
  press(probeAt());
  EXPECT_TRUE(a->tapParticle->isActive());
  EXPECT_EQ(a->tapParticle->getPosition(), probeAt());
  frames(1);
  release(probeAt());
  EXPECT_FALSE(a->tapParticle->isActive());
  EXPECT_EQ(a->probeTaps, 1);
}

// A touch in the camera's box is the activity's own camera step; the head goes on after it
// (the sparkle, the controls). Without a camera there is no such step.
TEST_P(SkeletonTest, TheCameraButtonsBoxCallsTheActivitysCameraStep) {
  tap(probeAt());
  EXPECT_EQ(a->cameraTaps, 0);
  if (!row().camera) return;
  press(*row().camera);
  EXPECT_EQ(a->cameraTaps, 1);
  EXPECT_EQ(a->tapParticle->getPosition(), *row().camera);
  release(*row().camera);
}

TEST_P(SkeletonTest, TheHandOverHidesTheButtonsAndPutsTheOverlayOnTop) {
  EXPECT_FALSE(a->handedOver());
  a->completeActivity();
  EXPECT_TRUE(a->handedOver());
  EXPECT_FALSE(a->homeButton->isVisible());
  if (a->nextButton) {
    EXPECT_FALSE(a->nextButton->isVisible());
  }
  if (a->cameraButton) {
    EXPECT_FALSE(a->cameraButton->isVisible());
  }
  EXPECT_FALSE(a->soundMenu->isVisible());
  if (GetParam() == kActivityCount) return;  // the last activity closes with its own overlay
  bool overlay = false;
  for (engine::Node* c : a->getChildren()) {
    if (c->getLocalZOrder() == 20 && c != a->frameSprite) overlay = true;
  }
  EXPECT_TRUE(overlay);
}

INSTANTIATE_TEST_SUITE_P(EveryActivity, SkeletonTest, ::testing::Range(1, kActivityCount + 1));

}  // namespace
}  // namespace tumbleberry::testing
