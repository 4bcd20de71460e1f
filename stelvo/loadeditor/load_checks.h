// Consistency checks of the load structure: states that may be stored but
// that the design checks treat in a way the user may not expect. Each check
// writes classed lines into a scrollable view area below *y, advances *y and
// answers the number of message and warning lines it wrote (0 when it wrote
// its status line "title  \x06").
//
// Line classes (font, colour, x, advance): a warning bold black at 10, 15;
// a message plain black at 10, 15; a status line in the status colour at 10,
// 20; a hint pale in the hint colour at 25, its lines at *y - 2, + 10 (+ 22),
// advancing 30 (three lines: 40).
#pragma once

constexpr int CHECK_FONT = 4096;
constexpr int CHECK_FONT_BOLD = 0x11000;
constexpr int CHECK_FONT_PALE = 4098;
constexpr int CHECK_STATUS_MARK = 6;  // the character closing a status line

// The colours of status lines and hints: the palette entries nearest to RGB
// (0, 120, 0) and (30, 160, 180), looked up anew by every call (the palette
// of an earlier screen may have named other colours).
void Choose_Check_Colours();
int Check_Status_Colour();
int Check_Hint_Colour();

int Check_Numbering(int area, int* y);
int Check_Einwirkungen(int area, int* y);
int Check_Lastfaelle(int area, int* y);
int Check_Alternativgruppen(int area, int* y);
int Check_Imperfektionen(int area, int* y);

// The five checks in that order; answers the sum of their findings.
int Run_Consistency_Checks(int area, int* y);

// The five checks in that order, after refreshing the load pictures through
// the marking callback and choosing the colours; answers the sum of their
// findings. When a limit of load cases is set (>= 0) and exceeded, a box
// "Warnung" says so; it neither counts nor refuses anything.
int Check_Load_Structure(int area, int* y);
// The box "Warnung" when a limit of load cases is set (>= 0) and the model
// holds more load cases; 1 when it was shown.
int Warn_Lastfall_Limit();
