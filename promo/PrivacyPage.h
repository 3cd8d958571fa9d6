#pragma once
// Where the privacy policy is: a page under "/privacy/" on the maker's web host. The address
// is a setting of the build (CMake's TB_PRIVACY_URL, checked when the build is configured);
// empty, as in this tree, which knows no real host of the maker: the privacy pane's link then
// opens nothing and says so in the log.

#include <string>
#include <string_view>

namespace tumbleberry {

inline constexpr std::string_view kPrivacyPath = "/privacy/";

// An http:// or https:// address whose host (letters, digits, dots, hyphens, a port) is
// followed by a path under "/privacy/", and which the URL opener accepts.
bool isPrivacyPageAddress(std::string_view address);

// The build's address, or the one set since.
const std::string& privacyPage();
// Tests: another address. One that is not a privacy page leaves none (and a log line).
void setPrivacyPage(std::string address);

// Opens the page through the platform's URL opener. Without a valid address nothing opens and
// one log line says why. True when the opener was started.
bool openPrivacyPage();

}  // namespace tumbleberry
