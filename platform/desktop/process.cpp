// Program starts without a shell, process polling and the window registry
// through which FindQMUWindow sees the frame titles of running programs.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/launcher.h"
#include "platform/desktop/qmu.h"
#include "platform/desktop/registry.h"
#include "platform/runtime/paths.h"

extern char** environ;

namespace {

struct Children {
  std::map<int, pid_t> by_handle;  // mode-2 starts
  std::vector<pid_t> detached;     // mode-1 starts, reaped when they end
  int next_handle = 1;
};

Children& children() {
  static Children c;
  return c;
}

// The records of started programs are shared by every thread that starts,
// polls or waits for one (a worker thread may wait for a program while the
// user-interface thread sleeps).
std::recursive_mutex& children_lock() {
  static std::recursive_mutex m;
  return m;
}

void reap_detached() {
  std::lock_guard<std::recursive_mutex> hold(children_lock());
  auto& d = children().detached;
  for (auto it = d.begin(); it != d.end();) {
    int st;
    pid_t r = ::waitpid(*it, &st, WNOHANG);
    it = (r == *it || (r < 0 && errno == ECHILD)) ? d.erase(it) : it + 1;
  }
}

// The file to run for a program name: as mapped; for "X.EXE" that does not
// exist, the executable "X" beside it.
std::string program_file(const char* path) {
  std::string p = rt::map_path(path);
  if (::access(p.c_str(), X_OK) == 0) return p;
  std::string suffix = rt::suffix_of(path);
  if (suffix.size() == 3 && ::strcasecmp(suffix.c_str(), "exe") == 0) {
    std::string name(path);
    std::string bare = rt::map_path(name.substr(0, name.size() - 4));
    if (::access(bare.c_str(), X_OK) == 0) return bare;
  }
  return p;
}

// The environment of a started program: this program's, except that a
// window script is never handed down. The started program runs the script
// named by ZK_WINDOW_SCRIPT_<NAME> (NAME its file name in capitals without
// directory and extension) as its ZK_WINDOW_SCRIPT, and none without it.
std::vector<std::string> child_environment(const char* path) {
  const std::string own = "ZK_WINDOW_SCRIPT=";
  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e)
    if (std::strncmp(*e, own.c_str(), own.size()) != 0) env.emplace_back(*e);
  if (const char* script = std::getenv(qmu::script_variable(path).c_str())) env.push_back(own + script);
  return env;
}

bool g_end_with_this = false;

// Starts the program bound to this one: the kernel sends it SIGTERM when
// this program ends in any way, a SIGKILL included, so that it never runs on
// orphaned. Everything the child needs is made before the fork; a failed
// exec is reported through a pipe closed by the exec, so that it answers -1
// as a failed spawn does.
pid_t start_bound(const std::string& file, char* const* args, char* const* envp, const std::string& output) {
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return -1;
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(report[0]);
    int failure = 0;
    if (::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || ::getppid() != parent) failure = ECHILD;
    if (!failure && !output.empty()) {
      const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0600);
      if (fd < 0 || ::dup2(fd, STDOUT_FILENO) < 0 || ::dup2(fd, STDERR_FILENO) < 0) failure = errno;
    }
    if (!failure) ::execve(file.c_str(), args, envp);
    if (!failure) failure = errno;
    (void)!::write(report[1], &failure, sizeof failure);
    ::_exit(127);
  }
  ::close(report[1]);
  if (pid < 0) {
    ::close(report[0]);
    return -1;
  }
  int failure = 0;
  ssize_t n;
  while ((n = ::read(report[0], &failure, sizeof failure)) < 0 && errno == EINTR) {
  }
  ::close(report[0]);
  if (n == sizeof failure) {
    int status;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return -1;
  }
  return pid;
}

// Starts the program; with an output file its standard output and error go
// there (created or emptied, never through a link).
pid_t start(const char* path, const char* const* argv, const char* output = nullptr) {
  if (!path) return -1;
  std::string file = program_file(path);
  std::vector<char*> args;
  if (argv) {
    for (const char* const* a = argv; *a; ++a) args.push_back(const_cast<char*>(*a));
  }
  if (args.empty()) args.push_back(const_cast<char*>(path));
  args.push_back(nullptr);
  std::fflush(nullptr);  // the child must not repeat our buffered output
  posix_spawn_file_actions_t actions;
  if (::posix_spawn_file_actions_init(&actions) != 0) return -1;
  if (output) {
    std::string out = rt::map_path(output);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                       O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0600);
    ::posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  }
  std::vector<std::string> env = child_environment(path);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  if (g_end_with_this) {
    ::posix_spawn_file_actions_destroy(&actions);
    return start_bound(file, args.data(), envp.data(), output ? rt::map_path(output) : std::string());
  }
  pid_t pid;
  int r = ::posix_spawn(&pid, file.c_str(), &actions, nullptr, args.data(), envp.data());
  ::posix_spawn_file_actions_destroy(&actions);
  return r == 0 ? pid : -1;
}

int exit_code(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : QMU_PROGRAM_KILLED; }

void (*g_wait_hook)() = nullptr;

// The programs being waited for (by any thread), with whether they were
// stopped and collected by QMUStopWaitedPrograms; read and changed under
// children_lock.
std::map<pid_t, bool>& waited() {
  static std::map<pid_t, bool> w;
  return w;
}

// How long the program gets to end after SIGTERM before SIGKILL.
constexpr int kStopGraceMs = 1000;

// SIGTERM, the grace time, then SIGKILL; collected either way.
void stop_and_collect(pid_t pid) {
  ::kill(pid, SIGTERM);
  int status;
  for (int waited_ms = 0; waited_ms < kStopGraceMs; waited_ms += 10) {
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid || (r < 0 && errno != EINTR)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(pid, SIGKILL);
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

// Waits by polling, not inside waitpid: between the looks the wait hook
// runs, so that a signal that came meanwhile is answered while the program
// still runs (a long engine run would otherwise hold the answer back until
// it ends). The first looks come quickly, so that a short program costs
// no more than a blocking wait. A look does not collect the program: that
// happens under the lock, so that a stop never signals a collected
// program's number, which another process may have taken since.
int wait_for(pid_t pid) {
  {
    std::lock_guard<std::recursive_mutex> hold(children_lock());
    waited()[pid] = false;
  }
  int pause_ms = 1;
  for (;;) {
    siginfo_t info{};
    const int r = ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT);
    if ((r == 0 && info.si_pid == pid) || (r < 0 && errno != EINTR)) {
      std::lock_guard<std::recursive_mutex> hold(children_lock());
      const bool stopped = waited()[pid];
      waited().erase(pid);
      if (stopped) return QMU_PROGRAM_STOPPED;  // collected by the stop
      int status;
      while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
      return exit_code(status);
    }
    if (g_wait_hook) g_wait_hook();
    std::this_thread::sleep_for(std::chrono::milliseconds(pause_ms));
    pause_ms = std::min(pause_ms * 2, QMU_WAIT_POLL_MS);
  }
}

}  // namespace

std::string qmu::script_variable(const std::string& program) {
  std::string name = rt::stem_of(program);
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return "ZK_WINDOW_SCRIPT_" + name;
}

int QMUSpawnv(int mode, const char* path, const char* const* argv) {
  reap_detached();
  pid_t pid = start(path, argv);
  if (pid < 0) return -1;
  if (mode == 0) return wait_for(pid);
  std::lock_guard<std::recursive_mutex> hold(children_lock());
  if (mode == 1) {
    children().detached.push_back(pid);
    return 0;
  }
  int handle = children().next_handle++;
  children().by_handle[handle] = pid;
  return handle;
}

int QMUSpawnvOutput(const char* path, const char* const* argv, const char* output) {
  if (!output) return -1;
  reap_detached();
  pid_t pid = start(path, argv, output);
  return pid < 0 ? -1 : wait_for(pid);
}

int CheckQMUProcess(int handle, int* status) {
  std::lock_guard<std::recursive_mutex> hold(children_lock());
  auto& m = children().by_handle;
  auto it = m.find(handle);
  if (it == m.end()) {
    if (status) *status = -1;
    return 1;  // unknown or already collected: nothing runs under this handle
  }
  int st;
  pid_t r = ::waitpid(it->second, &st, WNOHANG);
  if (r == 0) return 0;
  if (status) *status = r == it->second ? exit_code(st) : -1;
  m.erase(it);
  return 1;
}

void QMUSetWaitHook(void (*hook)()) { g_wait_hook = hook; }

void QMUBindStartedPrograms(bool bound) { g_end_with_this = bound; }

void QMUStopWaitedPrograms() {
  std::lock_guard<std::recursive_mutex> hold(children_lock());
  for (auto& [pid, stopped] : waited()) {
    if (stopped) continue;
    stop_and_collect(pid);
    stopped = true;
  }
}

namespace {
void (*g_recorder)(const char*, const char*) = nullptr;
}  // namespace

void QMUSetCallRecorder(void (*record)(const char* kind, const char* text)) { g_recorder = record; }

int ShowQMUProcessWindow(int handle, int how) {
  if (g_recorder) g_recorder("process", ("show " + std::to_string(handle) + " " + std::to_string(how)).c_str());
  return 0;
}

int FindQMUWindow(const char* title, int length) {
  if (!title) return 0;
  reap_detached();
  std::string want = length > 0 ? std::string(title, ::strnlen(title, length)) : std::string(title);
  for (const auto& w : qmu::running_windows()) {
    if (w.title == want) return 1;
  }
  return 0;
}

namespace {
bool (*g_sleep_hook)(int) = nullptr;

// True while a program the desktop started has not ended (looked at without
// collecting its status, which CheckQMUProcess still has to report).
bool child_running() {
  std::lock_guard<std::recursive_mutex> hold(children_lock());
  reap_detached();
  if (!children().detached.empty()) return true;
  for (const auto& [handle, pid] : children().by_handle) {
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0)
      return true;
  }
  return false;
}
}  // namespace

void QMUSetSleepHook(bool (*hook)(int milliseconds)) { g_sleep_hook = hook; }


void QMUSleep(int milliseconds) {
  if (milliseconds <= 0) return;
  // A sleep the hook takes over passes at once, unless a started program
  // runs: then the caller is polling it, and only real time lets it go on.
  if (g_sleep_hook && g_sleep_hook(milliseconds) && !child_running()) return;
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
