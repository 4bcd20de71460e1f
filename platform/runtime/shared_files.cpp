#include "platform/runtime/shared_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/runtime/paths.h"

namespace rt {

namespace {

// Opens the path for reading without ever blocking (a FIFO with no writer
// would hold a plain open for ever) and keeps it only when it is a regular
// file; errno EISDIR for a directory, ENODEV for anything else.
FILE* open_regular(const char* path, const char* mode, int extra_flags) {
  const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | extra_flags);
  if (fd < 0) return nullptr;
  struct stat st;
  int cause = 0;
  if (::fstat(fd, &st) != 0) cause = errno;
  else if (!S_ISREG(st.st_mode)) cause = S_ISDIR(st.st_mode) ? EISDIR : ENODEV;
  const int flags = cause ? -1 : ::fcntl(fd, F_GETFL);
  FILE* file = flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1 ? nullptr : ::fdopen(fd, mode);
  if (!file) {
    if (!cause) cause = errno;
    ::close(fd);
    errno = cause;
  }
  return file;
}

}  // namespace

FILE* fopen_read_no_link(const char* name) {
  return name ? open_regular(map_path(name).c_str(), "rb", O_NOFOLLOW) : nullptr;
}

FILE* fopen_read_regular(const char* path, const char* mode) {
  return path && mode ? open_regular(path, mode, 0) : nullptr;
}

namespace {

// Whether the open file may be written as the file of its name: a regular
// file that no other name shares. A FIFO, a device or a hard link under the
// name is someone else's file.
bool is_own_regular_file(int fd) {
  struct stat st;
  return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1;
}

}  // namespace

FILE* fopen_write_no_link(const char* name, const char* mode) {
  if (!name || !mode || !*mode) return nullptr;
  const bool update = std::strchr(mode, '+') != nullptr;
  // Never O_TRUNC at the open and never blocking on a FIFO: the file is
  // looked at first, and emptied only when it is the name's own.
  int flags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | (update ? O_RDWR : O_WRONLY);
  switch (mode[0]) {
    case 'w': flags |= O_CREAT; break;
    case 'a': flags |= O_CREAT | O_APPEND; break;
    case 'r': if (!update) return nullptr; break;  // a read mode writes nothing
    default: return nullptr;
  }
  const std::string path = map_path(name);
  int fd = ::open(path.c_str(), flags, 0666);
  // A file written anew replaces a link, a FIFO, a device or a hard link
  // under its name (the file another name reaches stays as it was); one
  // appended to or updated keeps refusing them. The new file is made
  // exclusively, so a name planted again meanwhile is refused too.
  struct stat st;
  const bool foreign = fd < 0 ? errno == ELOOP || errno == ENXIO : !is_own_regular_file(fd);
  if (foreign && fd >= 0) {
    ::close(fd);
    fd = -1;
    errno = EEXIST;
  }
  if (foreign && mode[0] == 'w' && ::lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) &&
      ::unlink(path.c_str()) == 0)
    fd = ::open(path.c_str(), flags | O_EXCL, 0666);
  if (fd < 0) return nullptr;
  if ((mode[0] == 'w' && ::ftruncate(fd, 0) != 0) || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return nullptr;
  }
  FILE* file = ::fdopen(fd, mode);
  if (!file) ::close(fd);
  return file;
}

}  // namespace rt
