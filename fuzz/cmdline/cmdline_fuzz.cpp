// Arguments split at NUL bytes, as argv would hold them; parsing never crashes and a refusal
// always says why.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args{"tumbleberry"};
  std::string current;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.push_back(current);
      current.clear();
    } else {
      current += static_cast<char>(data[i]);
    }
  }
  args.push_back(current);
  tumbleberry::CommandLineError error;
  if (!tumbleberry::parseCommandLine(args, &error) && error.message.empty()) std::abort();
  return 0;
}
