// Files that another program leaves in a directory others can write to
// (the desktop's TEMP): opened without following a symbolic link, so that
// no one can make the program read a file of their choosing in its place.
#pragma once

#include <cstdio>

namespace rt {

// Opens the mapped name for reading (binary); null when its last component
// is a symbolic link or it does not open.
FILE* fopen_read_no_link(const char* name);

}  // namespace rt
