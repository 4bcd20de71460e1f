#include "platform/runtime/shared_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/runtime/paths.h"

namespace rt {

FILE* fopen_read_no_link(const char* name) {
  if (!name) return nullptr;
  const int fd = ::open(map_path(name).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return nullptr;
  FILE* file = ::fdopen(fd, "rb");
  if (!file) ::close(fd);
  return file;
}

FILE* fopen_write_no_link(const char* name, const char* mode) {
  if (!name || !mode || !*mode) return nullptr;
  const bool update = std::strchr(mode, '+') != nullptr;
  int flags = O_NOFOLLOW | O_CLOEXEC | (update ? O_RDWR : O_WRONLY);
  switch (mode[0]) {
    case 'w': flags |= O_CREAT | O_TRUNC; break;
    case 'a': flags |= O_CREAT | O_APPEND; break;
    case 'r': if (!update) return nullptr; break;  // a read mode writes nothing
    default: return nullptr;
  }
  const std::string path = map_path(name);
  int fd = ::open(path.c_str(), flags, 0666);
  // A file written anew replaces a link under its name; one appended to or
  // updated keeps refusing it. The new file is made exclusively, so a link
  // planted again meanwhile is refused too.
  struct stat st;
  if (fd < 0 && errno == ELOOP && mode[0] == 'w' && ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) &&
      ::unlink(path.c_str()) == 0)
    fd = ::open(path.c_str(), flags | O_EXCL, 0666);
  if (fd < 0) return nullptr;
  FILE* file = ::fdopen(fd, mode);
  if (!file) ::close(fd);
  return file;
}

}  // namespace rt
