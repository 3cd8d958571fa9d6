/*
 * Passes events to one replaceable sink held for the whole process.
 */
#include "engine/core/Trace.h"

namespace engine::trace {

namespace {
Sink& sink() {
  // Built on first use, so it is ready even for static initialisers elsewhere.
  static Sink s;
  return s;
}
}  // namespace

const Value* Event::find(std::string_view key) const {
  for (const Field& f : fields) {
    if (f.key == key) return &f.value;
  }
  return nullptr;
}

Sink setSink(Sink s) {
  Sink old = std::move(sink());
  sink() = std::move(s);
  return old;
}

bool enabled() {
  return static_cast<bool>(sink());
}

void emit(std::string_view kind, std::initializer_list<Field> fields) {
  // Avoids copying the kind and fields when nobody listens.
  if (!sink()) return;
  emit(Event{std::string(kind), std::vector<Field>(fields)});
}

void emit(Event event) {
  if (sink()) sink()(event);
}

}  // namespace engine::trace
