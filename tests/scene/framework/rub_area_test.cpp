// Rubbing: a dragged item moves the opacity of its patches one step per move that overlaps
// them, with a sound on every Nth counted step, until each patch is done.

#include <gtest/gtest.h>

#include <vector>

#include "TestLayer.h"
#include "framework/controls/DragGroup.h"
#include "framework/controls/RubArea.h"
#include "tests/scene/GameFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Vec2;

constexpr const char* kSound = "sounds/selection.mp3";  // any sound that exists

// A 60 x 60 sponge at (100, 100) and two 100 x 100 patches far apart, at (400, 100) and
// (400, 400), in a group whose space is not the world's.
class RubAreaTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine::Scene* s = engine::Scene::create();
    layer = TestLayer::create();
    s->addChild(layer);
    director->runWithScene(s);
    group = engine::Node::create();
    group->setPosition(20, 10);
    layer->addChild(group);
    auto box = [this](float x, float y, float side, uint8_t opacity) {
      engine::Node* n = engine::Node::create();
      n->setContentSize({side, side});
      n->setAnchorPoint({0.5f, 0.5f});
      n->setPosition(x, y);
      n->setOpacity(opacity);
      group->addChild(n);
      return n;
    };
    sponge.steps[0] = {box(100, 100, 60, 255), {100, 100}, {}, &area};
    sponge.sound = layer;
    patches[0] = box(400, 100, 100, 0);
    patches[1] = box(400, 400, 100, 0);
  }

  // A world point on patch i (or beside it: off), a little to and fro so each move is a move.
  Vec2 on(int i, int n = 0) const { return {420.f + (n % 2) * 10.f, (i == 0 ? 110.f : 410.f)}; }
  static constexpr Vec2 kOff{220, 250};

  void pick() {
    sponge.armed[0] = true;
    ASSERT_EQ(sponge.began({{120, 110}, {}}), Control::Began::Claimed);
  }
  void moveTo(Vec2 p) { sponge.moved({p, {}}); }
  void rubPatch(int i, int moves) {
    for (int n = 0; n < moves; ++n) moveTo(on(i, n));
  }
  void letGo() { sponge.ended({kOff, {}}); }
  std::vector<double> sounds() const { return timesOf({"effect", {{"path", kSound}}}); }
  size_t stopAlls() const { return timesOf({"effects-stop-all", {}}).size(); }
  void usePatches() { area.patches = {{patches[0], patches[0]}, {patches[1], patches[1]}}; }

  TestLayer* layer = nullptr;
  engine::Node* group = nullptr;
  engine::Node* patches[2] = {};
  RubArea area{"foam", {.step = 1, .doneAt = 240, .settleTo = 255, .sound = kSound}};
  DragItem sponge{"sponge"};
};

TEST_F(RubAreaTest, FromClearEachPatchTakesExactlyItsStepsAndBothMustFinish) {
  usePatches();
  int rubbed = 0;
  sponge.on.rubbed = [&](int) { ++rubbed; };
  pick();
  rubPatch(0, 239);
  EXPECT_EQ(patches[0]->getOpacity(), 239);
  EXPECT_FALSE(area.patches[0].done);
  EXPECT_EQ(stopAlls(), 0u);
  moveTo(on(0));
  EXPECT_EQ(patches[0]->getOpacity(), 255);
  EXPECT_TRUE(area.patches[0].done);
  EXPECT_EQ(stopAlls(), 1u) << "a finished patch stops every effect";
  EXPECT_EQ(area.counter, 0);
  // One patch alone never finishes the area, however long it is rubbed.
  rubPatch(0, 500);
  EXPECT_EQ(rubbed, 0);
  EXPECT_TRUE(sponge.dragging[0]);
  EXPECT_EQ(patches[1]->getOpacity(), 0);
  rubPatch(1, 240);
  EXPECT_EQ(rubbed, 1);
  EXPECT_TRUE(area.allDone());
  // The finished rub ends the drag and the step, so letting go sends nothing home.
  EXPECT_FALSE(sponge.dragging[0]);
  EXPECT_FALSE(sponge.armed[0]);
  EXPECT_TRUE(saw({"control", {{"name", "sponge"}, {"event", "rubbed"}, {"index", "0"}}}));
  const Vec2 left = sponge.steps[0].item->getPosition();
  letGo();
  EXPECT_EQ(sponge.steps[0].item->getPosition(), left);
}

TEST_F(RubAreaTest, AFadingPatchIsDoneOnceItFallsBelowItsThreshold) {
  area = RubArea{"drops", {.step = -1, .doneAt = 21, .settleTo = 0, .sound = kSound}};
  patches[0]->setOpacity(255);
  area.patches = {{patches[0], patches[0]}};
  pick();
  rubPatch(0, 234);
  EXPECT_EQ(patches[0]->getOpacity(), 21);
  EXPECT_FALSE(area.allDone());
  moveTo(on(0));
  EXPECT_EQ(patches[0]->getOpacity(), 0);
  EXPECT_TRUE(area.allDone());
}

// The sound comes on every 40th step counted; moves that miss count nothing, and the count
// starts again when the activity says so (a release) and when a patch finishes.
TEST_F(RubAreaTest, TheSoundFollowsTheCountSinceItsLastReset) {
  usePatches();
  pick();
  for (int n = 0; n < 50; ++n) moveTo(kOff);
  rubPatch(0, 39);
  EXPECT_TRUE(sounds().empty());
  area.resetCount();  // let go and picked up again
  rubPatch(0, 39);
  EXPECT_TRUE(sounds().empty());
  rubPatch(0, 1);
  EXPECT_EQ(sounds().size(), 1u);
  rubPatch(0, 160);  // to opacity 239, with the sound at counts 80 to 200
  EXPECT_EQ(sounds().size(), 5u);
  rubPatch(0, 2);  // the first finishes the patch and resets the count, the second misses
  EXPECT_EQ(area.counter, 0);
  rubPatch(1, 39);
  EXPECT_EQ(sounds().size(), 5u);
  rubPatch(1, 1);
  EXPECT_EQ(sounds().size(), 6u);
}

TEST_F(RubAreaTest, EveryStepTellsItsPatchAndNothingElseDoes) {
  usePatches();
  std::vector<int> steps;
  area.stepped = [&](int patch) { steps.push_back(patch); };
  pick();
  moveTo(on(1));
  moveTo(kOff);
  moveTo(on(0));
  EXPECT_EQ(steps, (std::vector<int>{1, 0}));
  EXPECT_EQ(patches[0]->getOpacity(), 1);
  EXPECT_EQ(patches[1]->getOpacity(), 1);
}

}  // namespace
}  // namespace tumbleberry::testing
