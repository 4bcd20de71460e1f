// What the display of a result set is made of: the catalogue list of every
// display chosen by the set's result-set code, the list that fits a group
// of the table and line-graphics screens (the selection-list hook), the
// table definitions and the property objects, created once each. The
// result-set switches of the visualiser and of the print-list generator
// both use these, so that the two programs show the same.
#pragma once

#include <cstdint>

#include "kestravo/state/viewer_state.h"

namespace view {
class ViewProps;
class PrinterProps;
}  // namespace view

namespace ui {
class SystemProps;
struct PaletteProps;
}

namespace kestravo {

class ResultCatalogue;

// The program's contour palette over the colours the screen set-up chose;
// made at the first call, so it is asked for only after that set-up.
const ui::PaletteProps& contourPalette();

// The session's result catalogue: KESTRAVO's session builds its own at the
// first request; the print-list generator hands its print catalogue's
// instead (null goes back to the session's own).
ResultCatalogue& appCatalogue();
void setAppCatalogue(ResultCatalogue* catalogue);

// The result-set code of a layer: the number of the layer type that owns
// it, -1 without one.
int32_t resultSetCode(const feview::FEViewLayer* layer);

// The lists of a result-set code: contours, deformation, numbers, tables,
// line graphics and limit lines get the shell's default lists, then
// contours, deformation, numbers and limit lines the catalogue's lists of
// the code's category and key. Vectors and planes are left alone.
void chooseDisplayLists(const ResultCatalogue& catalogue, int32_t code, ui::ViewSelectionList** lists);

// The catalogue list of a group for the code: kind 0 tables, 3 line
// graphics; null when nothing fits.
ui::ViewSelectionList* groupSelectionList(const ResultCatalogue& catalogue, int32_t code, geometry::GeoGroup* group,
                                          int kind);

// Reads the table definitions RFTABLES.DEF of the program directory, once
// per session (nothing without a program path); a failure raises 0x6002 with
// severity 3 naming the file. Whether this call read them successfully.
[[nodiscard]] bool loadResultTableDefs();

// The property objects, created once each in their order (contours,
// deformation, limit lines, numbers, the view, tables of kinds 1, 9 and 65,
// line graphics) with the stated arguments and published in the viewer
// state and the catalogue's slots. False when an allocation failed: the
// objects before it exist, the rest are tried again on the next call.
bool createPropertyObjects();
// Tests: the next n allocations succeed, the one after fails (n < 0: none
// fails).
void injectPropertyAllocationFailure(int n);
// The objects of the view created there (null before).
view::PrinterProps* appPrinterProps();
ui::SystemProps* appSystemProps();

// The selection-list hook: groupSelectionList for the current result set;
// null without group or result set (the flag is not used).
ui::ViewSelectionList* selectionListOfGroupHook(geometry::GeoGroup* group, int kind, int flag);

}  // namespace kestravo
