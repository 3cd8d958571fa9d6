// The level-complete overlay over a host layer: the celebration gate, home, replay and next,
// the order of the three boxes, and touches passing through to the layer below.
#include <string>
#include <vector>

#include "app/keys/SettingsKeys.h"
#include "engine/input/EventDispatcher.h"
#include "shell/GamePlaySceneSelection.h"
#include "shell/LevelUp.h"
#include "tests/scene/shell/ShellFixture.h"

namespace tumbleberry::testing {
namespace {

class LevelUpTest : public ShellFixture {
 protected:
  // A host standing in for the finished activity: a layer whose own listener counts touches.
  LevelUp* showOverlay(int number) {
    engine::Scene* s = engine::Scene::create();
    host = engine::Layer::create();
    s->addChild(host);
    auto* below = engine::TouchListener::create();
    below->onTouchBegan = [this](engine::Touch*) {
      ++hostTouches;
      return true;
    };
    events().addEventListenerWithSceneGraphPriority(below, host);
    start(s);
    LevelUp* overlay = LevelUp::createLevelUp(nullptr, host, number);
    EXPECT_NE(overlay, nullptr);
    if (!overlay) return nullptr;
    host->addChild(overlay, 20);
    overlay->showLevel();
    shownAt = now();
    return overlay;
  }
  engine::Vec2 centre(engine::Node* n) const { return engine::harness::worldCentre(n); }
  size_t selectionSounds() const { return effect("sounds/selection.mp3").size(); }

  engine::Layer* host = nullptr;
  int hostTouches = 0;
  double shownAt = 0;
};

TEST_F(LevelUpTest, OverlayIsBuiltFromItsLayout) {
  LevelUp* overlay = showOverlay(1);
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(saw({"asset-error", {}})) << traceText();
  for (engine::Node* n : {overlay->homeButton, overlay->replayButton, overlay->nextButton}) {
    ASSERT_NE(n, nullptr);
    EXPECT_GT(n->getContentSize().width, 0);
  }
  ASSERT_NE(overlay->heart0, nullptr);
  ASSERT_NE(overlay->heart1, nullptr);
  EXPECT_EQ(overlay->levelUpRoot->getContentSize(), (engine::Size{960, 640}))
      << "the overlay's hit tests need the root to cover the design area";
}

// Nothing reacts during the celebration: no sound, no action, until the last call-back at
// 0.48 s; the congratulation comes then.
TEST_F(LevelUpTest, TouchesDuringTheCelebrationAreIgnored) {
  LevelUp* overlay = showOverlay(4);
  ASSERT_NE(overlay, nullptr);
  const engine::Vec2 home = centre(overlay->homeButton);
  for (int frame = 0; frame < 28; ++frame) {  // up to 0.4667 s
    tap(home);
  }
  EXPECT_FALSE(overlay->buttonsActive);
  EXPECT_EQ(selectionSounds(), 0u);
  EXPECT_TRUE(entered("GamePlaySceneSelection").empty());
  EXPECT_EQ(hostTouches, 28) << "the overlay lets the touches through";
  frames(1);  // 0.48 s
  EXPECT_TRUE(overlay->buttonsActive);
  const std::vector<double> cheer = effect("sounds/congradulation.mp3");
  ASSERT_EQ(cheer.size(), 1u);
  // 0.33 s + 0.15 s, in the first frame that reaches them.
  EXPECT_GE(cheer[0] - shownAt, 0.48 - kTimeTolerance);
  EXPECT_LT(cheer[0] - shownAt, 0.48 + kFrame);
  EXPECT_EQ(clip("levelUpMenu.csb", "inComingSE").size(), 1u);
}

// Home stores the finished activity's number, so the map's hand points at the next one.
TEST_F(LevelUpTest, HomeStoresTheActivityNumberAndOpensTheMap) {
  LevelUp* overlay = showOverlay(4);
  ASSERT_NE(overlay, nullptr);
  run(0.5);
  tap(centre(overlay->homeButton));
  EXPECT_EQ(read(keys::handPointerPosition), 4);
  ASSERT_TRUE(runUntilReady("GamePlaySceneSelection", 1));
  auto* map = layer<GamePlaySceneSelection>();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->handPointer->getPosition(), GamePlaySceneSelection::kHandPositions[4]);
  EXPECT_EQ(map->indicatorNode->getPosition(), GamePlaySceneSelection::kIndicatorPositions[4]);
}

// Replay runs the same activity, next the following one, both through runSceneNumber; a
// button whose activity is not built yet only sounds, and the overlay keeps listening.
TEST_F(LevelUpTest, ReplayAndNextStartTheirActivities) {
  struct Case {
    int finished;
    bool next;
  };
  std::vector<Case> cases;
  for (int n = 1; n <= 9; ++n) {
    cases.push_back({n, false});
    cases.push_back({n, true});
  }
  for (const Case c : cases) {
    const int target = c.next ? c.finished + 1 : c.finished;
    SCOPED_TRACE(std::string(c.next ? "next" : "replay") + " after " + std::to_string(c.finished));
    mark();
    LevelUp* overlay = showOverlay(c.finished);
    ASSERT_NE(overlay, nullptr);
    run(0.5);
    tap(centre(c.next ? overlay->nextButton : overlay->replayButton));
    run(0.1);
    EXPECT_EQ(selectionSounds(), 1u);
    if (LevelUp::hasActivity(target)) {
      EXPECT_EQ(entered(activityClass(target)).size(), 1u);
      run(1);
      continue;
    }
    EXPECT_EQ(sceneClassName(scene()), "Layer");
    tap(centre(overlay->homeButton));
    EXPECT_EQ(read(keys::handPointerPosition), c.finished) << "home still works";
    run(1);
  }
}

TEST_F(LevelUpTest, RunSceneNumberIgnoresNumbersOutsideTheTable) {
  LevelUp* overlay = showOverlay(1);
  ASSERT_NE(overlay, nullptr);
  for (int n : {-1, 0, 11, 100}) overlay->runSceneNumber(n);
  run(1);
  EXPECT_EQ(sceneClassName(scene()), "Layer");
}

// Boxes are tested home, replay, next: where they overlap only the first acts.
TEST_F(LevelUpTest, OverlappingButtonsActInTheOrderHomeReplayNext) {
  ASSERT_TRUE(LevelUp::hasActivity(1));
  struct Case {
    const char* on;        // the button the others are stacked on
    const char* stacked;   // the buttons moved there
    const char* expected;  // the scene that follows
  };
  const Case cases[] = {
      {"home", "replay next_btn", "GamePlaySceneSelection"},
      {"replay", "next_btn", activityClass(1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.on);
    mark();
    LevelUp* overlay = showOverlay(1);
    ASSERT_NE(overlay, nullptr);
    engine::Node* target = overlay->levelUpRoot->getChildByName(c.on);
    ASSERT_NE(target, nullptr);
    run(0.5);  // the incoming animation has come to rest
    for (engine::Node* n : {overlay->homeButton, overlay->replayButton, overlay->nextButton}) {
      if (std::string(c.stacked).find(n->getName()) != std::string::npos) {
        n->setPosition(target->getPosition());
      }
    }
    tap(centre(target));
    run(0.1);
    EXPECT_EQ(selectionSounds(), 1u);
    EXPECT_EQ(entered(c.expected).size(), 1u) << traceText();
    run(1);
  }
}

// A miss only plays the selection sound, and the layer below still hears the touch.
TEST_F(LevelUpTest, AMissPlaysTheSoundAndPassesTheTouchOn) {
  LevelUp* overlay = showOverlay(2);
  ASSERT_NE(overlay, nullptr);
  run(0.5);
  hostTouches = 0;
  tap({20, 20});
  run(1);
  EXPECT_EQ(selectionSounds(), 1u);
  EXPECT_EQ(hostTouches, 1);
  EXPECT_EQ(sceneClassName(scene()), "Layer");
}

}  // namespace
}  // namespace tumbleberry::testing
