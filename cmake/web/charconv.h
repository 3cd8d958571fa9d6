#pragma once
// Forced into every C++ file of the web build: the libc++ of Debian's Emscripten (LLVM 14)
// has integer std::from_chars and std::to_chars only, and the engine reads and writes floating
// point numbers with them. These overloads do the same on the C library (the page's locale is
// always "C"), with from_chars' rules: no leading space or '+', no hexadecimal.

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace std {

inline from_chars_result tb_web_from_chars_floating(const char* first, const char* last,
                                                    double& value) {
  char buf[128];
  const size_t n = static_cast<size_t>(last - first);
  if (n == 0 || n >= sizeof buf || *first == '+' || *first == ' ' || *first == '\t' ||
      *first == '\n' || *first == '\r' || *first == '\f' || *first == '\v') {
    return {first, errc::invalid_argument};
  }
  std::memcpy(buf, first, n);
  buf[n] = '\0';
  for (size_t i = 0; i < n; ++i) {
    if (buf[i] == 'x' || buf[i] == 'X') buf[i] = '\0';  // "0x1" reads as 0, up to the x
  }
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(buf, &end);
  if (end == buf) return {first, errc::invalid_argument};
  if (errno == ERANGE && (v == HUGE_VAL || v == -HUGE_VAL)) {
    return {first + (end - buf), errc::result_out_of_range};
  }
  value = v;
  return {first + (end - buf), errc()};
}

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  return tb_web_from_chars_floating(first, last, value);
}

inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
  double d = 0;
  const from_chars_result r = tb_web_from_chars_floating(first, last, d);
  if (r.ec == errc()) value = static_cast<float>(d);
  return r;
}

// The shortest text that reads back as the same value.
template <class T>
to_chars_result tb_web_to_chars_floating(char* first, char* last, T value, int maxDigits) {
  char buf[64];
  int n = 0;
  for (int digits = 1; digits <= maxDigits; ++digits) {
    n = std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
    if (static_cast<T>(std::strtod(buf, nullptr)) == value || std::isnan(value)) break;
  }
  if (n < 0 || n > last - first) return {last, errc::value_too_large};
  std::memcpy(first, buf, static_cast<size_t>(n));
  return {first + n, errc()};
}

inline to_chars_result to_chars(char* first, char* last, double value) {
  return tb_web_to_chars_floating(first, last, value, 17);
}

inline to_chars_result to_chars(char* first, char* last, float value) {
  return tb_web_to_chars_floating(first, last, value, 9);
}

}  // namespace std
