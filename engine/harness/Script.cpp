/*
 * Parses test scripts line by line into commands and writes places back in the same syntax.
 * parseScript splits the text, tokenize breaks a line into words, and LineParser picks a rule by
 * the first word and fills in the Command. Each step returns false with a reason on bad input; the
 * first failure ends the parse, and the reason reaches the caller with file name and line number.
 * No partial script is returned.
 */
#include "engine/harness/Script.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine::harness {

namespace {

constexpr size_t kMaxLines = 100000;
constexpr size_t kMaxLineLength = 4096;
constexpr double kMaxSeconds = 24 * 3600;

// Splits on blanks; double quotes group blanks into a token (no escapes); a token that
// starts with '#' begins a comment.
bool tokenize(std::string_view line, std::vector<std::string>& out, std::string& why) {
  std::string token;
  bool inToken = false, quoted = false;
  for (char c : line) {
    // Counting '\r' as a blank lets files with Windows line ends parse unchanged.
    const bool blank = c == ' ' || c == '\t' || c == '\r';
    if (!inToken && !quoted) {
      if (blank) continue;
      if (c == '#') break;
      // Set by an opening quote too, so "" yields an empty token. Quotes may also sit inside a
      // word: a"b c"d becomes the single token ab cd.
      inToken = true;
    }
    if (c == '"') {
      quoted = !quoted;
    } else if (blank && !quoted) {
      out.push_back(std::move(token));
      token.clear();
      inToken = false;
    } else {
      token += c;
    }
  }
  if (quoted) {
    why = "unterminated quote";
    return false;
  }
  if (inToken) out.push_back(std::move(token));
  return true;
}

bool number(const std::string& s, double& out) {
  if (s.empty()) return false;
  const char* b = s.data();
  const char* e = s.data() + s.size();
  // std::from_chars takes a minus sign but no plus, so a leading plus is skipped by hand.
  if (*b == '+') ++b;
  auto [p, ec] = std::from_chars(b, e, out);
  // The whole token must be used, which rejects "3x"; the finite test rejects "inf" and "nan",
  // which from_chars accepts.
  return ec == std::errc() && p == e && std::isfinite(out);
}

// Holds the words of one line, with the command word at index 0, and writes straight into the
// caller's Command. After a failure that command may be half filled and must be dropped.
class LineParser {
 public:
  LineParser(std::vector<std::string> tokens, Command& cmd) : t_(std::move(tokens)), cmd_(cmd) {}

  bool parse(std::string& why);

 private:
  // The count includes the command word: "wait 2" has 2 tokens. It must match exactly, so the
  // indexed reads that follow stay in range.
  bool need(size_t n, std::string& why, const char* usage) {
    if (t_.size() == n) return true;
    why = std::string("usage: ") + usage;
    return false;
  }
  bool seconds(const std::string& s, double& out, std::string& why) {
    if (!number(s, out) || out < 0 || out > kMaxSeconds) {
      why = "'" + s + "' is not a time in seconds (0 to 86400)";
      return false;
    }
    return true;
  }
  // At index i: "@path [DX DY]", "X Y", or "X,Y" (compact, for drag and rub).
  bool target(size_t& i, Target& out, bool compact, std::string& why);
  bool pattern(size_t from, size_t to, EventPattern& out, std::string& why);
  bool pointer(Command::Op op, std::string& why);
  bool stroke(Command::Op op, std::string& why);
  bool until(std::string& why);
  bool expect(std::string& why);

  std::vector<std::string> t_;
  Command& cmd_;
};

// On success i moves past the tokens used, so the caller can tell what is left over. In "tap
// @menu/ok 3 -2" it goes from 1 to 2 for the path, then to 4 for the offset.
bool LineParser::target(size_t& i, Target& out, bool compact, std::string& why) {
  if (i >= t_.size()) {
    why = "a place is missing (@node/path or X Y)";
    return false;
  }
  const std::string& a = t_[i];
  // A lone "@" names no node and falls through to the coordinate tests, which reject it.
  if (a.size() > 1 && a[0] == '@') {
    out.nodePath = a.substr(1);
    ++i;
    double dx, dy;
    // The offset is taken only when two numbers follow; a single one is left for pointer() to
    // report as unexpected. The compact form has no offset, so each place is exactly one token.
    if (!compact && i + 1 < t_.size() && number(t_[i], dx) && number(t_[i + 1], dy)) {
      out.point = {static_cast<float>(dx), static_cast<float>(dy)};
      i += 2;
    }
    return true;
  }
  double x, y;
  if (compact) {
    const size_t comma = a.find(',');
    if (comma != std::string::npos && number(a.substr(0, comma), x) &&
        number(a.substr(comma + 1), y)) {
      out.point = {static_cast<float>(x), static_cast<float>(y)};
      ++i;
      return true;
    }
    why = "'" + a + "' is not a place (@node/path or X,Y)";
    return false;
  }
  if (i + 1 < t_.size() && number(a, x) && number(t_[i + 1], y)) {
    out.point = {static_cast<float>(x), static_cast<float>(y)};
    i += 2;
    return true;
  }
  why = "'" + a + "' is not a place (@node/path or X Y)";
  return false;
}

// Reads the tokens from `from` up to but not including `to`: the kind first, then its fields.
bool LineParser::pattern(size_t from, size_t to, EventPattern& out, std::string& why) {
  if (from >= to) {
    why = "an event kind is missing";
    return false;
  }
  out.kind = t_[from];
  // Catches a forgotten kind, where the first field would otherwise be taken for it.
  if (out.kind.find('=') != std::string::npos) {
    why = "'" + out.kind + "' is not an event kind";
    return false;
  }
  for (size_t i = from + 1; i < to; ++i) {
    // Splits at the first '=', so a=b=c gives field a with value b=c. The value may be empty, the
    // name may not.
    const size_t eq = t_[i].find('=');
    if (eq == std::string::npos || eq == 0) {
      why = "'" + t_[i] + "' is not a field=value";
      return false;
    }
    out.fields.emplace_back(t_[i].substr(0, eq), t_[i].substr(eq + 1));
  }
  return true;
}

bool LineParser::pointer(Command::Op op, std::string& why) {
  cmd_.op = op;
  size_t i = 1;
  if (!target(i, cmd_.from, false, why)) return false;
  if (i != t_.size()) {
    why = "unexpected '" + t_[i] + "'";
    return false;
  }
  return true;
}

bool LineParser::stroke(Command::Op op, std::string& why) {
  cmd_.op = op;
  const bool rub = op == Command::Op::Rub;
  if (!need(rub ? 5 : 4, why, rub ? "rub FROM TO SECONDS TIMES" : "drag FROM TO SECONDS")) {
    return false;
  }
  size_t i = 1;
  // Compact places take one token each, so the time is at index 3 and the stroke count at index 4.
  if (!target(i, cmd_.from, true, why) || !target(i, cmd_.to, true, why)) return false;
  if (!seconds(t_[3], cmd_.seconds, why)) return false;
  if (rub) {
    double n;
    // The range is tested before the cast to int below, so the conversion is exact.
    if (!number(t_[4], n) || n < 1 || n > 1000 || n != std::floor(n)) {
      why = "the number of strokes must be a whole number from 1 to 1000";
      return false;
    }
    cmd_.count = static_cast<int>(n);
  }
  return true;
}

bool LineParser::until(std::string& why) {
  if (t_.size() < 3) {
    why = "usage: until scene NAME SECONDS | until KIND [field=value ...] SECONDS";
    return false;
  }
  // The time comes last in both forms, so it is read before they are told apart.
  if (!seconds(t_.back(), cmd_.seconds, why)) return false;
  if (t_[1] == "scene") {
    if (!need(4, why, "until scene NAME SECONDS")) return false;
    cmd_.op = Command::Op::UntilScene;
    cmd_.text = t_[2];
    return true;
  }
  cmd_.op = Command::Op::UntilEvent;
  // Leaves out the command word and the time: "until sound name=click 5" has 4 tokens, and the
  // pattern covers indexes 1 and 2.
  return pattern(1, t_.size() - 1, cmd_.pattern, why);
}

bool LineParser::expect(std::string& why) {
  if (t_.size() >= 2 && t_[1] == "setting") {
    cmd_.op = Command::Op::ExpectSetting;
    if (!need(4, why, "expect setting KEY VALUE")) return false;
    cmd_.text = t_[2];
    cmd_.value = t_[3];
    return true;
  }
  const bool no = t_.size() >= 3 && t_[1] == "no" && t_[2] == "trace";
  const bool yes = t_.size() >= 2 && t_[1] == "trace";
  if (!no && !yes) {
    why =
        "usage: expect setting KEY VALUE | expect trace EVENT [within S] | "
        "expect no trace EVENT [for S]";
    return false;
  }
  cmd_.op = no ? Command::Op::ExpectNoTrace : Command::Op::ExpectTrace;
  size_t end = t_.size();
  const char* window = no ? "for" : "within";
  // In "expect no trace tap for 2" there are 6 tokens; "for" is at index 4, so end drops to 4 and
  // the pattern is index 3 alone. The wrong word for the form, such as "for" without "no", isn't
  // taken as a window and fails in pattern() as no field=value.
  if (end >= 2 && t_[end - 2] == window) {
    if (!seconds(t_[end - 1], cmd_.seconds, why)) return false;
    end -= 2;
  }
  return pattern(no ? 3 : 2, end, cmd_.pattern, why);
}

// Needs at least one token, which parseScript ensures by skipping empty lines.
bool LineParser::parse(std::string& why) {
  const std::string& op = t_[0];
  using Op = Command::Op;
  if (op == "wait") {
    cmd_.op = Op::Wait;
    return need(2, why, "wait SECONDS") && seconds(t_[1], cmd_.seconds, why);
  }
  if (op == "tap") return pointer(Op::Tap, why);
  if (op == "press") return pointer(Op::Press, why);
  if (op == "move") return pointer(Op::Move, why);
  if (op == "release") return pointer(Op::Release, why);
  if (op == "drag") return stroke(Op::Drag, why);
  if (op == "rub") return stroke(Op::Rub, why);
  if (op == "key") {
    cmd_.op = Op::Key;
    if (!need(2, why, "key back|backspace")) return false;
    if (t_[1] != "back" && t_[1] != "backspace") {
      why = "unknown key '" + t_[1] + "' (back, backspace)";
      return false;
    }
    cmd_.text = t_[1];
    return true;
  }
  if (op == "until") return until(why);
  if (op == "screenshot") {
    cmd_.op = Op::Screenshot;
    if (!need(2, why, "screenshot NAME")) return false;
    cmd_.text = t_[1];
    for (char c : cmd_.text) {
      const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_' || c == '.';
      // Single dots pass but two in a row don't: "menu.v2" is accepted, "a..b" refused. A slash is
      // outside the allowed set.
      if (!ok || cmd_.text.find("..") != std::string::npos) {
        why = "a screenshot name may hold letters, digits, '-', '_' and '.' only";
        return false;
      }
    }
    return true;
  }
  if (op == "expect") return expect(why);
  if (op == "mark") {
    cmd_.op = Op::Mark;
    return need(1, why, "mark");
  }
  why = "unknown command '" + op + "'";
  return false;
}

}  // namespace

std::string EventPattern::describe() const {
  std::string s = kind;
  for (const auto& [k, v] : fields) s += " " + k + "=" + v;
  return s;
}

std::optional<Script> parseScript(std::string_view text, const std::string& fileName,
                                  ParseError* error) {
  Script script;
  script.fileName = fileName;
  int lineNo = 0;
  // Reads lineNo when called, so the error names the line reached at that moment. A null error
  // pointer is allowed; the caller then learns only that parsing failed.
  auto fail = [&](const std::string& why) {
    if (error) {
      error->line = lineNo;
      error->message = fileName + ":" + std::to_string(lineNo) + ": " + why;
    }
    return std::nullopt;
  };
  size_t pos = 0;
  // The bound is inclusive, so text after the last newline counts as a line even when empty. Empty
  // text therefore gives a valid script with no commands.
  while (pos <= text.size()) {
    if (static_cast<size_t>(lineNo) >= kMaxLines) return fail("too many lines");
    const size_t nl = text.find('\n', pos);
    const std::string_view line =
        text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    // Blank and comment lines are counted too, which keeps reported numbers in step with the file.
    ++lineNo;
    if (line.size() > kMaxLineLength) return fail("line too long");
    std::vector<std::string> tokens;
    std::string why;
    if (!tokenize(line, tokens, why)) return fail(why);
    if (!tokens.empty()) {
      Command cmd;
      cmd.line = lineNo;
      // The parser writes to cmd through a reference, so cmd is moved into the script only after
      // parsing is done.
      LineParser parser(std::move(tokens), cmd);
      if (!parser.parse(why)) return fail(why);
      script.commands.push_back(std::move(cmd));
    }
    if (nl == std::string_view::npos) break;
    pos = nl + 1;
  }
  return script;
}

std::string formatTarget(const Target& t) {
  auto num = [](float v) {
    char buf[32];
    // Two decimals, then trailing zeros and a bare point are removed: 2.50 becomes 2.5 and 3.00
    // becomes 3. The point stops the stripping, so 100.00 keeps the zeros of 100.
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    std::string s = buf;
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
  };
  if (t.nodePath.empty()) return num(t.point.x) + " " + num(t.point.y);
  std::string s = "@" + t.nodePath;
  // An offset of exactly zero is left out, giving just "@path", which target() accepts without
  // numbers.
  if (t.point.x != 0 || t.point.y != 0) s += " " + num(t.point.x) + " " + num(t.point.y);
  return s;
}

}  // namespace engine::harness
