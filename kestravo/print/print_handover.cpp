/*
 * Passes the display through one pair of scratch files, which saving, restoring and removing must
 * name alike.
 */
#include "kestravo/print/print_handover.h"

#include "kestravo/core/scratch.h"
#include "kestravo/print/print_list.h"
#include "kestravo/print/print_regeneration.h"
#include "kestravo/state/viewer_state.h"
#include "platform/window/sheet.h"

namespace kestravo {

bool saveSelectionToTemps() { return saveDisplayToFiles(displaySessionFile, displayViewFile); }

void restoreSelectionFromTemps() { restoreViewFromFiles(printLayerList(), displaySessionFile, displayViewFile); }

void removeSelectionTemps() {
  removeScratchFile(displaySessionFile);
  removeScratchFile(displayViewFile);
}

void restoreSelectionAndReturn() {
  restoreSelectionFromTemps();
  // Or-ed in, so requests already set stay; the display is read back before the screen is told to
  // return.
  viewerState().flags |= VIEWER_FLAG_RESTORE_SELECTION;
  Set_Prop_Sheet_ReturnFlag();
}

}  // namespace kestravo
