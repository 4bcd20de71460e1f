// The check module's side of the check section "NACHWEISE-2003": the reader
// that replaces the module's checks by those of a section (the load and
// check model's form or the module's own), the writer of the module's form,
// the translation of a check's data words between the file order of the
// load and check model (by field number) and the module's order (by
// property entry), and the blocks "NACHWEISE-ARGS" and "NACHWEISE-STATE".
#pragma once

#include <cstdio>

#include "stelvo/nachweise/nachweis_settings.h"

constexpr int NACHWEISE_SECTION_VERSION = 5;
constexpr int NACHWEISE_SECTION_MAX = 100000;  // bound of every count read

// 1 after a complete read; 0 when it ended early (check types not loadable,
// no header, a damaged line or list, memory). The checks read so far stay.
[[nodiscard]] int Read_NACHWEISE_2003_Module(FILE* file);
// Applies the annex's load factors, refreshes, and writes the module's
// checks; 1 when the stream shows no error. After a read that ended early
// it writes nothing and answers 0 until the next complete read, so that the
// load and check model keeps its own checks.
[[nodiscard]] int Write_NACHWEISE_2003_Module(FILE* file);
// Whether the last read was complete (true before any read).
bool Nachweise_Section_Complete();
void Set_Nachweise_Section_Complete(bool complete);

// Words in property order -> words by field number; the last position that
// received a word (1-based), 0 when none or for an unknown type.
int Map_Nachweis_Data_From_File(int type_number, const int* words, int count, int* out, int out_count);
// Words by field number -> words in property order; min(property count,
// out_count), 0 for an unknown type.
int Map_Nachweis_Data_To_File(int type_number, const int* words, int count, int* out, int out_count);

// The check editor's arguments: nine words and a spare word.
constexpr int NACHWEIS_EDITOR_ARGS = 10;
struct Nachweis_Editor_Args {
  int word[NACHWEIS_EDITOR_ARGS];
};
const Nachweis_Editor_Args* Default_Nachweis_Editor_Args();  // 0, eight times -1, 0
// A new record (free it with std::free), or null when the keyword or a
// number is missing.
[[nodiscard]] Nachweis_Editor_Args* Read_NACHWEISE_ARGS(FILE* file);
// Null args: the default record; 1 when the stream shows no error, 0 for a
// null file.
[[nodiscard]] int Write_NACHWEISE_ARGS(FILE* file, const Nachweis_Editor_Args* args);

// 1 when every number was read (the texts are taken as far as found); a
// help key or program name longer than 49 characters is cut to 49.
[[nodiscard]] int Read_NACHWEISE_STATE(FILE* file, Nachweis_Module_Settings* settings);
[[nodiscard]] int Write_NACHWEISE_STATE(FILE* file, const Nachweis_Module_Settings* settings);
