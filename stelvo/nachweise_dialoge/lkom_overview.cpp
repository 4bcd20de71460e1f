// The overview of the combinations of a check (see lkom_overview.h).
#include "stelvo/nachweise_dialoge/lkom_overview.h"

#include <algorithm>
#include <cstdio>

#include "platform/window/zelkwin.h"
#include "stelvo/core/texttool.h"
#include "stelvo/dialogs/sheet_place.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_typen.h"

namespace {

// Draws a table of the load-case factors of a check, one row per combination, and shows it in a
// window that can be scrolled. The size is computed first from the shared flat load tables and the
// check's combination list, the table is then drawn into the view area, and the window waits until
// it is closed. Size and drawing count columns and rows with the same helpers, so a new kind of
// column has to reach both. Nothing here changes the check.
constexpr int CELL = 35;       // width of a load-case column
constexpr int ROW = 18;        // height of a combination row
constexpr int FIRST_ROW = 59;  // base line of the first combination
constexpr int FONT = 4096;

// A negative cx means that no position is known yet; the first opening then takes the middle of
// the screen.
Sheet_Place place;  // where the user left the window

struct Colours {
  int blue, red, yellow, heading, black;
};
Colours Look_Up() {
  return {Nearest_Color_Index(0, 0, 100), Nearest_Color_Index(200, 0, 0), Nearest_Color_Index(200, 200, 0),
          Nearest_Color_Index(128, 128, 128), BLACK_CI};
}

// Gives 0 for a check without a type or with another calc_mode than 2, which drops the
// imperfection columns from both the width and the drawing.
int Imperfection_Columns(const NachweisNode* check) {
  return check->type && check->type->calc_mode == 2 ? Get_Flat_Load_Tables()->n_imperfections : 0;
}

// The factor of the first line with the number; false without such line.
bool Factor_Of(const LastkollektivNode* l, int number, double* factor) {
  // A combination without lines may have a null array, so the pointer is tested along with the
  // count.
  for (int k = 0; l->lines && k < l->line_count; ++k)
    if (l->lines[k].lastfall == number) {
      *factor = l->lines[k].factor;
      return true;
    }
  return false;
}

// One column: its head, a cell per combination, the label turned upwards
// under the table.
void Column(int area, const NachweisNode* check, int x, int number, const char* head, const char* label, int colour,
            int bottom, const Colours& c) {
  const int centre = x + CELL / 2;
  Add_Text_to_View_Area(area, centre - View_Text_Width(head, FONT) / 2, 38, head, FONT, colour, 0);
  // Walks the list in the same order and with the same step as the names in Draw_Lkom_Overview;
  // that alone keeps a factor beside its combination.
  int y = FIRST_ROW;
  for (const LastkollektivNode* l = check->lkom_head; l; l = l->next, y += ROW) {
    double factor = 0;
    if (Factor_Of(l, number, &factor)) {
      char text[32];
      std::snprintf(text, sizeof text, "%.2f", factor);
      Add_Text_to_View_Area(area, centre - View_Text_Width(text, FONT) / 2, y, text, FONT, colour, 0);
    } else {
      // A dash marks a load case that the combination does not contain, as distinct from one that
      // is present with the factor 0.00.
      Add_Line_to_View_Area(area, x + 4, y - 4, x + CELL - 4, y - 4, c.yellow);
    }
  }
  // Each column draws just its right border; the left border of the first one comes from
  // Draw_Lkom_Overview.
  Add_Line_to_View_Area(area, x + CELL, 25, x + CELL, bottom, c.black);
  Add_Rotated_Text_to_View_Area(area, centre + 4, bottom + 6, label, FONT, colour, 270);
}

// Counted along the list, which the scratch check of the generator fills
// without its count.
int Combinations(const NachweisNode* check) {
  int n = 0;
  for (const LastkollektivNode* l = check->lkom_head; l; l = l->next) ++n;
  return n;
}

}  // namespace

void Lkom_Overview_Size(const NachweisNode* check, int screen_width, int screen_height, int* width, int* height) {
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  int w = CELL * t->n_cases + 150;
  if (w < 450) w = 550;
  // Imperfection columns are added after the minimum width, so they widen even a small table: 4 of
  // them add 140.
  w += CELL * Imperfection_Columns(check);
  *width = std::min(w, screen_width - 15);
  *height = std::min(t->case_width + ROW * Combinations(check) + 135, screen_height - 15);
}

// The names come first because their widest text decides where the first column starts. Columns
// follow, then the lines, whose ends depend on the number of columns and rows.
void Draw_Lkom_Overview(int area, const NachweisNode* check) {
  const Colours c = Look_Up();
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  Clear_Scrollable_View_Area(area);
  Add_Text_to_View_Area(area, 15, 35, "Faktoren", FONT, c.blue, 0);
  // The first column is at least as wide as "Faktoren" above it, so that
  // short names do not put the first load case under that word.
  int names = View_Text_Width("Faktoren", FONT), y = FIRST_ROW;
  for (const LastkollektivNode* l = check->lkom_head; l; l = l->next, y += ROW) {
    const char* name = Trim_Copy(l->name);
    names = std::max(names, View_Text_Width(name, FONT));
    Add_Text_to_View_Area(area, 10, y, name, FONT, BLACK_CI, 0);
  }
  const int first = names + 20;
  const int rows = Combinations(check);
  // Row lines lie 13 above the base line of the row below them. With 3 combinations the table ends
  // at 59 + 54 - 13 = 100.
  const int bottom = FIRST_ROW + ROW * rows - 13;
  const int imperfections = Imperfection_Columns(check);
  const int right = first + CELL * (t->n_cases + imperfections);
  if (t->n_cases > 2) Add_Text_to_View_Area(area, first + 4, 19, "Lastfälle ....", FONT, c.heading, 0);
  for (int i = 0; i < t->n_cases; ++i) {
    char head[16];
    std::snprintf(head, sizeof head, "%d", t->cases[i].number);
    Column(area, check, first + CELL * i, t->cases[i].number, head, t->cases[i].label, c.blue, bottom, c);
  }
  const int imperfection_x = first + CELL * t->n_cases;
  if (imperfections > 0 && t->n_cases > 2)
    Add_Text_to_View_Area(area, imperfection_x + 4, 19, "Imperfektionen ....", FONT, c.heading, 0);
  for (int i = 0; i < imperfections; ++i) {
    char head[16];
    std::snprintf(head, sizeof head, "-%d", t->imperfections[i].number);
    // Lines store an imperfection under its negated number, so number 2 is looked up as -2 and
    // cannot be mistaken for load case 2.
    Column(area, check, imperfection_x + CELL * i, -t->imperfections[i].number, head, t->imperfections[i].label,
           c.red, bottom, c);
  }
  // Starts at 1 because these lines only separate rows; with one combination or none, nothing is
  // drawn.
  for (int k = 1; k < rows; ++k)
    Add_Line_to_View_Area(area, 5, FIRST_ROW + ROW * k - 13, right, FIRST_ROW + ROW * k - 13, c.yellow);
  for (int line_y : {25, 43, 44, bottom}) Add_Line_to_View_Area(area, 5, line_y, right, line_y, c.black);
  Add_Line_to_View_Area(area, first, 25, first, bottom, c.black);
  Update_Scrollable_View_Area(area);
}

void Show_Lkom_Overview() {
  const LastkollektivNode* current = Nachweis_Current_Records()->lkom;
  const NachweisNode* check = current ? current->owner : nullptr;
  if (!check) return;
  int width = 0, height = 0;
  Lkom_Overview_Size(check, NPIXEL_X, NPIXEL_Y, &width, &height);
  if (place.cx < 0) place.cx = NPIXEL_X / 2, place.cy = NPIXEL_Y / 2;
  int x0 = place.cx - width / 2, y0 = place.cy - height / 2, x1 = x0 + width - 1, y1 = y0 + height - 1;
  // The corners may be changed here, so all that follows uses them and no longer the stored
  // centre.
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  char title[160];
  if (check->number < 1)
    std::snprintf(title, sizeof title, "Übersicht über die generierten Lastkollektive entspr. der aktuellen Einstellungen");
  else
    std::snprintf(title, sizeof title, "Übersicht über alle Lastkollektive zum Nachweis: %s", Trim_Copy(check->name));
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, title, 4, 0);
  int dx = 0, dy = 0;
  // Both variables are handed over before the loop and read after it, so they must live as long as
  // the sheet.
  Prop_Sheet_Displacement(&dx, &dy);
  Set_Windows_Break_Button(1);
  const int area = Define_Scrollable_View_Area(x0 + 8, y0 + 40, x1 - 8, y1 - 8, 1, 1);
  Activate_Prop_Sheet();
  Draw_Lkom_Overview(area, check);
  // Waits for code 1, the one given to the break button above; other codes need no action here.
  while (Edit_Prop_Sheet() != 1) {
  }
  place.cx = (x0 + x1) / 2 + dx, place.cy = (y0 + y1) / 2 + dy;
  Release_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
}
