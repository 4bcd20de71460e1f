// The keyboard focus of a view area. With it switched on, Tab and Shift+Tab
// move a visible focus (a frame) through the area's enabled check boxes,
// radio buttons, fields, choices, picture lists, buttons and clickable hot
// areas in the order they were added, round from the last to the first; the
// space bar works the focused element as a click would; a click moves the
// focus to the element clicked. The focus outlives
// Clear_Scrollable_View_Area, so a page laid out anew keeps it.
#pragma once

#include "stelvo/dialogs/view_area.h"

// Keys of the focus: Tab, Shift+Tab (QMU_KEY_SHIFT_TAB) and the space bar;
// PgUp and PgDn scroll the area by a page.
constexpr int VIEW_KEY_TAB = 9, VIEW_KEY_SPACE = 32, VIEW_KEY_PAGE_UP = 329, VIEW_KEY_PAGE_DOWN = 337;

void Set_View_Area_Tab_Focus(int area, int flag);
// The area joins the keyboard order of its sheet through its escape area
// (its handle): the sheet's Tab reaches the area at the escape area's
// place, Tab and Shift+Tab then move the area's focus through its controls
// and on to the sheet's next control after the last one (the previous
// before the first), and Enter or the space bar open the focused field or
// work the focused control as a click would. Handle_View_Area_Event takes
// these keys.
void Set_View_Area_Sheet_Keys(int area, int escape_area);
// Tab (Shift+Tab) from an open field goes to the next (previous) enabled
// control, as from the framed field: a field opens, any other control is
// framed and the edit ends there. Without it an open field's Tab skips the
// controls that are no fields (a switch, a row's button).
void Set_View_Area_Field_Tab_Follows_Controls(int area);
// The sheet's keys come to the area, as after a click on one of its
// controls: what is typed next goes to the focused control.
void Give_View_Area_Sheet_Keys(int area);
// The area was joined to its sheet's keyboard order.
bool View_Area_Has_Sheet_Keys(int area);
// A key the sheet handed to the area is waiting: any but the sheet's own
// (Esc, F1, PgUp and PgDn).
bool View_Area_Sheet_Key_Pending(int area);
// Takes such a key: 1 when Enter or the space bar worked an element (as
// Handle_View_Area_Event after a click), or a typed key opened the focused
// field with that key as its first (a digit, sign, point or comma a number
// field, any typed key a text field); 0 when the focus moved or only keys
// the area does not use waited, which are dropped; -1 when no key of the
// area was waiting.
int View_Area_Sheet_Key(int area);
// Takes a focus key: 1 when the space bar worked an element (values may
// have changed, as after Handle_View_Area_Event), 0 when the focus moved,
// the area paged or there was nothing to work, -1 for any other key or
// without the flag.
int View_Area_Focus_Key(int area, int key);
// The focused element, null when none (or the flag is off).
const View_Area_Element* View_Area_Focused(int area);
// Takes the focus off (a new page starts without one).
void Clear_View_Area_Focus(int area);
