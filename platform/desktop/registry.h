// Frame titles of running programs, shared between the processes of one user
// through one directory: one file per process, named by its pid, holding the
// title bytes. The directory is $QMU_WINDOW_DIR, else
// $TEMP/qmu-windows-<uid>, else /tmp/qmu-windows-<uid>; it is created with
// mode 0700 and used only while it is a real directory (no link) of this
// user that no one else may enter. Its entries are opened without following
// links.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace qmu {

struct WindowEntry {
  pid_t pid;
  std::string title;
};

std::string window_dir();
// Publishes (or replaces) the title of this process; false on failure or
// when the directory fails the checks above.
bool publish_title(const std::string& title);
// Titles of processes that still run (entries of ended processes are
// removed); none when the directory fails the checks above.
std::vector<WindowEntry> running_windows();

}  // namespace qmu
