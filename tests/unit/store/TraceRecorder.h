/*
 * Installs itself as the trace sink for its lifetime and keeps a copy of each event the sink
 * receives, so a test can run some code and then ask what was traced. Events are picked out by
 * kind and their values read by key, with a fallback in place of a failure.
 */
#pragma once
// Collects the trace events of one test and gives them back as plain values.

#include <string>
#include <vector>

#include "engine/core/Trace.h"

namespace engine::testing {

class TraceRecorder {
 public:
  TraceRecorder() {
    previous_ = trace::setSink([this](const trace::Event& e) { events.push_back(e); });
  }
  ~TraceRecorder() { trace::setSink(std::move(previous_)); }
  // The sink's lambda holds `this`, so a copied recorder would not be the one that receives
  // events.
  TraceRecorder(const TraceRecorder&) = delete;
  TraceRecorder& operator=(const TraceRecorder&) = delete;

  std::vector<trace::Event> of(const std::string& kind) const {
    std::vector<trace::Event> out;
    for (const auto& e : events) {
      if (e.kind == kind) out.push_back(e);
    }
    return out;
  }
  std::vector<std::string> kinds() const {
    std::vector<std::string> out;
    for (const auto& e : events) out.push_back(e.kind);
    return out;
  }
  static std::string str(const trace::Event& e, const std::string& key) {
    const trace::Value* v = e.find(key);
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "<none>";
  }
  static int64_t num(const trace::Event& e, const std::string& key) {
    const trace::Value* v = e.find(key);
    // A stored -1 looks the same as an absent key or another type.
    return v && std::holds_alternative<int64_t>(*v) ? std::get<int64_t>(*v) : -1;
  }
  static bool flag(const trace::Event& e, const std::string& key) {
    const trace::Value* v = e.find(key);
    return v && std::holds_alternative<bool>(*v) && std::get<bool>(*v);
  }

  std::vector<trace::Event> events;

 private:
  trace::Sink previous_;
};

}  // namespace engine::testing
