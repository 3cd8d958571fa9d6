// Stage 2: the story book opened by the player and read on its times, then the grid of
// sleeping masks: it cannot be closed before a mask is chosen, every choice puts the same mask
// on both faces, the last choice stays, and closing it calls the night.

#include <string>
#include <vector>

#include "tests/scene/activity10/BedtimeFixture.h"

namespace tumbleberry::testing {
namespace {

class BedtimeStoryTest : public BedtimeFixture {};

TEST_F(BedtimeStoryTest, TheBookOpensAtATapAndTheMotherReadsForSixteenSeconds) {
  toFruits();
  feed(4);
  runUntil(clipEvent("btnAni1"), 4.1);
  mark();
  const double pressed = now();
  tapNode(a->stageButtons[1]);
  // The cover does nothing until the book is in and the mother has invited her.
  tapNode(a->bookPage);
  EXPECT_TRUE(clip("PageTrun1").empty());
  EXPECT_NEAR(runUntil(armed("page"), 1.4), due(pressed + 1.3333), 1e-9);
  EXPECT_EQ(effect("sounds/story-listen.mp3"), std::vector<double>{due(pressed + 1.3333)});
  EXPECT_EQ(clip("Readingbook1").size(), 1u);
  EXPECT_TRUE(a->handPointer->isVisible());

  mark();
  const double opened = now();
  tapNode(a->bookPage);
  EXPECT_EQ(clip("PageTrun1"), std::vector<double>{opened});
  EXPECT_FALSE(a->handPointer->isVisible());
  EXPECT_FALSE(a->pageReady) << "opened once";
  tapNode(a->bookPage);
  EXPECT_EQ(clip("PageTrun1").size(), 1u);
  EXPECT_NEAR(runUntil(armed("maskGrid"), 20.6), due(opened + 20.5), 1e-9);
  EXPECT_EQ(effect("sounds/story.mp3"), std::vector<double>{due(opened + 0.5)});
  EXPECT_EQ(clip("Readingbook2"), std::vector<double>{due(opened + 0.5)});
  EXPECT_EQ(clip("Readingbook3"), std::vector<double>{due(opened + 16.5)});
  EXPECT_EQ(clip("BookBgOut"), std::vector<double>{due(opened + 18.5)});
  EXPECT_EQ(clip("EyeMaskCome"), std::vector<double>{due(opened + 19.5)});
}

class BedtimeMaskTest : public BedtimeFixture {
 protected:
  void expectMaskOnBothFaces(int number) {
    const std::string picture = "eyeMask/" + std::to_string(number) + ".png";
    for (const engine::Sprite* face : {a->girlEyeMask, a->mommyEyeMask}) {
      EXPECT_TRUE(face->isVisible());
      EXPECT_TRUE(showsTexture(face, picture)) << face->getTexture()->path();
    }
  }
};

TEST_F(BedtimeMaskTest, TheGridCannotBeClosedBeforeAMaskIsChosen) {
  toMasks();
  EXPECT_FALSE(a->maskCloseReady);
  EXPECT_FALSE(a->maskGridClose->isVisible());
  mark();
  tapNode(a->maskGridClose);
  run(3.5);
  EXPECT_TRUE(since(control("maskGrid", "close")).empty());
  EXPECT_TRUE(clip("EyeMaskGridRemove").empty());
  EXPECT_FALSE(a->stageButtonReady[2]);
  // Turning the page does not make it closable either.
  tapNode(a->maskPageKeys[0]);
  EXPECT_FALSE(a->maskCloseReady);
  tapNode(a->maskItems[4]);
  EXPECT_FALSE(a->maskCloseReady) << "not before the mask is on";
  runUntil({"effect", {{"path", "sounds/wear-dress.mp3"}}}, 0.7);
  EXPECT_TRUE(a->maskCloseReady);
  EXPECT_TRUE(a->maskGridClose->isVisible());
  expectMaskOnBothFaces(5);
}

TEST_F(BedtimeMaskTest, EveryChoicePutsTheSameMaskOnBothFacesAndTheLastOneStays) {
  toMasks();
  mark();
  const double chosen = now();
  tapNode(a->maskItems[1]);
  EXPECT_EQ(clip("eyeMaskMove"), std::vector<double>{chosen});
  for (const engine::Sprite* mover : a->maskMoveSprites) {
    EXPECT_TRUE(showsTexture(mover, "eyeMask/2.png"));
  }
  EXPECT_FALSE(a->girlEyeMask->isVisible()) << "still on its way";
  // A second item while the first flies does nothing.
  tapNode(a->maskItems[2]);
  EXPECT_EQ(since(control("maskGrid", "choose")).size(), 1u);
  const double on = runUntil({"effect", {{"path", "sounds/wear-dress.mp3"}}}, 0.7);
  EXPECT_NEAR(on, due(chosen + 0.6666), 1e-9);
  expectMaskOnBothFaces(2);
  EXPECT_EQ(a->chosenMask, 2);
  for (int j : {5, 0, 3}) {
    SCOPED_TRACE("mask " + std::to_string(j + 1));
    chooseMask(j);
    expectMaskOnBothFaces(j + 1);
    EXPECT_EQ(a->chosenMask, j + 1);
  }
  // Closed: the masks stay on and the night's button calls three seconds later.
  mark();
  const double closed = now();
  tapNode(a->maskGridClose);
  EXPECT_EQ(clip("EyeMaskGridRemove"), std::vector<double>{closed});
  EXPECT_NEAR(runUntil(clipEvent("btnAni2"), 3.1), due(closed + 3), 1e-9);
  EXPECT_EQ(effect("sounds/lamp-turn-off.mp3"), std::vector<double>{due(closed + 3)});
  expectMaskOnBothFaces(4);
  EXPECT_TRUE(a->stageButtonReady[2]);
  tapNode(a->maskItems[3]);
  EXPECT_TRUE(since(control("maskGrid", "choose")).empty()) << "the grid has gone";
}

// A choice and the close key at once: the grid goes, and the mask still lands on both faces,
// but the grid's items stay off.
TEST_F(BedtimeMaskTest, ClosingWhileAMaskFliesLeavesTheGridShut) {
  toMasks();
  chooseMask(0);
  tapNode(a->maskItems[1]);
  tapNode(a->maskGridClose);
  runUntil({"effect", {{"path", "sounds/wear-dress.mp3"}}}, 0.7);
  expectMaskOnBothFaces(2);
  for (bool ready : a->maskItemReady) EXPECT_FALSE(ready);
  EXPECT_FALSE(a->maskCloseReady);
}

}  // namespace
}  // namespace tumbleberry::testing
