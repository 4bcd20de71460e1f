// The user's load schemes: named load structures in one text file of the
// desk, "Einwirk.def" in the directory of the desktop variable DRAM.
//
// Each entry is a header line "#number version «name»" (written after an
// empty line) and a body: the load section without its keyword line. An
// entry ends where the next line starting with "#" begins, or at the end of
// the file. Every change of the file is written beside it and renamed over
// it only when all writes succeeded, so a failure leaves it byte for byte.
#pragma once

#include <string>

constexpr int EINWIRK_DEF_MAX_ENTRIES = 33;     // the index holds no more
constexpr int EINWIRK_DEF_NAME_LENGTH = 31;     // names in the index
constexpr int EINWIRK_DEF_WRITTEN_NAME = 28;    // names as written
constexpr const char* EINWIRK_DEF_NO_NAME = "(ohne Bezeichnung)";  // a header without «name»

struct Einwirk_Def_Entry {
  int number;   // carried along, not used to find the entry
  int version;  // of the body; 1 when the header has no second number
  long position;  // the byte just behind the header's "#"
  char name[EINWIRK_DEF_NAME_LENGTH + 1];
};

// The file's name, "" when DRAM is not set.
std::string Einwirk_Def_Path();

// Reads the index of the file's entries (at most 33) and answers their
// number; 0 without DRAM or file. A header whose number cannot be read, or
// whose name is empty, ends the index.
int Read_Einwirk_Def_Index();
int Einwirk_Def_Count();
const Einwirk_Def_Entry* Get_Einwirk_Def_Entry(int index);  // null outside the index

// Appends the load structure as an entry under the name (cut to 28
// characters; « » and control bytes replaced), numbered with the index count.
// 1 when the file was replaced; 0 for a blank name, without DRAM or after a
// failed write (the file then stays as it was). The index is read again.
[[nodiscard]] int Save_Einwirk_Def_Entry(const char* name);

// Reads the body of the index entry into the load structure. 1 when it read
// to its end; then the imperfections of types the editor does not offer are
// removed. 0, with the structure unchanged, when the file or the entry
// cannot be read (no message), when the structure could not first be copied
// into the run's temporary directory (a box "Warnung" says so), or when the
// body ends early: the structure is then put back from that copy and a box
// "Warnung" says that the scheme could not be read completely.
[[nodiscard]] int Load_Einwirk_Def_Entry(int index);

// Rewrites the entry's header with the new name (number and version kept)
// and reads the index again. 1 on success; 0 for a blank name, an index
// outside the index or a failed write.
int Rename_Einwirk_Def_Entry(int index, const char* name);

// Cuts the entry out of the file, from its "#" to the next header line of
// the file (or the end), and reads the index again. 1 on success.
int Delete_Einwirk_Def_Entry(int index);
