// Handing the load model and the check list to the check module and taking
// the refreshed checks back, through one scratch file of this run.
#pragma once

#include <cstdio>
#include <string>

#include "stelvo/zelkextr/nachweis_model.h"

// Told the number of a hand-over that failed or whose checks could not be
// read back (3: regeneration). No hook: nothing is told.
extern void (*Nachweis_Progress_Hook)(int operation);

// Writes the load section into the file at `path`, lets the load-structure
// editor read and flatten it, then writes the check section into the file
// anew and lets the check module read it. With `refresh` the module then
// refreshes its factors and combinations. The file is closed but remains.
// False when a file cannot be opened or written, a stream shows an error or
// the load structure was read only in part (then nothing is flattened, the
// checks are not handed over and a message says so).
bool Pass_Model_To_Module(const char* path, bool refresh);

// The full round trip: model to the module, refresh, the module's checks
// back into a new current check list. 1 when they were read back; 0 on every
// failure, which keeps the previous check list. The scratch file never
// remains.
int Regenerate_Nachweise();
// Only the first half: the model into the module, no refresh. 1 / 0.
int Hand_Over_Nachweise();
// With the list and load model made current for the time of the call, the
// module reads and writes the checks again (no refresh); the checks read
// back as a new list (the caller's list and the current pointers stay as
// they were), or none on failure.
Nachweisgruppe* Regenerate_Nachweise_For(Nachweisgruppe* list, Einwirkungsgruppe* model);
Nachweisgruppe* Pass_Nachweisgruppe_Through_Module(Nachweisgruppe* list, Einwirkungsgruppe* model);

// Passes the host's definition file name to the check module on the first
// call of the process only.
void Set_Nachweis_Def_File_Once();

// 1 when the host sets no check-type filter, else the filter's verdict; for
// a check the type of its data (0 without data).
int Is_Nachweis_Type_Allowed(int check_type);
int Is_Nachweis_Allowed(const Nachweis* check);
// 1 when there is no current check list, else the result of writing its
// text form.
[[nodiscard]] int Write_Current_Nachweisgruppe(FILE* stream);

// Closes the stream; false when it showed an error or the close failed.
bool Close_Stream_Clean(FILE* stream);
// Runs an outside editor (found by Find_Desktop_Program) on the hand-over file with the object's base name and waits; true
// only when it ended normally with status 0. No shell is involved.
bool Run_Outside_Editor(const std::string& program, const std::string& file);
