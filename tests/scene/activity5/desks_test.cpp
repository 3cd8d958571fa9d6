// Task 5: the colour panel for the two desks, with its two pages; the desks can be recoloured
// as often as the player likes, and only the close button moves on.

#include <string>
#include <vector>

#include "tests/scene/activity5/ClassRoomFixture.h"

namespace tumbleberry::testing {
namespace {

class ClassRoomDesksTest : public ClassRoomFixture {
 protected:
  bool desksShow(int colour) const {
    const std::string n = std::to_string(colour) + ".png";
    return showsTexture(a->table1Sprite, "ClassRoom/table1/" + n) &&
           showsTexture(a->table2Sprite, "ClassRoom/table2/" + n);
  }
  std::vector<double> colourSounds() const {
    std::vector<double> t;
    for (int i = 0; i < 3; ++i) {
      for (double at : effect("sounds/colourchangetable" + std::to_string(i) + ".mp3")) {
        t.push_back(at);
      }
    }
    return t;
  }
  std::vector<double> chosen() const { return since(control("tableGrid", "choose")); }
};

TEST_F(ClassRoomDesksTest, ThePanelComesAndOnlyTheFirstPageIsReady) {
  toDesks();
  mark();
  const double t0 = now();
  tapNode(button(3));
  EXPECT_FALSE(a->deskButtonReady);
  EXPECT_EQ(since({"clip", {{"file", "ClassRoomScene.csb"}, {"gotoFrameAndPause", "1060"}}}),
            std::vector<double>{t0});
  EXPECT_EQ(clip("TableGridCome"), std::vector<double>{t0});
  run(1.9);
  EXPECT_FALSE(a->closeButtonReady);
  tapNode(a->colourSwatches[0]);
  EXPECT_TRUE(chosen().empty());
  EXPECT_EQ(runUntil(armed("tableGrid"), 0.2), due(t0 + 2));
  EXPECT_EQ(a->swatchReady, (std::array<bool, 6>{true, true, true, false, false, false}));
  EXPECT_EQ(a->gridButtonReady, (std::array<bool, 2>{true, true}));
  EXPECT_TRUE(a->closeButtonReady);
}

TEST_F(ClassRoomDesksTest, ASwatchRecoloursBothDesksAndNoSwatchReactsForASecondAndAHalf) {
  toDesks();
  openGrid();
  mark();
  const double t0 = now();
  tapNode(a->colourSwatches[1]);
  EXPECT_TRUE(desksShow(2));
  EXPECT_EQ(a->deskColour, 2);
  EXPECT_EQ(colourSounds(), std::vector<double>{t0});
  EXPECT_TRUE(effect("sounds/selection.mp3").empty()) << "a swatch has its own sound";
  EXPECT_EQ(a->swatchReady, (std::array<bool, 6>{}));
  for (double when : {0.5, 1.45}) {
    run(when - (now() - t0));
    tapNode(a->colourSwatches[0]);
    EXPECT_TRUE(desksShow(2)) << when;
  }
  run(1.5 - (now() - t0));
  EXPECT_EQ(a->swatchReady, (std::array<bool, 6>{true, true, true, true, true, true}));
  tapNode(a->colourSwatches[2]);
  EXPECT_TRUE(desksShow(3));
  EXPECT_EQ(colourSounds().size(), 2u);
}

// Every flag is set again after a recolouring, but a hidden swatch still never reacts: the
// places of the two pages coincide, and only the page showing answers.
TEST_F(ClassRoomDesksTest, AHiddenSwatchNeverReacts) {
  toDesks();
  openGrid();
  for (int slot = 0; slot < 3; ++slot) {
    SCOPED_TRACE("place " + std::to_string(slot));
    ASSERT_EQ(a->colourSwatches[slot]->getBoundingBox(),
              a->colourSwatches[slot + 3]->getBoundingBox());
    tapNode(a->colourSwatches[slot]);
    EXPECT_TRUE(desksShow(slot + 1));
    run(1.6);
    tapNode(a->gridButtons[0]);  // the second page
    tapNode(a->colourSwatches[slot + 3]);
    EXPECT_TRUE(desksShow(slot + 4));
    run(1.6);
    tapNode(a->gridButtons[1]);  // back to the first
  }
}

// Page buttons are tested before the swatches on the same touch: where one lies over a
// swatch of the page it shows, one touch turns the page and recolours the desks.
TEST_F(ClassRoomDesksTest, APageButtonOverASwatchTurnsThePageAndRecoloursInOneTouch) {
  toDesks();
  openGrid();
  a->gridButtons[0]->setPosition(a->colourSwatches[4]->getPosition());
  mark();
  tapNode(a->gridButtons[0]);
  EXPECT_EQ(since(control("tableGrid", "page")).size(), 1u);
  EXPECT_EQ(chosen().size(), 1u);
  EXPECT_TRUE(desksShow(5));
  EXPECT_FALSE(a->colourSwatches[1]->isVisible());
}

TEST_F(ClassRoomDesksTest, AfterCloseThePanelNoLongerReactsAndTheTimetableButtonLightsUp) {
  toDesks();
  openGrid();
  tapNode(a->colourSwatches[0]);
  run(0.2);
  mark();
  const double t0 = now();
  tapNode(a->closeButton);
  EXPECT_EQ(effect("sounds/selection.mp3"), std::vector<double>{t0});
  EXPECT_EQ(clip("TableGridRemove"), std::vector<double>{t0});
  EXPECT_FALSE(a->closeButtonReady);
  // The closing clip still shows the panel: none of its controls answers any more, and the
  // recolouring's wait does not wake the swatches after it.
  for (engine::Node* n :
       {a->colourSwatches[1], a->gridButtons[0], a->gridButtons[1], a->closeButton}) {
    tapNode(n);
  }
  run(1.5);
  EXPECT_EQ(a->swatchReady, (std::array<bool, 6>{}));
  EXPECT_EQ(since({"control", {{"name", "tableGrid"}}}).size(), 1u);  // the close itself
  EXPECT_TRUE(desksShow(1));
  EXPECT_EQ(runUntilSet(a->timetableButtonReady, 2), due(t0 + 3));
  EXPECT_EQ(effect("sounds/scdulestr.mp3"), std::vector<double>{due(t0 + 3)});
  EXPECT_EQ(since({"clip", {{"clip", "btnAni4"}, {"loop", "true"}}}),
            std::vector<double>{due(t0 + 3)});
}

}  // namespace
}  // namespace tumbleberry::testing
