// A register tab drawn into a view area: a framed box with a centred caption
// over (x, y - 13)-(x + width, y + 6). In state 1 it is clickable and a click
// stores data into *target; in any other state it is drawn pale and takes no
// click. A negative fill selects the default fill of the state.
#pragma once

void Draw_Register_Tab(int area, int x, int y, int width, int clickable_fill, int plain_fill, const char* text,
                       int font, int frame_colour, int state, void* data, void** target);
