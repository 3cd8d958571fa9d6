/*
 * Runs the external `sox` program on a sound file and reads its `stat` report back. The report
 * goes through a temporary log named after this process, which is parsed line by line and then
 * removed.
 */
#include "tests/unit/assets/SoxStats.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace tbtest {

namespace fs = std::filesystem;

std::optional<SoxStats> soxStats(const fs::path& file) {
  const fs::path log = fs::temp_directory_path() / ("tb_sox_" + std::to_string(getpid()) + ".txt");
  std::vector<std::string> argv = {"sox", file.string(), "-n", "stat"};
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(a.data());
  // posix_spawnp needs a null-terminated array; the pointers stay valid because `argv` outlives
  // the spawn.
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Descriptor 2, since sox prints its `stat` figures to standard error.
  posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid;
  const int rc = posix_spawnp(&pid, "sox", &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return std::nullopt;
  int status = 0;
  waitpid(pid, &status, 0);
  std::ifstream in(log);
  std::string line;
  SoxStats stats;
  // -1 marks a figure not yet read; any left negative makes the result empty.
  stats.seconds = stats.maxAmplitude = stats.rms = -1;
  while (std::getline(in, line)) {
    // "Length (seconds):      2.5" gives 2.5: stod skips the blanks after the colon.
    auto value = [&line] { return std::stod(line.substr(line.find(':') + 1)); };
    if (line.starts_with("Length (seconds)")) stats.seconds = value();
    if (line.starts_with("Maximum amplitude")) stats.maxAmplitude = value();
    if (line.starts_with("RMS     amplitude")) stats.rms = value();
    if (line.starts_with("Rough   frequency")) stats.roughFrequency = value();
  }
  fs::remove(log);
  const bool read = stats.seconds >= 0 && stats.maxAmplitude >= 0 && stats.rms >= 0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !read) return std::nullopt;
  return stats;
}

}  // namespace tbtest
