// The file of a result list: the whole project prefix followed by the list's
// suffix, created anew for reading and writing.
#pragma once

#include <cstdio>
#include <string>

// The open file, its name in *name; null after a file that cannot be created
// has been reported in the status line.
FILE* Create_Result_List(const char* suffix, std::string* name);
