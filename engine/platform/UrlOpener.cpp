#include "engine/platform/UrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/core/AppIdentity.h"
#include "engine/core/Director.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/platform/UrlCheck.h"

extern char** environ;

namespace engine {

namespace {

std::string& chosenOpener() {
  static std::string program;
  return program;
}

bool& dryRun() {
  static bool on = false;
  return on;
}

// Openers still running; reaped later so none is left a zombie.
std::vector<pid_t>& children() {
  static std::vector<pid_t> pids;
  return pids;
}

void reapFinished() {
  std::erase_if(children(), [](pid_t pid) {
    int status = 0;
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    return r == pid || (r < 0 && errno == ECHILD);
  });
}

// A moment on the clock that paces the openers: the director's game time while one runs.
struct PacingTime {
  const Director* clock = nullptr;  // null: the monotonic clock
  double seconds = 0;
};

PacingTime pacingNow() {
  if (const Director* d = Director::tryInstance()) return {d, d->getTotalTime()};
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return {nullptr, std::chrono::duration<double>(since).count()};
}

std::optional<PacingTime>& lastOpened() {
  static std::optional<PacingTime> last;
  return last;
}

bool tooSoon(const PacingTime& now) {
  const std::optional<PacingTime>& last = lastOpened();
  // Another clock (a new director) or one that went back starts afresh.
  if (!last || last->clock != now.clock || now.seconds < last->seconds) return false;
  constexpr double kFrameSlack = 1e-6;  // sixty steps of 1/60 s add up to a hair under 1
  return now.seconds - last->seconds < kMinSecondsBetweenUrls - kFrameSlack;
}

void report(const std::string& url, const char* result) {
  trace::emit("url", {{"address", url}, {"result", result}});
}

// Starts `program address` with standard input from /dev/null; errno text on failure.
bool spawnOpener(const std::string& program, const std::string& address, std::string* error) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 34)
  // The browser outlives us; it has no business with our sockets and files.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
  std::string arg0 = program;
  std::string arg1 = address;
  char* argv[] = {arg0.data(), arg1.data(), nullptr};
  pid_t pid = 0;
  const int rc = ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    *error = std::strerror(rc);
    return false;
  }
  children().push_back(pid);
  return true;
}

}  // namespace

std::string urlOpenerProgram() {
  if (!chosenOpener().empty()) return chosenOpener();
  if (auto env = appEnvironment("URL_OPENER")) return *env;
  return "xdg-open";
}

void setUrlOpener(std::string program) {
  chosenOpener() = std::move(program);
}

bool openUrl(const std::string& url) {
  reapFinished();
  const UrlCheck check = checkUrl(url);
  if (!check.ok) {
    log::warning("not opening the address \"" + printableText(url) + "\": it " + check.reason);
    report(url, "refused");
    return false;
  }
  const PacingTime now = pacingNow();
  if (tooSoon(now)) {
    report(url, "too-soon");
    return false;
  }
  lastOpened() = now;  // a failing opener is not tried again at once either
  if (dryRun()) {
    report(url, "opened");
    return true;
  }
  const std::string program = urlOpenerProgram();
  std::string error;
  if (!spawnOpener(program, check.address, &error)) {
    log::error("cannot start " + program + " to open " + check.address + ": " + error);
    report(url, "failed");
    return false;
  }
  report(url, "opened");
  return true;
}

void setUrlOpenerDryRun(bool on) {
  dryRun() = on;
}

void resetUrlPacing() {
  lastOpened().reset();
}

void waitForUrlOpeners() {
  for (pid_t pid : children()) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  children().clear();
}

}  // namespace engine
