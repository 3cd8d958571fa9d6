#pragma once
// Which addresses the network fetches: http:// or https:// with a host, at most
// kMaxAddressBytes, no white space, quotes or control characters. Anything else (file://, an
// empty address, a feed's garbage) is refused before it reaches libcurl.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::net {

inline constexpr size_t kMaxAddressBytes = 2048;

// True if `address` may be fetched; otherwise says why in `why`.
bool isFetchableAddress(std::string_view address, std::string* why = nullptr);

}  // namespace engine::net
