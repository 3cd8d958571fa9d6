/*
 * Checks how the stored sound state, the music volume and the sound button of a layer stay in
 * step. The state is read at construction and sets the volume to 0 or 1; a toggle flips it, stores
 * it and moves the volume and the button's particles along. Effects play whatever the state is.
 */
#include <gtest/gtest.h>

#include "TestLayer.h"
#include "app/keys/SettingsKeys.h"
#include "engine/audio/Audio.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MenuItemImage.h"
#include "tests/scene/GameFixture.h"

namespace tumbleberry::testing {
namespace {

class MusicTest : public GameFixture {
 protected:
  // The state has to be written before the layer is made, because construction reads it.
  TestLayer* enter(bool soundOn) {
    write(keys::soundState, soundOn);
    TestLayer* l = TestLayer::inNewScene(*director);
    l->addSoundButton(480, 50, l);
    return l;
  }
  size_t count(const engine::harness::EventPattern& p) const { return timesOf(p).size(); }
};

TEST_F(MusicTest, StoredStateSetsTheMusicVolumeAtConstruction) {
  // Off comes first, so the second pass must raise the volume from 0 instead of finding it at 1.
  for (bool on : {false, true}) {
    write(keys::soundState, on);
    Music m;
    EXPECT_EQ(m.soundOn, on);
    EXPECT_FLOAT_EQ(engine::Audio::instance().getBackgroundMusicVolume(), on ? 1.0f : 0.0f);
  }
}

TEST_F(MusicTest, ToggleFlipsStateVolumeAndPictureAndTwoTogglesComeBack) {
  TestLayer* l = enter(true);
  l->toggleSound();
  EXPECT_FALSE(l->soundOn);
  EXPECT_FALSE(read(keys::soundState));
  EXPECT_FLOAT_EQ(engine::Audio::instance().getBackgroundMusicVolume(), 0.0f);
  EXPECT_FALSE(l->soundParticle->isActive());
  l->toggleSound();
  EXPECT_TRUE(l->soundOn);
  EXPECT_TRUE(l->soundParticle->isActive());
  EXPECT_EQ(count({"setting", {{"key", "soundState"}}}), 3u) << "the launch write and two toggles";
  run(0.5);
  EXPECT_FLOAT_EQ(l->soundItem->getScale(), 1.0f) << "the press animation ends at full size";
}

TEST_F(MusicTest, OnlyTheSoundItemToggles) {
  TestLayer* l = enter(true);
  // The callback looks at its sender: null and the layer itself leave the state alone, and only
  // soundItem flips it.
  l->menuSoundCallback(nullptr);
  l->menuSoundCallback(l);
  EXPECT_TRUE(l->soundOn);
  l->menuSoundCallback(l->soundItem);
  EXPECT_FALSE(l->soundOn);
}

TEST_F(MusicTest, SoundOffSilencesOnlyTheMusic) {
  TestLayer* l = enter(false);
  l->playbackGroundMusic("sounds/bg.mp3");
  // With the sound off the music is not started at all, rather than started at volume 0.
  EXPECT_FALSE(saw({"music"}));
  l->playEffect("sounds/selection.mp3", false);
  EXPECT_TRUE(saw({"effect", {{"path", "sounds/selection.mp3"}}}));
  l->toggleSound();  // on again: only the volume rises, nothing starts
  EXPECT_FALSE(saw({"music"}));
}

TEST_F(MusicTest, HidingTheButtonRunsItsSparkleAndShowingStopsIt) {
  TestLayer* l = enter(true);
  Music bare;
  bare.hideSoundBtn();  // no button yet: nothing happens
  bare.showSoundBtn();
  // Stopped by hand first, so that particles found active below can only have been started by
  // hideSoundBtn().
  l->soundParticle->stopSystem();
  l->hideSoundBtn();
  EXPECT_FALSE(l->soundMenu->isVisible());
  EXPECT_TRUE(l->soundParticle->isActive());
  l->showSoundBtn();
  EXPECT_TRUE(l->soundMenu->isVisible());
  EXPECT_FALSE(l->soundParticle->isActive());
}

TEST_F(MusicTest, DelayedEffectPlaysOnceAfterItsDelay) {
  TestLayer* l = enter(true);
  l->playEffectWithDelay("sounds/selection.mp3", 0.75f, l);
  // Two seconds run well past the delay, so a second play would show up as another entry in the
  // list.
  run(2);
  EXPECT_EQ(timesOf({"effect", {{"path", "sounds/selection.mp3"}, {"loop", "false"}}}),
            (std::vector<double>{0.75}));
}

}  // namespace
}  // namespace tumbleberry::testing
