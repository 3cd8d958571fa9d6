/*
 * Checks how file names are resolved to full paths, how missing or oversized files are handled,
 * and where the writable folder is placed. The tests work on one shared FileUtils instance, which
 * the fixture resets before and after each test and points at a temporary folder. Files are laid
 * out there first, then looked up through the root and the search paths. The writable folder tests
 * also change environment variables, which a scoped helper puts back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/AppIdentity.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "tests/unit/store/TempDir.h"
#include "tests/unit/store/TraceRecorder.h"

namespace engine {
namespace {

using testing::TempDir;
using testing::TraceRecorder;

class FileUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setAppIdentity("testapp", "TESTAPP");
    files.reset();
    files.setAssetRoot(dir.path());
  }
  // The instance outlives the test, so its search paths and roots must not leak into the next one.
  void TearDown() override { files.reset(); }

  FileUtils& files = FileUtils::instance();
  TempDir dir;
};

TEST_F(FileUtilsTest, NameIsTriedUnderTheRootThenEachSearchPathInOrder) {
  // The text of each file names the folder it sits in, so reading the result shows which copy was
  // picked.
  dir.write("both.txt", "root");
  dir.write("first/both.txt", "first");
  dir.write("first/pair.txt", "first");
  dir.write("second/pair.txt", "second");
  dir.write("second/only.txt", "second");
  dir.write("second/sub/deep.txt", "second");
  files.addSearchPath("first");
  files.addSearchPath("second");

  struct Case {
    const char* name;
    const char* from;
  } cases[] = {
      {"both.txt", "root"},
      {"pair.txt", "first"},
      {"only.txt", "second"},
      {"sub/deep.txt", "second"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string full = files.fullPathForFilename(c.name);
    ASSERT_FALSE(full.empty());
    EXPECT_EQ(TempDir::read(full), c.from);
  }
}

TEST_F(FileUtilsTest, AbsoluteSearchPathAndAbsoluteNames) {
  TempDir other;
  const std::string elsewhere = other.write("x.txt", "abs");
  files.addSearchPath(other.path());
  EXPECT_EQ(files.fullPathForFilename("x.txt"), other.file("x.txt"));
  EXPECT_EQ(files.fullPathForFilename(elsewhere), elsewhere);
  EXPECT_EQ(files.fullPathForFilename(other.file("nope.txt")), "");
}

TEST_F(FileUtilsTest, FolderIsNotAFile) {
  // Makes a directory whose name looks like a sound file; it exists on the search path but must
  // not be returned.
  std::filesystem::create_directories(dir.file("sounds/bg.mp3"));
  files.addSearchPath("sounds");
  EXPECT_EQ(files.fullPathForFilename("bg.mp3"), "");
}

TEST_F(FileUtilsTest, MissingFileIsReportedWithItsNameAndThePlacesTried) {
  files.addSearchPath("misc");
  files.addSearchPath("sounds");
  TraceRecorder trace;
  // The error is expected here, so it is kept out of the log; the trace still records it.
  log::setQuiet(true);
  EXPECT_EQ(files.fullPathOrReport("gone.png"), "");
  log::setQuiet(false);

  const auto errors = trace.of("asset-error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(TraceRecorder::str(errors[0], "path"), "gone.png");
  const std::string reason = TraceRecorder::str(errors[0], "reason");
  EXPECT_NE(reason.find(dir.path()), std::string::npos) << reason;
  // The places are listed in the order they were tried, so misc comes before sounds.
  EXPECT_LT(reason.find("misc/"), reason.find("sounds/")) << reason;
}

TEST_F(FileUtilsTest, GetDataHonoursTheSizeLimit) {
  dir.write("ten.bin", "0123456789");
  EXPECT_EQ(files.getString("ten.bin").value_or(""), "0123456789");
  // The file holds 10 bytes; with a limit of 9 the call gives no data rather than the first 9
  // bytes.
  EXPECT_FALSE(files.getData("ten.bin", 9).has_value());
  EXPECT_FALSE(files.getData("absent.bin").has_value());
}

// Environment variables set for one test and put back afterwards.
class ScopedEnv {
 public:
  // Keeps only the pointer to the name, so the name must outlive this object, as a string literal
  // does. A null value unsets the variable.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string, because the pointer from getenv may go stale once the variable is
    // changed.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(FileUtilsTest, WritableFolderFollowsOverrideThenXdgThenHome) {
  const std::string d = dir.path();
  struct Case {
    bool override;
    std::string xdg;
    std::string expected;
  } cases[] = {
      {false, d + "/xdg", d + "/xdg/testapp/"},
      {false, "relative/xdg", d + "/home/.local/share/testapp/"},
      {false, "", d + "/home/.local/share/testapp/"},
      {true, d + "/xdg", d + "/override/"},
  };
  // Home points into the temporary folder, so the fallback cases create nothing in the real one.
  ScopedEnv home("HOME", (d + "/home").c_str());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // The temporary string lives until the end of this statement, which is enough because setenv
    // copies the value.
    ScopedEnv data("TESTAPP_DATA_DIR", c.override ? (d + "/override").c_str() : nullptr);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg.c_str());
    files.reset();
    EXPECT_EQ(files.getWritablePath(), c.expected);
    EXPECT_TRUE(std::filesystem::is_directory(c.expected)) << "created on first use";
  }
}

TEST_F(FileUtilsTest, DataDirOptionWinsOverTheEnvironment) {
  ScopedEnv data("TESTAPP_DATA_DIR", dir.file("env").c_str());
  files.setWritablePath(dir.file("option"));
  EXPECT_EQ(files.getWritablePath(), dir.file("option") + "/");
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("option")));
  // The folder that lost is not even created.
  EXPECT_FALSE(std::filesystem::exists(dir.file("env")));
}

}  // namespace
}  // namespace engine
