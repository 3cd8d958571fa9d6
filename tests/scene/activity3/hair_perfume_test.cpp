// The hair board braided by five taps and the combing; the perfume dragged onto the spray and
// the hand-over to the level-complete overlay.

#include <string>
#include <vector>

#include "engine/input/Menu.h"
#include "tests/scene/activity3/GettingReadyFixture.h"

namespace tumbleberry::testing {
namespace {

using engine::Vec2;

// Plays the hair and perfume steps on virtual time and checks the traced events and the scene's
// state at each moment. Every test brings the scene to its step first, then acts on it with taps
// or a drag. Most call mark(), so that since(), clip() and effect() report only what follows, and
// keep now() as t0. Events caused directly by a touch must carry exactly t0; later ones are
// compared with due(t0 + delay) to within 1e-9.
const Vec2 kPerfumeHome{56.52f, 168.13f};

class GettingReadyHairTest : public GettingReadyFixture {};

TEST_F(GettingReadyHairTest, TheStepButtonBringsTheBoardAndTheHandAfterAMoment) {
  toShoesStep();
  openGrid(2, "shoesGrid");
  tapNode(a->shoesCloseButton);
  // The clip btnAni3 has to be on before step button 3 is tapped; closing the shoes grid only
  // starts the wait for it.
  runUntil(clipEvent("btnAni3"), 3.1);
  mark();
  const double t0 = now();
  tapNode(a->stepButtons[3]);
  EXPECT_EQ(since({"clip", {{"file", "GettingReady.csb"}, {"gotoFrameAndPause", "840"}}}),
            std::vector<double>{t0});
  EXPECT_EQ(clip("TailBgShow"), std::vector<double>{t0});
  tapNode(a->tailNode);  // the board is not ready yet
  runUntil(armed("tail"), 1.4);
  // Checked after the board is armed, so the early tap must have been dropped and not kept until
  // the board was ready.
  EXPECT_TRUE(clip("TailMaking0").empty());
  EXPECT_NEAR(first(since(armed("tail"))), due(t0 + 1.3333), 1e-9);
  EXPECT_TRUE(a->handPointer->isVisible());
}

// Taps 1 to 4 each braid one more piece and re-arm the board a second later; a tap in between
// does nothing.
TEST_F(GettingReadyHairTest, TapsOneToFourReArmTheBoardAfterASecond) {
  toHair();
  for (int tap = 1; tap <= 4; ++tap) {
    SCOPED_TRACE("tap " + std::to_string(tap));
    mark();
    const double t0 = now();
    tapNode(a->tailNode);
    // Clips count from 0 and tailCount from 1: the first tap plays TailMaking0 and leaves the
    // count at 1.
    EXPECT_EQ(clip("TailMaking" + std::to_string(tap - 1)), std::vector<double>{t0});
    EXPECT_EQ(effect("sounds/touch-on-hairs.mp3"), std::vector<double>{t0});
    EXPECT_EQ(a->tailCount, tap);
    EXPECT_FALSE(a->tailActive);
    EXPECT_FALSE(a->handPointer->isVisible());
    run(0.5);
    tapNode(a->tailNode);
    EXPECT_EQ(a->tailCount, tap);
    EXPECT_TRUE(clip("TailMaking" + std::to_string(tap)).empty());
    // Half a second has already passed since the tap, so a limit of 0.6 s reaches the re-arm due
    // at one second.
    runUntil(armed("tail"), 0.6);
    EXPECT_NEAR(first(since(armed("tail"))), due(t0 + 1), 1e-9);
    EXPECT_TRUE(a->handPointer->isVisible());
  }
}

TEST_F(GettingReadyHairTest, TheFifthTapStartsTheCombingAndTheBraidsAppearOnTheGirl) {
  toHair();
  braid(4);
  // The fourth tap leaves the board off for a second; a fifth tap made before this event would be
  // ignored.
  runUntil(armed("tail"), 1.1);
  mark();
  const double t0 = now();
  tapNode(a->tailNode);
  EXPECT_EQ(clip("TailMaking4"), std::vector<double>{t0});
  EXPECT_EQ(a->tailCount, 5);
  // Just past the second after which the earlier taps re-armed the board, so a wrong fifth re-arm
  // would already be in the trace.
  run(1.05);
  EXPECT_FALSE(a->tailActive) << "the fifth tap is the last";
  EXPECT_TRUE(since(armed("tail")).empty());
  EXPECT_TRUE(a->endSceneParticle->isActive());
  runUntil(armed("perfume"), 9.1);
  // From the fifth tap, the comb and its looped sound start at 3 s, all effects stop at 9 s, and
  // the perfume is armed at 10 s.
  EXPECT_NEAR(first(clip("CombWorking")), due(t0 + 3), 1e-9);
  EXPECT_NEAR(
      first(since({"effect", {{"path", "sounds/comb-automatic-work.mp3"}, {"loop", "true"}}})),
      due(t0 + 3), 1e-9);
  EXPECT_NEAR(first(since({"effects-stop-all", {}})), due(t0 + 9), 1e-9);
  EXPECT_NEAR(first(effect("sounds/when-combing-done.mp3")), due(t0 + 9), 1e-9);
  EXPECT_NEAR(first(since({"clip", {{"clip", "btnAni4"}, {"loop", "true"}}})), due(t0 + 10), 1e-9);
  EXPECT_NEAR(first(since(armed("perfume"))), due(t0 + 10), 1e-9);
  EXPECT_TRUE(a->tailParticle->isActive());
  EXPECT_TRUE(a->handIndicator->isVisible());
  EXPECT_TRUE(a->perfumeButtonActive);
  EXPECT_EQ(a->hairTailA->getOpacity(), 255);
  EXPECT_EQ(a->hairTailB->getOpacity(), 255);
}

TEST_F(GettingReadyHairTest, TheBraidsFadeInOneAfterTheOther) {
  toHair();
  braid(4);
  runUntil(armed("tail"), 1.1);
  tapNode(a->tailNode);
  // The fade times below count from this clip, not from the fifth tap.
  runUntil(clipEvent("CombWorking"), 3.1);
  run(1.5);  // the first braid starts now, over three seconds
  EXPECT_EQ(a->hairTailA->getOpacity(), 0);
  run(1.5);
  // Halfway through a linear fade the opacity is about 127, so 100 to 160 leaves room on both
  // sides.
  EXPECT_GT(a->hairTailA->getOpacity(), 100);
  EXPECT_LT(a->hairTailA->getOpacity(), 160);
  EXPECT_EQ(a->hairTailB->getOpacity(), 0);
  run(1.5);
  // At 4.5 s the first braid is full and the second is only about to start; it ends at 6 s, which
  // is 9 s after the tap.
  EXPECT_EQ(a->hairTailA->getOpacity(), 255);
  EXPECT_EQ(a->hairTailB->getOpacity(), 0);
  run(0.75);  // halfway through the second braid's second and a half
  EXPECT_GT(a->hairTailB->getOpacity(), 100);
  EXPECT_LT(a->hairTailB->getOpacity(), 160);
}

class GettingReadyPerfumeTest : public GettingReadyFixture {};

TEST_F(GettingReadyPerfumeTest, PickingThePerfumeUpPausesTheRoomAndHidesTheHand) {
  toPerfume();
  mark();
  const double t0 = now();
  press(at(a->stepButtons[4]));
  EXPECT_EQ(since({"clip", {{"file", "GettingReady.csb"}, {"gotoFrameAndPause", "1170"}}}),
            std::vector<double>{t0});
  EXPECT_EQ(effect("sounds/selection.mp3"), std::vector<double>{t0});
  EXPECT_FALSE(a->handIndicator->isVisible());
  EXPECT_TRUE(a->perfumeDragging);
  EXPECT_TRUE(a->perfumeButtonActive) << "its flag stays set while it is carried";
  moveTo({300, 420});
  EXPECT_EQ(a->stepButtons[4]->getPosition(), Vec2(300, 420));
}

// Let go anywhere but the spray (or the touch cancelled), the perfume is home at once and
// still touchable; the hand and the call come back 0.3 s later.
TEST_F(GettingReadyPerfumeTest, ThePerfumeStaysTouchableUntilItReachesTheSpray) {
  toPerfume();
  for (bool cancelled : {false, true}) {
    SCOPED_TRACE(cancelled ? "cancelled" : "released");
    holdAway(at(a->stepButtons[4]), {300, 420});
    const double t0 = markAndLetGo({300, 420}, cancelled);
    EXPECT_EQ(a->stepButtons[4]->getPosition(), kPerfumeHome);
    EXPECT_FALSE(a->perfumeDragging);
    EXPECT_TRUE(a->perfumeButtonActive);
    // 0.25 s and then 0.35 s after letting go lie on either side of the 0.3 s at which the hand is
    // due.
    run(0.25);
    EXPECT_FALSE(a->handIndicator->isVisible());
    run(0.1);
    EXPECT_TRUE(a->handIndicator->isVisible());
    EXPECT_NEAR(first(since({"clip", {{"clip", "btnAni4"}, {"loop", "true"}}})), due(t0 + 0.3),
                1e-9);
  }
  // Picked up again before the hand is back, the hand stays away while it is carried.
  press(at(a->stepButtons[4]));
  frames(1);
  release({300, 420});
  run(0.1);
  // Without this mark the btnAni4 events of the two rounds above would count in the last check.
  mark();
  press(at(a->stepButtons[4]));
  // That makes 0.5 s since the release, well past the 0.3 s call-back, which must show neither the
  // hand nor the clip.
  run(0.4);
  EXPECT_FALSE(a->handIndicator->isVisible());
  EXPECT_TRUE(clip("btnAni4").empty());
}

TEST_F(GettingReadyPerfumeTest, OnTheSprayThePerfumeSpraysAndTheOverlayComesWithNumberThree) {
  toPerfume();
  press(at(a->stepButtons[4]));
  frames(1);
  mark();
  const double t0 = now();
  moveTo(at(a->perfumeBottle));
  release(at(a->perfumeBottle));
  EXPECT_FALSE(a->stepButtons[4]->isVisible());
  // The button is put back while still hidden, so it is already at home when it reappears three
  // seconds later.
  EXPECT_EQ(a->stepButtons[4]->getPosition(), kPerfumeHome);
  EXPECT_FALSE(a->perfumeButtonActive);
  EXPECT_FALSE(a->perfumeDragging);
  EXPECT_EQ(clip("ShowerWorking"), std::vector<double>{t0});
  EXPECT_EQ(clip("PerfumeApply"), std::vector<double>{t0});
  EXPECT_EQ(since({"effect", {{"path", "sounds/perfume-sound.mp3"}, {"loop", "true"}}}),
            std::vector<double>{t0});
  run(3.0);
  EXPECT_TRUE(a->stepButtons[4]->isVisible());
  // The perfume sound loops, so it lasts until this stop.
  EXPECT_NEAR(first(since({"effects-stop-all", {}})), due(t0 + 3), 1e-9);
  EXPECT_TRUE(a->endSceneParticle->isActive());
  run(1.0);
  EXPECT_NEAR(first(effect("sounds/when-star-particles-show.mp3")), due(t0 + 4), 1e-9);
  EXPECT_NEAR(first(effect("sounds/perfumeend.mp3")), due(t0 + 4), 1e-9);
  EXPECT_TRUE(a->completionParticle->isActive());
  EXPECT_EQ(overlay(), nullptr) << "too early";
  // Now 5.55 s after the drop; the overlay was still absent at 4 s.
  run(1.55);
  EXPECT_FALSE(a->cameraButton->isVisible());
  expectTheOverlayTookOver(3);
}

}  // namespace
}  // namespace tumbleberry::testing
