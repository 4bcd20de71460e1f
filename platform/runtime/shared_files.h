// Files that another program leaves in a directory others can write to
// (the desktop's TEMP): opened without following a symbolic link, so that
// no one can make the program read a file of their choosing in its place.
#pragma once

#include <cstdio>

namespace rt {

// Opens the mapped name for reading (binary); null when its last component
// is a symbolic link or it does not open.
FILE* fopen_read_no_link(const char* name);

// Opens the mapped name for writing with the fopen mode ("w", "a", "wb",
// "r+b", ...) without following a symbolic link as its last component: a
// link planted under the name is refused (null, errno ELOOP), so a write
// never reaches the file it points at. A new file gets 0666 less the umask.
// rt::fopen opens every writing mode this way.
FILE* fopen_write_no_link(const char* name, const char* mode);

}  // namespace rt
