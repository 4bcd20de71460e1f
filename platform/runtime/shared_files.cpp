#include "platform/runtime/shared_files.h"

#include <fcntl.h>
#include <unistd.h>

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

}  // namespace rt
