#pragma once
// Opening an address with the platform: a web page or the app store.
//
// The address is checked first (see UrlCheck.h); a refused one is logged and not opened. On
// the desktop the opener program (xdg-open, or the one named by $PREFIX_URL_OPENER, for
// tests and headless runs) is started directly with the address as its one argument; no
// shell is ever involved. Every request reaches the trace: "url" {address, result} with
// result "opened", "refused", "failed" or "too-soon". The game does not wait for the opener.
//
// At most one opener is started a second (whether it then works or not): a child tapping a store
// button fifty times starts one browser, not fifty. The second comes from the running director's
// game time (so tests on virtual time are exact), else from the monotonic clock.

#include <string>

namespace engine {

// False when nothing was started: refused, too soon after the last one, or the opener failed.
bool openUrl(const std::string& url);
inline constexpr double kMinSecondsBetweenUrls = 1.0;

// The program started for openUrl: setUrlOpener's, else $PREFIX_URL_OPENER (see
// setAppIdentity), else xdg-open.
std::string urlOpenerProgram();
// "" goes back to the default.
void setUrlOpener(std::string program);

// Tests: while on, an address that passes the check and the pacing is traced as "opened" but
// no program is started, so a test can tap every link without a browser or a child process.
void setUrlOpenerDryRun(bool on);

// Forgets when the last address was opened (tests: each starts with a new director, which may
// live where the last one did).
void resetUrlPacing();

// Waits for every opener started so far to end (tests; the process end).
void waitForUrlOpeners();

}  // namespace engine
