/*
 * Emits numbered trace events and checks how many of them a TraceLog holds, finds again or writes
 * to its file under each way of keeping them. Events reach the log through trace::emit, which
 * names no log, so the blocks below let one log go before building the next. The last test puts a
 * script runner on top, whose checks read from a log that drops old events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "engine/harness/Script.h"
#include "engine/harness/ScriptRunner.h"
#include "engine/harness/TraceLog.h"

namespace engine::harness {
namespace {

// Numbering restarts at 0 on each call, so after a second call an event's n no longer equals its
// position in the log.
void emitTicks(size_t n) {
  for (size_t i = 0; i < n; ++i) trace::emit("tick", {{"n", static_cast<long long>(i)}});
}

long long tickNumber(const TimedEvent& e) {
  return std::get<int64_t>(*e.event.find("n"));
}

TEST(TraceLog, KeepsInMemoryOnlyWhatItsReadersAskFor) {
  Director director;
  {
    TraceLog everything(director);
    emitTicks(3000);
    EXPECT_EQ(everything.events().size(), 3000u);
  }
  {
    // The file is the only reader: nothing in memory, every line in the file.
    const std::string file = std::filesystem::temp_directory_path() / "tb-trace-none.jsonl";
    TraceLog none(director, TraceKeeping::None);
    ASSERT_TRUE(none.writeTo(file));
    emitTicks(3000);
    EXPECT_TRUE(none.events().empty());
    EXPECT_EQ(none.end(), 3000u);
    // The log is still open here, so its lines must have reached the file without a close.
    std::ifstream in(file);
    size_t lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    EXPECT_EQ(lines, 3000u);
    std::filesystem::remove(file);
  }
  {
    TraceLog checks(director, TraceKeeping::AfterCursor);
    emitTicks(3000);
    // Positions 0 to 2989 go and 2990 to 2999 stay, ten events. The rest are not renumbered, so
    // at(2995) still gives tick 2995.
    checks.release(2990);
    EXPECT_EQ(checks.events().size(), 10u);
    EXPECT_EQ(checks.firstKept(), 2990u);
    EXPECT_EQ(tickNumber(checks.at(2995)), 2995);
    EXPECT_EQ(checks.find(EventPattern("tick"), 0), 2990) << "released events are not searched";
    // No check for hours: bounded all the same, the latest kept.
    emitTicks(TraceLog::kMaxWindow + 5000);
    EXPECT_LE(checks.events().size(), TraceLog::kMaxWindow + 1024);
    EXPECT_GE(checks.events().size(), TraceLog::kMaxWindow);
    EXPECT_EQ(checks.end(), 3000 + TraceLog::kMaxWindow + 5000);
    EXPECT_EQ(tickNumber(checks.at(checks.end() - 1)),
              static_cast<long long>(TraceLog::kMaxWindow + 4999));
  }
}

TEST(TraceLog, AFailedWriteIsReportedOnceAndEndsTheFile) {
  Director director;
  TraceLog log(director);
  // On Linux /dev/full opens normally and fails writes with ENOSPC, so writeTo succeeds and the
  // trouble shows only once events arrive.
  ASSERT_TRUE(log.writeTo("/dev/full"));
  ::testing::internal::CaptureStderr();
  emitTicks(3);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_FALSE(log.closeFile());
  EXPECT_EQ(log.writeError(), std::strerror(ENOSPC));
  EXPECT_EQ(log.events().size(), 3u) << "the events themselves are kept as asked";
}

TEST(TraceLog, ScriptChecksWorkOnALogThatForgetsWhatIsBehindTheCursor) {
  Director director;
  director.runWithScene(Scene::create());
  TraceLog log(director, TraceKeeping::AfterCursor);
  long long frame = 0;
  director.addFrameEndHook([&frame] { trace::emit("tick", {{"n", frame++}}); });
  ParseError error;
  // At 60 frames a second "wait 600" covers ticks 0 to 35999 and "wait 1" ticks 36000 to 36059,
  // among them the 36010 looked for after the mark.
  auto script = parseScript(
      "wait 600\nexpect trace tick n=35999\nmark\nwait 1\nexpect trace tick n=36010 within 1\n"
      "expect no trace tick n=5 for 0\n",
      "idle.script", &error);
  ASSERT_TRUE(script) << error.message;
  ScriptRunner runner(director, log, {});
  const RunResult result = runner.run(*script);
  EXPECT_TRUE(result.ok) << result.message;
  // Ten minutes at sixty frames: 36,000 events seen, about a second's worth kept.
  EXPECT_GE(log.end(), 36060u);
  EXPECT_LT(log.events().size(), 1024u + 60u);
  AutoreleasePool::shared().drain();
}

}  // namespace
}  // namespace engine::harness
