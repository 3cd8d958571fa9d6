/*
 * Checks the text form of the settings at the level of single functions. A map goes out through
 * formatSettingsFile and back through parseSettingsFile, texts that cannot be used must give no
 * values but an error, and isValidUtf8 meets well-formed and malformed sequences.
 */
#include <gtest/gtest.h>

#include "engine/store/SettingsFormat.h"

namespace engine {
namespace {

TEST(SettingsFormat, RoundTripKeepsEveryTypeAndByte) {
  // Strings with a zero byte need their length, since a plain literal would end at the zero.
  const SettingsMap values = {
      {"b", true},
      {"f", false},
      {"i", -123456},
      {"s", std::string("plain")},
      {"u", std::string("\xe2\x9c\x93 \"q\" \\ \n")},
      {"nul", std::string("a\0b", 3)},
      {"bin", std::string("\xff\x00\x80", 3)},
      {"", std::string("empty key")},
  };
  const std::string text = formatSettingsFile(values);
  const SettingsParse parsed = parseSettingsFile(text);
  ASSERT_TRUE(parsed.values) << parsed.error;
  EXPECT_EQ(*parsed.values, values);
  EXPECT_EQ(parsed.skipped, 0u);
  // ff 00 80 is not UTF-8, so it is stored as hex under "bytes".
  EXPECT_NE(text.find("\"bytes\": \"ff0080\""), std::string::npos) << text;
}

TEST(SettingsFormat, UnusableFilesSayWhy) {
  // The last text is all spaces, yet its reason is the size: the length is checked ahead of the
  // JSON.
  struct Case {
    std::string text;
    const char* reason;
  } cases[] = {
      {"", "not JSON"},
      {"{", "not JSON"},
      {"\"just a string\"", "not JSON"},
      {"[]", "not a JSON object"},
      {std::string(kMaxSettingsFileBytes + 1, ' '), "larger than"},
  };
  for (const Case& c : cases) {
    const SettingsParse parsed = parseSettingsFile(c.text);
    EXPECT_FALSE(parsed.values);
    EXPECT_NE(parsed.error.find(c.reason), std::string::npos)
        << c.text.substr(0, 20) << ": " << parsed.error;
  }
}

TEST(SettingsFormat, Utf8Validation) {
  struct Case {
    std::string text;
    bool valid;
  } cases[] = {
      {"ascii", true},
      {"\xc3\xa9", true},
      {"\xf0\x9f\x8d\x93", true},
      {"\xc3", false},              // cut short
      {"\xc0\xaf", false},          // overlong
      {"\xe0\x80\xaf", false},      // overlong
      {"\xed\xa0\x80", false},      // surrogate
      {"\xf4\x90\x80\x80", false},  // past U+10FFFF
      {"\x80", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isValidUtf8(c.text), c.valid) << c.text;
}

}  // namespace
}  // namespace engine
