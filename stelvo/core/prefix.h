// The project's path prefix and the files named by it.
//
// STELVO is started with the project's path prefix, a full path without
// extension (a directory and a position name). Every file of the project is
// named by the prefix followed by a suffix ("_00.INP", "~00.TMP", "KVRA.TMP").
// This module keeps the prefix and its directory, offers the file operations
// on prefix + suffix with a common length limit of 260 characters, makes
// temporary files in the TEMP directory and tests whether the sibling
// cross-section program is installed.
#pragma once

#include <cstdio>

constexpr int PREFIX_NAME_MAX = 260;  // characters of a prefixed name
// The longest suffix the program appends to the prefix (the detail list
// "nw_verschiebung_einfach.oli"): a prefix longer than PREFIX_NAME_MAX less
// this cannot name all its files, and is refused when the program starts.
constexpr int PREFIX_SUFFIX_MAX = 27;
// The longest name of one file a folder holds (bytes).
constexpr int PREFIX_FILE_NAME_MAX = 255;
constexpr int TEMP_FILE_SLOTS = 5;

// A temporary file opened by Open_Temp_File: its stream and full path.
struct Temp_Slot {
  FILE* stream;
  char path[PREFIX_NAME_MAX + 1];
};

// The module's one record: the prefix, its directory, the temporary-file
// slots and whether the cross-section program was looked for and found.
struct Project_Prefix {
  char prefix[PREFIX_NAME_MAX + 1];
  int length;
  char directory[PREFIX_NAME_MAX + 1];
  Temp_Slot temp_slots[TEMP_FILE_SLOTS];
  int breska_tested;
  int breska_found;
};
// The record of the run; Reset_ closes and removes the open temporary files
// and empties it (for tests).
Project_Prefix& Project_Prefix_Global();
void Reset_Project_Prefix();

// Stores at most the first 260 characters (null: empty) and derives the
// directory: the prefix up to its last backslash or slash; without one, up to
// and including its first drive colon; without either, the current working
// directory (empty when it cannot be read). Returns the prefix.
const char* Set_Project_Prefix(const char* text);
const char* Get_Project_Prefix();
const char* Get_Project_Dir();

// prefix + suffix into buffer; null when it does not fit into size - 1
// characters or exceeds 260 (the buffer then holds the name cut to size - 1).
char* Prefixed_Name(char* buffer, const char* suffix, int size);
// prefix + suffix in a static buffer of 261 bytes overwritten by every call;
// null when the name would exceed 260 characters.
const char* Prefixed_Name_Static(const char* suffix);

FILE* Open_Prefixed_File(const char* suffix, const char* mode);
int Prefixed_File_Exists(const char* suffix);          // 1 / 0
int Remove_Prefixed_File(const char* suffix);          // 0 removed, 1 failure
// QMUCopyFile(prefix + first, prefix + second, flag): 1 when it returned
// nonzero; 0 (nothing copied) when a name is too long.
int Copy_Prefixed_File(const char* first, const char* second, int flag);
int Rename_Prefixed_File(const char* first, const char* second);  // 1 renamed, 0 not

// Removes the files of this project that match prefix + pattern ("*.tmp",
// "*.qtv", "*.psl"); returns how many, -1 when the name is too long. Only
// names the system itself forms behind the prefix count as files of this
// project (see Is_Project_Suffix): with the prefix WAND1 the file
// WAND12_00.tmp belongs to another project and stays.
int Remove_Prefixed_Files(const char* pattern);
// 1 when `rest` (a file name without the prefix's base name) is one of the
// suffixes the system forms behind a project prefix.
int Is_Project_Suffix(const char* rest);

// A new, empty file in the TEMP directory (the desktop's TEMP, else this
// run's private directory), created exclusively and kept; its name into the
// buffer (at least 261 bytes). Null for a null buffer or when no file could
// be made.
char* Temp_File_Name(char* buffer);
// Opens a new temporary file with the mode in the first free of five slots;
// null when all are in use or no file can be made.
FILE* Open_Temp_File(const char* mode);
// For a stream of a slot: closes it, frees the slot and removes its file; 1
// when it closed without error. 0 for any other stream (left open).
int Close_Temp_File(FILE* stream);

// 1 when EXEC is set and EXEC\7Q-BRESKA\B.exe exists; tested once per run.
int Check_Breska_Exe();

const Project_Prefix* Get_Project_Prefix_Record();
