// Any bytes as an atlas index. The reader must refuse or accept without a crash, and what it
// accepts must survive a write and a second read unchanged.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/render/AtlasIndex.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<engine::AtlasIndex> index = engine::parseAtlasIndex(text);
  if (!index) return 0;
  std::optional<engine::AtlasIndex> again =
      engine::parseAtlasIndex(engine::writeAtlasIndex(*index));
  if (!again || !(*again == *index)) std::abort();
  return 0;
}
