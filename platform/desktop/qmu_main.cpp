// qmu: starts one program of the suite as the desktop would (see qmu --help).
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/desktop/launcher.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Our own path, to find the programs built beside the launcher.
  char self[4096];
  ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  std::string me = n > 0 ? std::string(self, static_cast<size_t>(n)) : std::string(argv[0]);
  return qmu::launcher_main(args, me);
}
