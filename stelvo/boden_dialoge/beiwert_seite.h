// Building blocks of the safety-factor register pages (DIN 1054:2005, 2010
// and 2021): the page head with its restore link, factor rows with their
// gamma symbols and number fields, the two-line shear-strength rows and the
// serviceability lines. Everything goes into the sheet context's current
// view area.
#pragma once

#include "stelvo/boden_dialoge/beiwert_feld.h"

// A restore link's request: a click on the active link stores the token's
// address in the slot; the page's next build acts on it and empties it.
struct Beiwert_Wiederherstellung {
  int token;
  void* slot;
};
// 1 when the link was clicked since the last build; the slot is emptied.
int Beiwert_Wiederherstellung_Abholen(Beiwert_Wiederherstellung* request);

// The fixed texts of a page head; positions relative to the page origin.
struct Beiwert_Kopf {
  const char* title;
  int title_dx;
  int link_dx;
  const char* citation;
  int citation_dx;
  const char* column;           // "Einwirkung" or "Widerstand"
  const char* const* cases;     // the load-case or design-situation headings
  int case_count;
};
// Title box, restore link and citation (grey and inactive when is_default,
// else dark blue and active), column headings and the two lines under them.
void Beiwert_Kopf_Zeichnen(int x, int y, const Beiwert_Kopf& head, int is_default,
                           Beiwert_Wiederherstellung* request);

// The factors of one page: row r, column c at columns * r + c, with the
// defaults in the same layout.
struct Beiwert_Seite {
  int x;
  int columns;
  double* values;
  const double* defaults;
};
// Up to three gamma symbols with their subscripts (null ends the list).
struct Beiwert_Symbole {
  const char* sub[3];
};
// A factor row: text at x, its symbols, and one number field per column.
void Beiwert_Zeile(const Beiwert_Seite& page, int y, int row, const char* text, const Beiwert_Symbole& symbols);
// The friction row at y and the cohesion row 21 below it with its second
// line "Scherfestigkeit c_u des undränierten Bodens" 16 below that.
void Beiwert_Scherfestigkeit(const Beiwert_Seite& page, int y, int friction_row);
// A serviceability line at x: gamma with the subscript, "=", the field and
// the text behind it.
void Beiwert_Gleichung(int x, int y, const char* sub, double* value, double standard, const char* text);
