// Shared between the view-area modules (table, drawing, events, pop-ups).
#pragma once

#include <vector>

#include "platform/window/sheet.h"
#include "stelvo/dialogs/view_area.h"

namespace view_area {

// The entry when the index is in range and the entry is not free.
Scrollable_View_Area* used(int area);
// Placed in the library (neither free nor only reserved).
bool placed(const Scrollable_View_Area* a);
inline bool enabled(const View_Area_Element* e) { return !e->enable || *e->enable != 0; }

// Colours of the drawing, looked up at each use: the colour table starts
// afresh with every graphics mode, so an index kept from an earlier one may
// name another colour.
int grey_190();
int black();
int white();

// The area's screen origin (corners plus the sheet displacement) and its
// screen rectangle.
void screen_rect(const Scrollable_View_Area* a, int* x0, int* y0, int* x1, int* y1);
// The library's scroll position of a placed area (the record's otherwise).
void library_scroll(Scrollable_View_Area* a, int* sx, int* sy);
// Hands the recorded position to the library and sets the sliders' activity.
void apply_scroll(Scrollable_View_Area* a);

// One face of a button from its picture strip (column 0 inactive, 1 normal,
// 2 under the mouse, 3 pressed).
void draw_button_face(const View_Area_Element* e, int sx0, int sy0, int sx1, int sy1, int column);
// The same clipped to a rectangle (the area's screen rectangle).
void draw_button_face_clipped(const View_Area_Element* e, int sx0, int sy0, int sx1, int sy1, int column, int cx0,
                              int cy0, int cx1, int cy1);
// Dotted frame (dash pattern 0xaaaaaaaa) around a rectangle.
void dotted_frame(int x0, int y0, int x1, int y1, int colour);

// A built-in mask of `rows` rows (two bytes a row) in the rectangle; rows of
// the rectangle below the mask stay clear (never read beyond the mask).
void draw_mask(int x0, int y0, int x1, int y1, const unsigned char* mask, int rows, int colour);

// Built-in masks, two bytes a row.
extern const unsigned char MASK_CHECK_ON[26];
extern const unsigned char MASK_CHECK_OFF[26];
extern const unsigned char MASK_RADIO_ON[24];
extern const unsigned char MASK_RADIO_OFF[24];
extern const unsigned char MASK_ARROW_DOWN[24];

// The text a number field shows: its value printed with the format, cut to
// the stored length.
std::string float_text(const View_Area_Element* e);
// The text a text field shows: the caller's buffer cut to the visible length.
std::string text_field_text(const View_Area_Element* e);
// Text of the selected item of a choice ("" when none).
const View_Choice_Item* selected_item(const View_Area_Element* e);

// Where the drawing puts the elements of an area (its record), for the
// sheets' layout check.
void describe_layout(void* record, std::vector<PS_AREA_PIECE>& pieces);

// Printed width of a number or text field's value (the inactive text's
// when wider), even.
int field_width(const View_Area_Element* e);

// The keyboard focus (view_area_focus.cpp): moves to a control the user
// clicked, and its frame drawn over the area's elements.
void take_focus(Scrollable_View_Area* a, const View_Area_Element* e);
// A new or released area starts without focus.
void forget_focus(int area);
void draw_focus(Scrollable_View_Area* a, int x0, int y0, int scroll_x, int scroll_y);
// The controls Tab reaches, in reading order (row by row, left to right):
// the order of the focus and of the fields' edit chain alike.
std::vector<View_Area_Element*> controls_in_order(Scrollable_View_Area* a);
// A field's edit ended with Enter: where the sheet's keys reach the area,
// the next Enter is the sheet's OK, whether the field was reached by Tab or
// by a click.
void field_ended_with_enter(Scrollable_View_Area* a);
// Whether an open field's Tab goes to the next control, not only to the
// next field (Set_View_Area_Field_Tab_Follows_Controls).
bool field_tab_follows_controls(const Scrollable_View_Area* a);
// The typed key that opened the focused field (0: none), taken once: the
// field's edit starts with it.
int take_first_key();

// Waits until the left button is up (or the desktop ends the waits).
void wait_release();

}  // namespace view_area
