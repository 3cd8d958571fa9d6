#include "engine/platform/UrlLaunch.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <vector>

extern char** environ;

namespace engine {

namespace {

// Openers still running; reaped later so none is left a zombie.
std::vector<pid_t>& children() {
  static std::vector<pid_t> pids;
  return pids;
}

}  // namespace

void reapOpeners() {
  std::erase_if(children(), [](pid_t pid) {
    int status = 0;
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    return r == pid || (r < 0 && errno == ECHILD);
  });
}

// Standard input comes from /dev/null; errno text on failure.
bool launchOpener(const std::string& program, const std::string& address, std::string* error) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 34)
  // The browser outlives us; it has no business with our sockets and files.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
  std::string arg0 = program;
  std::string arg1 = address;
  char* argv[] = {arg0.data(), arg1.data(), nullptr};
  pid_t pid = 0;
  const int rc = ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    *error = std::strerror(rc);
    return false;
  }
  children().push_back(pid);
  return true;
}

void waitForOpeners() {
  for (pid_t pid : children()) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  children().clear();
}

}  // namespace engine
