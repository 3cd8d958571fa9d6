#pragma once
// Runs an outside program (lame, espeak-ng) with a fixed argument vector, never through a
// shell, and waits for it. Standard output and error go to a file so a failure can say why.

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

struct ProcessResult {
  int exitStatus = -1;  // -1: could not start or killed by a signal
  std::string output;   // standard output and error, cut to a few kilobytes
};

ProcessResult runProgram(const std::vector<std::string>& argv,
                         const std::filesystem::path& logFile);

// Runs and throws RecipeError naming the program when it does not exit with status 0.
void runProgramOrThrow(const std::vector<std::string>& argv, const std::filesystem::path& logFile);

}  // namespace assetgen
