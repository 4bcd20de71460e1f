// The load section "EINWIRK-2003" as the load-structure editor reads and
// writes it: versions 1 to 7 ("EINWIRK-2001" is version 1), written as 7.
#pragma once

#include <cstdio>

constexpr const char* LOAD_SECTION_KEYWORD = "EINWIRK-2003";
constexpr const char* LOAD_SECTION_KEYWORD_2001 = "EINWIRK-2001";
constexpr int LOAD_SECTION_VERSION = 7;

// Writes the load structure as a section (without its header while
// `section_embedded` is set), after deriving the automatic duration classes.
// 1 when the stream shows no error afterwards, else 0.
[[nodiscard]] int Write_EINWIRK_2003_Editor(FILE* stream);

// Replaces the load structure by the section's contents. 1 when the lists of
// actions, folders, load cases and imperfections were read in full with their
// closing -1; 0 when the section is missing, has no version, or ends early
// (what was read so far stays in the model). A version above 7 is read as 7
// after a warning.
[[nodiscard]] int Read_EINWIRK_2003_Editor(FILE* stream);
