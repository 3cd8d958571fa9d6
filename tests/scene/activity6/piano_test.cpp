// The piano: each key its own note, keys tested all together (a touch on the edge between two
// presses both, and only the higher is let up), a key let up only when the finger lifts, and
// the done button that ends the piano and brings the sketch.

#include <string>
#include <vector>

#include "tests/scene/activity6/ClassGameFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Vec2;

class ClassGamePianoTest : public ClassGameFixture {
 protected:
  std::string note(int key) const { return "sounds/piano-sound/" + std::to_string(key) + ".mp3"; }
  // The edge between key i and key i + 1, halfway up.
  Vec2 edgeAfter(int i) const {
    const engine::Rect box = worldBox(a->pianoKeys[i]);
    return {box.maxX(), box.midY()};
  }
};

TEST_F(ClassGamePianoTest, TheKeysWaitForThePianoAndThenEachPlaysItsOwnNote) {
  // Where the first key will be: before the piano, a touch there plays nothing.
  const Vec2 firstKey{64, 190};
  toCoinTurn();
  tap(firstKey);
  EXPECT_TRUE(effect(note(0)).empty()) << "the piano is not out yet";
  for (int r = 0; r < 3; ++r) playCoinTurn(r);
  ASSERT_TRUE(worldBox(a->pianoKeys[0]).containsPoint(firstKey));
  for (int i = 0; i < kKeys; ++i) {
    SCOPED_TRACE("key " + std::to_string(i));
    mark();
    const double t0 = now();
    press(at(a->pianoKeys[i]));
    EXPECT_EQ(effect(note(i)), std::vector<double>{t0});
    EXPECT_EQ(since({"effect", {}}).size(), 1u) << "one note a key";
    EXPECT_EQ(clip("Press" + std::to_string(i)), std::vector<double>{t0});
    EXPECT_TRUE(a->pianoKeyDown[i]);
    run(0.2);
    release(at(a->pianoKeys[i]));
    EXPECT_EQ(clip("UnPress" + std::to_string(i)).size(), 1u);
    EXPECT_FALSE(a->pianoKeyDown[i]);
  }
}

TEST_F(ClassGamePianoTest, ATouchOnTwoKeysPressesBothAndLetsOnlyTheHigherUp) {
  toPiano();
  for (int i : {0, 6, 12}) {
    SCOPED_TRACE("keys " + std::to_string(i) + " and " + std::to_string(i + 1));
    mark();
    press(edgeAfter(i));
    EXPECT_EQ(effect(note(i)).size(), 1u);
    EXPECT_EQ(effect(note(i + 1)).size(), 1u);
    EXPECT_EQ(clip("Press" + std::to_string(i)).size(), 1u);
    EXPECT_EQ(clip("Press" + std::to_string(i + 1)).size(), 1u);
    EXPECT_EQ(a->currentKey, i + 1);
    frames(2);
    release(edgeAfter(i));
    EXPECT_EQ(clip("UnPress" + std::to_string(i + 1)).size(), 1u);
    EXPECT_TRUE(clip("UnPress" + std::to_string(i)).empty());
    EXPECT_TRUE(a->pianoKeyDown[i]) << "the lower key stays down";
    EXPECT_FALSE(a->pianoKeyDown[i + 1]);
  }
  // The stuck key comes up the next time it is played alone.
  mark();
  tapNode(a->pianoKeys[6]);
  EXPECT_EQ(clip("UnPress6").size(), 1u);
  EXPECT_FALSE(a->pianoKeyDown[6]);
}

TEST_F(ClassGamePianoTest, MovingOffAKeyDoesNotLetItUpNorPlayTheKeyUnderTheFinger) {
  toPiano();
  mark();
  press(at(a->pianoKeys[3]));
  for (Vec2 p : {at(a->pianoKeys[4]), at(a->pianoKeys[9]), Vec2{480, 600}}) {
    moveTo(p);
    frames(1);
  }
  EXPECT_TRUE(clip("UnPress3").empty());
  EXPECT_TRUE(a->pianoKeyDown[3]);
  EXPECT_EQ(since({"effect", {}}).size(), 1u) << "only key 3 sounded";
  release({480, 600});
  EXPECT_EQ(clip("UnPress3").size(), 1u);
  EXPECT_TRUE(since({"clip", {{"clip", "UnPress4"}}}).empty());
}

TEST_F(ClassGamePianoTest, TheDoneButtonEndsThePianoAndTheBoardComesAgainBeforeTheSketch) {
  toPiano();
  tapNode(a->pianoKeys[2]);
  mark();
  const double t0 = now();
  tapNode(a->pianoDoneButton);
  EXPECT_EQ(clip("PainoBgOut"), std::vector<double>{t0});
  EXPECT_EQ(effect("sounds/selection.mp3"), std::vector<double>{t0});
  EXPECT_FALSE(a->handPointer->isVisible());
  EXPECT_FALSE(a->pianoDoneReady);
  for (bool ready : a->pianoKeyReady) EXPECT_FALSE(ready);
  tapNode(a->pianoKeys[2]);
  EXPECT_TRUE(effect(note(2)).empty()) << "the piano is closed";
  run(1.55);
  EXPECT_TRUE(a->shineStarParticle->isActive());
  EXPECT_EQ(a->shineStarParticle->getPosition(), a->boardNodes[2]->getPosition());
  waitFor([this] { return a->dotReady[0]; }, 6.1, "the sketch");
  EXPECT_NEAR(now(), due(t0 + 6), 1e-9);
  EXPECT_NEAR(first(clip("BoardComeAgain")), due(t0 + 1), 1e-9);
  EXPECT_NEAR(first(clip("BoardOutAgain")), due(t0 + 3), 1e-9);
  EXPECT_EQ(effect("sounds/draw-sketchstr.mp3"), std::vector<double>{now()});
  EXPECT_TRUE(bounces(a->sketchPencil, 1.2)) << "the pencil's hint";
  EXPECT_EQ(a->puzzleBgNode->getPosition(), Vec2(0, 0)) << "played in the scene's coordinates";
}

}  // namespace
}  // namespace tumbleberry::testing
