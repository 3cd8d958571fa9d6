/*
 * Screens an address by its text alone, with no parsing beyond the scheme and no lookup; the first
 * rule broken supplies the reason.
 */
#include "engine/net/Address.h"

namespace engine::net {

namespace {
// Returns false in all cases so that callers can refuse in one statement; why may be null.
bool refuse(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return false;
}
}  // namespace

bool isFetchableAddress(std::string_view address, std::string* why) {
  if (address.empty()) return refuse(why, "the address is empty");
  if (address.size() > kMaxAddressBytes) return refuse(why, "the address is too long");
  size_t hostStart = 0;
  if (address.starts_with("http://")) {
    hostStart = 7;
  } else if (address.starts_with("https://")) {
    hostStart = 8;
  } else {
    return refuse(why, "not an http:// or https:// address");
  }
  for (const char c : address) {
    // Where char is signed, bytes from 0x80 up would be negative and be refused as control
    // characters without this cast.
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f || c == '"' || c == '\'' || c == '\\' || c == '<' || c == '>') {
      return refuse(why, "the address holds white space, quotes or control characters");
    }
  }
  const std::string_view rest = address.substr(hostStart);
  if (rest.empty() || rest.front() == '/' || rest.front() == ':' || rest.front() == '?') {
    return refuse(why, "the address has no host");
  }
  return true;
}

}  // namespace engine::net
