/*
 * Converts between the settings map and its JSON text with jansson, and checks UTF-8. toValue()
 * turns one JSON value into a setting or gives nullopt, which parseSettingsFile() counts as
 * skipped, so one bad member costs only itself; toJson() goes the other way. Strings that jansson
 * refuses make the round trip as hex through toHex() and fromHex().
 */
#include "engine/store/SettingsFormat.h"

#include <jansson.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace engine {

namespace {

// Releases the root's reference. Members reached through the root are borrowed from it and must
// not be released on their own.
struct JsonDeleter {
  void operator()(json_t* j) const { json_decref(j); }
};
using JsonPtr = std::unique_ptr<json_t, JsonDeleter>;

constexpr const char* kBytesMember = "bytes";
constexpr char kHex[] = "0123456789abcdef";

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// An odd length or a character that is no hex digit rejects the whole text. "4f" gives 4 * 16 + 15
// = 79, the byte 'O'.
std::optional<std::string> fromHex(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string out;
  out.reserve(hex.size() / 2);
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int hi = hexDigit(hex[i]);
    const int lo = hexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out.push_back(static_cast<char>(hi * 16 + lo));
  }
  return out;
}

std::string toHex(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  // Unsigned, because a negative char would shift to a negative index into kHex. The byte 0xe9
  // gives digits 14 and 9, "e9".
  for (unsigned char c : bytes) {
    out.push_back(kHex[c >> 4]);
    out.push_back(kHex[c & 15]);
  }
  return out;
}

// {"bytes": "<hex>"} and nothing else.
std::optional<std::string> bytesValue(json_t* object) {
  if (json_object_size(object) != 1) return std::nullopt;
  json_t* hex = json_object_get(object, kBytesMember);
  if (!json_is_string(hex)) return std::nullopt;
  return fromHex(std::string_view(json_string_value(hex), json_string_length(hex)));
}

std::optional<SettingValue> toValue(json_t* j) {
  if (json_is_boolean(j)) return SettingValue(json_is_true(j));
  if (json_is_integer(j)) {
    const json_int_t v = json_integer_value(j);
    // Compared while still a json_int_t: 2147483648 is one past INT_MAX and is refused instead of
    // being changed by the cast.
    if (v < INT_MIN || v > INT_MAX) return std::nullopt;
    return SettingValue(static_cast<int>(v));
  }
  if (json_is_string(j)) {
    // The length is passed because the string may hold NUL bytes, where a plain C string would
    // end.
    return SettingValue(std::string(json_string_value(j), json_string_length(j)));
  }
  if (json_is_object(j)) {
    if (auto bytes = bytesValue(j)) return SettingValue(std::move(*bytes));
  }
  return std::nullopt;
}

// Returns a new reference that the caller has to pass on or release; formatSettingsFile() hands it
// over to the root object.
json_t* toJson(const SettingValue& value) {
  if (const bool* b = std::get_if<bool>(&value)) return json_boolean(*b);
  if (const int* i = std::get_if<int>(&value)) return json_integer(*i);
  const std::string& s = std::get<std::string>(value);
  // json_stringn gives null for bytes that are not valid UTF-8, which leads to the hex form below.
  if (json_t* str = json_stringn(s.data(), s.size())) return str;
  json_t* wrapper = json_object();
  json_object_set_new(wrapper, kBytesMember, json_string(toHex(s).c_str()));
  return wrapper;
}

}  // namespace

SettingsParse parseSettingsFile(std::string_view text) {
  SettingsParse result;
  if (text.size() > kMaxSettingsFileBytes) {
    result.error = "larger than " + std::to_string(kMaxSettingsFileBytes) + " bytes";
    return result;
  }
  json_error_t err;
  // JSON_ALLOW_NUL accepts an escaped NUL in string values; without it one such setting would make
  // the whole file unusable.
  JsonPtr root(json_loadb(text.data(), text.size(), JSON_ALLOW_NUL, &err));
  if (!root) {
    result.error = "not JSON (line " + std::to_string(err.line) + ": " + err.text + ")";
    return result;
  }
  if (!json_is_object(root.get())) {
    result.error = "not a JSON object";
    return result;
  }
  SettingsMap values;
  const char* key;
  size_t keyLength;
  json_t* member;
  json_object_keylen_foreach(root.get(), key, keyLength, member) {
    const std::string_view name(key, keyLength);
    auto value = toValue(member);
    // The store never writes such keys; a hand-edited file may hold them.
    if (!value || name.find('\0') != std::string_view::npos) {
      ++result.skipped;
      continue;
    }
    values.insert_or_assign(std::string(name), std::move(*value));
  }
  result.values = std::move(values);
  return result;
}

std::string formatSettingsFile(const SettingsMap& values) {
  JsonPtr root(json_object());
  for (const auto& [key, value] : values) {
    json_object_setn_new(root.get(), key.data(), key.size(), toJson(value));
  }
  // One member per line: readable, and diffs stay small.
  char* text = json_dumps(root.get(), JSON_INDENT(1) | JSON_PRESERVE_ORDER);
  if (!text) return "{}\n";
  std::string out(text);
  std::free(text);
  out.push_back('\n');
  return out;
}

bool isValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    size_t extra;
    uint32_t cp;
    if (c < 0x80) {
      ++i;
      // 0xc0 and 0xc1 are left out, since they could only start overlong forms of values below
      // 0x80. For 0xc3 0xa9, cp starts as 3 and becomes (3 << 6) | 0x29 = 0xe9.
      continue;
    } else if (c >= 0xc2 && c <= 0xdf) {
      extra = 1;
      cp = c & 0x1f;
    } else if (c >= 0xe0 && c <= 0xef) {
      extra = 2;
      cp = c & 0x0f;
    } else if (c >= 0xf0 && c <= 0xf4) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    // The sequence's last byte is at i + extra, so one cut off by the end of the text is refused
    // before it is read.
    if (i + extra >= text.size()) return false;
    for (size_t k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xc0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3f);
    }
    // Overlong forms, surrogates and values past U+10FFFF.
    if ((extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) || cp > 0x10ffff ||
        (cp >= 0xd800 && cp <= 0xdfff)) {
      return false;
    }
    i += extra + 1;
  }
  return true;
}

}  // namespace engine
