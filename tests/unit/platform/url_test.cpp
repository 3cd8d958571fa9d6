/*
 * Checks how addresses are judged and then handed to the desktop's opener. checkUrl is tested
 * alone on tables of accepted and refused addresses. openUrl is tested as a whole: it checks the
 * address, holds back calls that come too soon, starts the opener as a separate process and traces
 * the result. Scripts placed first on PATH stand for the opener and append to a record file what
 * they were given. Openers run alongside the test, so the record is read after waitForUrlOpeners,
 * and pacing follows the director's game time.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/AppIdentity.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/UrlCheck.h"
#include "engine/platform/UrlOpener.h"
#include "tests/unit/store/TempDir.h"
#include "tests/unit/store/TraceRecorder.h"

namespace engine {
namespace {

using testing::TempDir;
using testing::TraceRecorder;

TEST(UrlCheck, AcceptsStoreLinksAndWebPagesAndMapsStoreLinksForTheDesktop) {
  // The second column is the address the opener is to get. Store links become web pages, and a
  // search also gains the apps filter, while web addresses pass unchanged down to the case of
  // their letters.
  const struct {
    const char* url;
    const char* opened;
  } cases[] = {
      {"market://details?id=com.example.app_2",
       "https://play.google.com/store/apps/details?id=com.example.app_2"},
      {"market://search?q=pub:Example",
       "https://play.google.com/store/search?q=pub:Example&c=apps"},
      {"https://example.com/privacy?a=1&b=%20x#top", "https://example.com/privacy?a=1&b=%20x#top"},
      {"HTTP://Example.com", "HTTP://Example.com"},
      {"http://[::1]:8080/", "http://[::1]:8080/"},
  };
  for (const auto& c : cases) {
    const UrlCheck check = checkUrl(c.url);
    EXPECT_TRUE(check.ok) << c.url << ": " << check.reason;
    EXPECT_EQ(check.address, c.opened);
  }
}

TEST(UrlCheck, RefusesWhatCouldMisleadAnOpenerOrAShell) {
  // Each reason is a part of the expected message. The long cases pass their limits by little: the
  // store id by one byte, and the web address by the length of its prefix.
  const struct {
    std::string url;
    const char* reason;
  } cases[] = {
      {"market://details?id=com.x y", "white space"},
      {"market://details?id=com.x\"y", "quote"},
      {"market://details?id=com.x'y", "quote"},
      {"market://details?id=com.x\ny", "line break"},
      {"market://details?id=com.x;reboot", "';'"},
      {"market://details?id=$(reboot)", "'$'"},
      {"market://details?id=a|b", "'|'"},
      {"https://example.com/`id`", "quote"},
      {"https://example.com/\x01", "control character"},
      {"https://example.com/\x7f", "control character"},
      {"https://ex\xc3\xa4mple.com/", "outside ASCII"},
      {"market://details?id=", "no store id"},
      {"market://details?id=a-b", "store id"},
      {"market://details?id=a&hl=en", "store id"},
      {"market://details?id=" + std::string(kMaxStoreIdBytes + 1, 'a'), "too long"},
      {"market://launch?x=1", "store link"},
      {"file:///etc/passwd", "does not start"},
      {"javascript:alert", "does not start"},
      {"-help", "does not start"},
      {"https://", "no host"},
      {"https:///etc", "no host"},
      {"https://example.com/%zz", "%-escape"},
      {"https://example.com/%4", "%-escape"},
      {"", "empty"},
      {"https://example.com/" + std::string(kMaxUrlBytes, 'a'), "longer"},
  };
  for (const auto& c : cases) {
    const UrlCheck check = checkUrl(c.url);
    // Some of these addresses hold control bytes, so they are made printable before they reach the
    // test's output.
    EXPECT_FALSE(check.ok) << printableText(c.url);
    EXPECT_NE(check.reason.find(c.reason), std::string::npos)
        << printableText(c.url) << ": " << check.reason;
  }
}

// Fakes of xdg-open and of the shells, first on PATH: each records how it was started.
class UrlOpenerTest : public ::testing::Test {
 protected:
  // The second name is the prefix of the environment variable that selects the opener,
  // TESTAPP_URL_OPENER.
  void SetUp() override {
    setAppIdentity("testapp", "TESTAPP");
    const std::string record = dir.file("record");
    for (const char* name : {"xdg-open", "other-opener"}) {
      // Writes the script's name, the number of arguments and then each argument on its own line.
      // An address split in two would show as a count of 2.
      fake(name, "printf '%s\\n' \"$(basename \"$0\")\" \"$#\" \"$@\" >> '" + record + "'\n");
    }
    for (const char* shell : {"sh", "bash", "dash"}) {
      // Leaves a mark and then runs the real shell, so a shell started by name appears in the
      // record while its command still works. The fakes name /bin/sh by its full path and so do
      // not set this off themselves.
      fake(shell, "echo 'a shell ran' >> '" + record + "'\nexec /bin/" + shell + " \"$@\"\n");
    }
    // The old values are kept as optionals, so that a variable that was not set can be told from
    // one set to nothing.
    if (const char* p = std::getenv("PATH")) oldPath_ = p;
    ::setenv("PATH", (dir.file("bin") + ":" + oldPath_.value_or("/usr/bin:/bin")).c_str(), 1);
    if (const char* o = std::getenv("TESTAPP_URL_OPENER")) oldOpener_ = o;
    ::unsetenv("TESTAPP_URL_OPENER");
    setUrlOpener("");
    // The time of the last opening outlives a test, and without this the first call here could be
    // too soon.
    resetUrlPacing();
  }
  void TearDown() override {
    // Openers still running write into dir, so they must end before it is removed.
    waitForUrlOpeners();
    ::setenv("PATH", oldPath_.value_or("/usr/bin:/bin").c_str(), 1);
    if (oldOpener_) ::setenv("TESTAPP_URL_OPENER", oldOpener_->c_str(), 1);
    setUrlOpener("");
  }
  void fake(const std::string& name, const std::string& body) {
    const std::string path = dir.write("bin/" + name, "#!/bin/sh\n" + body);
    ::chmod(path.c_str(), 0755);
  }
  std::string record() {
    waitForUrlOpeners();
    return TempDir::read(dir.file("record"));
  }

  TempDir dir;
  std::optional<std::string> oldPath_, oldOpener_;
  Director director;  // its game time paces the openers
};

TEST_F(UrlOpenerTest, OpenerGetsTheAddressAsItsOneArgumentWithoutAShell) {
  TraceRecorder trace;
  // The & and # mean something to a shell. They must arrive untouched within the single argument.
  EXPECT_TRUE(openUrl("https://example.com/a?b=1&c=2#x"));
  waitForUrlOpeners();  // the two openers would race to write the record
  director.advance(kMinSecondsBetweenUrls);
  EXPECT_TRUE(openUrl("market://details?id=com.example.app"));
  EXPECT_EQ(record(),
            "xdg-open\n1\nhttps://example.com/a?b=1&c=2#x\n"
            "xdg-open\n1\nhttps://play.google.com/store/apps/details?id=com.example.app\n");
  const auto urls = trace.of("url");
  ASSERT_EQ(urls.size(), 2u);
  // The trace keeps the address as the game asked for it, while the record above shows the web
  // page it was turned into.
  EXPECT_EQ(TraceRecorder::str(urls[1], "address"), "market://details?id=com.example.app");
  EXPECT_EQ(TraceRecorder::str(urls[1], "result"), "opened");
}

TEST_F(UrlOpenerTest, RefusedAddressStartsNothingAndIsReported) {
  TraceRecorder trace;
  const std::string refused[] = {"market://details?id=a b", "market://details?id=a\"b",
                                 "market://details?id=a\nb", "market://details?id=a;b"};
  // The refusals are expected, so their log lines are kept out of the test's output.
  log::setQuiet(true);
  for (const std::string& url : refused) EXPECT_FALSE(openUrl(url)) << printableText(url);
  log::setQuiet(false);
  EXPECT_EQ(record(), "");
  const auto urls = trace.of("url");
  ASSERT_EQ(urls.size(), std::size(refused));
  for (size_t i = 0; i < urls.size(); ++i) {
    EXPECT_EQ(TraceRecorder::str(urls[i], "address"), refused[i]);
    EXPECT_EQ(TraceRecorder::str(urls[i], "result"), "refused");
  }
}

TEST_F(UrlOpenerTest, EnvironmentNamesAnotherOpenerAndAMissingOneIsAFailure) {
  ::setenv("TESTAPP_URL_OPENER", "other-opener", 1);
  EXPECT_TRUE(openUrl("https://example.com/"));
  EXPECT_EQ(record(), "other-opener\n1\nhttps://example.com/\n");

  // Recording starts after the first opening, so the failure is the one event it should hold.
  TraceRecorder trace;
  director.advance(kMinSecondsBetweenUrls);
  // The environment variable is still set to other-opener, so this also shows that an opener set
  // in code takes precedence.
  setUrlOpener("no-such-opener-anywhere");
  log::setQuiet(true);
  EXPECT_FALSE(openUrl("https://example.com/"));
  log::setQuiet(false);
  ASSERT_EQ(trace.of("url").size(), 1u);
  EXPECT_EQ(TraceRecorder::str(trace.of("url")[0], "result"), "failed");
}

// Fifty taps on a store button in a few seconds: one opener a second, the rest too soon.
TEST_F(UrlOpenerTest, AtMostOneAddressIsOpenedASecond) {
  TraceRecorder trace;
  int opened = 0;
  for (int tap = 0; tap < 50; ++tap) {
    if (openUrl("https://example.com/")) ++opened;
    director.advance(0.1);  // six frames between taps
  }
  // Fifty taps 0.1 s apart cover 5 s, and taps 0, 10, 20, 30 and 40 open. A tap that came too soon
  // must not restart the wait, or only the first would get through.
  EXPECT_EQ(opened, 5);
  waitForUrlOpeners();
  const auto urls = trace.of("url");
  ASSERT_EQ(urls.size(), 50u);
  for (size_t i = 0; i < urls.size(); ++i) {
    EXPECT_EQ(TraceRecorder::str(urls[i], "result"), i % 10 == 0 ? "opened" : "too-soon") << i;
  }
  // A refused address neither opens nor holds back the next one.
  director.advance(kMinSecondsBetweenUrls);
  log::setQuiet(true);
  EXPECT_FALSE(openUrl("market://details?id=a b"));
  log::setQuiet(false);
  EXPECT_TRUE(openUrl("https://example.com/"));
}

// Tests switch the opener off: the address is still checked, paced and traced, and nothing
// is started.
TEST_F(UrlOpenerTest, ADryRunTracesAndPacesButStartsNothing) {
  TraceRecorder trace;
  setUrlOpenerDryRun(true);
  EXPECT_TRUE(openUrl("market://details?id=com.example.app"));
  // No time has passed since the call above, so it is too soon: an opening in a dry run counts for
  // the pacing like a real one.
  EXPECT_FALSE(openUrl("market://details?id=com.example.app"));
  log::setQuiet(true);
  // This call also comes within the waiting time, yet it is traced as refused, which shows that
  // the address is checked before the pacing.
  EXPECT_FALSE(openUrl("market://details?id=a b"));
  log::setQuiet(false);
  // The switch is global and would otherwise keep later tests from starting their openers.
  setUrlOpenerDryRun(false);
  EXPECT_EQ(record(), "");
  const auto urls = trace.of("url");
  ASSERT_EQ(urls.size(), 3u);
  EXPECT_EQ(TraceRecorder::str(urls[0], "result"), "opened");
  EXPECT_EQ(TraceRecorder::str(urls[1], "result"), "too-soon");
  EXPECT_EQ(TraceRecorder::str(urls[2], "result"), "refused");
}

}  // namespace
}  // namespace engine
