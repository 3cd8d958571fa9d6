// Parsing never crashes, and whatever it accepts survives a write and a re-read unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/store/SettingsFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const engine::SettingsParse first = engine::parseSettingsFile(text);
  if (!first.values) return 0;
  const engine::SettingsParse again =
      engine::parseSettingsFile(engine::formatSettingsFile(*first.values));
  if (!again.values || *again.values != *first.values || again.skipped != 0) std::abort();
  return 0;
}
