// The hand-over of the program's stream functions to the desktop library, so
// that both work on one set of open files.
#pragma once

namespace kestravo {

// Hands the table of the 18 stream functions (fopen ... sprintf) over.
void Register_Stdio_Table();
// The start-up step of both programs: the stream table (the mouse wheel stays
// as the library has it).
void Init_Desktop_Io();
inline void installDesktopStdio() { Init_Desktop_Io(); }

}  // namespace kestravo
