// The result list of the external stability "<prefix>_ash.oli": writing it
// runs the external-stability checks and the slip-circle search.
#pragma once

struct WSM_Projekt;

// mode 1: the print run (heading numbers go on, the list is not shown);
// any other value: the interactive run, which shows the list. 0 when the
// list is in place; 1 when it could not be created or written (the status
// line names the file, and an earlier list stays as it was).
[[nodiscard]] int Write_External_Stability_List(WSM_Projekt* p, int mode);

// The check types in the order the list runs them.
constexpr int AEUSSERE_NACHWEISE = 21;
extern const int Aeussere_Nachweis_Reihenfolge[AEUSSERE_NACHWEISE];
