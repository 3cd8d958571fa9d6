/*
 * Tests the settings store through real files in a fresh folder. A typical test opens a Settings,
 * changes values through the setters, lets flush, the destructor or a Director frame save them,
 * and opens a second store on the same path to see what reached the disk. Files that are corrupt,
 * unreadable or too big and writes that fail are set up on purpose, and the captured stderr shows
 * how often the store reported them.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <filesystem>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/store/Settings.h"
#include "tests/unit/store/TempDir.h"
#include "tests/unit/store/TraceRecorder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::TraceRecorder;

// gtest builds a new fixture for each test, so no file passes from one test to the next. Stores
// that are local to a test body are destroyed before `dir`, so their last write still finds the
// folder.
class SettingsTest : public ::testing::Test {
 protected:
  std::string path() const { return dir.file("settings.json"); }
  // Counts the log lines of `run` that contain `needle`.
  template <typename F>
  static int logLinesWith(const std::string& needle, F run) {
    ::testing::internal::CaptureStderr();
    // gtest allows one stderr capture at a time, so `run` must not start another.
    run();
    const std::string err = ::testing::internal::GetCapturedStderr();
    int n = 0;
    // The search goes on one character after the last hit, so it counts occurrences. Choose a
    // needle that appears once per message.
    for (size_t at = err.find(needle); at != std::string::npos; at = err.find(needle, at + 1)) ++n;
    return n;
  }

  TempDir dir;
};

// Expects a store with b = true, i = 7 and s = "text". The defaults are picked so that a silent
// conversion shows: true read as an int would be 1, so the default is 2, and the int is read as a
// bool with both defaults.
void expectTypedReads(const Settings& s) {
  struct Case {
    const char* what;
    bool got;
  };
  // Each reader: the stored value of its own type, else its default.
  const Case cases[] = {
      {"bool of bool", s.getBool("b", false) == true},
      {"bool absent", s.getBool("absent", true) == true},
      {"bool of int", s.getBool("i", true) == true && s.getBool("i", false) == false},
      {"bool of string", s.getBool("s", true) == true},
      {"int of int", s.getInt("i", 0) == 7},
      {"int absent", s.getInt("absent", 5) == 5},
      {"int of bool", s.getInt("b", 2) == 2},
      {"int of string", s.getInt("s", 1) == 1},
      {"string of string", s.getString("s", "x") == "text"},
      {"string absent", s.getString("absent", "NULL") == "NULL"},
      {"string of int", s.getString("i", "d") == "d"},
      {"string of bool", s.getString("b") == ""},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.got) << c.what;
}

TEST_F(SettingsTest, TypedReadsGiveTheDefaultForAbsentKeysAndOtherTypes) {
  {
    Settings s;
    s.open(path());
    s.setBool("b", true);
    s.setInt("i", 7);
    s.setString("s", "text");
    expectTypedReads(s);
  }
  // The first store is gone by now, so these reads depend on the file, which has to keep the types
  // as well as the values.
  Settings restarted;
  restarted.open(path());
  expectTypedReads(restarted);
}

TEST_F(SettingsTest, ValuesSurviveARestartByteForByte) {
  // The literals are split before "e" because a hex escape takes in all hex digits that follow:
  // \x9f and "e" would become one escape. The length 10 covers "nul", the zero byte and "inside".
  const std::string awkward[] = {
      "",
      "NULL",
      "Gr\xc3\xbc\xc3\x9f"
      "e \xe2\x9c\x93",
      std::string("nul\0inside", 10),
      "\xff\xfe latin-1 \xe9",
      "quote \" backslash \\ newline \n tab \t",
      std::string(70000, 'x'),
  };
  {
    Settings s;
    s.open(path());
    for (size_t i = 0; i < std::size(awkward); ++i)
      s.setString("s" + std::to_string(i), awkward[i]);
    s.setInt("min", INT_MIN);
    s.setInt("max", INT_MAX);
    s.setInt("retyped", 3);
    // The second write replaces the type along with the value, so the int read below falls back to
    // its default.
    s.setString("retyped", "now a string");
    s.setBool("off", false);
    s.setString(
        "Gr\xc3\xbc\xc3\x9f"
        "e",
        "key in UTF-8");
  }  // destroyed without an explicit flush: the destructor writes
  Settings s;
  s.open(path());
  for (size_t i = 0; i < std::size(awkward); ++i) {
    // The default "<absent>" tells a stored empty string, as under s0, from a key that was lost.
    EXPECT_EQ(s.getString("s" + std::to_string(i), "<absent>"), awkward[i]) << i;
  }
  EXPECT_EQ(s.getInt("min"), INT_MIN);
  EXPECT_EQ(s.getInt("max"), INT_MAX);
  EXPECT_EQ(s.getString("retyped"), "now a string");
  EXPECT_EQ(s.getInt("retyped", -1), -1);
  // The default is the opposite of the stored value, so a lost key would fail here.
  EXPECT_FALSE(s.getBool("off", true));
  EXPECT_TRUE(s.contains("off"));
  EXPECT_EQ(s.getString("Gr\xc3\xbc\xc3\x9f"
                        "e"),
            "key in UTF-8");
  // Loading does not count as a change; otherwise merely opening the store would lead to a write.
  EXPECT_FALSE(s.isDirty());
}

TEST_F(SettingsTest, EveryWriteIsTracedButOnlyChangesMakeTheStoreDirty) {
  Settings s;
  s.open(path());
  // Created after open, so the count below covers just the calls that follow.
  TraceRecorder trace;
  s.setBool("touchState", true);
  EXPECT_TRUE(s.getBool("touchState"));  // visible at once
  // Clears the dirty state, so the next check concerns the repeated write alone.
  ASSERT_TRUE(s.flush());
  s.setBool("touchState", true);
  EXPECT_FALSE(s.isDirty()) << "an unchanged value needs no write";
  s.setInt("useCase", 2);
  s.setString("rules", "NULL");
  EXPECT_TRUE(s.isDirty());

  const auto events = trace.of("setting");
  // Four setter calls give four events in call order. events[1] is the repeated touchState, traced
  // although it changed nothing.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(TraceRecorder::str(events[0], "key"), "touchState");
  EXPECT_EQ(TraceRecorder::str(events[0], "type"), "bool");
  EXPECT_TRUE(TraceRecorder::flag(events[1], "value"));
  EXPECT_EQ(TraceRecorder::str(events[2], "type"), "int");
  EXPECT_EQ(TraceRecorder::num(events[2], "value"), 2);
  EXPECT_EQ(TraceRecorder::str(events[3], "type"), "string");
  EXPECT_EQ(TraceRecorder::str(events[3], "value"), "NULL");
}

TEST_F(SettingsTest, FrameEndWritesOnlyFramesWithChanges) {
  Settings s;
  s.open(path());
  Director director;
  director.runWithScene(Scene::create());
  s.attachTo(director);

  s.setInt("load", 5);
  // One mainLoop call is one frame, and the attached store saves in it without an explicit flush.
  director.mainLoop();
  ASSERT_TRUE(fs::exists(path()));
  EXPECT_FALSE(s.isDirty());
  // With the file gone, a needless write in the next frame would show as the file coming back.
  fs::remove(path());
  director.mainLoop();
  EXPECT_FALSE(fs::exists(path())) << "nothing changed, nothing written";
  s.setInt("load", 6);
  director.mainLoop();
  // `s` is still alive, so the 6 must have come from the frame and not from its destructor.
  Settings reread;
  reread.open(path());
  EXPECT_EQ(reread.getInt("load"), 6);
}

TEST_F(SettingsTest, CorruptOrUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
  // In turn: no JSON, JSON of the wrong kind, JSON cut short, an empty file, and bytes with a zero
  // among them.
  const std::string contents[] = {
      "garbage", "[1, 2, 3]", "{\"soundState\": tr", "", std::string("\x00\x01\xff", 3),
  };
  for (size_t i = 0; i < std::size(contents); ++i) {
    SCOPED_TRACE(i);
    dir.write("settings.json", contents[i]);
    Settings s;
    const int lines = logLinesWith("settings file", [&] { s.open(path()); });
    EXPECT_EQ(lines, 1);
    EXPECT_FALSE(s.contains("soundState"));
    // The files set aside in earlier rounds stay, so the number goes up: .corrupt-1 for i = 0,
    // .corrupt-5 for i = 4, and .corrupt-6 for the folder after the loop.
    const std::string aside = path() + ".corrupt-" + std::to_string(i + 1);
    EXPECT_EQ(TempDir::read(aside), contents[i]) << "kept byte for byte under a new name";
    EXPECT_FALSE(fs::exists(path()));
    s.setBool("soundState", true);
    EXPECT_TRUE(s.flush()) << "the store works on from empty";
    // Frees the path for the next round and, after the last one, for the folder created below,
    // which could not take the place of a file.
    fs::remove(path());
  }
  // A folder where the file should be cannot be read either, and would block every write.
  fs::create_directories(path());
  Settings s;
  EXPECT_EQ(logLinesWith("not a regular file", [&] { s.open(path()); }), 1);
  s.setInt("x", 1);
  EXPECT_TRUE(s.flush());
  EXPECT_TRUE(fs::is_directory(path() + ".corrupt-6"));
}

// In a child process that cannot read the file (as another user when the tests run as root,
// who reads everything), opens the store, writes and flushes. Bits of the exit status: 1
// a value was loaded, 2 a write was not visible, 4 a flush claimed to have saved; 100 the
// child could not become another user.
int openUnreadableInChild(const std::string& file) {
  // The child ends with _exit, so it neither goes on with the test run nor destroys the fixture,
  // which would delete the folder under the parent.
  const pid_t pid = ::fork();
  if (pid == 0) {
    // The group is changed first, because after setuid the process no longer has the right to do
    // it.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(100);
    int status = 0;
    {
      // The inner scope runs the destructor before _exit, which would skip it, so a last write
      // attempt there is tested too.
      Settings s;
      s.open(file);
      if (s.contains("soundState")) status |= 1;
      // Stores false over the file's true and reads with the default true, so the result is false
      // only if the write is visible in memory.
      s.setBool("soundState", false);
      if (s.getBool("soundState", true)) status |= 2;
      if (s.flush()) status |= 4;
    }
    ::_exit(status);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // The status bits add up to 7 at most, so 100 and 255 (the child did not exit normally) cannot
  // be mistaken for them.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

TEST_F(SettingsTest, FileThatCannotBeReadIsLeftAsItIsAndNeverWrittenOver) {
  const std::string text = "{\"soundState\": true, \"levelNumber\": 7}";
  dir.write("settings.json", text);
  fs::permissions(dir.path(), fs::perms::all);  // the other user could replace it
  fs::permissions(path(), fs::perms::none);
  ::testing::internal::CaptureStderr();
  // The child inherits the redirected stderr, so the parent's capture holds the child's log lines.
  const int child = openUnreadableInChild(path());
  const std::string err = ::testing::internal::GetCapturedStderr();
  // Restored ahead of the skip and the checks, since the parent has to read the file again.
  fs::permissions(path(), fs::perms::owner_read | fs::perms::owner_write);
  if (child == 100) GTEST_SKIP() << "cannot run as another user here";

  EXPECT_EQ(child, 0) << "1 loaded, 2 write not visible, 4 flush claimed to save";
  // One line for the child's whole life: the failed open, the refused flush and the destructor do
  // not each report.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("cannot be read"), std::string::npos) << err;
  EXPECT_EQ(TempDir::read(path()), text);
  EXPECT_FALSE(fs::exists(path() + ".corrupt-1"));
  Settings later;  // readable again: nothing was lost
  later.open(path());
  EXPECT_EQ(later.getInt("levelNumber"), 7);
}

TEST_F(SettingsTest, UnknownValueTypesAreSkippedAndTheRestLoads) {
  dir.write("settings.json",
            R"({"real": 1.5, "null": null, "list": [1], "big": 99999999999, "ok": true,
                "obj": {"a": 1}, "badhex": {"bytes": "zz"}, "n": -4})");
  Settings s;
  // The six are real, null, list, big, obj and badhex: 99999999999 does not fit an int and "zz" is
  // not hex. Such entries do not make the file corrupt, so it stays in place.
  EXPECT_EQ(logLinesWith("6 entries", [&] { s.open(path()); }), 1);
  EXPECT_TRUE(s.getBool("ok"));
  EXPECT_EQ(s.getInt("n"), -4);
  EXPECT_FALSE(s.contains("real"));
  EXPECT_FALSE(s.contains("big"));
  EXPECT_FALSE(fs::exists(path() + ".corrupt-1"));
}

TEST_F(SettingsTest, FailedWritesKeepValuesLogOncePerBurstAndRetry) {
  // The folder "later" does not exist yet, which makes the writes fail.
  const std::string inMissingFolder = dir.file("later/settings.json");
  Settings s;
  s.open(inMissingFolder);
  Director director;
  director.runWithScene(Scene::create());
  s.attachTo(director);

  s.setString("adImagePath", "NULL");
  // Two flushes and one frame fail here, with a changed value in between, and still share a single
  // log line.
  const int lines = logLinesWith("cannot save the settings", [&] {
    EXPECT_FALSE(s.flush());
    s.setInt("show", 1);
    EXPECT_FALSE(s.flush());
    director.mainLoop();
  });
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(s.getString("adImagePath"), "NULL");
  EXPECT_TRUE(s.isDirty());

  // The folder comes back; the frame hook tries again after its wait, not at once.
  fs::create_directories(dir.file("later"));
  // One frame is too early: the hook is still waiting after the failures, so the values remain
  // unsaved although the folder is there.
  director.mainLoop();
  EXPECT_TRUE(s.isDirty());
  const int again = logLinesWith("saved again", [&] {
    // Runs kRetryFrames + 1 frames, enough for the wait to pass and the retry to happen. Further
    // frames must not log the recovery again.
    for (int i = 0; i <= Settings::kRetryFrames; ++i) director.mainLoop();
  });
  EXPECT_EQ(again, 1);
  EXPECT_FALSE(s.isDirty());
  Settings reread;
  reread.open(inMissingFolder);
  EXPECT_EQ(reread.getInt("show"), 1);
}

TEST_F(SettingsTest, FullDiskLeavesTheOldFileIntactAndNoTemporaryBehind) {
  Settings s;
  s.open(path());
  s.setString("rules", "old");
  ASSERT_TRUE(s.flush());
  const std::string before = TempDir::read(path());

  // A file size limit makes the write fail like a full disk would.
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // SIGXFSZ would end the process by default. Ignored, it lets the write return an error that the
  // store can handle.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // "old" fits in 4096 bytes and the 100000 byte value does not. Lowering just the soft limit lets
  // the process raise it again without special rights.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  s.setString("rules", std::string(100000, 'n'));
  bool ok = true;
  // The count is not needed; the call keeps the expected message out of the test output.
  logLinesWith("cannot save", [&] { ok = s.flush(); });
  // The limit applies to the whole process, so it is lifted before the checks and the later flush.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(ok);
  EXPECT_EQ(TempDir::read(path()), before);
  // The failed save does not undo the change in memory, which the last flush then writes.
  EXPECT_EQ(s.getString("rules").size(), 100000u);
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir.path())) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1) << "the temporary file was removed";
  EXPECT_TRUE(s.flush()) << "written once there is room";
}

TEST_F(SettingsTest, LeftoverTemporariesOfAKilledRunAreRemovedOnOpen) {
  dir.write("settings.json.tmp-Ab12Cd", "{\"half");
  // The suffix "notours" has seven characters where "Ab12Cd" has six, so it does not pass for a
  // temporary of the store. The next file has the right suffix but belongs to another name.
  dir.write("settings.json.tmp-notours", "kept");
  dir.write("other.json.tmp-Ab12Cd", "kept");
  Settings s;
  s.open(path());
  EXPECT_FALSE(fs::exists(dir.file("settings.json.tmp-Ab12Cd")));
  EXPECT_TRUE(fs::exists(dir.file("settings.json.tmp-notours")));
  EXPECT_TRUE(fs::exists(dir.file("other.json.tmp-Ab12Cd")));
}

TEST_F(SettingsTest, WritesThatTheFileCouldNotHoldAreRefused) {
  Settings s;
  s.open(path());
  s.setString("k", "kept");
  // Refused in turn: a key that is not UTF-8, a key with a zero byte, a key one byte too long, and
  // a value that takes the whole budget so that its one byte key goes over it.
  logLinesWith("refused", [&] {
    s.setString(std::string("bad\xff", 4), "v");
    s.setString(std::string("nul\0", 4), "v");
    s.setString(std::string(Settings::kMaxKeyBytes + 1, 'k'), "v");
    s.setString("k", std::string(Settings::kMaxTotalBytes, 'x'));
  });
  // A refused write leaves the earlier value as it was.
  EXPECT_EQ(s.getString("k"), "kept");
  EXPECT_FALSE(s.contains(std::string("bad\xff", 4)));
  ASSERT_TRUE(s.flush());
  Settings reread;
  reread.open(path());
  EXPECT_EQ(reread.getString("k"), "kept");
}

TEST_F(SettingsTest, FileOverTheBudgetIsKeptAsideAndAFullStoreStillTakesWritesThatDoNotGrow) {
  // Under the reader's limit, over the store's budget: loaded as it was, it refused every
  // later write, even the bool that lets the main menu take touches again.
  const std::string big(Settings::kMaxTotalBytes, 'x');
  const std::string text = "{\"isAdShowing\": true, \"promo\": \"" + big + "\"}";
  dir.write("settings.json", text);
  {
    Settings s;
    EXPECT_EQ(logLinesWith("kept it as", [&] { s.open(path()); }), 1);
    EXPECT_FALSE(s.contains("isAdShowing"));
    // A plain comparison, since EXPECT_EQ would print both huge strings on failure.
    EXPECT_TRUE(TempDir::read(path() + ".corrupt-1") == text) << "kept byte for byte";
    s.setBool("isAdShowing", false);
    EXPECT_TRUE(s.flush());
  }

  // Filled to the byte: what grows is refused, what does not grow is always taken.
  Settings s;
  s.open(path());
  s.setBool("isAdShowing", true);
  // The keys count toward the budget and the bool's value does not: 11 + 5 = 16 bytes are used, so
  // a promo of kMaxTotalBytes - 16 fills the store exactly.
  const size_t used = std::string("isAdShowing").size() + std::string("promo").size();
  s.setString("promo", std::string(Settings::kMaxTotalBytes - used, 'p'));
  ASSERT_EQ(s.getString("promo").size(), Settings::kMaxTotalBytes - used);
  logLinesWith("refused", [&] {
    // One byte more is refused here, and then a new key, which would add its own 6 bytes.
    s.setString("promo", s.getString("promo") + "p");
    s.setBool("newKey", true);
  });
  EXPECT_EQ(s.getString("promo").size(), Settings::kMaxTotalBytes - used) << "grew";
  EXPECT_FALSE(s.contains("newKey"));
  // None of these grows the total: a bool changed in place, a string of equal length, then a
  // shorter one.
  EXPECT_EQ(logLinesWith("refused",
                         [&] {
                           s.setBool("isAdShowing", false);
                           s.setString("promo", std::string(Settings::kMaxTotalBytes - used, 'q'));
                           s.setString("promo", "NULL");
                         }),
            0);
  EXPECT_FALSE(s.getBool("isAdShowing", true));
  EXPECT_EQ(s.getString("promo"), "NULL");
}

TEST_F(SettingsTest, StoreThatWasNeverOpenedLivesInMemory) {
  Settings s;
  s.setInt("a", 1);
  EXPECT_EQ(s.getInt("a"), 1);
  // There is no file to save to, yet flush reports success and clears the dirty state, so callers
  // need no special case.
  EXPECT_TRUE(s.flush());
  EXPECT_FALSE(s.isDirty());
}

}  // namespace
}  // namespace engine
