#include "probe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/desktop/qmu.h"

namespace probe {

std::string self() {
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

namespace {

std::string split_env(const char* list, std::ostream& out) {
  std::istringstream names(list ? list : "");
  std::string name;
  while (names >> name) {
    const char* v = std::getenv(name.c_str());
    out << name << "=" << (v ? v : "(null)") << "\n";
  }
  return {};
}

// Runs before main when the executable was started as a probe.
const bool probe_ran = [] {
  const char* out = std::getenv("QMU_PROBE_OUT");
  if (!out) return false;
  std::ofstream f(out, std::ios::binary);
  std::ifstream cmd("/proc/self/cmdline", std::ios::binary);
  std::string arg;
  while (std::getline(cmd, arg, '\0')) f << "[" << arg << "]\n";
  split_env(std::getenv("QMU_PROBE_ENV"), f);
  f.close();
  // The status report a program leaves beside its object (the first argument).
  if (const char* report = std::getenv("QMU_PROBE_REPORT")) {
    std::ifstream again("/proc/self/cmdline", std::ios::binary);
    std::string object;
    std::getline(again, object, '\0');
    std::getline(again, object, '\0');
    std::ofstream(object + ".RQT", std::ios::binary) << report;
    // QMU_PROBE_REPORT_AGE: the report dated that many seconds back, as a
    // copy of an old one would be.
    if (const char* age = std::getenv("QMU_PROBE_REPORT_AGE")) {
      struct timespec times[2];
      ::clock_gettime(CLOCK_REALTIME, &times[0]);
      times[0].tv_sec -= std::atol(age);
      times[1] = times[0];
      ::utimensat(AT_FDCWD, (object + ".RQT").c_str(), times, 0);
    }
  }
  if (const char* title = std::getenv("QMU_PROBE_TITLE")) {
    QMUSetFrameTitle(title);
    const char* release = std::getenv("QMU_PROBE_RELEASE");
    // Bounded wait for the test to release us (it always does well before).
    for (int i = 0; release && i < 2000 && ::access(release, F_OK) != 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  const char* code = std::getenv("QMU_PROBE_EXIT");
  std::_Exit(code ? std::atoi(code) : 0);
}();

}  // namespace
}  // namespace probe
