#pragma once
// The top-level dictionary of an XML property list, the format particle editors save:
//
//   <plist version="1.0"><dict>
//     <key>maxParticles</key><integer>40</integer>
//     <key>textureFileName</key><string>star.png</string>
//   </dict></plist>
//
// Only plain values are kept (real, integer, string, true, false); nested dictionaries,
// arrays, data and dates are skipped. Parsing is bounded: at most kMaxPlistBytes of text and
// kMaxPlistKeys keys, and tinyxml2 limits the nesting depth.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr size_t kMaxPlistBytes = 4u << 20;
inline constexpr size_t kMaxPlistKeys = 1024;

struct PlistValue {
  enum class Kind { Number, String, Bool };
  Kind kind = Kind::Number;
  double number = 0;  // Number; Bool as 0 or 1
  std::string text;   // String
};

class PlistDict {
 public:
  void set(std::string key, PlistValue value) { values_[std::move(key)] = std::move(value); }
  bool has(std::string_view key) const { return values_.find(key) != values_.end(); }
  size_t size() const { return values_.size(); }
  // The number under `key`, or `fallback` when missing, not a number, or not finite.
  double number(std::string_view key, double fallback) const;
  // The string under `key`, or `fallback`.
  std::string text(std::string_view key, std::string fallback = {}) const;

 private:
  std::map<std::string, PlistValue, std::less<>> values_;
};

// The dictionary, or nothing with *error set to the reason.
std::optional<PlistDict> parsePlist(std::string_view xml, std::string* error = nullptr);

}  // namespace engine
