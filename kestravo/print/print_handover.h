// The hand-over of the display between the print selection's work and the
// mode loop. The print commands never borrow the display themselves: they
// leave a request in ViewerState::flags and make the running screen return;
// the mode loop saves the display into the data files "LYST.TMP" (session
// text) and "VPST.TMP" (view settings), runs the request and reads the
// display back from them (print_regeneration.h). Loading a print view writes
// the two files with the stored view's display instead, so that the same
// restore brings that one back. A display whose files could not be written
// is not restored: the mode loop goes on with the display as it is.
#pragma once

namespace kestravo {

// Writes the two files from the shown display; false when either could not
// be written whole (what was written of it is removed).
[[nodiscard]] bool saveSelectionToTemps();
// Reads the display back from the two files through the print layer list; a
// missing file is skipped.
void restoreSelectionFromTemps();
// Removes the two files.
void removeSelectionTemps();
// Restores the display from the two files and makes the running screen
// return to the mode loop (request 4).
void restoreSelectionAndReturn();

}  // namespace kestravo
