// The number field of the safety-factor pages: 4 wide with two decimals,
// drawn red when the value is not exactly its default.
#pragma once

// Our label font runs wider than the one the pages' columns were laid out
// for: the symbol and value columns (and their headings) sit this far right
// of their nominal places so that the longest row labels end before them.
constexpr int BEIWERT_SPALTEN_VERSATZ = 40;

// A factor stays within the range of a safety factor (TSB_BEIWERT_MIN ...
// TSB_BEIWERT_MAX, the project reader's): a typed value beyond it (or a
// word) is refused as it is typed and the field keeps its value, with the
// note that says so; a value found beyond it at a build is refused with the
// bounded-value note and the field takes back its value from the last build
// of the same record (the default when there is none). Returns the field's
// width.
int Sheet_Beiwert_Feld(int x, int y, double* value, double standard);

// Starts a page build for the record: the remembered values of another
// record are dropped.
void Beiwert_Felder_Fuer(const void* record);
