#pragma once
// The settings file: one JSON object, a member per key. true/false are bools, integers are
// ints, strings are strings. A string that is not valid UTF-8 (JSON cannot hold it) is
// written as {"bytes": "<hex>"} so that every value the game stored comes back byte for byte.
// Parsing is bounded by kMaxSettingsFileBytes and never trusts the file.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using SettingValue = std::variant<bool, int, std::string>;
// Sorted, so the file is written in a stable order that diffs well.
using SettingsMap = std::map<std::string, SettingValue, std::less<>>;

// A larger file is not read at all (it was not written by us).
inline constexpr size_t kMaxSettingsFileBytes = 64u << 20;

struct SettingsParse {
  // Null when the file as a whole is unusable; `error` says why.
  std::optional<SettingsMap> values;
  std::string error;
  // Members of a type the store does not know (null, reals, arrays...), left out.
  size_t skipped = 0;
};

SettingsParse parseSettingsFile(std::string_view text);
// Never fails for values the store accepts (keys valid UTF-8 without NUL).
std::string formatSettingsFile(const SettingsMap& values);

bool isValidUtf8(std::string_view text);

}  // namespace engine
