// Task 4: the friendship band, four stones in order onto their places, then the band handed
// to a classmate.

#include <string>
#include <vector>

#include "tests/scene/activity5/ClassRoomFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Vec2;

// Follows the band from its button to the classmate, checking flags on the scene and moments in
// the trace. The fixture's toBand plays the earlier tasks and openBand waits for the first stone,
// so they must run in that order before a stone can be carried. From there stoneReady passes the
// turn along: placing a stone clears its own flag and sets the next one's, and the fourth leads
// through the hand-over to deskButtonReady. Most trace checks count only what came after the
// latest mark, so each mark stands just before the action under test.
class ClassRoomBandTest : public ClassRoomFixture {
 protected:
  // Carries stone s along the tray first, then straight up onto place j, touching no other
  // place on the way.
  void carryStone(int s, int j) {
    const Vec2 to = at(a->stoneShades[j]);
    press(at(stone(s)));
    frames(1);
    // Only x changes here, at the height of the stone's own place. A straight line to place j
    // could cross another place, perhaps the stone's own, and the test would no longer show a
    // wrong place being refused.
    moveTo({to.x, at(stone(s)).y});
    frames(1);
    moveTo(to);
    frames(1);
    release(to);
  }
};

TEST_F(ClassRoomBandTest, TheBandButtonBringsThePanelAndTheFirstStoneAsks) {
  toBand();
  mark();
  const double t0 = now();
  tapNode(button(2));
  EXPECT_FALSE(a->bandButtonReady);
  EXPECT_EQ(effect("sounds/selection.mp3"), std::vector<double>{t0});
  EXPECT_EQ(since({"clip", {{"file", "ClassRoomScene.csb"}, {"gotoFrameAndPause", "890"}}}),
            std::vector<double>{t0});
  EXPECT_EQ(clip("BandBgShow"), std::vector<double>{t0});
  tapNode(stone(0));
  EXPECT_FALSE(a->stoneDragging[0]) << "the stones wait until the panel is in";
  // The limit is a little above the expected second, so a late flag fails here instead of stalling
  // the test.
  EXPECT_EQ(runUntilSet(a->stoneReady[0], 1.1), due(t0 + 1));
  EXPECT_EQ(since({"clip", {{"clip", "stoneAni0"}, {"loop", "true"}}}),
            std::vector<double>{due(t0 + 1)});
}

TEST_F(ClassRoomBandTest, StonesGoInOrderEachOntoItsOwnPlace) {
  toBand();
  openBand();
  for (int s = 0; s < 4; ++s) {
    SCOPED_TRACE("stone " + std::to_string(s + 1));
    // The last stone skips this part: there is no stone or place at index 4.
    if (s < 3) {
      // A stone whose turn has not come does not move.
      press(at(stone(s + 1)));
      EXPECT_FALSE(a->stoneDragging[s + 1]);
      release(at(stone(s + 1)));
      // Another stone's place is no place for it: it comes home, its place hidden again.
      mark();
      const double t0 = now();
      carryStone(s, s + 1);
      EXPECT_TRUE(effect("sounds/move-stones.mp3").empty());
      EXPECT_EQ(stone(s)->getPosition(), a->stoneHomePositions[s]);
      EXPECT_FALSE(a->stoneShades[s]->isVisible());
      // The turn is not lost by a wrong place, so the same stone can be tried again at once.
      EXPECT_TRUE(a->stoneReady[s]);
      run(0.4);
      // carryStone runs three frames before it lets go, and the hint starts again 0.3 s after
      // that: 0.05 + 0.3 = 0.35 s after t0, inside the 0.4 s run above.
      EXPECT_EQ(since({"clip", {{"clip", "stoneAni" + std::to_string(s)}, {"loop", "true"}}}),
                std::vector<double>{due(t0 + 3 / 60.0 + 0.3)});
    }
    mark();
    press(at(stone(s)));
    const double t0 = now();
    // Picking a stone up poses the panel at that stone's own frame, for example 70 for the first
    // and 170 for the second.
    EXPECT_EQ(since({"clip",
                     {{"file", "ClassRoomBandMaking.csb"},
                      {"gotoFrameAndPause", std::to_string(a->stonePauseFrames[s])}}}),
              std::vector<double>{t0});
    EXPECT_EQ(a->currentStone, s);
    EXPECT_TRUE(a->stoneShades[s]->isVisible());
    frames(1);
    moveTo(at(a->stoneShades[s]));
    release(at(a->stoneShades[s]));
    EXPECT_EQ(clip("Drop" + std::to_string(s), "ClassRoomBandMaking.csb").size(), 1u);
    EXPECT_EQ(effect("sounds/move-stones.mp3").size(), 1u);
    EXPECT_FALSE(stone(s)->isVisible());
    EXPECT_FALSE(a->stoneShades[s]->isVisible());
    EXPECT_FALSE(a->stoneReady[s]);
    // Compared in the layer's space, because raw positions are relative to each node's parent and
    // would only match if the parents' spaces did.
    EXPECT_EQ(scenePosition(a->completionStars[s]), scenePosition(a->stoneShades[s]));
    run(0.55);
    // Each star marks its place; the last one's is placed but left to the ending's sparkles.
    EXPECT_EQ(a->completionStars[s]->isActive(), s < 3);
    if (s < 3) {
      EXPECT_TRUE(a->stoneReady[s + 1]);
      EXPECT_EQ(clip("stoneAni" + std::to_string(s + 1)).size(), 1u);
    }
  }
}

TEST_F(ClassRoomBandTest, TheFinishedBandGoesToAClassmateAndTheDeskButtonLightsUp) {
  toBand();
  openBand();
  for (int s = 0; s < 3; ++s) placeStone(s);
  mark();
  // The fourth stone is dragged directly, because placeStone(3) would run on until the desk button
  // is ready, past the checks at 0.55 s.
  drag(at(stone(3)), at(a->stoneShades[3]));
  // The drop's own trace entry gives the zero of the table, so any time the drag takes does not
  // shift the expected moments.
  const double t0 = first(clip("Drop3"));
  ASSERT_GE(t0, 0);
  run(0.55);
  EXPECT_TRUE(a->completionParticle->isActive());
  EXPECT_EQ(scenePosition(a->shineStarParticle), scenePosition(a->bandNode));
  EXPECT_EQ(a->shineStarParticle->getLocalZOrder(), 1);
  // The 9.5 s count from the drop, while the limit of 10 counts from here, 0.55 s later.
  EXPECT_EQ(runUntilSet(a->deskButtonReady, 10), due(t0 + 9.5));
  // The lists are read from the trace as the table is built, so it has to come after the wait
  // above; earlier, the later rows would be empty.
  const std::pair<double, std::vector<double>> table[] = {
      {2.5, clip("BandDroponTable")},
      {4.5, clip("PopUpcome", "ClassRoomPop.csb")},
      {4.5, effect("sounds/classpopup.mp3")},
      {7.5, clip("PopUpOut", "ClassRoomPop.csb")},
      {8.5, effect("sounds/friend-ship-band-cliecked.mp3")},
      {8.5, clip("BandMoveTogirl")},
      {9.5, effect("sounds/when-reach-band-to-other-girl.mp3")},
      {9.5, since({"clip", {{"clip", "btnAni3"}, {"loop", "true"}}})},
  };
  for (const auto& [when, seen] : table) {
    // Exactly one entry is required before seen[0] is read, which rules out a repeated clip as
    // well as an empty list.
    ASSERT_EQ(seen.size(), 1u) << when;
    EXPECT_NEAR(seen[0], due(t0 + when), 1e-9) << when;
  }
  EXPECT_TRUE(a->bandNode->isVisible());
  EXPECT_TRUE(a->shineStarParticle->isActive());
  // Checked again after the hand-over, since the stars must still lie on the band once its last
  // clip has begun.
  EXPECT_EQ(scenePosition(a->shineStarParticle), scenePosition(a->bandNode));
}

}  // namespace
}  // namespace tumbleberry::testing
