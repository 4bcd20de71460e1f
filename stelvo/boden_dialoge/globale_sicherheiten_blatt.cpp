/*
 * Draws the page of the global safety factors: title and column heads first, then a table whose
 * rows come from a constant list and whose fields are bound directly to the caller's set. The
 * position of an entry in the list decides both its place in the factor array and its default, so
 * text, value and default stay together through one row number. Nothing is kept here between two
 * drawings.
 */
#include "platform/palette/colour.h"
#include "platform/window/zelkwin.h"
#include "stelvo/boden_dialoge/beiwert_feld.h"
#include "stelvo/boden/globale_sicherheiten.h"
#include "stelvo/boden_dialoge/globale_sicherheiten_blatt.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/dialogs/view_transform.h"

namespace {

// Rows in order: y below the page origin, text, whether the text is a group
// heading of its own (sliding, uplift), and the eta index (null: no symbol).
struct Row {
  int dy;
  const char* text;
  bool shadow;
  const char* index;
};
// The position is the row number used for Eta and Global_Default, so inserting or moving a line
// reassigns the factors below it.
const Row kRows[GLOBAL_ZEILEN] = {
    {85, "Bezugsgröße Last", false, "p"},
    {106, "Reibungswinkel bei Bezugsgröße Scherbeiwerte", false, "r"},
    {127, "Kohäsion bei Bezugsgröße Scherbeiwerte", false, "c"},
    {155, "Gleiten", true, "g"},
    {183, "Auftrieb", true, "a"},
    {232, "Druckpfähle", false, nullptr},
    {253, "Zugpfähle mit Neigung bis 2:1", false, nullptr},
    {274, "Zugpfähle mit Neigung von 1:1", false, nullptr},
    {295, "Pfähle mit größerer Wechselbeanspruchung", false, nullptr},
};

}  // namespace

int Sheet_Globale_Sicherheiten(int, int x, int y, Globale_Sicherheiten_Satz* set) {
  Beiwert_Felder_Fuer(set);
  Sheet_Set_Text_Colour(BLACK_CI);
  Sheet_Set_Font(SHEET_FONT_NORMAL);
  Sheet_Set_Fill_Colour(Nearest_RGB_Color(220, 220, 220));
  Sheet_Boxed_Label(x, y, "Globale Sicherheiten", nullptr);
  Sheet_Shadow_Label(x + 260 + BEIWERT_SPALTEN_VERSATZ, y + 28, "Formelzeichen", nullptr);
  Sheet_Shadow_Label(x + 400 + BEIWERT_SPALTEN_VERSATZ, y + 22, "Lastfall", nullptr);
  const char* load_cases[GLOBAL_LASTFAELLE] = {"LF 1", "LF 2", "LF 3"};
  for (int l = 0; l < GLOBAL_LASTFAELLE; ++l) Sheet_Shadow_Label(x + 360 + BEIWERT_SPALTEN_VERSATZ + 50 * l, y + 35, load_cases[l], nullptr);
  const int area = Sheet_Current_Area();
  Add_Line_to_View_Area(area, x, y + 40, x + 500 + BEIWERT_SPALTEN_VERSATZ, y + 40, BLACK_CI);
  Add_Line_to_View_Area(area, x, y + 41, x + 500 + BEIWERT_SPALTEN_VERSATZ, y + 41, BLACK_CI);
  Sheet_Shadow_Label(x, y + 64, "Grundbruch", nullptr);
  Sheet_Shadow_Label(x, y + 211, "Pfähle", nullptr);
  for (int r = 0; r < GLOBAL_ZEILEN; ++r) {
    const Row& row = kRows[r];
    const int ry = y + row.dy;
    if (row.shadow)
      Sheet_Shadow_Label(x, ry, row.text, nullptr);
    else
      Sheet_Label_Plain(x, ry, row.text, nullptr);
    if (row.index) Sheet_Label_Unit(x + 280 + BEIWERT_SPALTEN_VERSATZ, ry, "\301", row.index, nullptr);  // eta
    // Factors lie row by row: with three load cases, row 3 (Gleiten) in LF 2 is Eta[3 * 3 + 1] =
    // Eta[10], drawn 50 right of LF 1.
    for (int l = 0; l < GLOBAL_LASTFAELLE; ++l)
      Sheet_Beiwert_Feld(x + 350 + BEIWERT_SPALTEN_VERSATZ + 50 * l, ry, &set->Eta[GLOBAL_LASTFAELLE * r + l], Global_Default(r, l));
  }
  // The last row at 295 plus 28; a longer table needs a new value here.
  return 323;
}
