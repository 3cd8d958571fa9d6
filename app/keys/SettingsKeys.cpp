/*
 * Passes typed keys on to the settings store: a read hands over the key's own fallback, so callers
 * supply no default of their own, while a write uses just the key's name and the value.
 */
#include "app/keys/SettingsKeys.h"

#include "engine/store/Settings.h"

namespace tumbleberry {

bool read(const BoolKey& k) {
  return engine::Settings::instance().getBool(k.name, k.fallback);
}
int read(const IntKey& k) {
  return engine::Settings::instance().getInt(k.name, k.fallback);
}
std::string read(const StringKey& k) {
  return engine::Settings::instance().getString(k.name, k.fallback);
}
void write(const BoolKey& k, bool v) {
  engine::Settings::instance().setBool(k.name, v);
}
void write(const IntKey& k, int v) {
  engine::Settings::instance().setInt(k.name, v);
}
void write(const StringKey& k, const std::string& v) {
  engine::Settings::instance().setString(k.name, v);
}

}  // namespace tumbleberry
