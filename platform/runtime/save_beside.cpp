// Saves beside the target, flushed and renamed over it.
#include "platform/runtime/save_beside.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"

namespace rt {
namespace {

constexpr const char* kBesideSuffix = ".new";
constexpr size_t kUniqueChars = 6;  // the random part make_temp_file adds

// "<base>.XXXXXX.new" with the characters make_temp_file draws from.
bool is_leftover_of(const std::string& name, const std::string& base) {
  const size_t suffix = std::strlen(kBesideSuffix);
  if (name.size() != base.size() + 1 + kUniqueChars + suffix) return false;
  if (name.compare(0, base.size(), base) != 0 || name[base.size()] != '.') return false;
  if (name.compare(name.size() - suffix, suffix, kBesideSuffix) != 0) return false;
  for (size_t i = base.size() + 1; i < base.size() + 1 + kUniqueChars; ++i) {
    char c = name[i];
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))) return false;
  }
  return true;
}

// Removes a new file whose saver has gone: a regular file of this user (not
// a link) that no live save holds locked. A save locks its new file from its
// start to its rename, so one in progress in another program is left alone.
bool remove_if_abandoned(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  bool gone = false;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
      ::flock(fd, LOCK_EX | LOCK_NB) == 0)
    gone = ::unlink(path.c_str()) == 0;
  ::close(fd);
  return gone;
}

void remove_leftovers(const std::string& dir, const std::string& base) {
  for (const std::string& name : list_dir(dir.empty() ? "." : dir, base + ".*" + kBesideSuffix))
    if (is_leftover_of(name, base)) remove_if_abandoned(join(dir.empty() ? "." : dir, name));
}

// Gives the new file the owner, group and permission bits of the file it
// replaces as far as the saver may: the owner only for a privileged saver,
// the group when the saver belongs to it. Where the group cannot be kept,
// the group's bits are dropped, so that no other group gains access. A new
// file, and one that replaces a link, gets 0666 less the umask.
bool take_attributes(int fd, const std::string& target) {
  struct stat st;
  if (::lstat(target.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return ::fchmod(fd, 0666 & ~mask) == 0;
  }
  mode_t mode = st.st_mode & 07777;
  if (::fchown(fd, st.st_uid, st.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0) {
    struct stat own;
    if (::fstat(fd, &own) != 0) return false;
    if (own.st_gid != st.st_gid) mode &= ~static_cast<mode_t>(S_IRWXG | S_ISGID);
  }
  return ::fchmod(fd, mode) == 0;
}

// The new files of the saves in progress in this process, with the process
// that made them. A program that ends by exit() in the middle of a save (a
// signal answered with the end of the run) never runs the save's
// destructor: the files are removed on the way out instead.
struct LiveSaves {
  std::mutex mutex;
  std::map<std::string, pid_t> files;
};

LiveSaves& live_saves() {
  static LiveSaves* live = new LiveSaves;  // outlives every exit handler
  return *live;
}

void unlink_live_saves(LiveSaves& live) {
  for (const auto& [path, owner] : live.files)
    if (owner == ::getpid()) ::unlink(path.c_str());
  live.files.clear();
}

void remove_live_saves() {
  LiveSaves& live = live_saves();
  const std::lock_guard<std::mutex> hold(live.mutex);
  unlink_live_saves(live);
}

// At a terminating signal: removes the new files and keeps the list locked
// until the process has gone, so that the other threads, which run on until
// the signal is raised again, can make no new file in between.
void remove_live_saves_for_good() {
  LiveSaves& live = live_saves();
  live.mutex.lock();  // never unlocked: the process ends by the signal
  unlink_live_saves(live);
}

void (*made_hook)() = nullptr;
void (*signal_hook)() = nullptr;

// Makes the new file and lists it in one step under the list's lock: the
// thread that removes the saves at a signal waits for that lock, so a new
// file that exists is always listed when it looks. "" when none was made.
std::string make_live_save(const std::string& dir, const std::string& prefix) {
  static const bool registered = std::atexit(remove_live_saves) == 0;
  (void)registered;
  LiveSaves& live = live_saves();
  const std::lock_guard<std::mutex> hold(live.mutex);
  std::string path = make_temp_file(dir, prefix, kBesideSuffix);
  if (!path.empty()) live.files[path] = ::getpid();
  if (made_hook) made_hook();
  return path;
}

void forget_live_save(const std::string& path) {
  LiveSaves& live = live_saves();
  const std::lock_guard<std::mutex> hold(live.mutex);
  live.files.erase(path);
}

bool sync_dir(const std::string& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

Save_Beside::Save_Beside(const char* target) {
  if (!target || !*target) return;
  target_ = map_path(target);
  const std::string dir = dir_of(target_), base = base_of(target_);
  remove_leftovers(dir, base);
  beside_ = make_live_save(dir, base + ".");
  if (beside_.empty()) return;
  // Opened without following a link, and locked until the rename, so that
  // the leftover removal of another run never takes a save in progress.
  const int fd = ::open(beside_.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) fp_ = ::fdopen(fd, "wb");
  if (!fp_) {
    if (fd >= 0) ::close(fd);
    abandon();
  }
}

Save_Beside::~Save_Beside() { abandon(); }

bool Save_Beside::commit() {
  if (!fp_) {
    abandon();
    return false;
  }
  bool ok = std::fflush(fp_) == 0 && !std::ferror(fp_);
  const int fd = ::fileno(fp_);
  if (ok) ok = take_attributes(fd, target_);
  if (ok) ok = ::fsync(fd) == 0;
  if (std::fclose(fp_) != 0) ok = false;
  fp_ = nullptr;
  if (ok) ok = ::rename(beside_.c_str(), target_.c_str()) == 0;
  if (!ok) {
    abandon();
    return false;
  }
  forget_live_save(beside_);
  beside_.clear();
  // The rename itself reaches the disk with the directory.
  sync_dir(dir_of(target_));
  return true;
}

void Save_Beside::abandon() {
  if (fp_) {
    std::fclose(fp_);
    fp_ = nullptr;
  }
  if (!beside_.empty()) {
    ::unlink(beside_.c_str());
    forget_live_save(beside_);
    beside_.clear();
  }
}

int remove_interrupted_saves(const char* prefix) {
  if (!prefix || !*prefix) return 0;
  // A prefix ending in a separator names every file of its directory.
  const std::string mapped = map_path(prefix);
  if (mapped.empty()) return 0;
  const bool whole_dir = mapped.back() == '/';
  const std::string dir = whole_dir ? mapped.substr(0, mapped.size() - 1) : dir_of(mapped);
  const std::string base = whole_dir ? std::string() : base_of(mapped);
  int removed = 0;
  for (const std::string& name : list_dir(dir.empty() ? "." : dir, base + "*" + kBesideSuffix)) {
    // "<file>.XXXXXX.new" where <file> is one of the object's names.
    const size_t tail = 1 + kUniqueChars + std::strlen(kBesideSuffix);
    if (name.size() <= base.size() + tail || !is_leftover_of(name, name.substr(0, name.size() - tail))) continue;
    if (remove_if_abandoned(join(dir.empty() ? "." : dir, name))) ++removed;
  }
  return removed;
}

void set_save_made_hook_for_test(void (*hook)()) { made_hook = hook; }
void set_signal_taken_hook_for_test(void (*hook)()) { signal_hook = hook; }

void remove_saves_on_termination() {
  static std::once_flag once;
  std::call_once(once, [] {
    sigset_t ending;
    sigemptyset(&ending);
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&ending, sig);
    if (::pthread_sigmask(SIG_BLOCK, &ending, nullptr) != 0) return;
    std::thread([ending] {
      int sig = 0;
      if (::sigwait(&ending, &sig) != 0) return;
      remove_live_saves_for_good();
      if (signal_hook) signal_hook();
      // Ended by the signal as before: the caller's wait tells it so.
      ::signal(sig, SIG_DFL);
      ::pthread_sigmask(SIG_UNBLOCK, &ending, nullptr);
      ::raise(sig);
      ::_exit(128 + sig);
    }).detach();
  });
}

}  // namespace rt
