/*
 * Shows and edits the partial safety factors of actions and resistances, three load cases per row,
 * directly in the caller's array. Both edit functions go through one modal loop, which draws the
 * page anew on each turn, waits for an event and ends with OK or cancel. The pages are built from
 * constant row and heading tables whose factor row gives the place in the array, for the number
 * field as well as for its check and its standard value. Since the fields work on the array
 * itself, cancel depends on a snapshot taken before the loop starts.
 */
#include "stelvo/app/beiwerte_2005.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/window/zelkwin.h"
#include "stelvo/app/dialog_orte.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/app/dialog_bereiche.h"
#include "stelvo/dialogs/view_area.h"

namespace {

// OK and cancel end the loop in run_sheet; the area and standard-value ids are handled there and
// the sheet stays open.
enum { ID_OK = 8, ID_CANCEL = 9, ID_AREA = 1, ID_STANDARD = 71 };
const char* const GAMMA = "\xC0";  // the font's gamma

// One row of a sheet: the label (one or two lines), the symbols with their
// indices (lists split at '|'), the factor row (actions 0..12, resistances
// 13..24).
struct Row {
  // Row in the working copy, which holds three values per row: row 14 takes the elements 42 to 44.
  // It is independent of the row's position on the page.
  int factor_row;
  const char* label;
  const char* label2;
  const char* symbol;
  const char* index;
};
// A heading drawn before the next row: section (with a line) or group.
struct Heading {
  // Counts positions in the row table, not factor rows: 7 on the resistance page stands above
  // factor row 20.
  int before;  // position of the row it stands above
  const char* text;
  bool section;
};

// The order here is the order on the page, so factor row 4 comes before 2 and 3. Rows 11 and 12
// are left out because they have one field instead of three; Draw_Einwirkungsbeiwerte_2005 adds
// them below the table.
const Row kActions[] = {
    {0, "Günstige ständige Einwirkungen", nullptr, GAMMA, "G,stb"},
    {1, "Ungünstige ständige Einwirkungen", nullptr, GAMMA, "G,dst"},
    {4, "Ungünstige veränderliche Einwirkungen", nullptr, GAMMA, "Q,dst"},
    {2, "Strömungskraft bei günstigem Untergrund", nullptr, GAMMA, "H"},
    {3, "Strömungskraft bei ungünstigem Untergrund", nullptr, GAMMA, "H"},
    {5, "Beanspruchungen aus ständigen Einwirkungen allgemein", nullptr, GAMMA, "G"},
    {6, "Beanspruchungen aus ständigen Einwirkungen aus Erdruhedruck", nullptr, GAMMA, "E0g"},
    {7, "Beanspruchungen aus günstigen ständigen Einwirkungen", nullptr, GAMMA, "G,inf"},
    {8, "Beanspruchungen aus ungünstigen veränderlichen Einwirkungen", nullptr, GAMMA, "Q"},
    {9, "Ständige Einwirkungen", nullptr, GAMMA, "G"},
    {10, "Ungünstige veränderliche Einwirkungen", nullptr, GAMMA, "Q"},
};
const Heading kActionHeadings[] = {
    {0, "GZ 1A: Grenzzustand des Verlustes der Lagesicherheit", true},
    {5, "GZ 1B: Grenzzustand des Versagens von Bauwerken und Bauteilen", true},
    {9, "GZ 1C: Grenzzustand des Verlustes der Gesamtstandsicherheit", true},
};

// Symbol and index lists need the same number of pieces, otherwise a symbol is drawn without its
// index.
const Row kResistances[] = {
    {13, "Erdwiderstand und Grundbruchwiderstand", nullptr, "\xC0|\xC0", "Ep|Gr"},  // gamma
    {14, "Gleitwiderstand", nullptr, GAMMA, "Gl"},
    {15, "Pfahldruckwiderstand bei Probebelastung", nullptr, GAMMA, "Pc"},
    {16, "Pfahlzugwiderstand bei Probebelastung", nullptr, GAMMA, "Pt"},
    {17, "Pfahlwiderstand auf Druck und Zug aufgr. v. Erfahrungswerten", nullptr, GAMMA, "P"},
    {18, "Widerstand des Stahlzuggliedes", nullptr, GAMMA, "M"},
    {19, "Herausziehen des Verpresskörpers", nullptr, GAMMA, "A"},
    {20, "Reibungsbeiwert tan \xDA' des dränierten Bodens", "und Reibungsbeiwert tan \xDA  des undränierten Bodens",
     "\xC0|\xC0", "\xDA'|\xDAu"},  // phi; gamma
    {21, "Kohäsion c' des dränierten Bodens", "und Scherfestigkeit c  des undränierten Bodens", "\xC0|\xC0", "c|cu"},
    {22, "Boden- bzw. Felsnägel, Ankerzugpfähle", nullptr, "\xC0|\xC0", "N|Z"},
    {23, "Verpresskörper von Verpressankern", nullptr, GAMMA, "A"},
    {24, "Flexible Bewehrungselemente", nullptr, GAMMA, "B"},
};
// Entries with the same position are drawn in the order of this table, so a section has to come
// before its first group.
const Heading kResistanceHeadings[] = {
    {0, "GZ 1B: Grenzzustand des Versagens von Bauwerken und Bauteilen", true},
    {0, "Bodenwiderstände", false},
    {2, "Pfahlwiderstände", false},
    {5, "Verpressankerwiderstände", false},
    {7, "GZ 1C: Grenzzustand des Verlustes der Gesamtstandsicherheit", true},
    {7, "Scherfestigkeit", false},
    {9, "Herausziehwiderstände", false},
};

// Column places of the page: label, symbol, the three fields.
constexpr int X_LABEL = 8, X_SYMBOL = 394, X_FIELD[3] = {458, 518, 578};
constexpr int BOLD = 4096 | SHEET_STYLE_BOLD;

// The resistance table starts at zero, hence the shift by 13: factor row 20 reads its row 7.
double standard_of(int factor_row, int column) {
  return factor_row < 13 ? Standardwerte_Einwirkungen_2005[factor_row][column]
                         : Standardwerte_Widerstaende_2005[factor_row - 13][column];
}

// Red marks a value that its check does not accept; it is only a display and does not stop OK. The
// check receives the whole working copy, with resistance rows counted from zero.
int field_colour(const double* all, int factor_row, int column) {
  const bool ok = factor_row < 13 ? Check_Einwirkungsbeiwerte_2005(all, factor_row, column)
                                  : Check_Widerstandsbeiwerte_2005(all, factor_row - 13, column);
  return ok ? BLACK_CI : Nearest_RGB_Color(220, 49, 55);
}

// The symbols of a row, each with its index just below its right side: the
// symbols and the indices are lists separated by '|' (pairs in order), the
// pairs follow each other with ", ". Returns the x after the last index.
int symbol(int area, int x, int y, const char* symbols, const char* indices) {
  // Gives one piece more than there are separators: "Ep|Gr" becomes "Ep" and "Gr", and an empty
  // text becomes one empty piece.
  auto pieces = [](const char* text) {
    std::vector<std::string> out(1);
    for (const char* p = text; *p; ++p)
      if (*p == '|')
        out.emplace_back();
      else
        out.back() += *p;
    return out;
  };
  const std::vector<std::string> sym = pieces(symbols), idx = pieces(indices);
  for (size_t i = 0; i < sym.size(); ++i) {
    if (i > 0) {
      Add_Text_to_View_Area(area, x, y, ",", 4096, BLACK_CI, 0);
      // Moves on by the comma and a blank although only the comma is drawn; the blank is the gap
      // before the next symbol.
      x += View_Text_Width(", ", 4096);
    }
    Add_Text_to_View_Area(area, x, y, sym[i].c_str(), 4096, BLACK_CI, 0);
    x += View_Text_Width(sym[i].c_str(), 4096);
    if (i < idx.size() && !idx[i].empty()) {
      Add_Text_to_View_Area(area, x + 1, y + 4, idx[i].c_str(), 4098, BLACK_CI, 0);
      x += 1 + View_Text_Width(idx[i].c_str(), 4098);
    }
  }
  return x;
}

// A second label line of an undrained value ("tan phi  des undränierten",
// "c  des undränierten"): the symbol before the two blanks gets the index
// "u", and the rest follows after it with its blank.
void second_label(int area, int x, int y, const char* label) {
  // The two blanks are the marker for the missing index. "und Scherfestigkeit c  des undränierten
  // Bodens" is split after the "c"; a label with a single blank there is drawn as one piece.
  const char* gap = std::strstr(label, "  des und");
  if (!gap) {
    Add_Text_to_View_Area(area, x, y, label, 4098, BLACK_CI, 0);
    return;
  }
  const std::string before(label, gap);
  Add_Text_to_View_Area(area, x, y, before.c_str(), 4098, BLACK_CI, 0);
  const int u = x + View_Text_Width(before.c_str(), 4098) + 1;
  Add_Text_to_View_Area(area, u, y + 3, "u", 4098, BLACK_CI, 0);
  // Skips both blanks of the label, because the width of "u " already contains the gap.
  Add_Text_to_View_Area(area, u + View_Text_Width("u ", 4098), y, gap + 2, 4098, BLACK_CI, 0);
}

// Returns the y of the lower rule, from which draw_rows counts on: the first section heading lands
// at 40 + 26 = 66 and, on the actions page, the first row at 88.
int column_headings(int area) {
  Add_Text_to_View_Area(area, X_LABEL, 16, "Einwirkung bzw. Beanspruchung", BOLD, BLACK_CI, 0);
  Add_Text_to_View_Area(area, X_SYMBOL - 30, 16, "Formelzeichen", BOLD, BLACK_CI, 0);
  Add_Text_to_View_Area(area, X_FIELD[1] - 14, 16, "Lastfall", BOLD, BLACK_CI, 0);
  const char* lf[3] = {"LF 1", "LF 2", "LF 3"};
  for (int c = 0; c < 3; ++c) Add_Text_to_View_Area(area, X_FIELD[c] - 4, 32, lf[c], BOLD, BLACK_CI, 0);
  Add_Line_to_View_Area(area, X_LABEL, 38, X_FIELD[2] + 50, 38, BLACK_CI);
  Add_Line_to_View_Area(area, X_LABEL, 40, X_FIELD[2] + 50, 40, BLACK_CI);
  return 40;
}

// Draws the rows with their headings from y on; returns the y below them.
int draw_rows(int area, double* all, const Row* rows, int n, const Heading* heads, int n_heads, int y) {
  for (int i = 0; i < n; ++i) {
    for (int h = 0; h < n_heads; ++h) {
      if (heads[h].before != i) continue;
      // y moves on before each item is drawn, so it always holds the place of the last item. The
      // value returned is therefore that of the last line, and a caller that goes on below must
      // add its own spacing.
      y += heads[h].section ? 26 : 20;
      Add_Text_to_View_Area(area, X_LABEL, y, heads[h].text, BOLD, heads[h].section ? BLACK_CI : DGREY_CI, 0);
      if (heads[h].section) Add_Line_to_View_Area(area, X_LABEL, y + 4, X_FIELD[2] + 50, y + 4, BLACK_CI);
    }
    const Row& r = rows[i];
    y += 22;
    Add_Text_to_View_Area(area, X_LABEL + 10, y, r.label, 4098, BLACK_CI, 0);
    symbol(area, X_SYMBOL, y, r.symbol, r.index);
    for (int c = 0; c < 3; ++c) {
      // The field gets the address of the value in the working copy, so the array must stay in
      // place while the sheet is open.
      Add_Float_to_View_Area(area, X_FIELD[c], y, &all[3 * r.factor_row + c], "%5.3f", 4096,
                             field_colour(all, r.factor_row, c), nullptr);
      // Names only the area and no field, so it has to follow directly after the field it is meant
      // for.
      Bereich_Letztes_Feld(area, WF_TEILSICHERHEITSBEIWERT);
    }
    if (r.label2) {
      // The second line takes extra height only when there is one; symbols and fields stay level
      // with the first line.
      y += 16;
      second_label(area, X_LABEL + 10, y, r.label2);
    }
  }
  return y;
}

// cx and cy hold the centre of the sheet between calls, and a negative cx means it has not been
// placed yet. The flag actions selects both the page drawn and the rows that the standard values
// may overwrite.
void run_sheet(double* all, const char* title, int width, int height, int* cx, int* cy, bool actions) {
  if (*cx < 0) *cx = NPIXEL_X / 2, *cy = NPIXEL_Y / 2;
  int x0 = *cx - width / 2, y0 = *cy - height / 2, x1 = x0 + width - 1, y1 = y0 + height - 1;
  // May change the frame, so buttons and view area are placed from the corners only after this
  // call.
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  const int saved = pxBuff(-1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, title, 20, 1);
  Add_Single_Button_to_PS(x0 + 16, y1 - 28, 1, ID_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  const int help_x = (x0 + x1) / 2 - 10;
  Add_Help_to_PS(help_x, y1 - 28, 1, 0, 0, "");
  Add_Single_Button_to_PS(help_x + 40, y1 - 28, 1, ID_STANDARD, "Standardwerte", nullptr, 0);
  Add_Single_Button_to_PS(x1 - 43, y1 - 28, 1, ID_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
  const int escape = Add_Escape_Area_to_PS(x0 + 9, y0 + 33, x1 - 28, y1 - 38, 1, ID_AREA);
  const int area = Define_Scrollable_View_Area(x0 + 9, y0 + 33, x1 - 10, y1 - 38, 0, 1);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  Activate_Prop_Sheet();
  pxBuff(saved);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  // Cancel puts back what the sheet found.
  std::array<double, BEIWERTE_2005> vorher;
  // Copies all 75 values, not just those of this page, so cancel also undoes a reset to the
  // standard values. The caller's array must have that full length.
  std::copy(all, all + BEIWERTE_2005, vorher.begin());
  int id = 0;
  for (;;) {
    // Rebuilding the page after every event brings the field colours up to date with the values
    // just entered or reset.
    Clear_Scrollable_View_Area(area);
    if (actions)
      Draw_Einwirkungsbeiwerte_2005(area, all);
    else
      Draw_Widerstandsbeiwerte_2005(area, all);
    Update_Scrollable_View_Area(area);
    id = Edit_Prop_Sheet();
    if (id == ID_OK || id == ID_CANCEL) break;
    if (id == ID_AREA) Handle_View_Area_Event(area);
    if (id != ID_STANDARD) continue;
    // Only the values the page shows: rows 11 and 12 keep their hidden columns.
    const int first = actions ? 0 : 13, last = actions ? 12 : 24;
    // The other page's rows stay untouched: the actions sheet resets 13 x 3 - 4 = 35 values, the
    // resistance sheet 12 x 3 = 36.
    for (int r = first; r <= last; ++r)
      for (int c = 0; c < 3; ++c)
        if (!(actions && r >= 11 && c > 0)) all[3 * r + c] = standard_of(r, c);
  }
  if (id == ID_CANCEL) std::copy(vorher.begin(), vorher.end(), all);
  *cx += dx, *cy += dy;
  // The view area lies on the sheet and is released before it.
  Release_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
}

}  // namespace

// The counts 11 and 3 must match the lengths of the row and heading tables; a new entry needs them
// raised too.
void Draw_Einwirkungsbeiwerte_2005(int area, double* all) {
  int y = column_headings(area);
  y = draw_rows(area, all, kActions, 11, kActionHeadings, 3, y);
  y += 26;
  Add_Text_to_View_Area(area, X_LABEL, y, "GZ 2: Grenzzustand der Gebrauchstauglichkeit", BOLD, BLACK_CI, 0);
  Add_Line_to_View_Area(area, X_LABEL, y + 4, X_FIELD[2] + 50, y + 4, BLACK_CI);
  const char* labels[2] = {"für ständige Einwirkungen bzw. Beanspruchungen",
                           "für veränderliche Einwirkungen bzw. Beanspruchungen"};
  const char* index[2] = {"G", "Q"};
  for (int i = 0; i < 2; ++i) {
    y += 22;
    const int row = 11 + i;
    // The equals sign follows the end of the symbol, while the field keeps a fixed place so that
    // both rows line up.
    const int end = symbol(area, X_LABEL + 10, y, GAMMA, index[i]);
    Add_Text_to_View_Area(area, end + 4, y, "=", 4096, BLACK_CI, 0);
    // Only the first column of rows 11 and 12 is shown and checked here.
    Add_Float_to_View_Area(area, X_LABEL + 62, y, &all[3 * row], "%5.3f", 4096, field_colour(all, row, 0), nullptr);
    Bereich_Letztes_Feld(area, WF_TEILSICHERHEITSBEIWERT);
    Add_Text_to_View_Area(area, X_LABEL + 120, y, labels[i], 4096, BLACK_CI, 0);
  }
}

void Draw_Widerstandsbeiwerte_2005(int area, double* all) {
  const int y = column_headings(area);
  // Here too the counts, 12 rows and 7 headings, must follow the tables. The returned y is dropped
  // because nothing is drawn below.
  draw_rows(area, all, kResistances, 12, kResistanceHeadings, 7, y);
}

void Edit_Einwirkungsbeiwerte_2005(double* all) {
  // A reference, so that run_sheet writes the moved position back and the sheet opens there next
  // time; the resistance sheet keeps its own place.
  Dialog_Ort& ort = Stelvo_Dialog_Orte().einwirkungsbeiwerte;
  run_sheet(all, "TEILSICHERHEITSBEIWERTE FÜR EINWIRKUNGEN UND BEANSPRUCHUNGEN", 670, 540, &ort.x, &ort.y, true);
}

void Edit_Widerstandsbeiwerte_2005(double* all) {
  Dialog_Ort& ort = Stelvo_Dialog_Orte().widerstandsbeiwerte;
  run_sheet(all, "TEILSICHERHEITSBEIWERTE FÜR WIDERSTÄNDE", 660, 612, &ort.x, &ort.y, false);
}
