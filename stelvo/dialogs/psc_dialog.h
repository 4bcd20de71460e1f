// The dialog of named parameter data sets: a module saves its current values
// under a name, loads a saved data set, renames or removes data sets. Its
// three tabs (save, load, edit) work on the entries of the program's data-set
// file (psc_file.h); the module's reader and writer handle the values.
#pragma once

#include "stelvo/dialogs/psc_file.h"

// 1 when a data set was loaded through the reader, else 0.
int Edit_PSC_Datasets(const char* key, const char* label, void* user_data, PSC_Io_Fct reader, PSC_Io_Fct writer);
// Saves the writer's values under the name (asking before it replaces a data
// set of the same key and name). 1 when the file was rewritten with it; 0
// for an empty name, a refused replacement or a failed rewrite (with a
// message; the old file then stays as it was).
[[nodiscard]] int Save_PSC_Dataset(const char* key, const char* name);
// Rewrites the file from the entries of the running dialog, with a new data
// set when a name is given; 0 on success, -1 after a failure (with a message).
[[nodiscard]] int Write_PSC_File(const char* key, const char* name);
// The shown data sets of the running dialog into the list area.
void Draw_PSC_Dataset_List(int area);
// 1 when the selected data set was read through the reader.
[[nodiscard]] int Load_PSC_Dataset();
[[nodiscard]] int Load_Selected_PSC_Dataset();
