// Task 6 and the ending: three subject cards onto the timetable, the timetable onto the wall,
// and the level-complete overlay with activity number 5.

#include <string>
#include <vector>

#include "engine/input/Menu.h"
#include "tests/scene/activity5/ClassRoomFixture.h"

namespace tumbleberry::testing {
namespace {

// Plays the timetable stage on virtual time, with each card placed only once its textReady flag is
// set. One test checks the order of the first two cards and what a let-go without a move does. The
// other places all three and measures the ending from the last drop, up to the overlay taking
// over.
class ClassRoomTimetableTest : public ClassRoomFixture {};

TEST_F(ClassRoomTimetableTest, CardsGoInOrderOntoTheirRows) {
  toTimetable();
  mark();
  const double t0 = now();
  tapNode(button(4));
  EXPECT_EQ(since({"clip", {{"file", "ClassRoomScene.csb"}, {"gotoFrameAndPause", "1260"}}}),
            std::vector<double>{t0});
  EXPECT_EQ(runUntilSet(a->textReady[0], 1.1), due(t0 + 1));
  // Stops at two because each pass also presses card t + 1 and waits for its flag; the third card
  // has no successor and is placed in the next test.
  for (int t = 0; t < 2; ++t) {
    SCOPED_TRACE("card " + std::to_string(t + 1));
    press(at(card(t + 1)));
    EXPECT_FALSE(a->textDragging[t + 1]) << "the next card waits its turn";
    release(at(card(t + 1)));
    // Let go on its row without a move: no drop, it stays home.
    press(at(card(t)));
    EXPECT_TRUE(a->textShadows[t]->isVisible());
    EXPECT_EQ(a->currentText, t);
    frames(1);
    release(at(a->textShadows[t]));
    EXPECT_FALSE(a->textShadows[t]->isVisible());
    EXPECT_EQ(card(t)->getPosition(), a->textHomePositions[t]);
    run(0.4);
    mark();
    placeCard(t);
    EXPECT_EQ(clip("Drop" + std::to_string(t), "ClassTimeTable.csb").size(), 1u);
    EXPECT_EQ(effect("sounds/schdule-placement.mp3").size(), 1u);
    EXPECT_FALSE(card(t)->isVisible());
    EXPECT_EQ(scenePosition(a->completionStars[t]), scenePosition(a->textShadows[t]));
    runUntilSet(a->textReady[t + 1], 0.6);
    EXPECT_TRUE(a->completionStars[t]->isActive());
    // Drop clips count from 0 but TextAni clips from 1, so card 0 gives Drop0 and then TextAni1.
    EXPECT_EQ(clip("TextAni" + std::to_string(t + 1)).size(), 1u);
  }
}

TEST_F(ClassRoomTimetableTest, TheLastCardHangsTheTimetableOnTheWallAndTheOverlayFollows) {
  toTimetable();
  openTimetable();
  for (int t = 0; t < 2; ++t) {
    placeCard(t);
    runUntilSet(a->textReady[t + 1], 0.6);
  }
  run(2);  // the other stars have burst out by now
  mark();
  placeCard(2);
  // Later offsets count from the moment the clip started, not from when placeCard returned.
  const double t0 = first(clip("Drop2"));
  ASSERT_GE(t0, 0);
  EXPECT_EQ(scenePosition(a->completionStars[2]), scenePosition(a->textShadows[2]));
  run(0.55);
  EXPECT_FALSE(a->completionStars[2]->isActive()) << "the last card's star is not restarted";
  EXPECT_EQ(scenePosition(a->shineStarParticle), scenePosition(a->wallTimetable));
  EXPECT_EQ(a->shineStarParticle->getLocalZOrder(), 1);
  // Subtracts the time already spent since the drop: with 0.55 s gone it runs 1.9 s, stopping just
  // short of the change at 2.5 s.
  run(2.45 - (now() - t0));
  EXPECT_FALSE(a->wallTimetable->isVisible());
  run(0.1);
  EXPECT_TRUE(a->wallTimetable->isVisible());
  EXPECT_TRUE(a->completionParticle->isActive());
  EXPECT_TRUE(a->shineStarParticle->isActive());
  run(4.6 - (now() - t0));
  // The rows read the trace as the table is built, so it must come after the run to 4.6 s, past
  // the entrance at about 4.517 s.
  const std::pair<double, std::vector<double>> table[] = {
      {1.5, clip("DroptoBack")},
      {2.5, effect("sounds/colourchangetable2.mp3")},
      {2.5, effect("sounds/when-star-particles-show.mp3")},
      {4.5, clip("inComingSE", "levelUpMenu.csb")},
  };
  // The overlay's row is picked by its exact time, so changing 4.5 in the table means changing the
  // comparison too.
  for (const auto& [when, seen] : table) {
    ASSERT_EQ(seen.size(), 1u) << when;
    // The overlay starts its entrance a frame after it is added.
    EXPECT_NEAR(seen[0], due(t0 + when) + (when == 4.5 ? 1 / 60.0 : 0), 1e-9) << when;
  }
  expectTheOverlayTookOver(5);
}

}  // namespace
}  // namespace tumbleberry::testing
