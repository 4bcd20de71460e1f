// Print views ("Druckansichten"): the shown display of the visualiser (a
// picture of the graphic view, a table or a line graphic) stored as an
// element of the print selection with everything needed to draw it again:
// the session text of the whole display, the view settings of every kind but
// the printer settings, the layer path of the result set, the part path of
// the group shown and, for a picture, the printer settings as extra block.
// The user stores the shown display with "in Druckauswahl" and brings a
// stored one back on the screen with "Druckansicht laden".
//
// Replacing a print view writes the new element beside the old one and
// moves it over the old key only after a complete write, so a failed save
// keeps the old view. A view that cannot be brought back is reported and
// kept.
#pragma once

#include <cstdint>

namespace ui {
struct ViewSelectionList;
}

namespace kestravo {

extern const char* const selectionViewListKey;  // "QTV_PrintListViewSelectionList"

// The element kind of a display shown in the screen mode: 0 graphic view a
// picture (1), 1 line graphics (2), 2 tables (3), 999 the line graphics of
// a cut (0); any other mode runs the graphic view, so a picture.
uint32_t printKindOfMode(int mode);

// The list "Druckansichten": one row per print view in key order (short
// name the element's key, long name its name, code 1, 2, 3 ..., state 1);
// headings are left out. Kept until the print selection changes. An empty
// list when there is no print selection; null only when it cannot be made.
ui::ViewSelectionList* listSelectionViews();
// Frees the kept list, remembering its current row for the next one.
void discardSelectionViews();

// The dialog "in Druckauswahl speichern" and the saving of the shown display
// as a new print view or in place of a chosen one. The check of the key
// order runs afterwards in every case.
void saveSelectionView();
// The menu entry "in Druckauswahl".
void saveSelectionViewCommand();
// "Druckansicht laden": the chosen print view's display into the files from
// which the mode loop restores the display, and the request to do so.
void loadSelectionView();
// The menu entry "Druckansicht laden".
void loadSelectionViewCommand();

}  // namespace kestravo
