// csbdump FILE...: prints each layout as stable text (for review and diffs). A bad file is
// reported on standard error with its name and the reason, and the exit status is 1.

#include <cstdio>
#include <string>

#include "engine/layout/LayoutDump.h"
#include "engine/layout/LayoutReader.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: csbdump FILE.csb...\n");
    return 2;
  }
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    std::string error;
    auto doc = engine::readLayoutFile(argv[i], &error);
    if (!doc) {
      std::fprintf(stderr, "csbdump: %s\n", error.c_str());
      status = 1;
      continue;
    }
    if (argc > 2) std::printf("== %s\n", argv[i]);
    const std::string text = engine::dumpLayout(*doc);
    std::fwrite(text.data(), 1, text.size(), stdout);
  }
  return status;
}
