// Frame titles of running programs, shared between processes through one
// directory: one file per process, named by its pid, holding the title bytes.
// The directory is $QMU_WINDOW_DIR, else $TEMP/qmu-windows, else
// /tmp/qmu-windows-<uid>.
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
// Publishes (or replaces) the title of this process; false on failure.
bool publish_title(const std::string& title);
// Titles of processes that still run (entries of ended processes are removed).
std::vector<WindowEntry> running_windows();

}  // namespace qmu
