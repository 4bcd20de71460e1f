// The sheet on which the user picks a row of a selection list, in two forms:
// the compact pop-up list at the mouse (flag SELECTION_POPUP; every caller
// of the system) and the paged sheet with one button per row. Choosing a
// link row offers its sub-list in a nested sheet with the same flags.
#pragma once

#include <cstdint>

#include "kestravo/ui/selection_list.h"

namespace ui {

// Where a nested pop-up lies from the mouse: (0, 0) outside nested pop-ups,
// raised only while a sub-list is offered from a pop-up; kept with the run.
struct SheetOffset {
  int32_t x = 0;
  int32_t y = 0;
};
const SheetOffset& sheetNestOffset();

// Offers the list's shown rows; true when the user chose one (it is then the
// list's current row; a chosen link row becomes current when a row of its
// sub-list was chosen), false when cancelled or nothing can be offered. The
// pop-up keeps the mouse position in the list's x, y; the paged sheet opens
// at x, y and keeps where the user moved it.
bool chooseComponentSheet(ViewSelectionList* list, int32_t flags);

// Captions of the buttons of the choice and tree sheets, with their lengths.
struct ButtonCaption {
  const char* text;
  int32_t length;
};
enum : int32_t {
  captionCancel,
  captionHelp,
  captionSelectAll,
  captionDeselectAll,
  captionConfirm,
  captionPrint,
  captionCount
};
extern const ButtonCaption buttonCaptions[captionCount];

}  // namespace ui
