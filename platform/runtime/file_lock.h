// A lock that one process at a time holds on a piece of a project, through a
// lock file beside it. The lock lasts while the holder lives: a process that
// ends in any way, killed outright too, lets go of it, and the next process
// takes it over; the holder removes the lock file when it lets go.
#pragma once

#include <string>

namespace rt {

class File_Lock {
 public:
  // Takes the lock of the lock file (a mapped name, made when missing and
  // never followed as a symbolic link) without waiting. held() tells whether
  // it was had; in_use() whether another process holds it. A lock that was
  // not had for any other reason (the file cannot be opened or made, a link
  // is under the name) is neither held nor known to be free: error() gives
  // its errno, and the caller must not go on as if it held the lock.
  explicit File_Lock(const char* name);
  ~File_Lock();  // lets go and removes the lock file
  File_Lock(const File_Lock&) = delete;
  File_Lock& operator=(const File_Lock&) = delete;

  bool held() const { return fd_ >= 0; }
  bool in_use() const { return in_use_; }
  int error() const { return error_; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  int fd_ = -1;
  bool in_use_ = false;
  int error_ = 0;
};

}  // namespace rt
