// Runs the frame-analysis engine built with the tests (bin/RUN_ROFA) on a
// project base path, for tests that read what it writes.
#pragma once

#include <spawn.h>
#include <sys/wait.h>

#include <string>

extern char** environ;

namespace zktest {

// The engine's exit code for base (it reads base.EIN); -1 when it could
// not be started or did not end normally.
inline int runEngine(const std::string& base) {
  std::string program = std::string(ZK_BINARY_DIR) + "/bin/RUN_ROFA", argument = base;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace zktest
