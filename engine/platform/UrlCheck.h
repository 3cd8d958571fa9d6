#pragma once
// Which addresses the game may open, and what the desktop opens for them. Store links
// ("market://details?id=...", "market://search?q=...") become the store's web pages.
// The rules are strict on purpose: the address comes partly from a server.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr size_t kMaxUrlBytes = 2048;
// Store ids: letters, digits, dots and underscores.
inline constexpr size_t kMaxStoreIdBytes = 255;

struct UrlCheck {
  bool ok = false;
  // What the desktop opener is given (ok only).
  std::string address;
  // Why it was refused ("contains a space").
  std::string reason;
};

UrlCheck checkUrl(std::string_view url);

// The text with every byte outside printable ASCII shown as \xNN, for log lines.
std::string printableText(std::string_view text);

}  // namespace engine
