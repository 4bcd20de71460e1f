// Literature list, note lists and inline objects of the list writer.
//
// Note lists: eleven collectors (0 .. 10) of up to 100 lines each that the
// checks fill while they run and the list code prints later as one block:
// plain, bulleted, numbered, emphasised, as indented text blocks, in two or
// three tab columns, or inside a drawn frame. A list collects only while it is
// open; printing closes it (its lines and counts stay readable). A line that
// begins with '+' continues the previous one with a deeper indent.
//
// Note lines pass the second formatting pass of the list writer when printed
// ("%%" prints "%"); a line beyond a list's 100 is refused with a message,
// and the print of a list so cut closes with a line that says how many
// notes it leaves out.
#pragma once

#include <cstdio>

constexpr int OLI_NOTE_LISTS = 11;
constexpr int OLI_NOTE_LINES = 100;
constexpr int OLI_NOTE_LINE_SIZE = 300;  // 299 characters

// ---- literature list ---------------------------------------------------------
// "Literatur und Normen:" and one numbered line per registered source.
void Oli_Literature_Print(FILE* stream);

// ---- note lists ----------------------------------------------------------------------
void Oli_Notes_Open(int n);
void Oli_Notes_Open_Two_Columns(int n, double w1, double w2);
void Oli_Notes_Open_Three_Columns(int n, double w1, double w2, double w3);
int Oli_Notes_Is_Open(int n);
void Oli_Notes_Add(int n, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Stored line i, or "?????" when the list is not open or n is outside 0..10.
const char* Oli_Notes_Line(int n, int i);
int Oli_Notes_Count(int n);  // line count + blank count
int Oli_Notes_Style(int n);  // 1, 2 or 3; 0 for a bad number or no tables
int Oli_Notes_Width(int n);  // widest line (characters)
// Types of the one-column style: 0 plain, 1 bullets, 2 numbered,
// 3 emphasised, 4 indented text blocks, 5 plain without block lines.
void Oli_Notes_Print(int n, int type, FILE* stream);
// The list inside a frame (width in cm, negative: from the lines).
void Oli_Notes_Print_At(FILE* stream, int n, double width);
void Oli_Notes_Print_At_Small(FILE* stream, int n, double width);

// The current message channel as note list 4, printed framed.
void Channel_To_Oli_Notes(FILE* stream);

// ---- inline objects ----------------------------------------------------------------------
void Oli_Inline_Line_At(FILE* stream, double a, double b, double c, double d);
void Oli_Inline_Line(FILE* stream, double v);
void Oli_Inline_Double_Line(FILE* stream, double v);
void Oli_Inline_Band(FILE* stream, int flag, int n, double a, double b, double c, double d);
void Oli_Inline_Band_Default(FILE* stream, int flag, int n);

// Closes every list and forgets the lines (tests; the tables stay).
void Oli_Notes_Reset_State();
