/*
 * Reads a property list into a flat map of keys to plain values. The parser walks the dictionary's
 * children as key and value pairs, converts each value by its tag, and stops at the first
 * structural error with a reason. Lookups then answer with the stored value, or with the caller's
 * fallback if the key is missing or holds the wrong kind.
 */
#include "engine/particles/Plist.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// A number element's text; strtod accepts what editors write ("1.5", "-3", "1e-2").
std::optional<double> parseNumber(const char* text) {
  if (!text) return std::nullopt;
  // strtod sets errno on a range error but does not clear it on success, so an old value would
  // reject a good number.
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(text, &end);
  while (end && (*end == ' ' || *end == '\n' || *end == '\t' || *end == '\r')) ++end;
  // The whole text must be a number apart from trailing white space: "12 " passes, while "12px",
  // "inf" and "1e999" do not.
  if (end == text || (end && *end != '\0') || errno == ERANGE || !std::isfinite(v))
    return std::nullopt;
  return v;
}

// An empty result means either a malformed number or a tag that is not kept. The caller tells them
// apart by looking at the tag again.
std::optional<PlistValue> valueOf(const tinyxml2::XMLElement* e) {
  const char* tag = e->Name();
  PlistValue v;
  if (std::strcmp(tag, "real") == 0 || std::strcmp(tag, "integer") == 0) {
    auto n = parseNumber(e->GetText());
    if (!n) return std::nullopt;
    v.number = *n;
  } else if (std::strcmp(tag, "string") == 0) {
    v.kind = PlistValue::Kind::String;
    v.text = e->GetText() ? e->GetText() : "";
  } else if (std::strcmp(tag, "true") == 0 || std::strcmp(tag, "false") == 0) {
    v.kind = PlistValue::Kind::Bool;
    // Storing 1 or 0 here lets number() answer for booleans as well.
    v.number = tag[0] == 't' ? 1 : 0;
  } else {
    return std::nullopt;  // dict, array, data, date: not used by particle files
  }
  return v;
}

}  // namespace

double PlistDict::number(std::string_view key, double fallback) const {
  auto it = values_.find(key);
  // Strings are not converted, so a string element holding "5" gives the fallback.
  if (it == values_.end() || it->second.kind == PlistValue::Kind::String) return fallback;
  return it->second.number;
}

std::string PlistDict::text(std::string_view key, std::string fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || it->second.kind != PlistValue::Kind::String) return fallback;
  return it->second.text;
}

std::optional<PlistDict> parsePlist(std::string_view xml, std::string* error) {
  auto fail = [error](std::string why) -> std::optional<PlistDict> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (xml.size() > kMaxPlistBytes) return fail("larger than 4 MiB");
  tinyxml2::XMLDocument doc;
  if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS)
    return fail(std::string("not XML: ") + doc.ErrorStr());
  const tinyxml2::XMLElement* plist = doc.RootElement();
  if (!plist || std::strcmp(plist->Name(), "plist") != 0) return fail("no <plist> element");
  const tinyxml2::XMLElement* dict = plist->FirstChildElement();
  if (!dict || std::strcmp(dict->Name(), "dict") != 0) return fail("no <dict> in the <plist>");

  PlistDict out;
  size_t keys = 0;
  for (const tinyxml2::XMLElement* e = dict->FirstChildElement(); e;) {
    if (std::strcmp(e->Name(), "key") != 0)
      return fail(std::string("expected <key>, found <") + e->Name() + ">");
    // Keys are counted before their values are examined, so skipped values and duplicates count
    // too. The 1024th key is accepted and the next one fails the file.
    if (++keys > kMaxPlistKeys) return fail("more than 1024 keys");
    const char* name = e->GetText() ? e->GetText() : "";
    const tinyxml2::XMLElement* value = e->NextSiblingElement();
    if (!value || std::strcmp(value->Name(), "key") == 0)
      return fail(std::string("key '") + name + "' has no value");
    if (auto v = valueOf(value)) {
      // A repeated key overwrites the earlier value.
      out.set(name, std::move(*v));
    } else if (std::strcmp(value->Name(), "real") == 0 ||
               std::strcmp(value->Name(), "integer") == 0) {
      return fail(std::string("key '") + name + "': not a number");
    }
    // Stepping from the value to its next sibling passes over a skipped dictionary or array
    // together with its contents.
    e = value->NextSiblingElement();
  }
  return out;
}

}  // namespace engine
