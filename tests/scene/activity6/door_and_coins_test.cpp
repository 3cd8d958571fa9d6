// The opening, the door and the coin game: the teacher's announcement on time, the door only
// when the hand points at it (a tap during a walk-in is lost), and the coin game's turns, in
// which only the first glass counts.

#include <string>
#include <vector>

#include "assets/manifest/ClassGame.h"
#include "tests/scene/activity6/ClassGameFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Vec2;
namespace m = assets::manifest::classgame;

// Plays the scene from its opening through three door taps and three coin turns on virtual time,
// then compares what the scene logged with the times expected of it. A test drives the scene with
// taps and waits, reads sounds and clips back by name, and reads flags, positions and visibility
// straight from the scene. Times are mostly measured from a t0 taken at the opening sound or at a
// tap. The mark() calls limit later look-ups to what followed them, so the order of mark, now and
// tap matters.
class ClassGameDoorTest : public ClassGameFixture {};

TEST_F(ClassGameDoorTest, TheTeacherAnnouncesTheGamesAndLeavesThenTheHandPointsAtTheDoor) {
  const double t0 = first(effect("sounds/classroomgamestart.mp3"));
  // Every time below is an offset from t0, so without the opening sound the test stops here.
  ASSERT_GE(t0, 0);
  toDoor();
  EXPECT_NEAR(first(clip("PopUpEye", "GameClassRoomTeacher.csb")), due(t0 + 4), 1e-9);
  EXPECT_NEAR(first(clip("PopUpcome", "GameClassTeacherPop.csb")), due(t0 + 4), 1e-9);
  EXPECT_NEAR(first(clip("lipAni", "GameClassRoomTeacher.csb")), due(t0 + 4.5), 1e-9);
  EXPECT_NEAR(first(effect("sounds/playingscene/popup.mp3")), due(t0 + 4.5), 1e-9);
  EXPECT_NEAR(first(clip("PopEnd")), due(t0 + 8.5), 1e-9);
  EXPECT_NEAR(first(clip("PopUpOut", "GameClassTeacherPop.csb")), due(t0 + 8.5), 1e-9);
  EXPECT_NEAR(first(clip("TeacherOut")), due(t0 + 9.5), 1e-9);
  // The wait ends as the first door tap opens, so the current time is itself the last step of the
  // schedule.
  EXPECT_NEAR(now(), due(t0 + 10.5), 1e-9);
  EXPECT_TRUE(a->mikeHandPointer->isVisible());
  // One flag per classmate, and only the first may be open at this point.
  EXPECT_EQ(a->doorTapReady, (std::array<bool, 3>{true, false, false}));
}

TEST_F(ClassGameDoorTest, TheDoorDoesNothingBeforeTheHandIsBackAndATapDuringAWalkInIsLost) {
  // During the teacher's words, and a frame before the hand shows.
  run(6);
  tapNode(a->doorNode);
  waitFor([this] { return a->doorTapReady[0]; }, 5, "the first door tap");
  EXPECT_TRUE(clip("GirlCome1").empty());
  EXPECT_TRUE(effect("sounds/selection.mp3").empty());

  // Taken before the tap, so the tap's own clip and sound are counted.
  mark();
  const double t0 = now();
  tapNode(a->doorNode);
  EXPECT_EQ(clip("GirlCome1"), std::vector<double>{t0});
  EXPECT_EQ(effect("sounds/selection.mp3"), std::vector<double>{t0});
  EXPECT_FALSE(a->mikeHandPointer->isVisible());
  EXPECT_TRUE(a->girlNodes[0]->isVisible());
  run(1);
  tapNode(a->doorNode);  // while she walks in
  // With the 1 s before the lost tap this makes 3.2 s since the accepted one, still too early for
  // the second turn; the next 0.2 s crosses the moment it opens.
  run(2.2);
  EXPECT_FALSE(a->doorTapReady[1]);
  EXPECT_TRUE(clip("GirlCome2").empty());
  run(0.2);
  EXPECT_TRUE(a->doorTapReady[1]);
  EXPECT_TRUE(a->mikeHandPointer->isVisible());
  EXPECT_TRUE(clip("GirlCome2").empty()) << "the lost tap must not come back";
  EXPECT_EQ(a->girlNodes[0]->getPosition(), Vec2(880, 16)) << "she is at her place";
  tapNode(a->doorNode);
  EXPECT_EQ(clip("GirlCome2").size(), 1u);
  // Two sounds for three taps since the mark: the one during the walk-in made none.
  EXPECT_EQ(effect("sounds/selection.mp3").size(), 2u);
}

TEST_F(ClassGameDoorTest, TheThirdClassmateStartsTheCoinGame) {
  toDoor();
  for (int k = 0; k < 2; ++k) {
    tapNode(a->doorNode);
    // The limit of 3.5 s is just above the 3.2 to 3.4 s a walk-in keeps the door closed.
    waitFor([this, k] { return a->doorTapReady[k + 1]; }, 3.5, "the next door tap");
  }
  mark();
  const double t0 = now();
  tapNode(a->doorNode);
  EXPECT_EQ(clip("GirlCome3"), std::vector<double>{t0});
  // Brackets the start of the particles: still off at 2.95 s, on by 3.02 s.
  run(2.95);
  EXPECT_FALSE(a->completionParticle->isActive());
  run(0.07);
  EXPECT_TRUE(a->completionParticle->isActive());
  // Brings the total to 11.12 s, just past the last event checked below, at 11 s.
  run(8.1);
  EXPECT_NEAR(first(clip("GameBgCome")), due(t0 + 5.5), 1e-9);
  EXPECT_NEAR(first(effect("sounds/coin-findingstr.mp3")), due(t0 + 6.5), 1e-9);
  EXPECT_NEAR(first(clip("CoinSee1")), due(t0 + 6.5), 1e-9);
  EXPECT_NEAR(first(clip("GamePlaying1")), due(t0 + 8.5), 1e-9);
  for (int g = 1; g <= 3; ++g) {
    const auto cheers = clip("MainAni", "GameClassGirl" + std::to_string(g) + ".csb");
    // Exact equality: all three classmates must start cheering on the same tick as the shuffle,
    // and once each.
    EXPECT_EQ(cheers, std::vector<double>{first(clip("GamePlaying1"))}) << g;
  }
  EXPECT_NEAR(first(since({"clip", {{"clip", "HandPointer1"}, {"loop", "true"}}})), due(t0 + 11),
              1e-9);
  EXPECT_EQ(a->mikeHandPointer->getPosition(), m::place::glassAfterFirstShuffle);
  EXPECT_TRUE(a->mikeHandPointer->isVisible());
  EXPECT_EQ(a->coinTapReady, (std::array<bool, 3>{true, false, false}));
  EXPECT_EQ(a->gameBgNode->getPosition(), Vec2(0, 0)) << "played in the scene's coordinates";
}

class ClassGameCoinTest : public ClassGameFixture {};

// The glasses look alike; only the first one is ever tested, wherever the shuffle took it.
TEST_F(ClassGameCoinTest, OnlyTheFirstGlassIsTestedAndATapBeforeTheHandDoesNothing) {
  bringClassmates();
  waitFor([this] { return !clip("GamePlaying1").empty(); }, 9, "the first shuffle");
  tapNode(a->coinGlasses[0]);  // during the shuffle
  // The hand comes 2.5 s after the shuffle starts (11 - 8.5), so 2.6 s is enough only if the early
  // tap delayed nothing.
  waitFor([this] { return a->coinTapReady[0]; }, 2.6, "the first coin turn");
  mark();
  tapNode(a->coinGlasses[1]);
  tapNode(a->coinGlasses[2]);
  EXPECT_TRUE(clip("CoinShow1").empty());
  EXPECT_TRUE(a->coinTapReady[0]);
  EXPECT_TRUE(a->mikeHandPointer->isVisible());
  const double t0 = now();
  tapNode(a->coinGlasses[0]);
  EXPECT_EQ(clip("CoinShow1"), std::vector<double>{t0});
  // All false: the tap closes its own turn at once, and the second stays shut until its shuffle is
  // over.
  EXPECT_EQ(a->coinTapReady, (std::array<bool, 3>{}));
}

// Each turn's end, timed from the tap: the coin shows, a board comes and goes, the next
// shuffle starts; after the third the piano comes instead.
TEST_F(ClassGameCoinTest, EachTurnShowsTheCoinAndABoardThenTheNextShuffleOrThePiano) {
  toCoinTurn();
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE("turn " + std::to_string(r + 1));
    // Marked afresh each turn, so sounds that repeat from turn to turn, and the count of cheers,
    // belong to this turn alone.
    mark();
    const double t0 = now();
    const std::string n = std::to_string(r + 1);
    tapNode(a->coinGlasses[0]);
    EXPECT_EQ(effect("sounds/finding-coin.mp3"), std::vector<double>{t0});
    EXPECT_EQ(clip("CoinShow" + n), std::vector<double>{t0});
    EXPECT_EQ(a->shineStarParticle->getPosition(), a->coinNode->getPosition());
    EXPECT_FALSE(a->mikeHandPointer->isVisible());
    // The hand is moved at the tap, while hidden, so it already stands at its next place when it
    // is shown again.
    EXPECT_EQ(a->mikeHandPointer->getPosition(),
              r < 2 ? m::place::glassAfterLaterShuffles : m::place::handAfterLastTurn);
    // Just past the 2.5 s at which the star sound plays; by then the particles have moved from the
    // coin to this turn's board.
    run(2.55);
    EXPECT_TRUE(a->shineStarParticle->isActive());
    EXPECT_EQ(a->shineStarParticle->getPosition(), a->boardNodes[r]->getPosition());
    EXPECT_NEAR(first(clip("FirshBoardCome" + n)), due(t0 + 1.5), 1e-9);
    EXPECT_NEAR(
        first(effect(r == 1 ? "sounds/star-particles-3.mp3" : "sounds/star-particles-2.mp3")),
        due(t0 + 2.5), 1e-9);
    if (r < 2) {
      waitFor([this, r] { return a->coinTapReady[r + 1]; }, 6.5, "the next coin turn");
      // The same steps as before the first turn: announcement at 4.5 s, shuffle 2 s later, hand
      // 2.5 s after that, which gives 9 s.
      EXPECT_NEAR(now(), due(t0 + 9), 1e-9);
      EXPECT_NEAR(first(effect("sounds/coin-findingstr.mp3")), due(t0 + 4.5), 1e-9);
      EXPECT_NEAR(first(clip("GamePlaying" + std::to_string(r + 2))), due(t0 + 6.5), 1e-9);
      // One cheer from each of the three classmates.
      EXPECT_EQ(clip("MainAni").size(), 3u);
      EXPECT_TRUE(a->mikeHandPointer->isVisible());
    } else {
      // With the 2.55 s already run this allows 11.55 s, just over the 11.5 s expected.
      waitFor([this] { return a->pianoDoneReady; }, 9, "the piano");
      EXPECT_NEAR(now(), due(t0 + 11.5), 1e-9);
      EXPECT_TRUE(effect("sounds/coin-findingstr.mp3").empty()) << "no more turns";
      EXPECT_NEAR(first(clip("GameBgOut")), due(t0 + 9), 1e-9);
      EXPECT_EQ(effect("sounds/piano-playingstr.mp3"), std::vector<double>{now()});
      EXPECT_TRUE(a->handPointer->isVisible());
      EXPECT_FALSE(a->mikeHandPointer->isVisible());
      // Unlike the door and the glasses, which open one turn at a time, the keys are all open
      // together.
      for (bool ready : a->pianoKeyReady) EXPECT_TRUE(ready);
    }
    // Checked after both branches because only their waits carry the clock past 4.5 s.
    EXPECT_NEAR(first(clip("BoardOut" + n)), due(t0 + 4.5), 1e-9);
    EXPECT_NEAR(first(clip("CoinHide" + n)), due(t0 + 4.5), 1e-9);
  }
}

}  // namespace
}  // namespace tumbleberry::testing
