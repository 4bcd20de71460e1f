/*
 * Draws the parts of a safety-factor page and ties its number fields directly to the caller's
 * values. A page build first collects the restore request, so that the values can be reset before
 * anything is drawn, then draws the head and the rows. The head's link writes into the request
 * when clicked, and the next build picks that up. The rows take their values and defaults from one
 * page description with a common index, and the fields check and colour them.
 */
#include "stelvo/boden_dialoge/beiwert_seite.h"

#include "platform/palette/colour.h"
#include "platform/window/zelkwin.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/dialogs/view_transform.h"

namespace {

const char* const GAMMA = "\300";  // the page font's gamma
constexpr int ROW_STEP = 21;
constexpr int COLUMN_STEP = 50;

// One symbol stands at x + 280; several start at x + 263, separated by ", ",
// so that three of them end before the first field (both moved right by the
// column offset).
void draw_symbols(int x, int y, const Beiwert_Symbole& s) {
  // Stops at the first null or after three. For {{"c", "cu"}} the third entry is null by
  // initialisation, so n is 2 and the text starts at the left position, 263 + 40.
  int n = 0;
  while (n < 3 && s.sub[n]) ++n;
  x += (n == 1 ? 280 : 263) + BEIWERT_SPALTEN_VERSATZ;
  for (int i = 0; i < n; ++i) {
    if (i > 0) x += Sheet_Label_Plain(x, y, ", ", nullptr);
    x += Sheet_Label_Unit(x, y, GAMMA, s.sub[i], nullptr);
  }
}

}  // namespace

int Beiwert_Wiederherstellung_Abholen(Beiwert_Wiederherstellung* request) {
  // A click is recognised by the token's own address, so the request must stay at the same place
  // in memory between builds. Emptying the slot makes one click count once.
  const int clicked = request->slot == &request->token;
  request->slot = nullptr;
  return clicked;
}

void Beiwert_Kopf_Zeichnen(int x, int y, const Beiwert_Kopf& head, int is_default,
                           Beiwert_Wiederherstellung* request) {
  Sheet_Set_Text_Colour(BLACK_CI);
  Sheet_Set_Font(SHEET_FONT_NORMAL);
  Sheet_Set_Fill_Colour(Nearest_RGB_Color(220, 220, 220));
  Sheet_Boxed_Label(x + head.title_dx, y, head.title, nullptr);

  const char* link = ">> Standardwerte wieder herstellen <<";
  if (is_default) {
    // The grey text is a plain label without a slot, so it cannot raise a request while the
    // defaults are already in place.
    Sheet_Set_Text_Colour(Nearest_RGB_Color(198, 195, 198));
    Sheet_Label_Plain(x + head.link_dx, y + 28, link, nullptr);
  } else {
    Sheet_Set_Text_Colour(Nearest_RGB_Color(0, 0, 160));
    Sheet_Link_Label(x + head.link_dx, y + 28, link, &request->token, &request->slot, nullptr);
  }
  Sheet_Small_Label(x + head.citation_dx, y + 38, head.citation, nullptr);

  Sheet_Set_Text_Colour(BLACK_CI);
  Sheet_Set_Font(SHEET_FONT_NORMAL);
  Sheet_Shadow_Label(x, y + 66, head.column, nullptr);
  Sheet_Shadow_Label(x + 260 + BEIWERT_SPALTEN_VERSATZ, y + 66, "Formelzeichen", nullptr);
  Sheet_Shadow_Label(x + 400 + BEIWERT_SPALTEN_VERSATZ, y + 60, "Lastfall", nullptr);
  for (int c = 0; c < head.case_count; ++c)
    Sheet_Shadow_Label(x + 360 + BEIWERT_SPALTEN_VERSATZ + COLUMN_STEP * c, y + 73, head.cases[c], nullptr);
  // The lines run to the end of the last field: x + 500 for three columns,
  // x + 550 for four.
  const int end = x + 350 + COLUMN_STEP * head.case_count + BEIWERT_SPALTEN_VERSATZ;
  const int area = Sheet_Current_Area();
  Add_Line_to_View_Area(area, x, y + 78, end, y + 78, BLACK_CI);
  Add_Line_to_View_Area(area, x, y + 79, end, y + 79, BLACK_CI);
}

void Beiwert_Zeile(const Beiwert_Seite& page, int y, int row, const char* text, const Beiwert_Symbole& symbols) {
  Sheet_Label_Plain(page.x, y, text, nullptr);
  draw_symbols(page.x, y, symbols);
  for (int c = 0; c < page.columns; ++c) {
    // With four columns, row 2 and column 3 give index 11. The field receives the address of that
    // element, so an edit goes straight into the caller's array.
    const int i = page.columns * row + c;
    Sheet_Beiwert_Feld(page.x + 350 + BEIWERT_SPALTEN_VERSATZ + COLUMN_STEP * c, y, &page.values[i],
                       page.defaults[i]);
  }
}

void Beiwert_Scherfestigkeit(const Beiwert_Seite& page, int y, int friction_row) {
  Beiwert_Zeile(page, y, friction_row, "Reibungsbeiwert tan \332' des dränierten Bodens", {{"\332"}});  // phi
  // The cohesion factors must be stored in the row right after the friction factors. Its second
  // text line stands at 21 + 16 = 37 pixels below y.
  Beiwert_Zeile(page, y + ROW_STEP, friction_row + 1, "Kohäsion c' des dränierten Bodens und", {{"c", "cu"}});
  int lx = page.x + Sheet_Label_Plain(page.x, y + 37, "Scherfestigkeit ", nullptr);
  lx += Sheet_Label_Unit(lx, y + 37, "c", "u", nullptr);
  Sheet_Label_Plain(lx, y + 37, " des undränierten Bodens ", nullptr);
}

void Beiwert_Gleichung(int x, int y, const char* sub, double* value, double standard, const char* text) {
  // Each piece starts where the measured widths of those before it end, so a longer subscript
  // pushes the field and text to the right.
  const int w1 = Sheet_Label_Unit(x, y, GAMMA, sub, nullptr);
  const int w2 = Sheet_Label_Plain(x + w1 + 2, y, "=", nullptr);
  const int fx = x + w1 + w2 + 5;
  const int fw = Sheet_Beiwert_Feld(fx, y, value, standard);
  Sheet_Label_Plain(fx + fw + 5, y, text, nullptr);
}
