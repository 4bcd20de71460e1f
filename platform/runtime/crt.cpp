/*
 * Provides Windows-style runtime and kernel calls on POSIX, plus helpers in namespace rt for time,
 * temporary files and the environment. File names pass through rt::map_path before they reach the
 * system. _tempnam and GetTempFileNameA both pick a folder with temp_base and let
 * rt::make_temp_file create the file there; rt::run_temp_dir takes its base from temp_base too.
 * What must outlast a call sits in function-local statics, set up on first use.
 */
#include "platform/runtime/crt.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <thread>

#include "platform/runtime/paths.h"
#include "platform/runtime/stale_runs.h"

int _access(const char* path, int mode) {
  if (!path) return -1;
  std::string p = rt::map_path(path);
  int how = F_OK;
  if (mode & 1) how |= X_OK;
  if (mode & 2) how |= W_OK;
  if (mode & 4) how |= R_OK;
  return ::access(p.c_str(), how) == 0 ? 0 : -1;
}

int _mkdir(const char* path) {
  if (!path) return -1;
  return ::mkdir(rt::map_path(path).c_str(), 0777) == 0 ? 0 : -1;
}

char* _getcwd(char* buffer, int size) {
  // With a null buffer and size 0 the C library allocates a text of the needed length, whatever
  // size says; the caller frees it.
  if (!buffer) return ::getcwd(nullptr, 0);
  if (size <= 0) return nullptr;
  return ::getcwd(buffer, static_cast<size_t>(size));
}

char* _fullpath(char* abs, const char* rel, size_t max) {
  if (!rel) return nullptr;
  std::string p = rt::map_path(rel);
  if (p.empty() || p[0] != '/') {
    char* cwd = ::getcwd(nullptr, 0);
    if (!cwd) return nullptr;
    p = rt::join(cwd, p);
    std::free(cwd);
  }
  // Fold "." and ".." without touching the file system.
  std::string out;
  // p is absolute here, so the walk starts after its leading slash. Each kept part brings its own
  // slash: /a/./b/../c gives /a/c.
  size_t pos = 1;
  while (pos <= p.size()) {
    size_t next = p.find('/', pos);
    if (next == std::string::npos) next = p.size();
    std::string comp = p.substr(pos, next - pos);
    if (comp == "..") {
      // Cutting at the last slash drops one part; with nothing left to drop, out stays empty, so
      // /../a gives /a.
      size_t cut = out.rfind('/');
      out.erase(cut == std::string::npos ? 0 : cut);
    } else if (!comp.empty() && comp != ".") {
      out += '/';
      out += comp;
    }
    pos = next + 1;
  }
  if (out.empty()) out.push_back('/');
  if (!abs) return ::strdup(out.c_str());
  if (out.size() + 1 > max) return nullptr;
  std::memcpy(abs, out.c_str(), out.size() + 1);
  return abs;
}

namespace {

std::string temp_base(const char* dir) {
  if (dir && *dir && rt::dir_exists(dir)) return rt::map_path(dir);
  const char* t = std::getenv("TEMP");
  if (t && *t && rt::dir_exists(t)) return rt::map_path(t);
  return "/tmp";
}

}  // namespace

char* _tempnam(const char* dir, const char* prefix) {
  std::string name = rt::make_temp_file(temp_base(dir), prefix ? prefix : "");
  return name.empty() ? nullptr : ::strdup(name.c_str());
}

unsigned GetTempFileNameA(const char* dir, const char* prefix, unsigned unique, char* out) {
  // dir is checked here because temp_base would fall back to TEMP or /tmp, where this call has to
  // fail.
  if (unique != 0 || !out || !dir || !rt::dir_exists(dir)) return 0;
  std::string pre = prefix ? std::string(prefix).substr(0, 3) : std::string();
  std::string name = rt::make_temp_file(temp_base(dir), pre, ".TMP");
  if (name.empty() || name.size() >= 261) return 0;
  std::memcpy(out, name.c_str(), name.size() + 1);
  return 1;
}

int DeleteFileA(const char* path) { return path && rt::remove(path) == 0 ? 1 : 0; }

uintptr_t _beginthread(void (*fn)(void*), unsigned /*stack_size*/, void* arglist) {
  if (!fn) return static_cast<uintptr_t>(-1);
  try {
    std::thread t(fn, arglist);
    // The handle is read before detach(), after which t no longer stands for the thread.
    auto id = static_cast<uintptr_t>(t.native_handle());
    t.detach();
    return id;
  } catch (...) {
    // std::thread throws when no thread can be started; callers get -1 instead of an exception.
    return static_cast<uintptr_t>(-1);
  }
}

int _flushall() {
  std::fflush(nullptr);
  return 0;
}

namespace rt {

long long clock_ms() {
  using namespace std::chrono;
  static const auto start = steady_clock::now();
  return duration_cast<milliseconds>(steady_clock::now() - start).count();
}

std::string make_temp_file(const std::string& dir, const std::string& prefix, const std::string& suffix) {
  static std::mutex mu;
  static std::mt19937_64 rng{std::random_device{}()};
  static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string base = map_path(dir.empty() ? "." : dir);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string mid;
    {
      // The generator is shared by all threads and each draw changes it, so the lock covers the
      // six draws but not the file creation.
      std::lock_guard<std::mutex> lock(mu);
      for (int i = 0; i < 6; ++i) mid += digits[rng() % 36];
    }
    std::string name = join(base, prefix + mid + suffix);
    // O_EXCL makes the test for a free name and the creation one step, so two processes cannot
    // both be given the same new file.
    int fd = ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ::close(fd);
      return name;
    }
    // Only a taken name is worth another draw; a missing folder or lacking permission would fail
    // the same way again.
    if (errno != EEXIST) return {};
  }
  return {};
}

const std::string& run_temp_dir() {
  // Never destroyed: the removal at exit must still find the name after the
  // other statics are gone.
  static const std::string* dir = [] {
    // A run killed outright (SIGKILL, power loss) never reached its removal
    // at exit: what such runs left is removed first.
    const std::string base = temp_base(nullptr);
    remove_stale_run_dirs(base);
    std::string tmpl = join(base, std::string(kRunDirPrefix) + "XXXXXX");
    // mkdtemp fills in the X's within tmpl itself. A failure is kept as an empty name, which later
    // calls return without trying again.
    auto* made = new std::string(::mkdtemp(tmpl.data()) ? tmpl : std::string());
    if (!made->empty()) {
      mark_run_dir(*made);
      // Only the process that made the folder removes it: a forked child
      // ending through exit() (a failed exec, a death test) runs the same
      // handlers and would otherwise take its parent's working files.
      static const pid_t owner = ::getpid();
      std::atexit([] {
        if (::getpid() == owner) remove_tree(run_temp_dir());
      });
    }
    return made;
  }();
  return *dir;
}

bool set_env(const char* name, const char* value) {
  return name && value && ::setenv(name, value, 1) == 0;
}

const char* signal_name(int sig) {
  switch (sig) {
    case SIGINT: return "SIGINT";
    case SIGFPE: return "SIGFPE";
    case SIGBREAK: return "SIGBREAK";
    case SIGABRT: return "SIGABRT";
    case SIGSEGV: return "SIGSEGV";
    case SIGTERM: return "SIGTERM";
    case SIGILL: return "SIGILL";
    default: return "SIGNAL";
  }
}

}  // namespace rt
