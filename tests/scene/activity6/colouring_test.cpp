// The colouring: a part fades one step per move of its own pencil over it (not while the
// pencil is still or away), keeps its opacity when the pencil is dropped, and is done on the
// 236th step from 255, the rubbing sound on every 40th; pencil 1 colours the cat's eyes before
// its own part; and the ending hands over to the overlay with activity number 6.

#include <string>
#include <vector>

#include "engine/input/Menu.h"
#include "engine/layout/Timeline.h"
#include "framework/Music.h"
#include "tests/scene/activity6/ClassGameFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Node;
using engine::Vec2;

class ClassGameColouringTest : public ClassGameFixture {};

TEST_F(ClassGameColouringTest, APartFadesOnlyWhileItsPencilMovesOverIt) {
  toColouring();
  Node* cat = a->colourAreas[0];
  Node* pencil = a->colourPencils[0];
  ASSERT_EQ(cat->getOpacity(), 255);
  mark();
  pickUp(pencil);
  EXPECT_EQ(since({"clip", {{"file", "GameClassPuzzleColouring.csb"}, {"gotoFrameAndPause", "70"}}})
                .size(),
            1u);
  EXPECT_FALSE(a->handPointer->isVisible());
  EXPECT_TRUE(a->applyParticle->isActive());
  // Away from the cat (over the sun, the grass's corner and the page's top): nothing.
  for (Vec2 p : {at(a->colourAreas[3]), Vec2{760, 40}, Vec2{600, 420}}) {
    moveTo(p);
    frames(1);
  }
  EXPECT_EQ(cat->getOpacity(), 255);
  EXPECT_EQ(a->colourAreas[3]->getOpacity(), 255) << "another pencil's part";
  EXPECT_EQ(a->colourAreas[1]->getOpacity(), 255) << "another pencil's part";
  rubMoves(cat, 30);
  EXPECT_EQ(cat->getOpacity(), 225);
  EXPECT_EQ(a->rubCounter(0), 30);
  // Held still over the cat: nothing.
  run(1);
  EXPECT_EQ(cat->getOpacity(), 225);
  EXPECT_EQ(a->applyParticle->getPosition(), strokeOver(cat, 29)) << "the trail follows";
  EXPECT_EQ(a->tapParticle->getPosition(), strokeOver(cat, 29)) << "and so does the sparkle";
}

// Dropped on the way, the pencil goes home and the part stays as it is; the hint comes back,
// and the next pick goes on from there, the sound count too.
TEST_F(ClassGameColouringTest, ADroppedPencilKeepsThePartsOpacityAndRubbingGoesOnFromThere) {
  toColouring();
  Node* cat = a->colourAreas[0];
  Node* pencil = a->colourPencils[0];
  const Vec2 home = pencil->getPosition();
  pickUp(pencil);
  release(rubMoves(cat, 50));
  EXPECT_EQ(cat->getOpacity(), 205);
  EXPECT_EQ(pencil->getPosition(), home);
  EXPECT_TRUE(a->colourPencilReady[0]);
  EXPECT_FALSE(a->colourPencilDragging[0]);
  EXPECT_TRUE(a->handPointer->isVisible());
  EXPECT_FALSE(a->applyParticle->isActive());
  mark();
  run(0.35);
  EXPECT_EQ(clip("PencilAni0").size(), 1u) << "the hint again, 0.3 s after";
  pickUp(pencil);
  rubMoves(cat, 30, 50);
  EXPECT_EQ(cat->getOpacity(), 175);
  EXPECT_EQ(a->rubCounter(0), 80);
  EXPECT_EQ(effect("sounds/PencilSounds.mp3").size(), 1u) << "the 80th step";
}

// The five fading parts in play order: each from 255 is at 20 after 235 moves of its pencil,
// with the rubbing sound on moves 40 to 200, and done (0, pencil home) on the 236th.
TEST_F(ClassGameColouringTest, EachPartIsDoneOnThe236thMoveWithTheSoundOnEvery40th) {
  toEye();
  struct Case {
    int pencil;
    Node* part;
    const char* sound;
  };
  const Case cases[] = {{1, a->catEyeNode, "sounds/maksrub.mp3"},
                        {1, a->colourAreas[1], "sounds/PencilSounds.mp3"},
                        {2, a->colourAreas[2], "sounds/PencilSounds.mp3"},
                        {3, a->colourAreas[3], "sounds/PencilSounds.mp3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part->getName());
    Node* pencil = a->colourPencils[c.pencil];
    ASSERT_EQ(c.part->getOpacity(), 255);
    mark();
    pickUp(pencil);
    rubMoves(c.part, 235);
    EXPECT_EQ(c.part->getOpacity(), 20);
    EXPECT_EQ(effect(c.sound).size(), 5u);
    EXPECT_TRUE(since({"effects-stop-all", {}}).empty());
    EXPECT_NE(pencil->getPosition(), a->colourPencilHomePositions[c.pencil]);
    const double t0 = now();
    const Vec2 p = rubMoves(c.part, 1, 235);
    EXPECT_EQ(c.part->getOpacity(), 0);
    EXPECT_EQ(since({"effects-stop-all", {}}), std::vector<double>{t0});
    EXPECT_EQ(pencil->getPosition(), a->colourPencilHomePositions[c.pencil]);
    EXPECT_FALSE(a->applyParticle->isActive());
    rubMoves(c.part, 10, 236);
    EXPECT_EQ(pencil->getPosition(), a->colourPencilHomePositions[c.pencil]) << "let go of";
    release(p);
    if (c.part == a->catEyeNode) {
      EXPECT_FALSE(a->catEyeReady);
      EXPECT_FALSE(a->catEyeDragging);
      run(1.02);
      EXPECT_TRUE(a->endSceneParticle->isActive());
      waitFor([this] { return a->colourPencilReady[1]; }, 1.1, "pencil 1's own part");
      EXPECT_NEAR(now(), due(t0 + 2), 1e-9);
      EXPECT_EQ(since({"clip", {{"clip", "HandPointerAni4"}, {"loop", "true"}}}).size(), 1u);
    } else if (c.pencil < 3) {
      EXPECT_FALSE(a->colourPencilReady[c.pencil]);
      waitFor([this, &c] { return a->colourPencilReady[c.pencil + 1]; }, 1.1, "the next pencil");
      EXPECT_NEAR(now(), due(t0 + 1), 1e-9);
      const std::string hint = "HandPointerAni" + std::to_string(c.pencil + 4);
      EXPECT_EQ(since({"clip", {{"clip", hint}, {"loop", "true"}}}).size(), 1u);
      EXPECT_EQ(clip("PencilAni" + std::to_string(c.pencil + 1)).size(), 1u);
    }
  }
}

// Pencil 1 first: while the eyes wait, it rubs only them, and its own part after them.
TEST_F(ClassGameColouringTest, PencilOneColoursTheEyesFirstThenItsOwnPart) {
  toColouring();
  Node* pencil = a->colourPencils[1];
  mark();
  pickUp(pencil);
  release(rubMoves(a->catEyeNode, 5));
  EXPECT_TRUE(since({"control", {{"event", "pick"}}}).empty()) << "pencil 1 is not called yet";
  EXPECT_EQ(a->catEyeNode->getOpacity(), 255);
  mark();
  colourIn(a->colourPencils[0], a->colourAreas[0]);
  const double done = first(since({"control", {{"name", "colour"}, {"event", "rubbed"}}}));
  waitFor([this] { return a->catEyeReady; }, 1.1, "the cat's eye");
  EXPECT_NEAR(now(), due(done + 1), 1e-9);
  EXPECT_FALSE(a->colourPencilReady[1]);
  mark();
  pickUp(pencil);
  EXPECT_EQ(
      since({"clip", {{"file", "GameClassPuzzleColouring.csb"}, {"gotoFrameAndPause", "140"}}})
          .size(),
      1u);
  EXPECT_TRUE(a->catEyeDragging);
  rubMoves(a->colourAreas[1], 20);  // over the grass: not yet
  EXPECT_EQ(a->colourAreas[1]->getOpacity(), 255);
  rubMoves(a->catEyeNode, 20);
  EXPECT_EQ(a->catEyeNode->getOpacity(), 235);
  EXPECT_EQ(a->eyeRub.counter, 20) << "the eyes count from 0";
  release(at(a->catEyeNode));
  EXPECT_EQ(pencil->getPosition(), a->colourPencilHomePositions[1]);
  EXPECT_TRUE(a->handPointer->isVisible());
  run(0.35);
  EXPECT_EQ(clip("PencilAni1").size(), 1u);
  colourIn(pencil, a->catEyeNode);
  waitFor([this] { return a->colourPencilReady[1]; }, 2.1, "pencil 1's own part");
  colourIn(pencil, a->colourAreas[1]);
  EXPECT_EQ(a->colourAreas[1]->getOpacity(), 0);
}

TEST_F(ClassGameColouringTest, TheLastPartBringsTheEndingAndTheOverlayWithActivitySix) {
  toEnding();
  const double done =
      first(since({"control", {{"name", "colour"}, {"event", "rubbed"}, {"index", "3"}}}));
  ASSERT_GE(done, 0);
  mark();
  run(1.02);
  EXPECT_TRUE(a->shineStarParticle->isActive());
  EXPECT_EQ(a->shineStarParticle->getPosition(), a->colourAreas[0]->getPosition());
  waitFor(
      [this] {
        return !since({"clip", {{"file", "levelUpMenu.csb"}}}).empty();
      },
      9.1, "the overlay");
  EXPECT_NEAR(first(clip("sktchBgOut")), due(done + 3), 1e-9);
  EXPECT_NEAR(first(effect("sounds/when-win.mp3")), due(done + 5), 1e-9);
  EXPECT_NEAR(first(clip("BoardOut")), due(done + 7), 1e-9);
  EXPECT_NEAR(first(effect("sounds/when-star-particles-show.mp3")), due(done + 8), 1e-9);
  EXPECT_NEAR(first(clip("inComingSE", "levelUpMenu.csb")), due(done + 10) + 1 / 60.0, 1e-9);
  expectTheOverlayTookOver(6);
}

}  // namespace
}  // namespace tumbleberry::testing
