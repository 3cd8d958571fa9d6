// The downloader against a real local server: reports per unit and per batch, and that a
// storage path only ever holds a whole, checked file.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/net/Downloader.h"
#include "engine/render/Image.h"
#include "tests/unit/net/NetFixture.h"
#include "tests/unit/store/TempDir.h"

namespace engine::testing {
namespace {

using net::Downloader;
using net::DownloadError;
using net::DownloadUnit;

namespace fs = std::filesystem;

// The check handed to each Downloader here. The decoded picture is thrown away; only the result
// matters, and the text in why, which ends up in the error message of a refused file.
bool isPng(const std::string& path, std::string& why) {
  Image image;
  return readPng(path, image, why);
}

// A picture of noise, so that it does not compress to almost nothing.
std::string pngBytes(int side) {
  // The directory only carries the picture from writePng to the read below; the bytes are returned
  // and the file is not needed again.
  TempDir dir;
  std::vector<uint8_t> rgba(static_cast<size_t>(side) * side * 4);
  // The fixed seed gives the same picture on every run. The product wraps modulo 2^32, which is
  // well defined for unsigned numbers, and the top byte is used because the low bits of such a
  // generator repeat after a short period.
  uint32_t x = 12345;
  for (uint8_t& b : rgba) {
    x = x * 1103515245u + 12345u;
    b = static_cast<uint8_t>(x >> 24);
  }
  // An ASSERT macro returns without a value, so it cannot be used in a function that returns a
  // string.
  EXPECT_TRUE(writePng(dir.file("p.png"), side, side, rgba.data()));
  return TempDir::read(dir.file("p.png"));
}

class DownloaderTest : public NetFixture {
 protected:
  // Adds the two good pictures but does not start the server: each test first adds its own
  // handlers and then calls start(). The handlers read small and large on the server's threads, so
  // both are filled here, before a request can arrive, and must not change afterwards.
  void SetUp() override {
    NetFixture::SetUp();
    small = pngBytes(4);
    large = pngBytes(64);
    server.http().Get("/small.png", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(small, "image/png");
    });
    server.http().Get("/large.png", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(large, "image/png");
    });
  }
  // Collects every report as one line, in order.
  void listen(Downloader& d) {
    // The same callback reports a single file and a whole batch. A batch comes with an empty
    // source and its own id, so it gives "ok pictures", where a file gives "ok first a.png".
    d.onTaskSuccess = [this](const std::string& src, const std::string& path,
                             const std::string& id) {
      reports.push_back("ok " + id + (src.empty() ? "" : " " + fs::path(path).filename().string()));
    };
    // The line holds the unit's id and then the batch's; the whole error is kept as well, for
    // checks of its message and unit.
    d.onTaskError = [this](const DownloadError& e) {
      reports.push_back("error " + e.unit.customId + " " + e.batchId);
      errors.push_back(e);
    };
  }
  // Looks only at the top level of dir, where the tests put their storage paths and so their part
  // files too.
  bool noPartFiles() const {
    for (const auto& f : fs::directory_iterator(dir.path())) {
      if (f.path().extension() == ".part") return false;
    }
    return true;
  }

  TempDir dir;
  std::string small, large;
  std::vector<std::string> reports;
  std::vector<DownloadError> errors;
};

TEST_F(DownloaderTest, ABatchReportsEachFileThenItself) {
  server.start();
  Downloader d({}, isPng);
  listen(d);
  d.createDownloadFileTasks({{server.url("/small.png"), dir.file("a.png"), "first"},
                             {server.url("/large.png"), dir.file("b.png"), "second"}},
                            "pictures");
  // One frame is enough because the virtual clock makes a frame wait for the answers under way.
  frames(1);
  const std::vector<std::string> expected = {"ok first a.png", "ok second b.png", "ok pictures"};
  EXPECT_EQ(reports, expected);
  EXPECT_EQ(TempDir::read(dir.file("a.png")), small);
  EXPECT_EQ(TempDir::read(dir.file("b.png")), large);
  EXPECT_TRUE(noPartFiles());
  const auto events = trace.of("download");
  // The trace has one start and one end for the batch, not a pair for each file.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(TraceRecorder::str(events[0], "batch"), "pictures");
  EXPECT_EQ(TraceRecorder::str(events[0], "result"), "started");
  EXPECT_EQ(TraceRecorder::str(events[1], "result"), "ok");
}

// A unit that fails is reported once, with its batch; its storage path keeps what it held
// before (here an earlier picture), never a part of the new file; the batch is not a success.
TEST_F(DownloaderTest, AFailedFileLeavesItsPathAsItWas) {
  server.http().Get("/missing.png", [](const httplib::Request&, httplib::Response& res) {
    res.status = 404;
    res.set_content("gone", "text/plain");
  });
  server.http().Get("/page.png", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("<html>not a picture</html>", "text/html");
  });
  // Half a picture sent as a complete answer: the transfer itself succeeds, so only the PNG check
  // can refuse it.
  server.http().Get("/cut.png", [this](const httplib::Request&, httplib::Response& res) {
    res.set_content(large.substr(0, large.size() / 2), "image/png");
  });
  server.http().Get("/dropped.png", [this](const httplib::Request&, httplib::Response& res) {
    // Here the full length is announced and the connection ends after half of it, so the failure
    // is found in the transfer, before the PNG check has a say.
    res.set_content_provider(large.size(), "image/png",
                             [this](size_t offset, size_t, httplib::DataSink& sink) {
                               if (offset > 0) return false;  // hang up halfway
                               sink.write(large.data(), large.size() / 2);
                               return true;
                             });
  });
  server.start();
  // reason is a part of the expected message, not the whole of it.
  struct Case {
    std::string url;
    size_t maxBytes;
    const char* reason;
  };
  const Case cases[] = {
      {server.url("/missing.png"), 4u << 20, "status 404"},
      {server.url("/page.png"), 4u << 20, "refused: not a PNG"},
      {server.url("/cut.png"), 4u << 20, "refused"},
      {server.url("/dropped.png"), 4u << 20, "transfer closed"},
      {server.url("/large.png"), 100, "larger than 100 bytes"},
      {"ftp://127.0.0.1/x.png", 4u << 20, "not an http"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    reports.clear();
    errors.clear();
    // Every case starts with the small picture in place, so a failed download that touched the
    // path would show in the comparison below.
    const std::string earlier = dir.write("pic.png", small);
    net::DownloaderLimits limits;
    limits.maxFileBytes = c.maxBytes;
    Downloader d(limits, isPng);
    listen(d);
    d.createDownloadFileTasks({{c.url, earlier, "pic"}}, "batch");
    // Waits for the first report, for at most 600 frames; the two frames after it would bring out
    // a second report for the same unit.
    for (int i = 0; i < 600 && reports.empty(); ++i) frames(1);
    frames(2);
    EXPECT_EQ(reports, std::vector<std::string>{"error pic batch"});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find(c.reason), std::string::npos) << errors[0].message;
    EXPECT_EQ(errors[0].unit.sourceUrl, c.url);
    EXPECT_EQ(errors[0].unit.storagePath, earlier);
    EXPECT_EQ(TempDir::read(earlier), small);
    EXPECT_TRUE(noPartFiles());
  }
  const auto events = trace.of("download");
  ASSERT_FALSE(events.empty());
  // The last event belongs to the last case, the ftp address, so even a unit refused for its
  // address ends its batch in the trace.
  EXPECT_EQ(TraceRecorder::str(events.back(), "result"), "error");
}

// One good file and one bad in a batch: the good one is in place, the bad one reported, and
// no batch success; two units writing one path at once: the second fails at once.
TEST_F(DownloaderTest, ABatchSucceedsOnlyWhenEveryFileDid) {
  server.start();
  Downloader d({}, isPng);
  listen(d);
  // The second address has no handler, so the server answers 404. The third unit shares its
  // storage path with the first, and since its picture is a different one, the content of a.png
  // tells which of the two was stored.
  d.createDownloadFileTasks({{server.url("/small.png"), dir.file("a.png"), "good"},
                             {server.url("/nothing-here.png"), dir.file("b.png"), "bad"},
                             {server.url("/large.png"), dir.file("a.png"), "same path"}},
                            "mixed");
  frames(1);
  const std::vector<std::string> expected = {"ok good a.png", "error bad mixed",
                                             "error same path mixed"};
  EXPECT_EQ(reports, expected);
  EXPECT_EQ(TempDir::read(dir.file("a.png")), small);
  EXPECT_FALSE(fs::exists(dir.file("b.png")));
}

// A download under way reports progress; destroying the downloader then ends it without a
// report and removes its part file.
TEST_F(DownloaderTest, DestroyingTheDownloaderEndsItsDownloadsQuietly) {
  // The handler below holds its answer back until release(). With the virtual clock on, a frame
  // would wait for that answer, and the test could not act in the middle of the transfer.
  net::setVirtualClock(false);
  server.http().Get("/trickle.png", [this](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider("image/png", [this](size_t offset, httplib::DataSink& sink) {
      // The first call sends 1000 bytes, fewer than the picture has, and the next one blocks on
      // the gate, so the download stays half done for as long as the test needs.
      if (offset == 0) return sink.write(large.data(), 1000);
      server.gate();
      sink.write(large.data() + 1000, large.size() - 1000);
      sink.done();
      return true;
    });
  });
  server.start();
  // Held by pointer so that the test can destroy it while its download is under way.
  auto d = std::make_unique<Downloader>(net::DownloaderLimits{}, isPng);
  listen(*d);
  int64_t received = 0;
  std::string progressOf;
  d->onTaskProgress = [&](int64_t now, int64_t, const std::string& id, const std::string& batch) {
    received = now;
    progressOf = id + "/" + batch;
  };
  d->createDownloadFileTasks({{server.url("/trickle.png"), dir.file("t.png"), "t"}}, "slow");
  // The first 1000 bytes have arrived and the rest waits at the gate, so the part file must exist
  // by now.
  ASSERT_TRUE(runUntil([&] { return received >= 1000; }));
  EXPECT_EQ(progressOf, "t/slow");
  EXPECT_TRUE(fs::exists(dir.file("t.png.part")));
  d.reset();
  // The part file need not be gone the moment the destructor returns, so its removal is awaited
  // for up to five seconds. The gate is still shut, which rules out that the file went because the
  // transfer finished.
  EXPECT_TRUE(runUntil([&] { return !fs::exists(dir.file("t.png.part")); }, 5));
  server.release();
  // Frames run for another 200 ms after the server is let go, so that a late report would have
  // time to show up.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
  runUntil([&] { return std::chrono::steady_clock::now() > until; });
  EXPECT_TRUE(reports.empty());
  EXPECT_FALSE(fs::exists(dir.file("t.png")));
}

}  // namespace
}  // namespace engine::testing
