// The file of a result list: the whole project prefix followed by the list's
// suffix. The list is written beside that file and replaces it only when it
// is complete, so that an interrupted run leaves the previous list whole.
#pragma once

#include <cstdio>
#include <string>

// The open list, its file's name in *name; null after a list that cannot be
// created has been reported in the status line.
[[nodiscard]] FILE* Create_Result_List(const char* suffix, std::string* name);
// Closes a list of Create_Result_List and puts it in place of its file;
// false (the file as it was, the new list removed, the failure reported in
// the status line) when a write, the close or the rename failed, or for a
// stream that is no such list.
[[nodiscard]] bool Close_Result_List(FILE* list);
