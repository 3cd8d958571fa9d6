// The HTTP client against a real local server: answers and failures on the main thread at a
// frame's start, bounds, and shutting down with requests under way.
#include <string>
#include <thread>
#include <vector>

#include "tests/unit/net/NetFixture.h"

namespace engine::testing {
namespace {

using net::HttpClient;
using net::HttpLimits;
using net::HttpResponse;

class HttpClientTest : public NetFixture {};

TEST_F(HttpClientTest, AnswerArrivesOnTheMainThreadAtTheStartOfTheNextFrame) {
  server.http().Get("/feed", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("a|b|c", "text/plain");
  });
  server.start();
  HttpClient client;
  std::vector<HttpResponse> got;
  std::thread::id thread;
  uint64_t frame = 0;
  client.send({server.url("/feed"), "feed", [&](HttpClient* c, const HttpResponse& r) {
                 EXPECT_EQ(c, &client);
                 got.push_back(r);
                 thread = std::this_thread::get_id();
                 frame = director->getFrameCount();
               }});
  EXPECT_TRUE(got.empty()) << "answered inside send()";
  EXPECT_EQ(client.pendingCount(), 1u);
  frames(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(frame, 1u);
  EXPECT_EQ(thread, std::this_thread::get_id());
  EXPECT_TRUE(got[0].succeeded()) << got[0].error;
  EXPECT_EQ(got[0].status, 200);
  EXPECT_EQ(got[0].body, "a|b|c");
  EXPECT_EQ(got[0].tag, "feed");
  EXPECT_EQ(client.pendingCount(), 0u);
  const auto http = trace.of("http");
  ASSERT_EQ(http.size(), 1u);
  EXPECT_EQ(TraceRecorder::str(http[0], "tag"), "feed");
  EXPECT_EQ(TraceRecorder::num(http[0], "status"), 200);
  EXPECT_EQ(TraceRecorder::num(http[0], "bytes"), 5);
}

// Every way a request can go wrong still ends in exactly one response, with the status the
// server sent (0 when none) and a reason unless an answer came whole.
TEST_F(HttpClientTest, EveryFailureEndsInOneResponseSayingWhy) {
  const std::string big(70000, 'x');
  server.http().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
    res.status = 404;
    res.set_content("no such feed", "text/plain");
  });
  server.http().Get("/big", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(big, "text/plain");
  });
  server.http().Get("/big-chunked", [&](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider("text/plain", [&](size_t, httplib::DataSink& sink) {
      for (int i = 0; i < 70; ++i) sink.write(big.data(), 1000);
      sink.done();
      return true;
    });
  });
  server.http().Get(
      "/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
  server.http().Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("file:///etc/passwd");
  });
  server.http().Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
    server.gate();
    res.set_content("late", "text/plain");
  });
  server.start();
  const ClosedPort closed;

  struct Case {
    std::string url;
    double totalTimeout;
    int status;
    const char* error;  // part of the reason; "" for a whole answer
  };
  const Case cases[] = {
      {server.url("/missing"), 10, 404, ""},
      {server.url("/big"), 10, 200, "larger than 65536 bytes"},
      {server.url("/big-chunked"), 10, 200, "larger than 65536 bytes"},
      {server.url("/loop"), 10, 302, "redirects"},
      {server.url("/to-file"), 10, 302, "file"},
      {server.url("/hang"), 0.3, 0, "imed out"},
      {"http://127.0.0.1:" + std::to_string(closed.port) + "/x", 10, 0, "onnect"},
      {"file:///etc/passwd", 10, 0, "not an http:// or https:// address"},
      {"", 10, 0, "empty"},
      {"http:///feed", 10, 0, "no host"},
      {"http://127.0.0.1/a b", 10, 0, "white space"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    HttpLimits limits;
    limits.totalTimeout = c.totalTimeout;
    HttpClient client(limits);
    int answers = 0;
    HttpResponse got;
    client.send({c.url, "t", [&](HttpClient*, const HttpResponse& r) {
                   ++answers;
                   got = r;
                 }});
    for (int i = 0; i < 600 && answers == 0; ++i) frames(1);
    frames(2);
    ASSERT_EQ(answers, 1);
    EXPECT_EQ(got.status, c.status);
    if (*c.error) {
      EXPECT_FALSE(got.succeeded());
      EXPECT_NE(got.error.find(c.error), std::string::npos) << got.error;
    } else {
      EXPECT_TRUE(got.succeeded()) << got.error;
    }
    EXPECT_LE(got.body.size(), limits.maxBodyBytes);
  }
}

// The shared client is destroyed while a request waits for a slow server: the answer that
// comes afterwards reaches no handler, and the next shared client works from scratch.
TEST_F(HttpClientTest, ShutDownLeavesNoHandlerToRun) {
  net::setVirtualClock(false);
  server.http().Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
    server.gate();
    res.set_content("late", "text/plain");
  });
  server.http().Get("/fast", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("now", "text/plain");
  });
  server.start();
  bool slowAnswered = false;
  HttpClient::getInstance()->send({server.url("/slow"), "slow",
                                   [&](HttpClient*, const HttpResponse&) { slowAnswered = true; }});
  frames(3);
  ASSERT_EQ(HttpClient::getInstance()->pendingCount(), 1u);
  HttpClient::destroyInstance();
  server.release();  // the server answers now, to nobody
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  runUntil([&] { return std::chrono::steady_clock::now() > until; });
  EXPECT_FALSE(slowAnswered);
  EXPECT_TRUE(trace.of("http").empty());

  std::string body;
  HttpClient::getInstance()->send(
      {server.url("/fast"), "fast", [&](HttpClient*, const HttpResponse& r) { body = r.body; }});
  EXPECT_TRUE(runUntil([&] { return !body.empty(); }));
  EXPECT_EQ(body, "now");
}

// A handler that destroys its own client ends the client's other requests, quietly.
TEST_F(HttpClientTest, AHandlerMayDestroyItsClient) {
  server.http().Get("/a", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("a", "text/plain");
  });
  server.start();
  int answers = 0;
  auto handler = [&](HttpClient*, const HttpResponse&) {
    ++answers;
    HttpClient::destroyInstance();
  };
  HttpClient::getInstance()->send({server.url("/a"), "1", handler});
  HttpClient::getInstance()->send({server.url("/a"), "2", handler});
  frames(5);
  EXPECT_EQ(answers, 1);
}

// With the virtual clock a slow answer still comes in the first frame (the frame waits for
// it); without it the frame goes on at once and the answer comes in a later one.
TEST_F(HttpClientTest, OnlyTheVirtualClockMakesFramesWaitForAnswers) {
  server.http().Get("/slowish", [](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    res.set_content("ok", "text/plain");
  });
  server.start();
  for (const bool virtualClock : {true, false}) {
    SCOPED_TRACE(virtualClock ? "virtual clock" : "real time");
    net::setVirtualClock(virtualClock);
    HttpClient client;
    uint64_t answeredAt = 0;
    const uint64_t sentAt = director->getFrameCount();
    client.send({server.url("/slowish"), "s", [&](HttpClient*, const HttpResponse&) {
                   answeredAt = director->getFrameCount();
                 }});
    frames(1);
    if (virtualClock) {
      EXPECT_EQ(answeredAt, sentAt + 1);
    } else {
      EXPECT_EQ(answeredAt, 0u);
      EXPECT_TRUE(runUntil([&] { return answeredAt != 0; }));
      EXPECT_GT(answeredAt, sentAt + 1);
    }
  }
}

}  // namespace
}  // namespace engine::testing
