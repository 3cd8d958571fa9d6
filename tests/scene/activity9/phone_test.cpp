// The phone: its keys answer only in their turn, the hand shows the next one, and the call
// runs to the puff's turn at the times the evening's script gives.

#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "tests/scene/activity9/SleepingFixture.h"

namespace tumbleberry::testing {
namespace {

class SleepingPhoneTest : public SleepingFixture {};

TEST_F(SleepingPhoneTest, TheKeysAnswerOnlyInTheirTurnAndTheHandShowsTheNextOne) {
  toPhone();
  // Before the phone is in, its keys are dead (they wait off the screen, but a finger on
  // their place must not dial either).
  EXPECT_FALSE(a->phoneKeyReady[0]);
  mark();
  const double t0 = now();
  tapNode(a->stageButtons[0]);
  EXPECT_EQ(clip("MobileBgCome"), std::vector<double>{t0});
  EXPECT_FALSE(a->stageButtonReady[0]);
  run(1.3);
  EXPECT_FALSE(a->handPointer->isVisible());
  tapNode(a->phoneKeys[0]);
  EXPECT_TRUE(clip("DailNo0").empty());
  run(0.05);
  EXPECT_TRUE(a->handPointer->isVisible());
  EXPECT_TRUE(a->phoneKeyReady[0]);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE("key " + std::to_string(k));
    // The next key first: nothing.
    mark();
    tapNode(a->phoneKeys[k + 1]);
    EXPECT_TRUE(since({"effect", {{"path", "sounds/buttons-pressed.mp3"}}}).empty());
    const double tk = now();
    tapNode(a->phoneKeys[k]);
    EXPECT_EQ(effect("sounds/buttons-pressed.mp3"), std::vector<double>{tk});
    EXPECT_EQ(clip("DailNo" + std::to_string(k)), std::vector<double>{tk});
    EXPECT_EQ(a->dialledKey, k);
    EXPECT_FALSE(a->handPointer->isVisible());
    EXPECT_EQ(a->handPointer->getPosition(), assets::manifest::sleeping::place::handAfterKey[k]);
    EXPECT_FALSE(a->phoneKeyReady[k]);
    // A second tap on the same key dials nothing more.
    tapNode(a->phoneKeys[k]);
    EXPECT_EQ(clip("DailNo" + std::to_string(k)).size(), 1u);
    run(0.95);
    EXPECT_FALSE(a->phoneKeyReady[k + 1]);
    run(0.05);
    EXPECT_TRUE(a->phoneKeyReady[k + 1]);
    EXPECT_TRUE(a->handPointer->isVisible());
  }
}

TEST_F(SleepingPhoneTest, TheCallRunsFromTheRingingToThePuffsTurn) {
  toKeys();
  for (int k = 0; k < 3; ++k) {
    tapNode(a->phoneKeys[k]);
    run(1.0);
  }
  mark();
  const double t0 = now();
  tapNode(a->phoneKeys[3]);
  EXPECT_EQ(clip("DailNo3"), std::vector<double>{t0});
  EXPECT_FALSE(a->handPointer->isVisible());
  EXPECT_FALSE(a->phoneKeyReady[3]);
  runUntil(clipEvent("btnAni1"), 17);
  const auto times = [&](const engine::harness::EventPattern& p) { return first(since(p)); };
  struct Step {
    const char* what;
    engine::harness::EventPattern event;
    double at;
  };
  const std::vector<Step> steps = {
      {"the phone shows the friend",
       {"clip", {{"file", "SleepMobile.csb"}, {"gotoFrameAndPause", "160"}}},
       1.5},
      {"the bubble comes", clipEvent("MobilePopUpCome"), 1.5},
      {"the girl talks", {"clip", {{"file", "SleepingGirl.csb"}, {"clip", "lipAni"}}}, 2.5},
      {"her line", {"effect", {{"path", "sounds/preparingtosleep/popup1.mp3"}}}, 2.5},
      {"she listens", {"clip", {{"file", "SleepingGirl.csb"}, {"gotoFrameAndPause", "400"}}}, 6.5},
      {"the friend talks", {"clip", {{"file", "SleepingMobilePop.csb"}, {"clip", "lipAni"}}}, 6.5},
      {"the friend's line", {"effect", {{"path", "sounds/preparingtosleep/popup2.mp3"}}}, 6.5},
      {"the bubble goes", clipEvent("MobilePopOut"), 15.5},
      {"the puff calls", clipEvent("btnAni1"), 16.8333},
  };
  for (const Step& s : steps) EXPECT_NEAR(times(s.event), due(t0 + s.at), 1e-9) << s.what;
  // Every sound is stopped after each of them has had its time.
  const std::vector<double> stops = since({"effects-stop-all", {}});
  ASSERT_EQ(stops.size(), 2u);
  EXPECT_NEAR(stops[0], due(t0 + 6.5), 1e-9);
  EXPECT_NEAR(stops[1], due(t0 + 13.5), 1e-9);
  EXPECT_TRUE(a->puffReady);
  EXPECT_TRUE(a->btnHandPointer->isVisible());
  EXPECT_FALSE(saw({"asset-error", {}})) << traceText();
}

}  // namespace
}  // namespace tumbleberry::testing
