// The hint window of the message facility (stelvo/core/messages.h): the
// toolkit draws it for core through the screen hooks.
#pragma once

// Runs the hint window of a message channel.
int Run_Message_Hint_Window(int index);
// Draws the next line of the open hint window at its cursor, with its caret
// codes as style.
void Draw_Message_Window_Line(const char* text);
// Draws one line with 0xCE segments at (x, y) into the current view area;
// returns the x behind the last piece drawn.
int Draw_Markup_Line(int x, int y, const char* text);
// Drawing callback of the hint window's page.
void Draw_Channel_Hint(int area);
