/*
 * Keeps frame titles as small files that other processes of the same user can list. Publishing and
 * listing both start from a Dir, whose descriptor has passed the ownership and mode checks, and
 * then work relative to that descriptor, so a path changed afterwards does not lead them
 * elsewhere. A title is written beside its entry and renamed into place. Listing also clears out
 * entries of ended processes, and a process that has published removes its own at normal exit.
 */
#include "platform/desktop/registry.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/runtime/paths.h"

namespace qmu {
namespace {

constexpr size_t kTitleMax = 1024;

// A process counts as running while it exists and is not a zombie.
bool running(pid_t pid) {
  // Signal 0 only tests for existence; EPERM means the process exists but belongs to another user,
  // so it counts as running.
  if (pid <= 0 || (::kill(pid, 0) != 0 && errno != EPERM)) return false;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  // The state letter follows the program name in parentheses, which may itself hold parentheses:
  // in "42 (a) b) Z 1" the last ')' leads to Z, the first would lead to b.
  size_t close = line.rfind(')');
  return close == std::string::npos || close + 2 >= line.size() || line[close + 2] != 'Z';
}

// The registry directory, opened without following a link; -1 unless it is
// a directory of this user that nobody else may enter or change, so that no
// other user can plant links or read the titles.
int open_dir() {
  const std::string dir = window_dir();
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  // Tested on the open descriptor, so the directory checked is the one used; mode 0750 fails, as
  // 0750 & 077 leaves 050.
  if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The directory's descriptor for one call, closed at its end.
struct Dir {
  int fd = open_dir();
  ~Dir() {
    if (fd >= 0) ::close(fd);
  }
  Dir() = default;
  Dir(const Dir&) = delete;
  Dir& operator=(const Dir&) = delete;
};

bool write_all(int fd, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// The title of an entry: a plain file of this user, at most kTitleMax bytes.
bool read_entry(int dir, const std::string& name, std::string* title) {
  // O_NONBLOCK keeps the open from hanging on a pipe before the check for a plain file can refuse
  // it.
  const int fd = ::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
  char buf[kTitleMax];
  ssize_t n = ok ? ::read(fd, buf, sizeof buf) : -1;
  ::close(fd);
  if (n < 0) return false;
  title->assign(buf, static_cast<size_t>(n));
  return true;
}

void remove_own_entry() {
  Dir d;
  if (d.fd >= 0) ::unlinkat(d.fd, std::to_string(::getpid()).c_str(), 0);
}

}  // namespace

std::string window_dir() {
  std::string dir;
  if (const char* d = std::getenv("QMU_WINDOW_DIR"); d && *d) {
    dir = d;
  } else {
    const char* t = std::getenv("TEMP");
    dir = rt::join(t && *t ? rt::map_path(t) : std::string("/tmp"), "qmu-windows-" + std::to_string(::geteuid()));
  }
  ::mkdir(dir.c_str(), 0700);
  return dir;
}

bool publish_title(const std::string& title) {
  static bool registered = false;
  Dir d;
  if (d.fd < 0) return false;
  const std::string final_name = std::to_string(::getpid());
  // The suffix hides the unfinished file from running_windows, which accepts purely numeric names.
  const std::string tmp = final_name + ".new";
  ::unlinkat(d.fd, tmp.c_str(), 0);
  const int fd = ::openat(d.fd, tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool written = write_all(fd, title);
  // The rename replaces the entry in one step, so a reader finds the old title or the new one, not
  // half of one.
  if (::close(fd) != 0 || !written || ::renameat(d.fd, tmp.c_str(), d.fd, final_name.c_str()) != 0) {
    ::unlinkat(d.fd, tmp.c_str(), 0);
    return false;
  }
  if (!registered) {
    registered = true;
    std::atexit(remove_own_entry);
  }
  return true;
}

std::vector<WindowEntry> running_windows() {
  std::vector<WindowEntry> out;
  Dir d;
  if (d.fd < 0) return out;
  // closedir closes the descriptor it was given; the copy leaves d.fd open for the calls in the
  // loop and for Dir's destructor.
  const int list_fd = ::dup(d.fd);
  DIR* list = list_fd >= 0 ? ::fdopendir(list_fd) : nullptr;
  if (!list) {
    if (list_fd >= 0) ::close(list_fd);
    return out;
  }
  ::rewinddir(list);
  while (const dirent* e = ::readdir(list)) {
    const std::string name = e->d_name;
    char* end = nullptr;
    const long pid = std::strtol(name.c_str(), &end, 10);
    if (!end || *end != '\0' || pid <= 0) continue;
    if (!running(static_cast<pid_t>(pid))) {
      ::unlinkat(d.fd, name.c_str(), 0);
      continue;
    }
    std::string title;
    if (read_entry(d.fd, name, &title)) out.push_back({static_cast<pid_t>(pid), title});
  }
  ::closedir(list);
  return out;
}

}  // namespace qmu
