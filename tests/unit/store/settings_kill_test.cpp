// A process killed at any moment while it writes its settings never leaves a file that the
// next launch cannot read: it finds one complete earlier state.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/Settings.h"
#include "tests/unit/store/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Every state written has "text" of length counter % 4000 and "even" = counter is even, so
// a mix of two states is caught.
std::string textFor(int counter) {
  return std::string(static_cast<size_t>(counter % 4000), 't');
}

[[noreturn]] void writeForever(const std::string& path, int readyFd) {
  Settings s;
  s.open(path);
  for (int counter = 1;; ++counter) {
    s.setInt("counter", counter);
    s.setString("text", textFor(counter));
    s.setBool("even", counter % 2 == 0);
    s.flush();
    if (counter == 1) {
      const char byte = 1;
      (void)!::write(readyFd, &byte, 1);
    }
  }
}

TEST(SettingsKill, KilledWriterNeverLeavesAnUnreadableFile) {
  testing::TempDir dir;
  const std::string path = dir.file("settings.json");
  srand48(20240601);
  int lastCounter = 0;
  for (int round = 0; round < 25; ++round) {
    SCOPED_TRACE(round);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      writeForever(path, ready[1]);
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ::usleep(static_cast<useconds_t>(lrand48() % 20000));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    Settings s;
    log::setQuiet(true);
    s.open(path);
    log::setQuiet(false);
    ASSERT_FALSE(fs::exists(path + ".corrupt-1")) << "the file could not be read";
    const int counter = s.getInt("counter", -1);
    ASSERT_GE(counter, 1);
    EXPECT_EQ(s.getString("text", "<absent>"), textFor(counter));
    EXPECT_EQ(s.getBool("even", counter % 2 != 0), counter % 2 == 0);
    lastCounter = counter;
  }
  EXPECT_GT(lastCounter, 1);
}

}  // namespace
}  // namespace engine
