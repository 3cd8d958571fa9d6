// tumbleberry: the game on the desktop. See README.md for the options.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/platform/Exit.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  tumbleberry::CommandLineError error;
  const auto options = tumbleberry::parseCommandLine(args, &error);
  if (!options) {
    std::fprintf(stderr, "tumbleberry: %s\n%s", error.message.c_str(), tumbleberry::usageText());
    return 2;
  }
  if (options->help) {
    std::fputs(tumbleberry::usageText(), stdout);
    return 0;
  }
  // Ends the process without tearing down what only the system still holds (the audio device).
  engine::finishProcess(tumbleberry::runGame(*options));
}
