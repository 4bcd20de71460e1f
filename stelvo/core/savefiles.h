// Backups of one data set and crash recovery.
//
// The owner registers a reader and a writer of its data (each working on an
// open stream) and a base name; the module keeps three files beside the data:
//   "%s%s.bak"     the temporary save written during editing
//   "%s%s.clcbak"  the calculation save
//   "%s%s.cmp"     the compare file, the current data written out to find
//                  whether they differ from a file on disk
// At start-up the owner can offer crash recovery: when a temporary save exists
// and differs from the current data, the user is asked whether to load it.
//
// Saves never destroy the previous file: the data are written beside it and
// take its place only when the writer succeeded, every write held and the
// data reached the disk; the saved file keeps its permission bits, and
// leftovers of an interrupted save of it go at its next save (save_beside.h).
// Streams handed to a registered reader (and to the readers of
// Read_Temp_Save_With / Read_Calc_Save_With) are closed by this module; the
// reader of Read_File_With owns its stream and closes it.
#pragma once

#include <cstdio>
#include <string>

typedef int (*Save_Reader)(FILE* stream);                    // 0 when the data were read
typedef int (*Save_Writer)(FILE* stream);                    // 0 when the data were written
typedef int (*Save_Path_Reader)(FILE* stream, const char* path);  // owns the stream

struct Save_Files_State {
  int enabled;  // 1 at start; 0 makes every operation on the save files do nothing
  Save_Reader reader;
  Save_Writer writer;
  std::string temp_path;
  std::string calc_path;
  std::string compare_path;
  std::string regular_path;
  std::string guard_path;   // empty when not given
  char* copy_target;        // names of the last Copy_Prefixed_File_Remembered
  char* copy_source;
};

void Init_Save_Files(Save_Reader reader, Save_Writer writer, const char* base, const char* name,
                     const char* regular_path, const char* guard_path);
void Init_Save_Files_Suffixed(Save_Reader reader, Save_Writer writer, const char* base, const char* name,
                              const char* regular_suffix, const char* guard_suffix);
void Disable_Save_Files();
void Switch_Off_Save_Files();  // the same as Disable_Save_Files
int Temp_Save_Exists();
[[nodiscard]] int Write_Save_To(const char* path);
[[nodiscard]] int Write_Temp_Save();
[[nodiscard]] int Write_Calc_Save();
FILE* Open_Temp_Save();
[[nodiscard]] int Read_File_With(Save_Path_Reader reader, const char* path);
[[nodiscard]] int Read_Temp_Save_With(Save_Reader reader);
[[nodiscard]] int Read_Calc_Save_With(Save_Reader reader);
int Files_Differ(const char* a, const char* b);
int Changed_Since_File(const char* path);
int Changed_Since_Temp_Save();
int Changed_Since_Regular_Save();
int Changed_Since_Calc_Save();
int Remove_Temp_Save();
int Remove_Calc_Save();
int Remove_Save_Files();
// Asks whether a temporary save left by an interrupted session is to be
// loaded. 0 unless loading it failed (1); the temporary save is kept when it
// could not be read, and the save files are removed after a successful load,
// when the user declines, or when the save equals the current data.
int Offer_Crash_Recovery();
int File_Exists(const char* path);
// Byte copy of source to target; 1 when either cannot be opened (or the copy
// failed), else 0.
int Copy_File(const char* target, const char* source);
int Copy_Prefixed_File_Remembered(const char* target_suffix, const char* source_suffix);

const Save_Files_State* Get_Save_Files_State();
