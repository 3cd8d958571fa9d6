// Activity 4's requests: the girl asks for one thing at a time, and only that thing, once she
// has asked, can be picked up; a drop leads to her next request with the next picture.

#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "tests/scene/activity4/ItemFindingFixture.h"

namespace tumbleberry::testing {
namespace {

// Plays the opening request and the first drop on virtual time, then compares the traced clips and
// sounds with tables of expected moments. The tests share one chain: a request ends by setting the
// wanted thing's flag in itemReady, that flag lets the thing be picked up, and its drop clears the
// flags and starts the next request. Each test therefore waits with untilReady before it touches
// the pencil for real. Flags, star and particles are read directly from the scene, so those checks
// hold only for the moment at which they stand.
class ItemFindingRequestsTest : public ItemFindingFixture {};

TEST_F(ItemFindingRequestsTest, TheOpeningAsksForThePencilAndReadiesItAfterHerWords) {
  EXPECT_EQ(effect("sounds/itemfindingstart.mp3"), std::vector<double>{0.0});
  untilReady(0);
  expectEachOnceAt(
      0, {
             {3, clip("PopUpcome", "ItemFindingPopUp.csb"), "her bubble"},
             {3, clip("PopUpeye", "ItemFindingGirl.csb"), "her face lights up"},
             {3.5, since({"clip", {{"clip", "PopLips"}, {"loop", "true"}}}), "her lips"},
             {3.5, effect("sounds/4thLevel/ask1.mp3"), "she asks for the pencil"},
             {5.5, since({"clip", {{"file", "ItemFindingGirl.csb"}, {"gotoFrameAndPause", "500"}}}),
              "her face posed to calm down"},
             {5.5, clip("PopEyeRemove"), "her face calm"},
             {5.5, clip("PopUpOut", "ItemFindingPopUp.csb"), "her bubble goes"},
             {6, clip("ItemAni0"), "the pencil's highlight"},
         });
  EXPECT_TRUE(a->pickStarNode->isVisible());
  EXPECT_EQ(a->pickStarNode->getPosition(), a->itemHomePositions[0]);
  // The one initialiser sets index 0 and the rest of the array is value-initialised to false, so
  // this also checks that none of the other things became ready.
  EXPECT_EQ(a->itemReady, (std::array<bool, kItems>{true}));
}

// Only the thing asked for, and only once she has asked: anything else, at any other time,
// gives nothing but the tap sparkle.
TEST_F(ItemFindingRequestsTest, AThingNotReadyOrTouchedDuringARequestGivesOnlyTheSparkle) {
  // The three taps fall at about 1, 3.7 and 5.7 s: before the bubble at 3, between the words at
  // 3.5 and the bubble's leaving at 5.5, and in the last half second before the highlight at 6.
  run(1);
  expectOnlyTheSparkle(home(0), "the pencil before the opening's bubble");
  run(2.7);
  expectOnlyTheSparkle(home(0), "the pencil while she asks for it");
  run(2.0);
  expectOnlyTheSparkle(home(0), "the pencil as her bubble goes");
  untilReady(0);
  for (int i = 1; i < kItems; ++i) {
    expectOnlyTheSparkle(home(i), "item " + std::to_string(i + 1) + " while the pencil is wanted");
  }
  mark();
  dropOnBag(0);
  const double dropped = first(since(control("items", "drop")));
  ASSERT_GE(dropped, 0);
  // These moments sample each stretch of the next request: before her reaction at 1 s, after it,
  // between the bubble at 3 and the words at 3.5, during the words, and between the bubble's
  // leaving at 7.5 and the highlight at 8.
  for (double after : {0.5, 1.5, 3.2, 6.0, 7.8}) {
    // Waiting for an absolute moment keeps time spent in the taps from adding up over the rounds.
    run(dropped + after - now());
    // One thing already packed, the one she is about to ask for, and one whose turn is further
    // off.
    for (int i : {0, 1, 2}) {
      expectOnlyTheSparkle(home(i), "item " + std::to_string(i + 1) + " " + std::to_string(after) +
                                        " s after the first drop");
    }
  }
  untilReady(1, 1);
  mark();
  press(home(1));
  EXPECT_EQ(since(control("items", "pick")).size(), 1u) << "the eraser, now it is asked for";
}

TEST_F(ItemFindingRequestsTest, ADropLeadsToTheNextRequestWithTheNextPicture) {
  untilReady(0);
  Draws draws;
  // Both numbers are taken before the drop, since they name the sound files expected in the table
  // below.
  const long dropSound = draws.next(2), reaction = draws.next(7);
  mark();
  press(home(0));
  frames(1);
  moveTo(bag());
  // The drop counts from the moment the thing reaches the bag, not from the finger's lifting: the
  // checks up to the release already see it packed.
  const double t0 = now();
  EXPECT_FALSE(a->itemNodes[0]->isVisible());
  EXPECT_EQ(a->itemReady, (std::array<bool, kItems>{}));
  EXPECT_EQ(a->itemDragging, (std::array<bool, kItems>{}));
  EXPECT_FALSE(a->handPointer->isVisible());
  EXPECT_FALSE(a->applyParticle->isActive());
  // The star moves on to the eraser at once, but stays hidden until she has asked for it.
  EXPECT_EQ(a->pickStarNode->getPosition(), a->itemHomePositions[1]);
  EXPECT_FALSE(a->pickStarNode->isVisible());
  release(bag());
  run(0.5);
  EXPECT_FALSE(a->magicStarParticle->isActive());
  untilReady(1);
  // The bubble comes 3 s in, as in the opening, but stays until 7.5 instead of 5.5, so the
  // highlight is due at 8 rather than 6.
  expectEachOnceAt(
      t0,
      {
          {0, clip("Drop0", "ItemFindingBag.csb"), "the pencil falls into the bag"},
          {0, effect("sounds/itemdrag" + std::to_string(dropSound) + ".mp3"), "its sound"},
          {1, since({"effects-stop-all", {}}), "the drop's sound stops"},
          {1, effect("sounds/ItemfindingExp/" + std::to_string(reaction) + ".mp3"), "she is glad"},
          {1, clip("DropAni"), "her glad hop"},
          {3, clip("PopUpcome", "ItemFindingPopUp.csb"), "her bubble"},
          {3.5, effect("sounds/4thLevel/ask2.mp3"), "she asks for the eraser"},
          {7.5, clip("PopEyeRemove"), "her face calm"},
          {7.5, clip("PopUpOut", "ItemFindingPopUp.csb"), "her bubble goes"},
          {8, clip("ItemAni1"), "the eraser's highlight"},
      });
  // Pictures count from 1 and things from 0, so thing 1 shows 2.png.
  EXPECT_TRUE(showsTexture(a->popUpItemSprite, "popupitems/2.png"));
  EXPECT_TRUE(a->pickStarNode->isVisible());
  EXPECT_EQ(a->itemReady, (std::array<bool, kItems>{false, true}));
  EXPECT_EQ(a->bagTimeline->getCurrentClip(), "Drop0");
}

TEST_F(ItemFindingRequestsTest, TheMagicStarBurstsFromTheBagASecondAfterADrop) {
  untilReady(0);
  dropOnBag(0);
  run(0.9);
  EXPECT_FALSE(a->magicStarParticle->isActive());
  // Stopping on the traced event puts the next check on the frame where the drop's sound ends,
  // within 0.2 s of the inactive check at 0.9.
  runUntil({"effects-stop-all", {}}, 0.2);
  EXPECT_TRUE(a->magicStarParticle->isActive());
}

}  // namespace
}  // namespace tumbleberry::testing
