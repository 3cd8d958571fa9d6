// Any bytes as a .csb file. The reader must refuse or accept without a crash, and what it
// accepts (mended where values were out of range) must survive a write and a second read
// unchanged, with nothing more to mend.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "engine/layout/LayoutDump.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/LayoutWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<engine::LayoutDocument> doc = engine::readLayout(std::span(data, size));
  if (!doc) return 0;
  if (!engine::checkLayout(*doc).empty()) std::abort();
  std::vector<std::string> mends;
  std::optional<engine::LayoutDocument> again =
      engine::readLayout(engine::writeLayout(*doc), nullptr, &mends);
  if (!again || !(*again == *doc) || !mends.empty()) std::abort();
  (void)engine::dumpLayout(*doc);
  return 0;
}
