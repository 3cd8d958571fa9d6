/*
 * Decides whether an address may be opened and turns store links into web addresses. checkUrl
 * first runs the length, character and escape checks over the whole text, so the store and web
 * branches see only allowed characters and complete escapes. A refusal carries a reason worded to
 * follow "it" in a log line, and an empty address.
 */
#include "engine/platform/UrlCheck.h"

#include <cctype>
#include <cstdio>

namespace engine {

namespace {

constexpr std::string_view kStoreDetails = "market://details?id=";
constexpr std::string_view kStoreSearch = "market://search?q=";
constexpr std::string_view kWebDetails = "https://play.google.com/store/apps/details?id=";
constexpr std::string_view kWebSearch = "https://play.google.com/store/search?q=";

// Plain ranges, so the answer does not change with the C locale.
bool isAlnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isHex(char c) {
  // isxdigit takes no negative values except EOF, and char may be signed.
  return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// URL characters, less quotes, ; $ | < > \ ( ) ! * { } and the like: the addresses the game
// opens never need them, and each has tricked a shell or an opener before. '&' stays: queries
// need it, and no shell ever sees the address.
bool isAllowed(char c) {
  if (isAlnum(c)) return true;
  switch (c) {
    case '-':
    case '.':
    case '_':
    case '~':
    case ':':
    case '/':
    case '?':
    case '#':
    case '[':
    case ']':
    case '@':
    case '&':
    case '=':
    case '+':
    case ',':
    case '%':
      return true;
    default:
      return false;
  }
}

// Tabs and line breaks are also below 0x20, so they are named before the general control test.
// Only printable ASCII reaches the last line, where the character is quoted as it is.
std::string describe(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (c == ' ' || c == '\t') return "contains white space";
  if (c == '\n' || c == '\r') return "contains a line break";
  if (c == '"' || c == '\'' || c == '`') return "contains a quote";
  if (u < 0x20 || u == 0x7f) return "contains a control character";
  if (u >= 0x80) return "contains a byte outside ASCII";
  return std::string("contains the character '") + c + "'";
}

// Folds only `s`; the prefix must be lower case already.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  }
  return true;
}

UrlCheck refuse(std::string reason) {
  return {false, {}, std::move(reason)};
}

UrlCheck checkStoreLink(std::string_view url) {
  if (url.substr(0, kStoreDetails.size()) == kStoreDetails) {
    const std::string_view id = url.substr(kStoreDetails.size());
    if (id.empty()) return refuse("has no store id");
    if (id.size() > kMaxStoreIdBytes) return refuse("has a store id that is too long");
    for (char c : id) {
      // Narrower than isAllowed: an '&' here would start another query parameter in the web
      // address.
      if (!isAlnum(c) && c != '.' && c != '_') return refuse("has a store id that is not valid");
    }
    return {true, std::string(kWebDetails) + std::string(id), {}};
  }
  if (url.substr(0, kStoreSearch.size()) == kStoreSearch) {
    const std::string_view query = url.substr(kStoreSearch.size());
    // Either character would end the q value early. A plain query such as "chess" gives
    // "search?q=chess&c=apps".
    if (query.empty() || query.find_first_of("&#") != std::string_view::npos) {
      return refuse("has a store search that is not valid");
    }
    return {true, std::string(kWebSearch) + std::string(query) + "&c=apps", {}};
  }
  return refuse("is not a store link the desktop knows");
}

}  // namespace

UrlCheck checkUrl(std::string_view url) {
  if (url.empty()) return refuse("is empty");
  if (url.size() > kMaxUrlBytes) return refuse("is longer than " + std::to_string(kMaxUrlBytes));
  for (size_t i = 0; i < url.size(); ++i) {
    if (!isAllowed(url[i])) return refuse(describe(url[i]));
    // The length test comes first, so the digits are read only if they exist: "%4" at the end has
    // i + 2 equal to the size and is refused.
    if (url[i] == '%' && (i + 2 >= url.size() || !isHex(url[i + 1]) || !isHex(url[i + 2]))) {
      return refuse("has a broken %-escape");
    }
  }
  if (url.substr(0, 9) == "market://") return checkStoreLink(url);
  for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
    if (!startsWithNoCase(url, scheme)) continue;
    const std::string_view rest = url.substr(scheme.size());
    const size_t hostEnd = rest.find_first_of("/?#");
    if (rest.substr(0, hostEnd).empty()) return refuse("has no host");
    return {true, std::string(url), {}};
  }
  return refuse("does not start with market://, http:// or https://");
}

std::string printableText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // The backslash is escaped too, so a literal "\x41" in the text cannot be taken for an escaped
    // byte.
    if (u >= 0x20 && u < 0x7f && c != '\\') {
      out.push_back(c);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", u);
      out += buf;
    }
  }
  return out;
}

}  // namespace engine
