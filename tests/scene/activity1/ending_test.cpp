// The star, the way home and the hand-over to the level-complete overlay; and the home
// button, which leaves for the map at any time.

#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/store/Settings.h"
#include "framework/Music.h"
#include "tests/scene/activity1/FirstDayFixture.h"

namespace tumbleberry::testing {
namespace {

// Plays the last step through the fixture and compares traced events with offsets from the tap
// that closes the star grid, then separately checks leaving by the home button. The star has to
// land before the grid is closed, since that close starts the timed run to the overlay. The home
// test leaves while a grid is still arriving, so there is pending work to cancel.
class FirstDayEndingTest : public FirstDayFixture {};

TEST_F(FirstDayEndingTest, TheStarGoesOnTheBoardAndTheDayEndsWithTheOverlay) {
  toStarStep();
  tapNode(a->stepButtons[3]);
  EXPECT_EQ(clip("StarGridCome").size(), 1u);
  runUntil(armed("starGrid"), 2);
  mark();
  tapNode(a->starItems[1]);
  // Choices count from one: item 1 gives 2, and the texture is 2.png.
  EXPECT_EQ(a->selectedStar, 2);
  EXPECT_TRUE(showsTexture(a->movingStar, "FirstSchool/stars/2.png"));
  EXPECT_FALSE(a->quizStar->isVisible());
  run(0.7);
  EXPECT_TRUE(a->quizStar->isVisible());
  EXPECT_TRUE(showsTexture(a->quizStar, "FirstSchool/stars/2.png"));
  runUntil({"effect", {{"path", "sounds/when-having-stars.mp3"}}}, 2.1);

  mark();
  const double t0 = now();
  tapNode(a->starCloseButton);
  EXPECT_EQ(clip("StarGridOut"), std::vector<double>{t0});
  // Stops just short of the particles at 13.5 s; the 0.2 s below steps past them to about 13.6 s,
  // and the last 2.0 s reaches about 15.6 s, one frame and more after the overlay comes.
  run(13.4);
  EXPECT_TRUE(since({"clip", {{"file", "levelUpMenu.csb"}}}).empty()) << "too early";
  EXPECT_NEAR(first(clip("CloudMove")), due(t0 + 4), 1e-9);
  EXPECT_NEAR(first(clip("RemoveScenePart2")), due(t0 + 5), 1e-9);
  EXPECT_NEAR(first(effect("sounds/1stlevel/popup2.mp3")), due(t0 + 7), 1e-9);
  EXPECT_NEAR(first(clip("lipAni", "FirstSchoolSittingGirl.csb")), due(t0 + 7), 1e-9);
  EXPECT_NEAR(first(clip("PopUpOut", "FirstSchoolPopUp2.csb")), due(t0 + 12), 1e-9);
  run(0.2);
  EXPECT_NEAR(first(effect("sounds/when-star-particles-show.mp3")), due(t0 + 13.5), 1e-9);
  EXPECT_TRUE(a->completionParticle->isActive());
  run(2.0);
  // The overlay comes at 15.5 s and starts its own entrance a frame later.
  EXPECT_NEAR(first(clip("inComingSE", "levelUpMenu.csb")), due(t0 + 15.5) + 1 / 60.0, 1e-9);
  expectTheOverlayTookOver(1);
}

TEST_F(FirstDayEndingTest, HomeStoresOneAndLeavesForTheMap) {
  toSchool();
  tapNode(a->stepButtons[0]);
  mark();
  tapNode(a->homeButton);
  const auto written = since({"setting", {{"key", "HandPointerPosition"}, {"value", "1"}}});
  const auto sound = effect("sounds/selection.mp3");
  ASSERT_EQ(written.size(), 1u);
  ASSERT_EQ(sound.size(), 1u);
  // The default of -1 makes a key that was never stored fail here.
  EXPECT_EQ(engine::Settings::instance().getInt("HandPointerPosition", -1), 1);
  // Stored before the sound, and every pending stage is cancelled.
  size_t setAt = 0, soundAt = 0;
  // Index 0 means not found yet, which works because earlier events precede the mark; the size
  // checks above guarantee both are found.
  for (size_t i = cursor; i < trace().size(); ++i) {
    const auto& e = trace()[i].event;
    if (e.kind == "setting" && setAt == 0) setAt = i;
    if (e.kind == "effect" && soundAt == 0) soundAt = i;
  }
  EXPECT_LT(setAt, soundAt);
  EXPECT_EQ(a->getNumberOfRunningActions(), 0u) << "the grid's arrival is cancelled";
  runUntil({"scene", {{"name", "GamePlaySceneSelection"}, {"phase", "ready"}}}, 2);
}

}  // namespace
}  // namespace tumbleberry::testing
