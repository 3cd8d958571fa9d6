/*
 * Checks an app id character by character, and only an id that passes is joined to the store
 * prefix and handed to the platform's opener. storePageAddress itself checks nothing, so other
 * callers must run isPackageName first.
 */
#include "promo/StoreLink.h"

#include "engine/core/Log.h"
#include "engine/platform/UrlCheck.h"
#include "engine/platform/UrlOpener.h"

namespace tumbleberry {

namespace {
bool isLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
}  // namespace

bool isPackageName(std::string_view id) {
  if (id.empty() || id.size() > kMaxPackageNameBytes) return false;
  int segments = 0;
  bool atSegmentStart = true;
  for (const char c : id) {
    if (atSegmentStart) {
      if (!isLetter(c)) return false;  // also refuses "", ".a", "a..b" and "a."
      atSegmentStart = false;
      ++segments;
    } else if (c == '.') {
      atSegmentStart = true;
    } else if (!isLetter(c) && !isDigit(c) && c != '_') {
      return false;
    }
  }
  // A trailing dot leaves atSegmentStart set, and "game" has only one segment, so both are refused
  // here.
  return !atSegmentStart && segments >= 2;
}

std::string storePageAddress(std::string_view id) {
  return std::string(kStoreDetailsPrefix) + std::string(id);
}

bool openStorePage(std::string_view id) {
  if (!isPackageName(id)) {
    // The refused id may be any text of any length, so at most 80 bytes of it go to the log.
    engine::log::warning("not opening a store page for \"" +
                         engine::printableText(id.substr(0, 80)) + "\": it is not a package name");
    return false;
  }
  return engine::openUrl(storePageAddress(id));
}

}  // namespace tumbleberry
