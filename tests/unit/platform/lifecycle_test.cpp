/*
 * Moves the program between background and foreground and checks what that does to the loop, the
 * settings and the sound. A director runs a scene, the global settings are opened on a temporary
 * file, and enterBackground and enterForeground are called as the platform would. Time passes only
 * through advance, so a frozen loop shows as an unchanged frame count and position.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/action/IntervalActions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "engine/platform/Lifecycle.h"
#include "engine/store/Settings.h"
#include "tests/unit/audio/WavTone.h"
#include "tests/unit/store/TempDir.h"
#include "tests/unit/store/TraceRecorder.h"

namespace engine {
namespace {

using testing::TempDir;
using testing::TraceRecorder;

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    director.runWithScene(scene);
    Settings::instance().open(dir.file("settings.json"));
  }
  void TearDown() override {
    enterForeground();
    setLifecycleCallbacks({});
    // The settings are closed before the directory that holds their file is removed with the
    // fixture's members.
    Settings::instance().close();
    Audio::instance().shutdown();
  }

  // Members are built in this order, so the director exists before the scene is created.
  Director director;
  Scene* scene = Scene::create();
  TempDir dir;
};

TEST_F(LifecycleTest, BackgroundFreezesTheLoopAndSavesForegroundResumesWhereItWas) {
  Node* node = Node::create();
  scene->addChild(node);
  node->runAction(MoveBy::create(1.0, {60, 0}));
  director.advance(0.5);
  const float halfway = node->getPosition().x;
  std::vector<std::string> calls;
  // The second callback records "late" if the loop is already running when it is called. The
  // expected list therefore also proves that the callback comes before the loop resumes.
  setLifecycleCallbacks({[&] { calls.push_back("background"); },
                         [&] { calls.push_back(director.isAnimating() ? "late" : "foreground"); }});
  // Leaves an unsaved change, so that going to the background has something to write.
  Settings::instance().setBool("isAdShowing", true);

  enterBackground();
  enterBackground();  // a second event for the same change
  EXPECT_TRUE(isInBackground());
  EXPECT_FALSE(Settings::instance().isDirty());
  Settings reread;
  reread.open(dir.file("settings.json"));
  EXPECT_TRUE(reread.getBool("isAdShowing"));
  const uint64_t frames = director.getFrameCount();
  // Had these two seconds counted, the one-second move would have finished.
  director.advance(2.0);
  EXPECT_EQ(director.getFrameCount(), frames);
  EXPECT_EQ(node->getPosition().x, halfway);

  enterForeground();
  // Half a second before and half a second after make up the whole move of 60.
  director.advance(0.5);
  EXPECT_FLOAT_EQ(node->getPosition().x, 60.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"background", "foreground"}));
}

TEST_F(LifecycleTest, NeitherDirectionTouchesTheAudio) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  FileUtils::instance().setAssetRoot(dir.path());
  dir.write("bg.wav", testing::wavTone(300));
  Audio& audio = Audio::instance();
  audio.playBackgroundMusic("bg.wav", true);
  // Both sounds loop, so neither can end by itself before the checks.
  const unsigned effect = audio.playEffect("bg.wav", true);
  // Recording starts after the sounds do, so the list below must hold just the two lifecycle
  // changes.
  TraceRecorder trace;
  enterBackground();
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  EXPECT_EQ(audio.effectState(effect), Audio::EffectState::Playing);
  enterForeground();
  EXPECT_EQ(trace.kinds(), (std::vector<std::string>{"lifecycle", "lifecycle"}));
  // The asset root points into a directory that is about to be removed.
  FileUtils::instance().reset();
}

}  // namespace
}  // namespace engine
