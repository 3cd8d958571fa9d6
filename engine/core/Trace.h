#pragma once
// What the engine did, for whoever watches: the harness writes these events as the trace of a
// run, tests assert on them. Modules emit an event where the thing happens (a sound starts,
// a setting is written, a clip plays); with no sink installed an event costs one branch.
//
//   trace::emit("effect", {{"path", path}, {"loop", loop}});

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine::trace {

using Value = std::variant<bool, int64_t, double, std::string>;

struct Field {
  std::string key;
  Value value;
  Field(std::string k, bool v) : key(std::move(k)), value(v) {}
  Field(std::string k, int v) : key(std::move(k)), value(int64_t{v}) {}
  Field(std::string k, unsigned v) : key(std::move(k)), value(int64_t{v}) {}
  Field(std::string k, long v) : key(std::move(k)), value(int64_t{v}) {}
  Field(std::string k, long long v) : key(std::move(k)), value(int64_t{v}) {}
  Field(std::string k, double v) : key(std::move(k)), value(v) {}
  Field(std::string k, float v) : key(std::move(k)), value(double{v}) {}
  Field(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
  Field(std::string k, std::string_view v) : key(std::move(k)), value(std::string(v)) {}
  Field(std::string k, const char* v) : key(std::move(k)), value(std::string(v)) {}
};

struct Event {
  std::string kind;
  std::vector<Field> fields;
  // The field's value, or null.
  const Value* find(std::string_view key) const;
};

using Sink = std::function<void(const Event&)>;

// Installs the one sink (null removes it); returns the previous one.
Sink setSink(Sink sink);
bool enabled();
void emit(std::string_view kind, std::initializer_list<Field> fields);
void emit(Event event);

}  // namespace engine::trace
