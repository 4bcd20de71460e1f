// Run directories that a killed run left behind. Each run marks its private
// directory with its process id and pid namespace; a later run removes the
// directories whose marking process no longer lives, and nothing else.
#pragma once

#include <string>

namespace rt {

// The prefix of run directory names under the temporary folder.
inline constexpr char kRunDirPrefix[] = "qmurun-";

// Writes the owner mark of this process into dir (a run directory it just
// made); false when it cannot.
bool mark_run_dir(const std::string& dir);

// Removes the run directories under base whose owner mark names a process
// of this pid namespace that has ended. A directory is only touched when it
// is a real directory (not a link), owned by this user, of mode 0700 and
// carries a readable mark; the number removed.
int remove_stale_run_dirs(const std::string& base);

}  // namespace rt
