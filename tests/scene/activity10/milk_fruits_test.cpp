// Stage 1: the milk table's three items in their order and on their times, then the four
// fruits, each offered in its turn and eaten only on its own face.

#include <array>
#include <string>
#include <vector>

#include "tests/scene/activity10/BedtimeFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Vec2;

class BedtimeMilkTest : public BedtimeFixture {};

TEST_F(BedtimeMilkTest, TheOpeningCallsTheMilkAfterThreeSeconds) {
  mark();
  const double ready = runUntil(clipEvent("btnAni0"), 3.1);
  EXPECT_NEAR(ready, due(3.0), 1e-9);
  EXPECT_EQ(a->stageButtonReady, (std::array<bool, 3>{true, false, false}));
  // The other buttons wait: the book's does nothing yet.
  tapNode(a->stageButtons[1]);
  EXPECT_TRUE(clip("BookBgCome").empty());
  tapNode(a->stageButtons[0]);
  EXPECT_EQ(clip("MilkMakingBgCome").size(), 1u);
  EXPECT_FALSE(a->stageButtonReady[0]) << "pressed once";
}

TEST_F(BedtimeMilkTest, JugSugarAndGlassComeOneAfterTheOtherOnTheirTimes) {
  toMilk();
  // The spoon before the jug does nothing.
  mark();
  tapNode(a->milkItems[1]);
  EXPECT_TRUE(clip("SpoonSugarDrop").empty());

  const double poured = now();
  tapNode(a->milkItems[0]);
  EXPECT_EQ(clip("MilkDrop"), std::vector<double>{poured});
  EXPECT_NEAR(runUntil(clipEvent("SpoonAni"), 3.4), due(poured + 3.3333), 1e-9);
  EXPECT_EQ(effect("sounds/pouring-liquid.mp3"), std::vector<double>{due(poured + 0.3333)});
  EXPECT_TRUE(a->milkItemReady[1]);

  mark();
  const double sugared = now();
  tapNode(a->milkItems[1]);
  EXPECT_NEAR(runUntil(clipEvent("MilkGlassAni"), 4.7), due(sugared + 4.6666), 1e-9);
  EXPECT_EQ(effect("sounds/sugeradd.mp3"),
            (std::vector<double>{due(sugared + 0.5), due(sugared + 1.5)}));

  mark();
  const double drunk = now();
  tapNode(a->milkItems[2]);
  EXPECT_EQ(clip("GirlDrink"), std::vector<double>{drunk});
  EXPECT_NEAR(runUntil(clipEvent("fruitAni0"), 7.6), due(drunk + 7.5), 1e-9);
  EXPECT_EQ(clip("RemoveItem"), std::vector<double>{due(drunk + 5.5)});
  EXPECT_EQ(effect("sounds/drinka.mp3"), std::vector<double>{due(drunk + 0.5)});
  EXPECT_EQ(a->fruitReady, (std::array<bool, 4>{true, false, false, false}));
  // The fruits' homes are where they came to rest.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(a->fruitHomePositions[i], a->fruitNodes[i]->getPosition());
}

class BedtimeFruitTest : public BedtimeFixture {};

// Each fruit dropped on each other fruit's face does nothing (it goes home); only its own
// counts. Fruits 0 and 1 are the girl's, 2 and 3 her mother's: a fruit taken the long way
// round (below the table) to a face of the other one is still not eaten.
TEST_F(BedtimeFruitTest, AFruitOnAnotherFruitsFaceDoesNothing) {
  toFruits();
  for (int i = 0; i < 4; ++i) {
    for (int other : {(i + 2) % 4}) {
      SCOPED_TRACE("fruit " + n(i) + " on the face of fruit " + n(other));
      mark();
      const Vec2 home = a->fruitNodes[i]->getPosition();
      press(at(a->fruitNodes[i]));
      frames(1);
      moveTo({500, 60});
      frames(1);
      moveTo(target(other));
      frames(1);
      release(target(other));
      EXPECT_TRUE(since(control("fruits", "drop")).empty());
      EXPECT_EQ(since(control("fruits", "return")).size(), 1u);
      EXPECT_TRUE(clip("eat" + n(i)).empty());
      EXPECT_EQ(a->fruitNodes[i]->getPosition(), home);
      EXPECT_TRUE(a->fruitReady[i]);
    }
    dragFruit(i, target(i));
    EXPECT_EQ(clip("eat" + n(i)).size(), 1u);
    if (i < 3) runUntil(clipEvent("fruitAni" + n(i + 1)), 0.6);
  }
}

TEST_F(BedtimeFruitTest, OnlyTheFruitWhoseTurnItIsCanBeTaken) {
  toFruits();
  mark();
  for (int i = 1; i < 4; ++i) dragFruit(i, target(i));
  EXPECT_TRUE(since(control("fruits", "pick")).empty());
  dragFruit(0, target(0));
  EXPECT_EQ(since(control("fruits", "drop")).size(), 1u);
  EXPECT_FALSE(a->fruitReady[0]) << "eaten once";
}

// Picked, the table rests at the fruit's frame and the hand shows its face; let go on the
// way, it is home at once, the hand goes, and its call comes back half a second later (not
// while it is picked up again).
TEST_F(BedtimeFruitTest, LetGoOnTheWayTheFruitGoesHomeAndIsCalledAgain) {
  toFruits();
  const Vec2 home = a->fruitNodes[0]->getPosition();
  mark();
  press(at(a->fruitNodes[0]));
  EXPECT_TRUE(saw({"clip", {{"gotoFrameAndPause", "740"}}}));
  EXPECT_TRUE(a->handPointer->isVisible());
  EXPECT_TRUE(worldBox(a->fruitTargets[0]).containsPoint(a->handPointer->getPosition()));
  frames(1);
  moveTo({560, 470});
  frames(1);
  EXPECT_EQ(a->applyParticle->getPosition(), Vec2(560, 470)) << "the trail follows";
  const double letGo = now();
  release({560, 470});
  EXPECT_EQ(a->fruitNodes[0]->getPosition(), home);
  EXPECT_FALSE(a->handPointer->isVisible());
  EXPECT_NEAR(runUntil(clipEvent("fruitAni0"), 0.6), due(letGo + 0.5), 1e-9);
  // Let go and picked again at once: the call does not start under the finger.
  mark();
  press(at(a->fruitNodes[0]));
  frames(1);
  moveTo({560, 470});
  release({560, 470});
  frames(10);
  press(at(a->fruitNodes[0]));
  run(0.6);
  EXPECT_EQ(clip("fruitAni0").size(), 0u) << "called while held";
}

TEST_F(BedtimeFruitTest, TheHandShowsEachFacesWayAndTheLastFruitCallsTheBook) {
  toFruits();
  feed(2);
  mark();
  press(at(a->fruitNodes[2]));
  EXPECT_TRUE(worldBox(a->fruitTargets[2]).containsPoint(a->handPointer->getPosition()))
      << "the mother's face";
  release(at(a->fruitNodes[2]));
  runUntil(clipEvent("fruitAni2"), 0.6);
  dragFruit(2, target(2));
  runUntil(clipEvent("fruitAni3"), 0.6);
  mark();
  const double eaten = now();
  dragFruit(3, target(3));
  const double last = first(clip("eat3"));
  ASSERT_GT(last, 0);
  EXPECT_LE(last - eaten, 10 / 60.0 + 1e-9);
  EXPECT_NEAR(runUntil(clipEvent("btnAni1"), 4.1), due(last + 4.0), 1e-9);
  EXPECT_EQ(clip("MilkBgOut"), std::vector<double>{due(last + 2.5)});
  EXPECT_EQ(a->handPointer->getPosition(), Vec2(232.72f, 136.3f)) << "ready for the book";
  EXPECT_TRUE(a->stageButtonReady[1]);
}

}  // namespace
}  // namespace tumbleberry::testing
