// The activity map: where the hint stands, the activity buttons (once, at touch-down, only
// for activities that exist), the scene-touch gate and the home item.
#include <string>
#include <vector>

#include "app/keys/SettingsKeys.h"
#include "engine/input/Menu.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "shell/GamePlaySceneSelection.h"
#include "shell/LevelUp.h"
#include "tests/scene/shell/ShellFixture.h"

namespace tumbleberry::testing {
namespace {

class SelectionTest : public ShellFixture {
 protected:
  GamePlaySceneSelection* enterMap() {
    start(GamePlaySceneSelection::createScene());
    GamePlaySceneSelection* m = layer<GamePlaySceneSelection>();
    EXPECT_NE(m, nullptr);
    return m;
  }
  engine::Node* button(GamePlaySceneSelection* map, int index) {
    return map->selectionRoot->getChildByName("button" + std::to_string(index));
  }
  engine::Vec2 centre(engine::Node* n) const { return engine::harness::worldCentre(n); }
};

TEST_F(SelectionTest, HintStandsAtTheStoredPosition) {
  struct Case {
    int stored;
    int index;
  };
  std::vector<Case> cases;
  for (int p = 0; p < 10; ++p) cases.push_back({p, p});
  // Nothing stores these; a hand-edited file points at the nearest end.
  cases.push_back({-3, 0});
  cases.push_back({12, 9});
  for (const Case c : cases) {
    SCOPED_TRACE(c.stored);
    write(keys::handPointerPosition, c.stored);
    GamePlaySceneSelection* map = enterMap();
    ASSERT_NE(map, nullptr);
    run(0.5);
    const auto i = static_cast<size_t>(c.index);
    EXPECT_EQ(map->handPointer->getPosition(), GamePlaySceneSelection::kHandPositions[i]);
    EXPECT_EQ(map->indicatorNode->getPosition(), GamePlaySceneSelection::kIndicatorPositions[i]);
    EXPECT_TRUE(map->handPointer->isVisible());
    EXPECT_EQ(read(keys::handPointerPosition), c.stored) << "the map only reads the key";
  }
}

TEST_F(SelectionTest, MapIsBuiltFromItsLayoutAndAnimates) {
  GamePlaySceneSelection* map = enterMap();
  ASSERT_NE(map, nullptr);
  run(0.35);
  EXPECT_FALSE(saw({"asset-error", {}})) << traceText();
  for (int i = 0; i < 10; ++i) EXPECT_NE(button(map, i), nullptr) << i;
  EXPECT_EQ(clip("SelectionScene.csb", "Ani").size(), 1u);
  EXPECT_EQ(clip("HandAni1.csb", "HandAni").size(), 1u);
  EXPECT_EQ(clip("SelectionAni1.csb", "Ani").size(), 1u);
  EXPECT_EQ(clip("SelectionAni2.csb", "Ani").size(), 1u);
  // The boy's frame animation is at its fourth picture after 0.35 s (0.1 s each).
  auto* boy = dynamic_cast<engine::Sprite*>(map->boyNode);
  ASSERT_NE(boy, nullptr);
  ASSERT_NE(boy->getTexture(), nullptr);
  EXPECT_EQ(boy->getTexture(),
            engine::TextureCache::instance().getTextureForKey("SelectionplayingAni/4.png"));
  EXPECT_EQ(map->homeItem->getPosition(), (engine::Vec2{510, 60}));
  EXPECT_EQ(map->soundItem->getPosition(), (engine::Vec2{410, 60}));
}

// Touch-down starts the activity at once; a second finger in the same moment, on the same or
// another button, changes nothing.
TEST_F(SelectionTest, TouchDownOnAButtonStartsItsActivityOnce) {
  ASSERT_TRUE(LevelUp::hasActivity(1));
  GamePlaySceneSelection* map = enterMap();
  ASSERT_NE(map, nullptr);
  runUntilTouchesOn();  // the exit dialog's first 3 s
  const double pressedAt = now();
  press(centre(button(map, 0)));
  EXPECT_TRUE(map->choiceMade);
  EXPECT_FALSE(map->handPointer->isVisible());
  events().touchBegan(1, centre(button(map, 0)));
  events().touchBegan(2, centre(button(map, 7)));
  EXPECT_EQ(map->chosenIndex, 0);
  run(1);
  EXPECT_EQ(effect("sounds/selection.mp3").size(), 1u);
  EXPECT_EQ(timesOf({"log", {{"message", "touch is working"}}}).size(), 1u);
  const std::vector<double> starts = entered(activityClass(1));
  ASSERT_EQ(starts.size(), 1u) << traceText();
  EXPECT_NEAR(starts[0], pressedAt, kTimeTolerance) << "the fade starts with the touch";
}

// An activity whose row of the scene table is empty keeps its button on the map, but the button
// does nothing.
TEST_F(SelectionTest, ButtonOfAnUnbuiltActivityDoesNothing) {
  const int unbuilt = 5;
  services->scenes.activities[unbuilt - 1] = nullptr;
  ASSERT_FALSE(LevelUp::hasActivity(unbuilt));
  GamePlaySceneSelection* map = enterMap();
  ASSERT_NE(map, nullptr);
  tap(centre(button(map, unbuilt - 1)));
  run(1);
  EXPECT_FALSE(map->choiceMade);
  EXPECT_FALSE(saw({"effect", {{"path", "sounds/selection.mp3"}}}));
  EXPECT_EQ(sceneClassName(scene()), "GamePlaySceneSelection");
}

// With scene touch off neither the buttons nor the layer react; the home item still does.
TEST_F(SelectionTest, SceneTouchOffStopsButtonsAndLayerButNotHome) {
  GamePlaySceneSelection* map = enterMap();
  ASSERT_NE(map, nullptr);
  map->disableSceneTouch();
  press(centre(button(map, 0)));
  EXPECT_FALSE(map->choiceMade);
  release(centre(button(map, 0)));
  press({300, 600});
  EXPECT_FALSE(claimedBy(map, 0));
  release({300, 600});
  run(1);
  EXPECT_FALSE(saw({"effect", {{"path", "sounds/selection.mp3"}}}));
  EXPECT_EQ(sceneClassName(scene()), "GamePlaySceneSelection");

  map->enableSceneTouch();
  press({300, 600});
  EXPECT_TRUE(claimedBy(map, 0)) << "the layer claims touches while no choice is made";
  release({300, 600});

  write(keys::handPointerPosition, 3);
  map->disableSceneTouch();
  tap(centre(map->homeItem));
  ASSERT_TRUE(runUntilReady("MainMenu", 2));
  EXPECT_EQ(effect("sounds/selection.mp3").size(), 1u);
  EXPECT_EQ(read(keys::handPointerPosition), 0);
}

}  // namespace
}  // namespace tumbleberry::testing
