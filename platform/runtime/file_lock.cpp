#include "platform/runtime/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/runtime/paths.h"

namespace rt {

File_Lock::File_Lock(const char* name) {
  if (!name || !*name) return;
  path_ = map_path(name);
  // A holder that lets go removes the file; a lock taken on a file removed
  // meanwhile guards nothing, so the file is opened again until the locked
  // file is the one under the name.
  for (int attempt = 0; attempt < 20; ++attempt) {
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      in_use_ = errno == EWOULDBLOCK;
      ::close(fd);
      return;
    }
    struct stat locked, named;
    if (::fstat(fd, &locked) == 0 && ::lstat(path_.c_str(), &named) == 0 && locked.st_dev == named.st_dev &&
        locked.st_ino == named.st_ino) {
      fd_ = fd;
      return;
    }
    ::close(fd);
  }
}

File_Lock::~File_Lock() {
  if (fd_ < 0) return;
  // Removed while still locked: a process waiting for it finds it gone and
  // makes a new one.
  ::unlink(path_.c_str());
  ::close(fd_);
}

}  // namespace rt
