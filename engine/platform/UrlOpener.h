#pragma once
// Opening an address with the platform: a web page or the app store.
//
// The address is checked first (see UrlCheck.h); a refused one is logged and not opened. On
// the desktop the opener program (xdg-open, or the one named by $PREFIX_URL_OPENER, for
// tests and headless runs) is started directly with the address as its one argument; no
// shell is ever involved. Every request reaches the trace: "url" {address, result} with
// result "opened", "refused" or "failed". The game does not wait for the opener.

#include <string>

namespace engine {

bool openUrl(const std::string& url);

// The program started for openUrl: setUrlOpener's, else $PREFIX_URL_OPENER (see
// setAppIdentity), else xdg-open.
std::string urlOpenerProgram();
// "" goes back to the default.
void setUrlOpener(std::string program);

// Waits for every opener started so far to end (tests; the process end).
void waitForUrlOpeners();

}  // namespace engine
