// Integer number fields of input pages and the boxed shadow label.
//
// An integer field shows a double copy of the caller's int, registered at
// the open register dialog's level: every later drawing of the field, and
// the page commit, write the copy rounded half away from zero into the int.
// Outside a register dialog there is no copy to edit: nothing is placed.
#pragma once

// 8 * digits + 15, or 0 (no area, digits < 1, no dialog open).
int Sheet_Int_Field(int x, int y, int* value, int digits, const int* state);
// The copy is clamped to [lower, upper] on every drawing.
int Sheet_Bounded_Int_Field(int x, int y, int* value, int digits, int lower, int upper, const int* state);
// The text in shadow style on a box in the fill colour; the width taken.
int Sheet_Boxed_Shadow_Label(int x, int y, const char* text, const int* enable);
