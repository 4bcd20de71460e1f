#include "platform/desktop/registry.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/runtime/paths.h"

namespace qmu {
namespace {

// A process counts as running while it exists and is not a zombie.
bool running(pid_t pid) {
  if (pid <= 0 || (::kill(pid, 0) != 0 && errno != EPERM)) return false;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  size_t close = line.rfind(')');
  return close == std::string::npos || close + 2 >= line.size() || line[close + 2] != 'Z';
}

void remove_own_entry() {
  std::string f = rt::join(window_dir(), std::to_string(::getpid()));
  ::unlink(f.c_str());
}

}  // namespace

std::string window_dir() {
  std::string dir;
  if (const char* d = std::getenv("QMU_WINDOW_DIR"); d && *d) {
    dir = d;
  } else if (const char* t = std::getenv("TEMP"); t && *t) {
    dir = rt::join(rt::map_path(t), "qmu-windows");
  } else {
    dir = "/tmp/qmu-windows-" + std::to_string(::getuid());
  }
  ::mkdir(dir.c_str(), 0700);
  return dir;
}

bool publish_title(const std::string& title) {
  static bool registered = false;
  std::string dir = window_dir();
  std::string final_name = rt::join(dir, std::to_string(::getpid()));
  std::string tmp = final_name + ".new";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << title;
    if (!out.flush()) return false;
  }
  if (std::rename(tmp.c_str(), final_name.c_str()) != 0) return false;
  if (!registered) {
    registered = true;
    std::atexit(remove_own_entry);
  }
  return true;
}

std::vector<WindowEntry> running_windows() {
  std::vector<WindowEntry> out;
  std::string dir = window_dir();
  for (const std::string& name : rt::list_dir(dir, "*")) {
    char* end = nullptr;
    long pid = std::strtol(name.c_str(), &end, 10);
    if (!end || *end != '\0' || pid <= 0) continue;
    std::string path = rt::join(dir, name);
    if (!running(static_cast<pid_t>(pid))) {
      ::unlink(path.c_str());
      continue;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    out.push_back({static_cast<pid_t>(pid), text.str().substr(0, 1024)});
  }
  return out;
}

}  // namespace qmu
