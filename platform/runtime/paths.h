// File names as the programs form them, mapped onto the Linux file system.
//
// The programs build names with backslashes ("%s\\TRVO_001.INP"), may start
// them with a drive ("C:\\PROJ\\WAND1", "C:WAND1") and rely on names that
// differ only in case being one file ("TERVO01.HLP" / "TERVO01.hlp"). Every
// file the system opens goes through map_path():
//   - backslashes become slashes;
//   - a drive "X:" is replaced by the directory in $QMU_DRIVE_X when set, else
//     dropped ("C:\\A" -> "/A", "C:A" -> "A");
//   - each component that does not exist as written is replaced by the entry
//     of its directory that matches it ignoring case (the first in byte order
//     when several do); components that match nothing stay as written, so a
//     file to be created keeps its name.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

std::string map_path(std::string_view name);

// Streams and file operations on mapped names (a writing fopen never follows
// a final link; a reading one never blocks and takes only a regular file:
// see shared_files.h).
FILE* fopen(const char* name, const char* mode);
int remove(const char* name);
int rename(const char* from, const char* to);
bool file_exists(const char* name);
bool dir_exists(const char* name);
// Whether something stands under the name that is no regular file: a
// directory, a FIFO, a device, or a link to one of them (a link that leads
// nowhere is no such thing: a save replaces it). What a reader reports by
// its name rather than as missing.
bool not_a_file(const char* name);

// Name parts, on the name as written (either separator; a drive counts as
// directory): dir_of("C:\\PROJ\\WAND1") = "C:\\PROJ", dir_of("C:WAND1") = "C:",
// dir_of("WAND1") = ""; base_of = the name after the directory; suffix_of = the
// text after the last '.' of the base ("" when none); stem_of = base without it.
std::string dir_of(std::string_view name);
std::string base_of(std::string_view name);
std::string suffix_of(std::string_view name);
std::string stem_of(std::string_view name);

// Joins a directory and a name with a slash (none when dir is empty).
std::string join(std::string_view dir, std::string_view name);

// Case-blind wildcard match of '*' and '?' (DOS patterns: "*.tmp", "L*.QTV").
bool wildcard_match(std::string_view pattern, std::string_view name);

// Entries of a directory (mapped) whose names match the pattern, sorted by
// byte order; "." and ".." are left out. Directories only when `dirs`.
std::vector<std::string> list_dir(const std::string& dir, std::string_view pattern, bool dirs = false);

// Removes a directory tree; false when something stayed.
bool remove_tree(const std::string& dir);

// Copies a file (mapped names) through a new file beside the target, renamed
// over it only when every write succeeded (see save_beside.h).
bool copy_file(const char* from, const char* to);

}  // namespace rt
