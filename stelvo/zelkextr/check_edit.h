// Editing the checks in the check module's dialog or in the outside check
// editor, through the run's hand-over file.
#pragma once

#include "stelvo/zelkextr/nachweis_model.h"

constexpr int EDIT_OUTSIDE_PROGRAM = 0x1000;

struct Nachweis_Edit_Request {
  int flags;  // EDIT_OUTSIDE_PROGRAM: the outside program instead of the dialog
  Nachweis* check;
  Extremierung* rule;
  Lastkollektiv* combination;
  LastkollektivGruppe* group;
  int filter;  // check-type filter
};

// The argument record handed to the editor: the module's default record with
// word 1 the flags | 0x80, words 2 to 5 the indices of the current objects
// (-1 for none) and word 10 the filter.
void Make_Nachweis_Edit_Args(const Nachweis_Edit_Request* request, int* args);

// The checks go to the editor and come back as the new current check list.
// 1 when they were read back; 0 when a file cannot be written, the dialog is
// cancelled, the program is missing, cannot be started, dies or ends with a
// nonzero status, or the answer cannot be read (the previous list stays).
// With a request, its current check becomes the check read back whose index
// equals the one passed. The hand-over file never remains.
int Edit_Nachweise_External(Nachweis_Edit_Request* request);

// The editing pass with the host's editor flags, positioned at nothing, at a
// check, or at a rule, combination or group and its check.
int Edit_Nachweise_All();
int Edit_Nachweise_At_Nachweis(Nachweis* check);
int Edit_Nachweise_At_Extremierung(Extremierung* rule);
int Edit_Nachweise_At_Lastkollektiv(Lastkollektiv* combination);
int Edit_Nachweise_At_Gruppe(LastkollektivGruppe* group);
