// The music box: each tune key plays its lullaby as the background music and stays ready, a
// key let go rises again, and the finish key brings the game's music back and hands over to
// the level-complete overlay.

#include <string>
#include <variant>
#include <vector>

#include "app/keys/SettingsKeys.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/scene/activity9/SleepingFixture.h"

namespace tumbleberry::testing {
namespace {

class SleepingMusicTest : public SleepingFixture {
 protected:
  // The activity built afresh with the sound on (a scene reads the sound state once).
  void withSoundOn() {
    write(keys::soundState, true);
    director->replaceScene(GamePlaySceneSleeping::createScene());
    for (engine::Node* child : director->getCurrentGameScene()->getChildren()) {
      if (auto* l = dynamic_cast<GamePlaySceneSleeping*>(child)) a = l;
    }
    frames(1);
  }
  std::vector<std::string> musicSince() const {
    std::vector<std::string> out;
    for (size_t i = cursor; i < trace().size(); ++i) {
      const auto& e = trace()[i].event;
      if (e.kind == "music-stop") out.push_back("stop");
      if (e.kind != "music") continue;
      const auto* path = e.find("path");
      const auto* loop = e.find("loop");
      const bool looped = loop && std::holds_alternative<bool>(*loop) && std::get<bool>(*loop);
      out.push_back((path ? std::get<std::string>(*path) : "?") + (looped ? "" : " once"));
    }
    return out;
  }
};

TEST_F(SleepingMusicTest, EachTuneKeySwitchesTheBackgroundMusicAndStaysReady) {
  withSoundOn();
  toMusicKeys();
  EXPECT_TRUE(a->sleepHandPointer->isVisible());
  for (int k : {0, 2, 1, 1}) {
    SCOPED_TRACE("key " + std::to_string(k));
    mark();
    const double t0 = now();
    press(at(a->musicKeys[k]));
    EXPECT_EQ(musicSince(), (std::vector<std::string>{"stop", "sounds/sleepingMobile/bg" +
                                                                  std::to_string(k + 1) + ".mp3"}));
    EXPECT_EQ(clip("Press" + std::to_string(k)), std::vector<double>{t0});
    EXPECT_EQ(a->currentTune, k);
    EXPECT_TRUE(a->musicKeyPressed[k]);
    // No effect of its own: the tune is the sound.
    EXPECT_TRUE(since({"effect", {}}).empty());
    frames(3);
    release(at(a->musicKeys[k]));
    EXPECT_EQ(clip("Unpress" + std::to_string(k)).size(), 1u);
    EXPECT_FALSE(a->musicKeyPressed[k]);
    for (bool ready : a->musicKeyReady) EXPECT_TRUE(ready);
  }
}

TEST_F(SleepingMusicTest, TheFinishKeyBringsTheGamesMusicBackAndHandsOver) {
  withSoundOn();
  toMusicKeys();
  tapNode(a->musicKeys[0]);
  mark();
  const double t0 = now();
  tapNode(a->musicKeys[3]);
  EXPECT_EQ(musicSince(), (std::vector<std::string>{"stop", "sounds/bg.mp3"}));
  EXPECT_EQ(clip("Removebtn"), std::vector<double>{t0});
  EXPECT_FALSE(a->sleepHandPointer->isVisible());
  for (bool ready : a->musicKeyReady) EXPECT_FALSE(ready);
  // The keys are gone: a tune key no longer changes the music.
  tapNode(a->musicKeys[1]);
  EXPECT_EQ(musicSince().size(), 2u);
  run(0.95);
  EXPECT_FALSE(a->completionParticle->isActive());
  run(0.1);
  EXPECT_TRUE(a->completionParticle->isActive());
  EXPECT_NEAR(first(effect("sounds/when-star-particles-show.mp3")), due(t0 + 1), 1e-9);
  EXPECT_EQ(overlay(), nullptr);
  run(2);
  expectTheOverlayTookOver(9);
}

}  // namespace
}  // namespace tumbleberry::testing
