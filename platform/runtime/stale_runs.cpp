#include "platform/runtime/stale_runs.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/runtime/paths.h"

namespace rt {

namespace {

constexpr char kMark[] = ".owner";

// "pid:[4026531836]": processes of another namespace (a container sharing
// the folder) have pids that mean nothing here.
std::string Pid_Namespace() {
  char link[64] = {};
  const ssize_t n = ::readlink("/proc/self/ns/pid", link, sizeof link - 1);
  return n > 0 ? std::string(link, static_cast<size_t>(n)) : std::string("-");
}

std::string Mark_Text(long pid) { return "pid " + std::to_string(pid) + " " + Pid_Namespace() + "\n"; }

// The process id of the mark in the directory opened as dirfd; 0 when the
// mark is missing, unreadable or of another namespace.
long Marked_Pid(int dirfd) {
  const int fd = ::openat(dirfd, kMark, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return 0;
  char text[128] = {};
  const ssize_t n = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  if (n <= 0) return 0;
  long pid = 0;
  int used = 0;
  if (std::sscanf(text, "pid %ld %n", &pid, &used) != 1 || pid <= 0) return 0;
  const std::string rest(text + used, static_cast<size_t>(n - used));
  return rest == Pid_Namespace() + "\n" ? pid : 0;
}

bool Ended(long pid) { return pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

// The directory entry is a run directory of this user that its owner left.
bool Stale(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  const bool ours = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
                    (st.st_mode & 07777) == 0700;
  const long pid = ours ? Marked_Pid(fd) : 0;
  ::close(fd);
  return pid > 0 && Ended(pid);
}

}  // namespace

bool mark_run_dir(const std::string& dir) {
  const std::string path = join(dir, kMark);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const std::string text = Mark_Text(::getpid());
  const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  return ::close(fd) == 0 && ok;
}

int remove_stale_run_dirs(const std::string& base) {
  DIR* d = ::opendir(base.c_str());
  if (!d) return 0;
  int removed = 0;
  while (const dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (name.rfind(kRunDirPrefix, 0) != 0) continue;
    const std::string path = join(base, name);
    if (Stale(path) && remove_tree(path)) ++removed;
  }
  ::closedir(d);
  return removed;
}

}  // namespace rt
