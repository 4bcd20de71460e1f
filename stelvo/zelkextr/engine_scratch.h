// Scratch files of the superposition engine: the error list, shown to the
// user as a table at the end of a run, and NWDP.TMP, a text file in which
// check types keep text in blocks under a key of three numbers and extract
// it again. Both live in the run's private directory.
#pragma once

#include <cstdio>
#include <string>

// The key of the one open block and its stream; b < 0 when none is open.
struct Engine_Scratch_Block {
  int a = -1, b = -1, c = -1;
  FILE* stream = nullptr;
};

// The module's one record: the error list (state -1 disabled, 0 enabled,
// 1 open, 2 broken, 3 shown), NWDP.TMP and the open block.
struct Engine_Scratch_State {
  int list_state = -1;
  int list_written = 0;  // a line was written since the last reset
  FILE* list_stream = nullptr;
  std::string list_name = "ZELKNWER.TMP";
  std::string list_path;  // the file the list used since the last reset
  FILE* nwdp_stream = nullptr;
  Engine_Scratch_Block block;
};
// The record of the run; Reset_ closes and removes both files and returns to
// the start state (for tests).
Engine_Scratch_State& Engine_Scratch_State_Global();
void Reset_Engine_Scratch_State();

// ---- error list ------------------------------------------------------------
// Disabled until the first reset. Every failure of the engine appends one
// line; after the first failure to open or write the list nothing more is
// written and no further message is shown. After the close the list stays
// closed until the next reset.
void Log_Nachweis_Error(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Reset_Nachweis_Error_List();
// Closes the list; 1 when a line was written since the reset (the list is
// then to be shown: Show_Nachweis_Error_List of stelvo/nachweise_dialoge),
// else 0.
int Close_Nachweis_Error_List();
int Is_Nachweis_Error_List_Enabled();
// File name of the list within the run's directory; null restores the
// default "ZELKNWER.TMP". Takes effect at the next reset.
void Set_Nachweis_Error_List_Name(const char* name);
// Path of the list's file.
const char* Nachweis_Error_List_Path();

// ---- NWDP.TMP and blocks ------------------------------------------------------
FILE* Open_NWDP_File(const char* mode);
FILE* Get_NWDP_File();
// 0 when not open; else ends an open block, closes and removes the file and
// gives the removal's result (nonzero when it could not be removed).
int Close_NWDP_File();
int Remove_NWDP_File();
// Copies the stream line by line to NWDP.TMP, each line after the prefix.
int Append_To_NWDP_File(FILE* stream, const char* prefix);

// One block is open at a time over all streams. Opening the open block's key
// on its stream again does nothing; opening another one ends the first.
int Begin_Block(FILE* stream, int a, int b, int c);
int Begin_NWDP_Block(int a, int b, int c);
int End_Block(int flag);
int End_NWDP_Block();
// Copies the lines of every block with the key, without its markers.
int Extract_Block(FILE* stream, FILE* target, int a, int b, int c);
int Extract_NWDP_Block(FILE* target, int a, int b, int c);
// Kind 0: "%6.6d" of a; 1 opening, 2 closing marker; other kinds "#?...".
// The text lives in a static buffer.
const char* Format_Block_Marker(int a, int b, int c, int kind);
