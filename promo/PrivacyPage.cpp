/*
 * Keeps one privacy page address and opens it on request. Both the build's address and one set
 * later pass through checked, so the stored text is either a valid page or empty, and
 * openPrivacyPage only has to test for empty.
 */
#include "promo/PrivacyPage.h"

#include "engine/core/Log.h"
#include "engine/platform/UrlCheck.h"
#include "engine/platform/UrlOpener.h"

#ifndef TB_PRIVACY_URL
#define TB_PRIVACY_URL ""
#endif

namespace tumbleberry {

namespace {

// There is no '@' here, so an address with user details before the host is refused.
bool isHostCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '-' || c == ':';
}

// The address without its scheme, or empty if it has neither http:// nor https://.
std::string_view afterScheme(std::string_view address) {
  for (std::string_view scheme : {std::string_view("https://"), std::string_view("http://")}) {
    if (address.starts_with(scheme)) return address.substr(scheme.size());
  }
  return {};
}

std::string checked(std::string address) {
  // An empty address passes without a warning; it means that no page is set.
  if (address.empty() || isPrivacyPageAddress(address)) return address;
  engine::log::warning("the privacy page \"" + engine::printableText(address.substr(0, 120)) +
                       "\" is not an http(s) address under " + std::string(kPrivacyPath) +
                       "; the privacy link opens nothing");
  return {};
}

std::string& page() {
  // Checked once, on first use, so a warning about the build's address appears then and not at
  // start-up.
  static std::string address = checked(TB_PRIVACY_URL);
  return address;
}

}  // namespace

bool isPrivacyPageAddress(std::string_view address) {
  const std::string_view rest = afterScheme(address);
  const size_t slash = rest.find('/');
  // Slash 0 means an empty host. An address without a known scheme arrives here as empty text,
  // finds no slash and is refused too.
  if (slash == 0 || slash == std::string_view::npos) return false;
  for (const char c : rest.substr(0, slash)) {
    if (!isHostCharacter(c)) return false;
  }
  return rest.substr(slash).starts_with(kPrivacyPath) && engine::checkUrl(address).ok;
}

const std::string& privacyPage() {
  return page();
}

void setPrivacyPage(std::string address) {
  page() = checked(std::move(address));
}

bool openPrivacyPage() {
  if (page().empty()) {
    engine::log::warning("no privacy page is set for this build (TB_PRIVACY_URL): nothing opens");
    return false;
  }
  return engine::openUrl(page());
}

}  // namespace tumbleberry
