// Files that another program leaves in a directory others can write to
// (the desktop's TEMP): opened without following a symbolic link, so that
// no one can make the program read a file of their choosing in its place.
#pragma once

#include <cstdio>

namespace rt {

// Opens the mapped name for reading (binary), as fopen_read_regular does;
// null when its last component is a symbolic link or it does not open.
FILE* fopen_read_no_link(const char* name);

// Opens an already mapped path for reading with the fopen mode ("r", "rb")
// without ever blocking: only a regular file (or a link to one) is taken;
// a FIFO, a device or a directory under the name gives null with errno
// EISDIR for a directory, else ENODEV. rt::fopen reads this way.
FILE* fopen_read_regular(const char* path, const char* mode);

// Opens the mapped name for writing with the fopen mode ("w", "a", "wb",
// "r+b", ...) without following a symbolic link as its last component, so a
// write never reaches the file a link points at: the modes that write a file
// anew ("w...") replace a link under the name by the new file, the others
// refuse it (null, errno ELOOP). So it goes with a FIFO, a device or a hard
// link under the name: written anew they are replaced (the open never
// blocks, and the file another name reaches keeps its bytes), else refused.
// A new file gets 0666 less the umask.
// rt::fopen opens every writing mode this way.
FILE* fopen_write_no_link(const char* name, const char* mode);

}  // namespace rt
