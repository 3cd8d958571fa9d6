/*
 * Turns the collected entries into the text of an XML property list. Keys and string values pass
 * through xmlEscape, and reals through formatReal, while the tag follows the type each value was
 * stored with.
 */
#include "tools/assetgen/kit/Plist.h"

#include <cmath>
#include <cstdio>

namespace assetgen {

// Works byte by byte in one pass, so UTF-8 goes through unchanged and an added & is not escaped
// again: a<b becomes a&lt;b.
std::string xmlEscape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

namespace {

// Six significant digits, so 0.123456789 gives 0.123457; infinities and NaN are written as 0.
std::string formatReal(double v) {
  if (!std::isfinite(v)) v = 0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

}  // namespace

std::string PlistDict::xml() const {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\">\n<dict>\n";
  for (const Entry& e : entries_) {
    out += "\t<key>" + xmlEscape(e.key) + "</key>\n";
    if (const double* d = std::get_if<double>(&e.value))
      out += "\t<real>" + formatReal(*d) + "</real>\n";
    else if (const int64_t* i = std::get_if<int64_t>(&e.value))
      out += "\t<integer>" + std::to_string(*i) + "</integer>\n";
    else
      out += "\t<string>" + xmlEscape(std::get<std::string>(e.value)) + "</string>\n";
  }
  out += "</dict>\n</plist>\n";
  return out;
}

}  // namespace assetgen
