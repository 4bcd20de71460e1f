#include "platform/runtime/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/runtime/paths.h"

namespace rt {

File_Lock::File_Lock(const char* name) {
  if (!name || !*name) {
    error_ = EINVAL;
    return;
  }
  path_ = map_path(name);
  // Opened for reading, which is all a lock needs: the file may belong to
  // another user of the project, who made it readable (0666 less the umask),
  // and that user's lock still counts here. A holder that lets go removes
  // the file; a lock taken on a file removed meanwhile guards nothing, so
  // the file is opened again until the locked file is the one under the name.
  for (int attempt = 0; attempt < 20; ++attempt) {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
      error_ = errno;
      return;
    }
    struct stat locked, named;
    if (::fstat(fd, &locked) != 0) {
      error_ = errno;
      ::close(fd);
      return;
    }
    if (!S_ISREG(locked.st_mode)) {  // a device or pipe under the name is no lock file
      error_ = EINVAL;
      ::close(fd);
      return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      in_use_ = errno == EWOULDBLOCK;
      if (!in_use_) error_ = errno;
      ::close(fd);
      return;
    }
    if (::lstat(path_.c_str(), &named) == 0 && locked.st_dev == named.st_dev && locked.st_ino == named.st_ino) {
      fd_ = fd;
      return;
    }
    ::close(fd);
  }
  error_ = EBUSY;  // the file kept changing under the name
}

File_Lock::~File_Lock() {
  if (fd_ < 0) return;
  // Removed while still locked: a process waiting for it finds it gone and
  // makes a new one.
  ::unlink(path_.c_str());
  ::close(fd_);
}

}  // namespace rt
