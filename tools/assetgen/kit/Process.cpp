/*
 * Starts a program with posix_spawnp, waits for it and reads its log back into the result.
 * runProgramOrThrow builds on runProgram and turns any status but 0 into a RecipeError that
 * carries the captured output.
 */
#include "tools/assetgen/kit/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tools/assetgen/kit/ReadFile.h"
#include "tools/assetgen/kit/Recipe.h"

extern char** environ;

namespace assetgen {

ProcessResult runProgram(const std::vector<std::string>& argv,
                         const std::filesystem::path& logFile) {
  ProcessResult result;
  if (argv.empty()) return result;
  // The pointers borrow from argv, which must stay alive until the spawn; the list has to end with
  // a null pointer.
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Comes after the log is opened on standard output, so both streams share one file and one write
  // position.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    result.output = "cannot start " + argv[0];
    return result;
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    // A signal can interrupt the wait while the child still runs, so only other errors give up.
    if (errno != EINTR) return result;
  }
  // A child killed by a signal fails this test and keeps the initial -1.
  if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  auto bytes = readFileBytes(logFile, 1u << 20);
  std::string text = bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
  if (text.size() > 4096) text.resize(4096);
  result.output = std::move(text);
  return result;
}

void runProgramOrThrow(const std::vector<std::string>& argv, const std::filesystem::path& logFile) {
  ProcessResult r = runProgram(argv, logFile);
  if (r.exitStatus != 0) {
    std::string msg = argv.empty() ? std::string("no program") : argv[0];
    msg +=
        r.exitStatus < 0 ? " did not run" : " exited with status " + std::to_string(r.exitStatus);
    if (!r.output.empty()) msg += ": " + r.output;
    throw RecipeError(msg);
  }
}

}  // namespace assetgen
