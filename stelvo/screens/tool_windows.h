// The desktop's tools that the program waits for under a window of its own
// (component selection, drawing editor), the picture sheet, the archiver
// under the busy cursor, and the framed text field.
#pragma once

#include "stelvo/core/desktop_tools.h"

// Null when the tool is already open, EXEC is not set or no result was written.
Component_Selection* Select_Component(int kind);
// The last record read by Select_Component (null before the first).
Component_Selection* Last_Component_Selection();
// 1 after the editor's window closed; 0 when it is already open or EXEC is missing.
int Open_Drawing_Editor(const char* first, const char* second);
int Open_Drawing_Editor_File(const char* argument);
void Show_Picture_Sheet(const char* title, const char* bitmap, int width, int height);

// Waits for a tool started without waiting (the handle of QMUSpawnv mode 2)
// until it has ended: a box with the text and ten squares at the screen
// centre (saved and restored), the busy cursor, one square on every 120 ms.
// text_dx: x of the text relative to the centre; bold draws it a second time
// one pixel to the right.
void Wait_For_Tool(int handle, const char* text, int text_dx, int bold);

// 0 done; 1 archive not readable; 2 target not writable; 3 EXEC not set;
// 4 TEMP not set; 5 the archiver failed. The archiver's report goes into
// "7zprot.txt" in the hand-over directory.
int Unpack_Archive(const char* archive, const char* pattern, const char* target);

void Draw_Framed_Text_Field(int x0, int y0, int x1, int y1, const char* text, int placement, int style, int font,
                            int text_colour, int fill_colour);
