/*
 * Plays generated sounds through Audio on SDL's dummy driver and checks what a caller can observe:
 * effect states, music state and the events a TraceRecorder collects. The fixture writes small WAV
 * files to a temporary directory and points the shared FileUtils at it. Audio opens its device on
 * the first play request, so a test that wants another driver or silent mode arranges that first.
 * The dummy driver uses up sound in real time, so tests wait for short sounds to end and loop the
 * ones that must keep going.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "tests/unit/audio/WavTone.h"
#include "tests/unit/store/TempDir.h"
#include "tests/unit/store/TraceRecorder.h"

namespace engine {
namespace {

using testing::TempDir;
using testing::TraceRecorder;
using testing::wavTone;
using State = Audio::EffectState;

class AudioTest : public ::testing::Test {
 protected:
  // SDL reads the variable when its audio starts, so it is set before the first test opens a
  // device. The 1 overwrites a value from the environment, which keeps real hardware out.
  static void SetUpTestSuite() { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }
  void SetUp() override {
    files.reset();
    files.setAssetRoot(dir.path());
    files.addSearchPath("sounds");
    dir.write("sounds/pop.wav", wavTone(200));
    dir.write("sounds/blip.wav", wavTone(30));
    dir.write("sounds/bg.wav", wavTone(500));
    dir.write("sounds/broken.wav", "RIFF but not really a sound");
  }
  // FileUtils is one instance for the whole process, so it is reset here as well as in SetUp: the
  // next test must not look in this test's directory.
  void TearDown() override {
    audio.shutdown();
    files.reset();
  }
  // Waits, in real time, until `id` has ended by itself (the dummy driver plays in real time).
  bool waitUntilStopped(unsigned id) {
    // 300 polls of 10 ms give up after about 3 s; the state is read once more below, so a timeout
    // returns false.
    for (int i = 0; i < 300 && audio.effectState(id) != State::Stopped; ++i) SDL_Delay(10);
    return audio.effectState(id) == State::Stopped;
  }

  TempDir dir;
  FileUtils& files = FileUtils::instance();
  Audio audio;
};

TEST_F(AudioTest, EffectsReachTheTraceWithTheirPathLoopFlagAndId) {
  TraceRecorder trace;
  const unsigned once = audio.playEffect("pop.wav");
  const unsigned looped = audio.playEffect("sounds/bg.wav", true, 1.0f, -0.5f, 0.5f);
  ASSERT_NE(once, 0u);
  ASSERT_NE(looped, 0u);
  EXPECT_NE(once, looped);
  EXPECT_EQ(audio.driverName(), "dummy");
  EXPECT_EQ(audio.effectState(looped), State::Playing);

  const auto effects = trace.of("effect");
  ASSERT_EQ(effects.size(), 2u);
  EXPECT_EQ(TraceRecorder::str(effects[0], "path"), "pop.wav");
  EXPECT_FALSE(TraceRecorder::flag(effects[0], "loop"));
  EXPECT_EQ(TraceRecorder::num(effects[0], "id"), once);
  EXPECT_EQ(TraceRecorder::str(effects[1], "path"), "sounds/bg.wav");
  EXPECT_TRUE(TraceRecorder::flag(effects[1], "loop"));
  EXPECT_TRUE(trace.of("asset-error").empty());
}

// Both effects loop, so neither can end by itself. The recorder starts after the two plays, which
// keeps their events out of the final list.
TEST_F(AudioTest, PauseResumeAndStopOneLeaveTheOthersAlone) {
  const unsigned a = audio.playEffect("pop.wav", true);
  const unsigned b = audio.playEffect("bg.wav", true);
  TraceRecorder trace;
  audio.pauseEffect(a);
  EXPECT_EQ(audio.effectState(a), State::Paused);
  EXPECT_EQ(audio.effectState(b), State::Playing);
  audio.resumeEffect(a);
  EXPECT_EQ(audio.effectState(a), State::Playing);
  audio.pauseAllEffects();
  EXPECT_EQ(audio.effectState(b), State::Paused);
  audio.resumeAllEffects();
  audio.stopEffect(a);
  EXPECT_EQ(audio.effectState(a), State::Stopped);
  EXPECT_EQ(audio.effectState(b), State::Playing);
  audio.stopAllEffects();
  EXPECT_EQ(audio.effectState(b), State::Stopped);

  // Six calls were made, but the pauses and resumes leave no event; the trace holds just the two
  // stops.
  EXPECT_EQ(trace.kinds(), (std::vector<std::string>{"effect-stop", "effects-stop-all"}));
  EXPECT_EQ(TraceRecorder::num(trace.events[0], "id"), a);
}

// SDL_mixer marks a pause with SDL_GetTicks(), and reads a mark of 0 as "not paused". SDL's
// clock starts at 0 when SDL starts, so a pause in the first millisecond after the device
// opens used to be lost: the effect read as playing and went on sounding. Each round starts
// SDL afresh and pauses at once, so most rounds land in that millisecond.
TEST_F(AudioTest, PauseRightAfterTheDeviceOpensHolds) {
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    audio.shutdown();
    SDL_Quit();  // SDL's clock starts again from 0 with the next device
    const unsigned looped = audio.playEffect("pop.wav", true);
    const unsigned once = audio.playEffect("blip.wav");
    audio.pauseEffect(looped);
    audio.pauseEffect(once);
    EXPECT_EQ(audio.effectState(looped), State::Paused);
    EXPECT_EQ(audio.effectState(once), State::Paused);
    SDL_Delay(60);  // twice the length of blip.wav: it ends unless it is really paused
    EXPECT_EQ(audio.effectState(once), State::Paused);
    // Resuming must restart the sound and not merely the reported state: blip.wav has to run out
    // its 30 ms and stop.
    audio.resumeEffect(once);
    EXPECT_EQ(audio.effectState(once), State::Playing);
    EXPECT_TRUE(waitUntilStopped(once));
  }
}

TEST_F(AudioTest, PausedStateFollowsEveryWayAnEffectEnds) {
  const unsigned a = audio.playEffect("pop.wav", true);
  const unsigned b = audio.playEffect("bg.wav", true);
  audio.pauseAllEffects();
  EXPECT_EQ(audio.effectState(a), State::Paused);
  audio.stopEffect(a);
  EXPECT_EQ(audio.effectState(a), State::Stopped);
  audio.resumeEffect(a);
  EXPECT_EQ(audio.effectState(a), State::Stopped) << "a stopped effect stays stopped";
  audio.stopAllEffects();
  EXPECT_EQ(audio.effectState(b), State::Stopped);

  // The channels a and b had are free again: what plays there next is not paused.
  const unsigned c = audio.playEffect("pop.wav", true);
  const unsigned d = audio.playEffect("bg.wav", true);
  EXPECT_EQ(audio.effectState(c), State::Playing);
  EXPECT_EQ(audio.effectState(d), State::Playing);

  // A short effect paused and resumed ends by itself, and its channel's next effect plays.
  const unsigned e = audio.playEffect("blip.wav");
  audio.pauseEffect(e);
  audio.resumeEffect(e);
  ASSERT_TRUE(waitUntilStopped(e));
  audio.pauseEffect(e);
  EXPECT_EQ(audio.effectState(e), State::Stopped) << "an ended effect cannot be paused";
  const unsigned f = audio.playEffect("pop.wav", true);
  EXPECT_EQ(audio.effectState(f), State::Playing);
}

// An id names one playing of a sound, not a channel. With blip.wav over and nothing else playing,
// its channel is free for pop.wav, so a pause or stop that went by channel alone would hit the
// later effect.
TEST_F(AudioTest, IdOfAnEndedEffectDoesNotReachTheEffectThatReusedItsChannel) {
  const unsigned ended = audio.playEffect("blip.wav");
  ASSERT_TRUE(waitUntilStopped(ended));
  const unsigned later = audio.playEffect("pop.wav", true);
  audio.pauseEffect(ended);
  audio.stopEffect(ended);
  EXPECT_EQ(audio.effectState(later), State::Playing);
}

// SDL_mixer starts with 8 channels, so 40 overlapping effects need more. They loop, so none frees
// a channel for another, and the states are read after the last start: an early effect cut off by
// a later one would show.
TEST_F(AudioTest, ManyEffectsAtOnceGetChannels) {
  std::vector<unsigned> ids;
  for (int i = 0; i < 40; ++i) ids.push_back(audio.playEffect("pop.wav", true));
  for (unsigned id : ids) EXPECT_EQ(audio.effectState(id), State::Playing) << id;
}

// Decoded, these long tones (8 kHz mono, 11 times as large as 44.1 kHz stereo) pass the
// mixer's budget for decoded effects: the idle ones are let go of, the playing and the paused
// ones are not, and one let go of plays again when asked.
TEST_F(AudioTest, EffectsPastTheDecodedBudgetStillPlayAndPlayingOnesAreKept) {
  // One file is 25 s of 8000 two-byte samples, about 400 kB, and becomes 25 * 44100 * 4 bytes,
  // about 4.4 MB, once decoded. The seven come to about 31 MB.
  for (int i = 0; i < 7; ++i)
    dir.write("sounds/long" + std::to_string(i) + ".wav", wavTone(25000, 8000));
  const unsigned loop = audio.playEffect("long0.wav", true);
  const unsigned paused = audio.playEffect("long1.wav", true);
  audio.pauseEffect(paused);
  for (int i = 2; i < 7; ++i) {
    const unsigned id = audio.playEffect("long" + std::to_string(i) + ".wav");
    ASSERT_EQ(audio.effectState(id), State::Playing) << i;
    audio.stopEffect(id);
  }
  EXPECT_EQ(audio.effectState(loop), State::Playing);
  EXPECT_EQ(audio.effectState(paused), State::Paused);
  audio.resumeEffect(paused);
  EXPECT_EQ(audio.effectState(paused), State::Playing);
  // long2 has been idle the longest, so it is the first candidate to have been dropped and may
  // have to be decoded again.
  const unsigned again = audio.playEffect("long2.wav");
  EXPECT_EQ(audio.effectState(again), State::Playing);
  EXPECT_EQ(audio.effectState(loop), State::Playing);
}

TEST_F(AudioTest, MusicLoopsStopsKeepingItsDataAndPlaysSilentlyAtVolumeZero) {
  TraceRecorder trace;
  audio.playBackgroundMusic("bg.wav", true);
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  SDL_Delay(700);  // longer than the file: only a looping stream is still playing
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  audio.setBackgroundMusicVolume(0.0f);
  EXPECT_TRUE(audio.isBackgroundMusicPlaying()) << "volume 0 does not stop the music";
  EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.0f);
  audio.stopBackgroundMusic();
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  audio.playBackgroundMusic("bg.wav", false);
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  audio.stopBackgroundMusic(true);

  // Asking whether music plays leaves no event. Both stops are recorded alike, whatever their
  // argument, and the two music events, at 0 and 3, carry the differing loop flags.
  EXPECT_EQ(trace.kinds(), (std::vector<std::string>{"music", "music-volume", "music-stop", "music",
                                                     "music-stop"}));
  EXPECT_EQ(TraceRecorder::str(trace.events[0], "path"), "bg.wav");
  EXPECT_TRUE(TraceRecorder::flag(trace.events[0], "loop"));
  EXPECT_FALSE(TraceRecorder::flag(trace.events[3], "loop"));
}

// NaN fails ordered comparisons, so a plain min/max clamp could let it through; it has to become
// 0. The 1.0 row after it shows that a normal value still takes effect.
TEST_F(AudioTest, MusicVolumeIsClampedToZeroToOne) {
  const struct {
    float asked, kept;
  } cases[] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {NAN, 0.0f}, {1.0f, 1.0f}};
  for (const auto& c : cases) {
    audio.setBackgroundMusicVolume(c.asked);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), c.kept) << c.asked;
  }
}

TEST_F(AudioTest, MissingOrUndecodableSoundIsReportedOnceAndPlaysNothing) {
  const struct {
    const char* path;
    const char* reason;
  } cases[] = {{"sounds/nothere.mp3", "not found"}, {"broken.wav", "cannot decode"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // One path is asked for four ways: twice as an effect, once preloaded, once as music. The
    // failure is remembered across them, so the count below is 1 and not 4. A new recorder per
    // round keeps the other path's error out.
    TraceRecorder trace;
    log::setQuiet(true);
    EXPECT_EQ(audio.playEffect(c.path), 0u);
    EXPECT_EQ(audio.playEffect(c.path, true), 0u);
    audio.preloadEffect(c.path);
    audio.playBackgroundMusic(c.path, true);
    log::setQuiet(false);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    const auto errors = trace.of("asset-error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(TraceRecorder::str(errors[0], "path"), c.path);
    EXPECT_NE(TraceRecorder::str(errors[0], "reason").find(c.reason), std::string::npos);
    EXPECT_TRUE(trace.of("effect").empty());
    EXPECT_TRUE(trace.of("music").empty());
  }
  EXPECT_NE(audio.playEffect("pop.wav"), 0u) << "other sounds still play";
}

TEST_F(AudioTest, Mp3EffectsAndMusicDecode) {
  const std::string wav = dir.write("tone.wav", wavTone(300, 44100));
  const std::string mp3 = dir.file("sounds/tone.mp3");
  // The single quotes keep a path with spaces in one argument. A non-zero exit, also from a shell
  // that cannot find lame, skips the test.
  const std::string cmd = "lame --quiet '" + wav + "' '" + mp3 + "' 2>/dev/null";
  if (std::system(cmd.c_str()) != 0) GTEST_SKIP() << "lame is not installed";
  TraceRecorder trace;
  EXPECT_NE(audio.playEffect("tone.mp3"), 0u);
  audio.playBackgroundMusic("tone.mp3", true);
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  EXPECT_TRUE(trace.of("asset-error").empty());
}

TEST_F(AudioTest, WithoutAnyDeviceTheDummyDriverTakesOver) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  log::setQuiet(true);
  // This first play opens the device, so the bad driver name is in force just for this call. The
  // environment belongs to the whole process, so dummy is put back before the checks, for the
  // tests that follow.
  const unsigned id = audio.playEffect("pop.wav", true);
  log::setQuiet(false);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_EQ(audio.driverName(), "dummy");
  EXPECT_EQ(audio.effectState(id), State::Playing);
}

// Silent mode is chosen before the first play. Requests are still looked up and recorded: an
// effect gets a non-zero id though its state reads Stopped, music reads as playing until stopped,
// and an absent file is still an asset-error.
TEST_F(AudioTest, SilentAudioStillReportsEveryRequest) {
  audio.startSilent();
  TraceRecorder trace;
  const unsigned id = audio.playEffect("pop.wav", true);
  EXPECT_NE(id, 0u);
  EXPECT_EQ(audio.effectState(id), State::Stopped) << "nothing is heard";
  audio.playBackgroundMusic("bg.wav", true);
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  audio.stopBackgroundMusic();
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  log::setQuiet(true);
  EXPECT_EQ(audio.playEffect("gone.wav"), 0u);
  log::setQuiet(false);
  EXPECT_EQ(trace.kinds(),
            (std::vector<std::string>{"effect", "music", "music-stop", "asset-error"}));
}

}  // namespace
}  // namespace engine
