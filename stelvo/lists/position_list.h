// The position list of a project: its number and text as the heading of a
// list file.
#pragma once

#include <cstdio>

// The project-prefixed list "_00.OLI" opened for writing with its heading
// line " POS. number: text"; continuation 0 starts a new page. Null when the
// file cannot be opened.
FILE* Open_Position_List(const char* number, const char* text, int continuation);
