/*
 * Checks two ways of ending the program, both of which must leave the settings on disk. endProcess
 * saves, marks the end as requested and returns, so its effects can be examined in the same
 * process. finishProcess does not come back, so it runs in a forked child whose exit status the
 * parent collects.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Exit.h"
#include "engine/store/Settings.h"
#include "tests/unit/store/TempDir.h"
#include "tests/unit/store/TraceRecorder.h"

namespace engine {
namespace {

TEST(EndProcess, SavesTheSettingsEndsTheLoopAndExitsWithStatusZero) {
  testing::TempDir dir;
  Settings& settings = Settings::instance();
  settings.open(dir.file("settings.json"));
  Director director;
  director.runWithScene(Scene::create());
  testing::TraceRecorder trace;

  settings.setString("exitImagePath", "NULL");
  endProcess();
  EXPECT_TRUE(isEndRequested());
  EXPECT_TRUE(director.isEnded());
  EXPECT_FALSE(settings.isDirty());
  // A second Settings object reads the file afresh, so the value cannot come from the memory of
  // the first.
  Settings reread;
  reread.open(dir.file("settings.json"));
  EXPECT_EQ(reread.getString("exitImagePath"), "NULL");
  const uint64_t frames = director.getFrameCount();
  // Once ended, the director ignores further time: the frame count must not move.
  director.advance(1.0);
  EXPECT_EQ(director.getFrameCount(), frames);
  EXPECT_EQ(exitStatus(), 0);
  ASSERT_EQ(trace.of("exit").size(), 1u);
  EXPECT_EQ(testing::TraceRecorder::num(trace.of("exit")[0], "status"), 0);

  // The request and the settings instance outlive this test, so both are put back for the tests
  // that follow.
  resetEndRequest();
  settings.close();
}

TEST(FinishProcess, WritesTheSettingsThenEndsWithTheStatusAtOnce) {
  testing::TempDir dir;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Settings& settings = Settings::instance();
    settings.open(dir.file("settings.json"));
    settings.setString("exitImagePath", "written at the end");
    // The child ends here and does not reach the parent's checks below. Status 3 cannot be
    // mistaken for an ordinary success.
    finishProcess(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);
  Settings reread;
  reread.open(dir.file("settings.json"));
  EXPECT_EQ(reread.getString("exitImagePath"), "written at the end");
}

}  // namespace
}  // namespace engine
