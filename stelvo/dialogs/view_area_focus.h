// The keyboard focus of a view area. With it switched on, Tab and Shift+Tab
// move a visible focus (a frame) through the area's enabled check boxes,
// radio buttons, fields, choices, picture lists, buttons and clickable hot
// areas in the order they were added, round from the last to the first; the
// space bar works the focused element as a click would; a click moves the
// focus to the element clicked. The focus outlives
// Clear_Scrollable_View_Area, so a page laid out anew keeps it.
#pragma once

#include "stelvo/dialogs/view_area.h"

// Keys of the focus: Tab, Shift+Tab and the space bar.
constexpr int VIEW_KEY_TAB = 9, VIEW_KEY_BACKTAB = 271, VIEW_KEY_SPACE = 32;

void Set_View_Area_Tab_Focus(int area, int flag);
// Takes a focus key: 1 when the space bar worked an element (values may
// have changed, as after Handle_View_Area_Event), 0 when the focus moved or
// there was nothing to work, -1 for any other key or without the flag.
int View_Area_Focus_Key(int area, int key);
// The focused element, null when none (or the flag is off).
const View_Area_Element* View_Area_Focused(int area);
// Takes the focus off (a new page starts without one).
void Clear_View_Area_Focus(int area);
