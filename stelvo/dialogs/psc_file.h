// Named parameter data sets: one file per program ("%s\\%s.PSC" of the DRAM
// directory and the program string) holds the data sets of all its modules,
// told apart by a key. Each data set is three head lines ("##### key",
// "~~~~~ name", "~~~~~ seconds since 1970"), the module's own lines and an
// empty line; lines end with CR LF and are read with either ending.
//
// The entry list describes the file as last read; a rewrite copies the kept
// data sets from the file by it into a new file beside the old one, which
// replaces the old file only when every write and the close succeeded.
#pragma once

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

constexpr int PSC_TEXT_MAX = 48;  // keys and names longer than this are cut

// The module's values: the writer writes them, the reader reads them from a
// stream positioned after the three head lines (line ends as "\n").
typedef void (*PSC_Io_Fct)(FILE* stream, void* user_data);

enum PSC_State { PSC_DROPPED = -1, PSC_OTHER_KEY = 0, PSC_SHOWN = 1, PSC_RENAMED = 2 };

struct PSC_Dataset_Entry {
  long offset;  // of the "##### " line
  char key[PSC_TEXT_MAX + 1];
  char name[PSC_TEXT_MAX + 1];
  char date[64];  // "gespeichert am Montag, 3. 2. 2025 14:05 Uhr"
  unsigned long time;
  int state;
};

// "" when DRAM or the program string is missing or empty.
std::string PSC_File_Path();
// Reads the file's entries; those of key are shown. Empty when the file
// cannot be opened.
[[nodiscard]] std::vector<PSC_Dataset_Entry> Read_PSC_Entries(const char* path, const char* key);
// The date text of a time of saving, in local time.
std::string PSC_Date_Text(std::time_t time);
// Rewrites the file at path from the entries: the kept data sets (head lines
// again for renamed ones), then with a name a new data set of the key with
// the writer's lines. 0 on success; -1 when anything failed (the old file
// then stays as it was).
int Rewrite_PSC_File(const char* path, const std::vector<PSC_Dataset_Entry>& entries, const char* key,
                     const char* name, PSC_Io_Fct writer, void* user_data);
// Calls the reader on the data set's lines (after its head lines, up to the
// next data set); 0 when the file cannot be opened or positioned.
[[nodiscard]] int Read_PSC_Dataset(const char* path, const std::vector<PSC_Dataset_Entry>& entries, size_t index,
                     PSC_Io_Fct reader, void* user_data);
