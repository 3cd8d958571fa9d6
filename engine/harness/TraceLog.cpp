/*
 * Turns each event from the trace sink into a time-stamped entry, writes it as a JSON line if a
 * file is open, and keeps it in memory as keeping_ demands. Event numbers stay valid when old
 * entries go: number i sits at events_[i - dropped_], and dropping raises dropped_ by as many as
 * leave events_, so end() does not change. Checks search with find() and call release() to let
 * older events go. A failed write closes the file, but collecting in memory goes on.
 */
#include "engine/harness/TraceLog.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace engine::harness {

namespace {

void appendEscaped(std::string& out, const std::string& s) {
  out += '"';
  for (unsigned char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

// JSON has no NaN or infinity, hence null. Six significant digits are kept: 1234567 prints as
// 1.23457e+06.
std::string number(double v) {
  if (!std::isfinite(v)) return "null";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

}  // namespace

TraceLog::TraceLog(const Director& director, TraceKeeping keeping)
    : director_(director), keeping_(keeping) {
  // The sink captures `this`, and the destructor puts previous_ back, so nested logs must be
  // destroyed in reverse order of creation.
  previous_ = trace::setSink([this](const trace::Event& e) { record(e); });
}

TraceLog::~TraceLog() {
  trace::setSink(std::move(previous_));
  if (file_) std::fclose(file_);
}

bool TraceLog::writeTo(const std::string& path) {
  if (file_) std::fclose(file_);
  path_ = path;
  writeError_.clear();
  file_ = std::fopen(path.c_str(), "w");
  return file_ != nullptr;
}

void TraceLog::flush() {
  if (file_ && std::fflush(file_) != 0) writeFailed();
}

bool TraceLog::closeFile() {
  if (file_) {
    const bool flushed = std::fflush(file_) == 0;
    if (!flushed) writeFailed();
    // writeFailed() has already closed the file and nulled file_, so testing file_ again prevents
    // a second fclose.
    if (file_ && std::fclose(file_) != 0 && writeError_.empty()) {
      writeError_ = std::strerror(errno);
    }
    file_ = nullptr;
  }
  return writeError_.empty();
}

void TraceLog::writeLine(const TimedEvent& e) {
  const std::string line = toJson(e) + "\n";
  // Flushed every line: whoever watches the file sees each event as it happens.
  if (std::fputs(line.c_str(), file_) < 0 || std::fflush(file_) != 0) writeFailed();
}

// One line, then no more writes: every later line would fail the same way.
void TraceLog::writeFailed() {
  // errno is read first, because the logging and the fclose below may change it.
  writeError_ = std::strerror(errno);
  log::error("cannot write the trace file " + path_ + ": " + writeError_ + "; the trace ends here");
  std::fclose(file_);
  file_ = nullptr;
}

void TraceLog::record(const trace::Event& e) {
  TimedEvent timed{director_.getTotalTime(), e};
  // Written before the keeping rules apply, so the file also gets events that memory does not
  // keep.
  if (file_) writeLine(timed);
  if (keeping_ == TraceKeeping::None) {
    // Counting the event keeps end() advancing though nothing is stored.
    ++dropped_;
    return;
  }
  events_.push_back(std::move(timed));
  if (keeping_ != TraceKeeping::AfterCursor) return;
  if (events_.size() > kMaxWindow) {
    if (!windowWarned_) {
      log::warning("trace: more than " + std::to_string(kMaxWindow) +
                   " events since the last check; the checks see only the latest");
      windowWarned_ = true;
    }
    // This only marks events as droppable. With nothing dropped yet, event 50001 raises released_
    // to 1, but the erase waits for a batch of 1024, so events_ can hold up to 1023 more than
    // kMaxWindow.
    released_ = std::max(released_, end() - kMaxWindow);
  }
  // Dropped in batches, so the kept events move once per batch, not once per event.
  if (released_ - dropped_ >= 1024 || released_ == end()) dropBefore(released_);
}

void TraceLog::release(size_t index) {
  if (keeping_ != TraceKeeping::AfterCursor) return;
  // Clamped to end() and never lowered, so a smaller index has no effect. A release up to the very
  // end empties events_ at once, without waiting for a batch.
  released_ = std::max(released_, std::min(index, end()));
  if (released_ - dropped_ >= 1024 || released_ == end()) dropBefore(released_);
}

// With dropped_ 10, five events kept and index 12, two are erased and dropped_ becomes 12; end()
// is 15 before and after.
void TraceLog::dropBefore(size_t index) {
  if (index <= dropped_) return;
  const size_t n = std::min(index - dropped_, events_.size());
  events_.erase(events_.begin(), events_.begin() + static_cast<long>(n));
  dropped_ += n;
}

std::string TraceLog::valueText(const trace::Value& v) {
  if (const bool* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  if (const int64_t* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
  if (const double* d = std::get_if<double>(&v)) return number(*d);
  return std::get<std::string>(v);
}

std::string TraceLog::toJson(const TimedEvent& e) {
  std::string out = "{\"t\":";
  char t[32];
  std::snprintf(t, sizeof t, "%.3f", e.time);
  out += t;
  out += ",\"kind\":";
  appendEscaped(out, e.event.kind);
  for (const trace::Field& f : e.event.fields) {
    out += ',';
    appendEscaped(out, f.key);
    out += ':';
    if (const std::string* s = std::get_if<std::string>(&f.value)) {
      appendEscaped(out, *s);
    } else {
      out += valueText(f.value);
    }
  }
  out += '}';
  return out;
}

// Event fields that the pattern does not name are ignored; a named field that the event lacks is a
// mismatch.
bool TraceLog::matches(const EventPattern& pattern, const trace::Event& event) {
  if (pattern.kind != event.kind) return false;
  for (const auto& [key, want] : pattern.fields) {
    const trace::Value* v = event.find(key);
    if (!v) return false;
    // Doubles are compared as numbers, so "1.50" matches 1.5, while integers go by their text, so
    // "1.0" does not match the integer 1. Text that strtod cannot read to its end, such as "1.5x",
    // does not match a double.
    if (const double* d = std::get_if<double>(v)) {
      char* end = nullptr;
      const double w = std::strtod(want.c_str(), &end);
      if (end == want.c_str() || *end != '\0' || std::fabs(w - *d) > 1e-6) return false;
      continue;
    }
    if (valueText(*v) != want) return false;
  }
  return true;
}

long TraceLog::find(const EventPattern& pattern, size_t from) const {
  // Starts no earlier than dropped_, since at() works only for kept events.
  for (size_t i = std::max(from, dropped_); i < end(); ++i) {
    if (matches(pattern, at(i).event)) return static_cast<long>(i);
  }
  return -1;
}

}  // namespace engine::harness
