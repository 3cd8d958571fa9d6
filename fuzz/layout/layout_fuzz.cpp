// Any bytes as a .csb file. The reader must refuse or accept without a crash, and what it
// accepts must survive a write and a second read unchanged.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/layout/LayoutDump.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/LayoutWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<engine::LayoutDocument> doc = engine::readLayout(std::span(data, size));
  if (!doc) return 0;
  if (!engine::checkLayout(*doc).empty()) std::abort();
  std::optional<engine::LayoutDocument> again = engine::readLayout(engine::writeLayout(*doc));
  if (!again || !(*again == *doc)) std::abort();
  (void)engine::dumpLayout(*doc);
  return 0;
}
