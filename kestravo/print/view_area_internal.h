// Shared between the view-area modules (table, drawing, events).
#pragma once

#include <string>

#include "kestravo/print/view_area.h"

namespace kestravo::view_area {

// The area when the index is in range and the slot is taken.
Scrollable_View_Area* used(int area);
inline bool enabled(const View_Area_Element* e) { return !e->enable || *e->enable != 0; }
// The area's screen rectangle (its corners plus the sheet displacement).
void screenRect(const Scrollable_View_Area* a, int* x0, int* y0, int* x1, int* y1);
// Takes the library's scroll position into the area.
void readScroll(Scrollable_View_Area* a);
// Hands the kept position to the library, reads it back as clamped and sets
// the sliders' activity.
void applyScroll(Scrollable_View_Area* a);

// What a number field shows (its value through the format, cut to the width
// the format gives 0.0) and what a text field shows (its visible length).
std::string floatText(const View_Area_Element* e);
std::string textFieldText(const View_Area_Element* e);
// Pixel width of a field's box.
int fieldWidth(const View_Area_Element* e);

}  // namespace kestravo::view_area
