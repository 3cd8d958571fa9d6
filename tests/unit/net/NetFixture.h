#pragma once
// Network tests: a director whose frames deliver the results, a local server, the trace.
// The virtual clock is on unless a test turns it off, so a prompt answer arrives in the
// first frame after its request.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/core/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Pacing.h"
#include "tests/unit/net/LocalServer.h"
#include "tests/unit/store/TraceRecorder.h"

namespace engine::testing {

class NetFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    director = std::make_unique<Director>();
    net::setVirtualClock(true);
  }
  void TearDown() override {
    net::HttpClient::destroyInstance();
    net::setVirtualClock(false);
    server.stop();
    director.reset();
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) director->mainLoop();
  }
  // Runs frames until `done` (true) or `realSeconds` of real time have passed (false),
  // resting a millisecond between frames.
  bool runUntil(const std::function<bool()>& done, double realSeconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      director->mainLoop();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // A port on which nothing listens: bound, never listening, so connecting is refused.
  struct ClosedPort {
    int fd = -1;
    int port = 0;
    ClosedPort() {
      fd = ::socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in a{};
      a.sin_family = AF_INET;
      a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      socklen_t len = sizeof a;
      ::bind(fd, reinterpret_cast<sockaddr*>(&a), len);
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
      port = ntohs(a.sin_port);
    }
    ~ClosedPort() { ::close(fd); }
  };

  std::unique_ptr<Director> director;
  LocalServer server;
  TraceRecorder trace;
};

}  // namespace engine::testing
