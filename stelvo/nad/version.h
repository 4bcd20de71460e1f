// Version text of a program directory below the desktop's EXEC directory.
#pragma once

// Reads EXEC\<directory>\VERSION: its first line (at most 255 characters,
// without its line end) is the version text; every '<' on a later line puts
// the two characters after it over the last two characters of that text (a
// later '<' wins). The text lives in one module-level buffer overwritten by
// every call; null when EXEC is not set or the file cannot be opened.
[[nodiscard]] const char* Read_Program_Version(const char* directory);
