// Any bytes given to the MP3 frame check: a verdict, never a crash or a read past the end.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/audio/Mp3Check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)engine::mp3Problem(std::span<const uint8_t>(data, size));
  return 0;
}
