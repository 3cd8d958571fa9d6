#pragma once
// Starting the program that opens an address: the platform's half of openUrl (UrlOpener.h),
// which has checked and paced the address already. Internal to engine/platform; the desktop's
// is UrlLaunch.cpp, the page's web/WebUrlLaunch.cpp.

#include <string>

namespace engine {

// Starts `program` with `address` as its one argument, no shell; false with the reason.
bool launchOpener(const std::string& program, const std::string& address, std::string* error);
// Collects openers that have ended.
void reapOpeners();
// Waits for every opener started so far to end.
void waitForOpeners();

}  // namespace engine
