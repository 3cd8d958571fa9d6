// The main menu: what entering writes and starts, the timed animations, Play, the store
// button, and the gates (promotion showing, scene touch off).
#include <string>
#include <vector>

#include "app/keys/SettingsKeys.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "shell/MainMenu.h"
#include "tests/scene/shell/ShellFixture.h"

namespace tumbleberry::testing {
namespace {

class MainMenuTest : public ShellFixture {
 protected:
  // The menu entered as the first scene, so it is ready at time 0.
  MainMenu* enterMenu() {
    write(keys::soundState, true);
    start(MainMenu::createScene());
    MainMenu* m = layer<MainMenu>();
    EXPECT_NE(m, nullptr);
    return m;
  }
  engine::Vec2 centre(engine::Node* n) const { return engine::harness::worldCentre(n); }
};

TEST_F(MainMenuTest, EnteringResetsTheMenuKeysAndStartsMusicAndWelcome) {
  write(keys::handPointerPosition, 6);
  write(keys::isAdShowing, true);
  MainMenu* menu = enterMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(read(keys::handPointerPosition), 0);
  EXPECT_TRUE(read(keys::bannerAllowed));
  EXPECT_FALSE(read(keys::isAdShowing));
  EXPECT_TRUE(read(keys::isOnMain));
  EXPECT_EQ(timesOf({"music", {{"path", "sounds/bg.mp3"}, {"loop", "true"}}}).size(), 1u);
  EXPECT_EQ(effect("sounds/welcome.mp3").size(), 1u);
  ASSERT_NE(menu->soundItem, nullptr);
  EXPECT_EQ(menu->soundItem->getPosition(), (engine::Vec2{480, 50}));
  ASSERT_NE(menu->blackBand, nullptr);
  EXPECT_EQ(menu->blackBand->getPosition(), (engine::Vec2{0, 640}));
  for (const char* name : {"moreFun", "Title", "Play", "Boy", "Girl1", "Girl2"}) {
    EXPECT_NE(menu->menuRoot->getChildByName(name), nullptr) << name;
  }
  EXPECT_FALSE(saw({"asset-error", {}})) << traceText();
}

TEST_F(MainMenuTest, SoundOffAtEntryStartsNoMusic) {
  write(keys::soundState, false);
  start(MainMenu::createScene());
  EXPECT_FALSE(saw({"music", {{"path", "sounds/bg.mp3"}}}));
}

// After the entry: the buttons' loops 1 s in, and each figure's action clip every period.
TEST_F(MainMenuTest, FiguresPlayTheirClipsAtFixedIntervals) {
  enterMenu();
  run(16);
  struct Expect {
    const char* file;
    const char* clip;
    std::vector<double> at;
  };
  const Expect table[] = {
      {"MainPlay.csb", "playAni", {1}},
      {"MoreFun.csb", "moreAni", {1}},
      {"MainTitle.csb", "TitleAni", {1}},
      {"MainGirl1.csb", "MainAni", {0.5, 8.0, 15.5}},
      {"MainGirl2.csb", "MainAni", {0.5, 6.5, 12.5}},
      {"MainBoy.csb", "GivenKiss", {0.5, 8.0, 15.5}},
  };
  for (const Expect& e : table) {
    const std::vector<double> seen = clip(e.file, e.clip);
    ASSERT_EQ(seen.size(), e.at.size()) << e.file << " " << e.clip;
    for (size_t i = 0; i < seen.size(); ++i)
      EXPECT_NEAR(seen[i], e.at[i], kTimeTolerance) << e.file;
  }
  EXPECT_EQ(timesOf({"clip", {{"file", "MainPlay.csb"}, {"loop", "true"}}}).size(), 1u);
  // Breathing loops from the set-up on, in both timelines' owners.
  EXPECT_EQ(timesOf({"clip", {{"clip", "Breath"}, {"loop", "true"}}}).size(), 3u);
}

// Play acts once: it leaves for the map, and a second press in the same moment does nothing.
TEST_F(MainMenuTest, PlayLeavesForTheMapOnce) {
  MainMenu* menu = enterMenu();
  const engine::Vec2 play = centre(menu->playNode);
  press(play);
  EXPECT_FALSE(read(keys::touchState));
  EXPECT_FALSE(read(keys::isOnMain));
  events().touchBegan(1, play);
  release(play);
  events().touchEnded(1, play);
  run(2);
  EXPECT_EQ(effect("sounds/selection.mp3").size(), 1u);
  EXPECT_EQ(entered("GamePlaySceneSelection").size(), 1u);
  // Touches come back with the map, once its exit dialog's first 3 s are over.
  runUntilTouchesOn(2);
}

// A child hammering the store button starts one browser a second; every tap still clicks.
TEST_F(MainMenuTest, StoreButtonTappedFiftyTimesOpensOneAddressASecond) {
  MainMenu* menu = enterMenu();
  for (int i = 0; i < 50; ++i) {
    tap(centre(menu->moreFunNode));
    run(0.1);
  }
  // Taps 7 frames apart: every 9th tap comes a second (63 frames) after the last try to open
  // (a dry run here: nothing is started), so 6 tries and 44 taps too soon.
  EXPECT_EQ(timesOf({"url", {{"address", MainMenu::kStoreSearchUrl}}}).size(), 50u);
  EXPECT_EQ(timesOf({"url", {{"result", "too-soon"}}}).size(), 44u);
  EXPECT_EQ(effect("sounds/selection.mp3").size(), 50u);
}

// The store button opens the publisher's page and stays; where it overlaps Play, Play follows.
TEST_F(MainMenuTest, StoreButtonOpensThePublisherPageThenPlayWhereTheyOverlap) {
  MainMenu* menu = enterMenu();
  tap(centre(menu->moreFunNode));
  run(1);
  EXPECT_EQ(timesOf({"url", {{"address", MainMenu::kStoreSearchUrl}}}).size(), 1u);
  EXPECT_TRUE(entered("GamePlaySceneSelection").empty());

  menu->moreFunNode->setPosition(menu->playNode->getPosition());
  tap(centre(menu->playNode));
  run(1);
  EXPECT_EQ(timesOf({"url", {{"address", MainMenu::kStoreSearchUrl}}}).size(), 2u);
  EXPECT_EQ(entered("GamePlaySceneSelection").size(), 1u);
  EXPECT_EQ(effect("sounds/selection.mp3").size(), 3u);
}

// While the promotion covers the menu, or scene touch is off, neither button reacts and the
// touch is not claimed.
TEST_F(MainMenuTest, TouchesAreIgnoredWhilePromotionShowsOrTouchIsOff) {
  MainMenu* menu = enterMenu();
  struct Gate {
    const BoolKey* key;
    bool value;
  };
  for (const Gate g : {Gate{&keys::isAdShowing, true}, Gate{&keys::touchState, false}}) {
    SCOPED_TRACE(g.key->name);
    write(*g.key, g.value);
    for (engine::Node* n : {menu->moreFunNode, menu->playNode}) {
      press(centre(n));
      EXPECT_FALSE(claimedBy(menu, 0));
      release(centre(n));
    }
    run(1);
    write(*g.key, !g.value);
  }
  EXPECT_FALSE(saw({"url", {}}));
  EXPECT_FALSE(saw({"effect", {{"path", "sounds/selection.mp3"}}}));
  EXPECT_TRUE(entered("GamePlaySceneSelection").empty());
}

// A touch elsewhere is claimed, and its moves carry the finger sparkle.
TEST_F(MainMenuTest, TouchElsewhereIsClaimedAndMovesTheSparkle) {
  MainMenu* menu = enterMenu();
  press({60, 600});
  EXPECT_TRUE(claimedBy(menu, 0));
  moveTo({100, 580});
  EXPECT_EQ(menu->fingerParticle->getPosition(), (engine::Vec2{100, 580}));
  release({100, 580});
  EXPECT_FALSE(menu->fingerParticle->isActive());
}

}  // namespace
}  // namespace tumbleberry::testing
