// Titles of the design standards and the lines of a reference list.
//
// A standard is named by a small number (4 DIN EN 1992-1-1, 10 DIN EN
// 1992-1-2, 21 DIN EN 1992-2, ...). Some editions depend on the EC2 table
// variant (1: the 2001/2003 editions) and the fire pre-standard switch of the
// annex module; the national-annex lines of the Eurocodes appear only while
// the active annex is "Deutschland".
#pragma once

constexpr int kStandardReferenceLines = 10;
constexpr int kStandardReferenceLength = 109;

// The title, long or short, with or without its edition (month.year); the
// empty text for a number without title. One module buffer, valid until the
// next call.
const char* Get_Standard_Name(int number, int with_edition, int short_form);

// Refills the module's ten reference lines for the number, stores a pointer
// to each used line into lines[0..] and returns their count (0 for a number
// without lines; one empty line for a number above the table).
int Build_Standard_References(int number, char* lines[kStandardReferenceLines]);
