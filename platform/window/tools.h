// Rubber band and rectangle, cross cursor, clipboard.
#pragma once

// The user drags from the start point; the end comes back when the left
// button is released (or Enter; Esc ends at the start point). Drawn with
// exclusive or in the band colour, removed at the end. Result 1 when the
// point moved, 0 else.
int Rubber_Rectangle(int x0, int y0, int* x1, int* y1);
int Rubber_Band(int x0, int y0, int* x1, int* y1);
void Set_Rubber_Band_Color(int colour);

// A cross-hair over the rectangle at the mouse position (exclusive or).
void SetCrossCursorColor(int colour);
void SetCrossCursorRectangle(int x0, int y0, int x1, int y1);
// 1 shows it at the mouse (and follows later calls), 0 removes it.
void SetCrossCursorActivity(int on);
// Moves a shown cross cursor to the mouse position.
void UpdateCrossCursor();

// The desktop clipboard (a text). Get copies at most capacity - 1 bytes and
// returns the length copied.
void QMUSetClipboardText(const char* text);
int QMUGetClipboardText(char* buffer, int capacity);
