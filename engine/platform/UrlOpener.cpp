#include "engine/platform/UrlOpener.h"

#include <chrono>
#include <cstdlib>
#include <optional>

#include "engine/core/AppIdentity.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/platform/UrlCheck.h"
#include "engine/platform/UrlLaunch.h"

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
  reapOpeners();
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
  if (!launchOpener(program, check.address, &error)) {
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
  waitForOpeners();
}

}  // namespace engine
