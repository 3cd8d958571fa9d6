#pragma once
// The parameters a bridge message carries: strings, arrays and objects (and the numbers,
// booleans and nulls that JSON may bring), as plain values.

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace tumbleberry {

struct BridgeValue;
using BridgeArray = std::vector<BridgeValue>;
using BridgeObject = std::map<std::string, BridgeValue>;

struct BridgeValue {
  std::variant<std::nullptr_t, bool, double, std::string, BridgeArray, BridgeObject> v;

  BridgeValue() : v(nullptr) {}
  BridgeValue(std::string s) : v(std::move(s)) {}
  BridgeValue(const char* s) : v(std::string(s)) {}
  BridgeValue(BridgeObject o) : v(std::move(o)) {}
  BridgeValue(BridgeArray a) : v(std::move(a)) {}
  explicit BridgeValue(double d) : v(d) {}
  explicit BridgeValue(bool b) : v(b) {}

  const BridgeObject* object() const { return std::get_if<BridgeObject>(&v); }
  const std::string* string() const { return std::get_if<std::string>(&v); }
  // The member's value, or null.
  const BridgeValue* find(const std::string& key) const;
};

}  // namespace tumbleberry
