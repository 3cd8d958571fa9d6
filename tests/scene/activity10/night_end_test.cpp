// Stage 3 and the end: the night runs seventeen seconds on the clock before it can be tapped,
// the morning on its times, the closing overlay whose keys answer only once it has come (home
// to the map with its hand back at the first activity, replay afresh in the same night wear,
// capture); and a photo that cannot be taken (there is no GL context here, as on a machine
// without a window) gives the scene back as it was, buttons, listeners and all.

#include <string>
#include <vector>

#include "app/keys/SettingsKeys.h"
#include "engine/input/Menu.h"
#include "tests/scene/activity10/BedtimeFixture.h"

namespace tumbleberry::testing {
namespace {

class BedtimeNightTest : public BedtimeFixture {};

TEST_F(BedtimeNightTest, TheClockAnswersOnlyWhenTheNightIsOver) {
  toNight();
  mark();
  const double night = now();
  tapNode(a->stageButtons[2]);
  EXPECT_EQ(clip("NightViewCome"), std::vector<double>{night});
  EXPECT_EQ(effect("sounds/lamp-turn-offapply.mp3"), std::vector<double>{night});
  runUntil(clipEvent("ClockWorking"), 1.4);
  EXPECT_EQ(effect("sounds/clock-tick-sound.mp3"), std::vector<double>{due(night + 1.3333)});
  EXPECT_EQ(a->handPointer->getPosition(), engine::Vec2(228.38f, 134.36f));
  EXPECT_FALSE(a->handPointer->isVisible());
  run(15);
  tapNode(a->clockNode);
  EXPECT_TRUE(clip("RemoveNightView").empty()) << "still night";
  EXPECT_NEAR(runUntil(armed("clock"), 2.1), due(night + 18.3333), 1e-9);
  EXPECT_EQ(effect("sounds/its-morning.mp3"), std::vector<double>{due(night + 18.3333)});
  EXPECT_EQ(since({"effects-stop-all", {}}).size(), 1u) << "the ticking stops";
  EXPECT_TRUE(a->handPointer->isVisible());
}

TEST_F(BedtimeNightTest, TheMorningTakesTheMasksOffAndBringsTheClosingOverlay) {
  toMorning();
  EXPECT_TRUE(a->girlEyeMask->isVisible());
  mark();
  const double woke = now();
  tapNode(a->clockNode);
  EXPECT_EQ(clip("RemoveNightView"), std::vector<double>{woke});
  EXPECT_FALSE(a->clockReady);
  EXPECT_FALSE(a->handPointer->isVisible());
  EXPECT_NEAR(runUntil(armed("overlay"), 15.6), due(woke + 15.5), 1e-9);
  EXPECT_EQ(clip("PopUpcome"), std::vector<double>{due(woke + 1.5)});
  EXPECT_EQ(effect("sounds/lastlevel/popup.mp3"), std::vector<double>{due(woke + 3.5)});
  EXPECT_EQ(clip("PopUpOut"), std::vector<double>{due(woke + 11.5)});
  EXPECT_EQ(effect("sounds/when-star-particles-show.mp3"), std::vector<double>{due(woke + 13.5)});
  EXPECT_FALSE(a->girlEyeMask->isVisible());
  EXPECT_FALSE(a->mommyEyeMask->isVisible());
  // The overlay: home, camera and the sound button go; its sounds, hearts and stars follow.
  EXPECT_TRUE(a->endOverlay->isVisible());
  EXPECT_TRUE(a->endShown());
  EXPECT_FALSE(a->homeButton->isVisible());
  EXPECT_FALSE(a->cameraButton->isVisible());
  EXPECT_FALSE(a->soundMenu->isVisible());
  EXPECT_EQ(clip("inComingGE").size(), 1u);
  const double shown = now();
  run(5);
  EXPECT_EQ(effect("sounds/congratulation2.mp3"), std::vector<double>{due(shown + 0.6666)});
  EXPECT_EQ(effect("sounds/game-completed.mp3"), std::vector<double>{due(shown + 0.8166)});
  EXPECT_FALSE(saw({"scene", {{"name", "GamePlaySceneLevelUp"}}})) << "no level-complete";
}

class BedtimeEndTest : public BedtimeFixture {
 protected:
  // The layer's own touch listener is registered.
  bool listening() {
    for (engine::EventListener* l : events().listenersInOrder(engine::EventListener::Type::Touch)) {
      if (l->getSceneGraphNode() == a) return true;
    }
    return false;
  }
};

// Hidden until the morning is over, the overlay's keys do nothing where they will be.
TEST_F(BedtimeEndTest, TheOverlaysKeysWaitForTheOverlay) {
  toMilk();
  mark();
  for (engine::Node* key : a->overlayKeys.nodes) {
    a->endOverlay->setVisible(true);  // to find where the key will be
    const engine::Vec2 p = at(key);
    a->endOverlay->setVisible(false);
    tap(p);
  }
  run(1);
  EXPECT_TRUE(since(control("overlay", "tap")).empty());
  EXPECT_TRUE(since({"scene", {}}).empty());
  EXPECT_TRUE(since({"capture", {}}).empty());
}

TEST_F(BedtimeEndTest, HomeStoresTheFirstActivityForTheMapsHand) {
  toTheEnd();
  write(keys::handPointerPosition, 7);
  tapNode(a->overlayHome);
  EXPECT_EQ(read(keys::handPointerPosition), 0);
  EXPECT_FALSE(listening());
  runUntil({"scene", {{"name", "GamePlaySceneSelection"}, {"phase", "ready"}}}, 1);
}

TEST_F(BedtimeEndTest, ReplayStartsTheNightAfreshInTheSameNightWear) {
  write(keys::dressSelect, 3);
  write(keys::capSelect, 2);
  write(keys::capSelectCheck, true);
  toTheEnd();
  const GamePlayScenelast* before = a;
  tapNode(a->overlayReplay);
  runUntil({"scene", {{"name", "GamePlayScenelast"}, {"phase", "ready"}}}, 1);
  a = nullptr;
  for (engine::Node* c : scene()->getChildren()) {
    if (auto* l = dynamic_cast<GamePlayScenelast*>(c)) a = l;
  }
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, before);
  EXPECT_TRUE(showsTexture(a->dressSprite, "Sleeping/Dress/4.png"));
  EXPECT_TRUE(a->capSprite->isVisible());
  EXPECT_TRUE(showsTexture(a->capSprite, "Sleeping/Cap/2.png"));
  EXPECT_FALSE(a->endShown());
  EXPECT_FALSE(a->girlEyeMask->isVisible());
  EXPECT_TRUE(a->homeButton->isVisible());
  mark();
  runUntil(clipEvent("btnAni0"), 3.1);
  tapNode(a->stageButtons[0]);
  EXPECT_EQ(clip("MilkMakingBgCome").size(), 1u);
}

// A photo that cannot be taken, from the camera in the middle of a stage and from the
// overlay's capture: for the moment of the photo everything but the scene steps aside and
// touches are off; 0.2 s later all is back as it was, listeners included, and play goes on.
TEST_F(BedtimeEndTest, AFailedCaptureGivesTheButtonsAndListenersBack) {
  toMilk();
  a->setScaleY(0.9f);  // as a banner squeezes the scene
  mark();
  tapNode(a->cameraButton);
  EXPECT_EQ(effect("sounds/camera.mp3").size(), 1u);
  EXPECT_FALSE(a->homeButton->isVisible());
  EXPECT_FALSE(a->cameraButton->isVisible());
  EXPECT_FALSE(a->soundMenu->isVisible());
  EXPECT_TRUE(a->frameSprite->isVisible());
  EXPECT_FLOAT_EQ(a->getScaleY(), 1.f) << "the photo covers the whole design area";
  EXPECT_FALSE(a->isSceneTouchEnable());
  EXPECT_FALSE(listening());
  frames(1);
  const auto captures = since({"capture", {{"result", "false"}}});
  ASSERT_EQ(captures.size(), 1u);
  const double failed = captures[0];
  EXPECT_NEAR(runUntil({"setting", {{"key", "touchState"}, {"value", "true"}}}, 1),
              due(failed + 0.2), 1e-9);
  EXPECT_TRUE(a->homeButton->isVisible());
  EXPECT_TRUE(a->cameraButton->isVisible());
  EXPECT_TRUE(a->soundMenu->isVisible());
  EXPECT_FALSE(a->frameSprite->isVisible());
  EXPECT_FLOAT_EQ(a->getScaleY(), 0.9f);
  EXPECT_TRUE(listening());
  EXPECT_FALSE(saw({"scene", {{"name", "GamePlaySceneSnapShot"}}}));
  // The stage goes on where it was: the jug pours at a tap.
  tapNode(a->milkItems[0]);
  EXPECT_EQ(clip("MilkDrop").size(), 1u);
}

TEST_F(BedtimeEndTest, AFailedCaptureFromTheOverlayBringsTheOverlayBack) {
  toTheEnd();
  run(1);
  mark();
  tapNode(a->overlayCapture);
  EXPECT_EQ(effect("sounds/camera.mp3").size(), 1u);
  EXPECT_FALSE(a->endOverlay->isVisible()) << "not in the photo";
  EXPECT_TRUE(a->frameSprite->isVisible());
  EXPECT_FALSE(listening());
  frames(1);
  ASSERT_EQ(since({"capture", {{"result", "false"}}}).size(), 1u);
  runUntil({"setting", {{"key", "touchState"}, {"value", "true"}}}, 1);
  EXPECT_TRUE(a->endOverlay->isVisible());
  EXPECT_FALSE(a->frameSprite->isVisible());
  EXPECT_FALSE(a->homeButton->isVisible()) << "the overlay has taken over";
  EXPECT_FALSE(a->cameraButton->isVisible());
  EXPECT_FALSE(a->soundMenu->isVisible());
  EXPECT_TRUE(listening());
  // The hidden camera's place does nothing; the overlay's keys answer again.
  mark();
  tapNode(a->cameraButton);
  EXPECT_TRUE(effect("sounds/camera.mp3").empty());
  tapNode(a->overlayReplay);
  runUntil({"scene", {{"name", "GamePlayScenelast"}, {"phase", "ready"}}}, 1);
}

}  // namespace
}  // namespace tumbleberry::testing
