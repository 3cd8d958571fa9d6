// A dragged item rubbing its patches: the drag ends with the job, and each step can move
// more than its patch's opacity.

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
    layer = TestLayer::inNewScene(*director);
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
  void usePatches() { area.patches = {{patches[0], patches[0]}, {patches[1], patches[1]}}; }

  TestLayer* layer = nullptr;
  engine::Node* group = nullptr;
  engine::Node* patches[2] = {};
  RubArea area{"foam", {.step = 1, .doneAt = 240, .settleTo = 255, .sound = kSound}};
  DragItem sponge{"sponge"};
};

// What a drag item adds to its rub area: a finished area ends the drag and the step, as a
// drop does (the counting itself is controls_test's).
TEST_F(RubAreaTest, RubbedToTheEndTheItemLeavesTheFingerAndItsStep) {
  usePatches();
  int rubbed = 0;
  sponge.on.rubbed = [&](int) { ++rubbed; };
  pick();
  rubPatch(0, 740);  // one patch alone never finishes the area, however long it is rubbed
  EXPECT_TRUE(area.patches[0].done);
  EXPECT_EQ(rubbed, 0);
  EXPECT_TRUE(sponge.dragging[0]);
  EXPECT_TRUE(sponge.armed[0]);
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
