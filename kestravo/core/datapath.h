// The data-path prefix of the visualiser and the print-list generator, and
// the files named by it.
//
// Both programs get the prefix as their first argument. Every file of the
// object is the prefix followed directly by a fixed name ("SYST.QTV",
// "USER.QTI"), with no separator put in between. A joined name has at most
// 260 characters; a longer one names no file.
//
// The operations carry two sets of names: the core services' names
// (Set_Project_Prefix, ...) and the visualiser's (setDataPath, ...). Each pair
// is one operation.
#pragma once

#include <cstdio>

namespace kestravo {

constexpr int dataNameMax = 260;  // characters of a prefixed name
// The longest name the programs put after the prefix themselves (a list
// file of the item file has up to 19 characters), and so the longest
// prefix with which every such name still fits dataNameMax, also as the
// absolute name the result lists make of it.
constexpr int dataSuffixMax = 20;
constexpr int dataPrefixMax = dataNameMax - dataSuffixMax;

// Whether a program's prefix argument can be used: its absolute form has at
// most dataPrefixMax characters. A longer one would make some of the
// object's names too long to open, and the run would miss them.
bool isUsablePrefix(const char* text);

// Keeps the first 260 characters of the text (null: the empty prefix) and its
// part before the last backslash or slash (else up to and including the first colon,
// else empty) as the data directory. Returns the kept prefix, never null.
const char* Set_Project_Prefix(const char* text);
const char* Get_Project_Prefix();
const char* dataDirectory();

// prefix + name into the buffer of `size` bytes: the buffer when the joined
// text fits into size - 1 characters; otherwise null, with the buffer holding
// the text cut to size - 1 characters. Null (nothing written) for a null
// buffer or a size below 1.
char* Prefixed_Name(char* buffer, const char* name, int size);
// prefix + name in one static buffer of 261 bytes, shared with
// Prefixed_File_Exists and Remove_Prefixed_File (the next call of any of the
// three overwrites it); null when longer than 260 characters.
const char* Prefixed_Name_Static(const char* name);
// Opens prefix + name; null when the name is too long or the open fails.
// Leaves the static buffer alone.
FILE* Open_Prefixed_File(const char* name, const char* mode);
int Prefixed_File_Exists(const char* name);  // 1 when a file or directory is there
int Remove_Prefixed_File(const char* name);  // 0 removed, nonzero failure

// The visualiser's names of the same operations.
inline const char* setDataPath(const char* path) { return Set_Project_Prefix(path); }
inline const char* dataPath() { return Get_Project_Prefix(); }
inline const char* dataFileName(const char* name) { return Prefixed_Name_Static(name); }
// Nonzero (true) when the name fitted into the buffer.
inline bool buildDataFileName(char* buffer, const char* name, int size) {
  return Prefixed_Name(buffer, name, size) != nullptr;
}
inline FILE* openDataFile(const char* name, const char* mode) { return Open_Prefixed_File(name, mode); }
// True when the removal failed.
inline bool removeDataFile(const char* name) { return Remove_Prefixed_File(name) != 0; }

}  // namespace kestravo
