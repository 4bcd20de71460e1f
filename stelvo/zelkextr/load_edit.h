// Editing the load model in the load editor's dialog or in the outside load
// editor, through the run's hand-over file.
#pragma once

#include "stelvo/zelkextr/check_module.h"
#include "stelvo/zelkextr/load_model.h"

constexpr int LOAD_EDIT_OUTSIDE_PROGRAM = 0x1000;
constexpr int LOAD_EDIT_COLUMNS_GIVEN = 0x20;
constexpr int LOAD_EDIT_LC_CODES_GIVEN = 0x40;
constexpr int LOAD_EDIT_FOLDER_CODES_GIVEN = 0x800;

struct Einwirkung_Edit_Request {
  int flags;
  int columns;  // column mask
  Einwirkung* action;
  Lastfall* load_case;
  int n_lc_codes;
  const int* lc_codes;
  int n_folder_codes;
  const int* folder_codes;
};

// The argument record of a request (none: the editor's defaults).
void Make_Einwirkung_Edit_Args(const Einwirkung_Edit_Request* request, Einwirkung_Edit_Args* args);

// The load model goes to the editor and comes back as the current one. 1
// when it was read back; then the request's current action and load case
// are chosen anew, and the checks are regenerated when a check list exists
// (also after a failed read). 0 when a file cannot be written, the dialog is
// cancelled, the program is missing, fails or ends with a nonzero status,
// or the answer cannot be read. The editor's load structure is freed and the
// hand-over file removed on every path.
int Edit_Einwirkungen_External(Einwirkung_Edit_Request* request);

// The editing pass with a request made from the host's settings (editor
// flags, column mask, the standard code tables), positioned at nothing, at
// an action, or at a load case and its action.
int Edit_Einwirkungen_All();
int Edit_Einwirkungen_At(Einwirkung* action);
int Edit_Einwirkungen_At_Lastfall(Lastfall* load_case);
// The pass positioned at *action and *load_case; after a successful pass
// they are those chosen in the model read back.
int Edit_Einwirkungen_Choosing(Einwirkung** action, Lastfall** load_case);
