#pragma once
// A flat XML property list (the format particle editors save): one dictionary of keys with
// real, integer or string values, written in insertion order so the bytes never change.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace assetgen {

class PlistDict {
 public:
  void real(std::string key, double value) { entries_.push_back({std::move(key), value}); }
  void integer(std::string key, int64_t value) { entries_.push_back({std::move(key), value}); }
  void string(std::string key, std::string value) {
    entries_.push_back({std::move(key), std::move(value)});
  }
  std::string xml() const;

 private:
  struct Entry {
    std::string key;
    std::variant<double, int64_t, std::string> value;
  };
  std::vector<Entry> entries_;
};

// Escapes &, <, > and quotes for XML text.
std::string xmlEscape(std::string_view text);

}  // namespace assetgen
