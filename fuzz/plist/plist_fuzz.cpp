// Any text as a particle file: parsed, turned into a configuration and simulated briefly.

#include <cstdint>
#include <string_view>

#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/Plist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<engine::PlistDict> dict = engine::parsePlist(text);
  if (!dict) return 0;
  engine::ParticleEmitter emitter(engine::particleConfigFromPlist(*dict));
  for (int frame = 0; frame < 8; ++frame) emitter.update(1.0f / 60, {0, 0});
  return 0;
}
