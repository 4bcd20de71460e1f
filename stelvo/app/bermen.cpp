// Berms: a table of rows over a picture with the column headings, and the end
// of the ground surface beside it.
#include "stelvo/app/bermen.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/window/zelkwin.h"
#include "stelvo/app/boeschungen.h"
#include "stelvo/app/dialog_orte.h"
#include "stelvo/app/hauptschirm.h"
#include "stelvo/app/klemmen.h"
#include "stelvo/app/tabellenblatt.h"
#include "stelvo/app/dialog_bereiche.h"
#include "stelvo/dialogs/record_table.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/view_area.h"

namespace {

// Edits a list of berms and the three values at the end of the ground surface, then checks the
// slopes before anything is stored. Edit_Bermen loads the caller's data into record-table rows and
// g_end, and its event loop works only on these copies. On OK, the slopes are gathered from the
// table and turned into error bits; while any bit is set, Show_Berm_Errors lists the lines built
// by Berm_Error_Lines and the loop goes on. Only an OK without error bits writes back to the
// caller, while cancel skips that step. Both ways out release the table, the area and the sheet.
struct Berm_Row {
  double breite, boeschung_b, boeschung_h, wichte;
};
constexpr int MAX_BERMEN = 10;
enum { ID_OK = 1, ID_CANCEL = 2, ID_AREA = 3 };

// Binds four input fields to the members of one row by address, so input goes to the table's own
// record. The change callback and the range apply to the field added last, so each group of three
// calls must stay together and in order.
void Draw_Berm_Row(int, int area, int x, int y, void* record) {
  auto* r = static_cast<Berm_Row*>(record);
  Add_Float_to_View_Area(area, x + 50, y + 10, &r->breite, "%5.0f", 4096, BLACK_CI, nullptr);
  Set_Last_Change_Callback(area, Clamp_Min_0);
  Bereich_Letztes_Feld(area, WF_BERMENBREITE);
  Add_Float_to_View_Area(area, x + 110, y + 10, &r->boeschung_b, "%5.0f", 4096, BLACK_CI, nullptr);
  Set_Last_Change_Callback(area, Clamp_Min_1);
  Bereich_Letztes_Feld(area, WF_BOESCHUNGSBREITE);
  Add_Float_to_View_Area(area, x + 170, y + 10, &r->boeschung_h, "%5.0f", 4096, BLACK_CI, nullptr);
  Set_Last_Change_Callback(area, Clamp_Min_1);
  Bereich_Letztes_Feld(area, WF_BOESCHUNGSHOEHE);
  Add_Float_to_View_Area(area, x + 230, y + 10, &r->wichte, "%5.2f", 4096, BLACK_CI, nullptr);
  Set_Last_Change_Callback(area, Clamp_Min_0);
  Bereich_Letztes_Feld(area, WF_BERME_WICHTE);
}

// The end of the ground surface, edited on copies.
double g_end[3];

// Builds the whole area anew. Clearing comes first, so repeated calls do not pile up fields, and
// the picture goes in before the fields and rows that lie over it. The fields point into g_end,
// which must therefore be filled before the first call.
void draw(int area, int table) {
  Clear_Scrollable_View_Area(area);
  Add_Picture_to_View_Area(area, "80\\Edit_WSM_Bermen.bmp", 0, 0, 517, 439, -1);
  const int ys[3] = {283, 305, 327};
  const char* formats[3] = {"%3.0f", "%5.0f", "%5.2f"};
  const Wert_Feld ranges[3] = {WF_D12, WF_D13, WF_D14};
  for (int i = 0; i < 3; ++i) {
    Add_Float_to_View_Area(area, 385, ys[i], &g_end[i], formats[i], 4096, BLACK_CI, nullptr);
    Set_Last_Change_Callback(area, Clamp_Min_0);
    Bereich_Letztes_Feld(area, ranges[i]);
  }
  Draw_Record_Table(table);
  Update_Scrollable_View_Area(area);
}

}  // namespace

namespace {

// The error bits of the slopes in the table and of the end of the ground.
std::vector<Boeschung> Boeschungen_Der_Tabelle(int table) {
  // Keeps the order of the table, since the error lines number berms by their index here plus one.
  // The walk's position is held by the table, not by the caller, so two walks over one table must
  // not be nested.
  std::vector<Boeschung> bermen;
  for (void* p = First_Record_Table_Row(table); p; p = Next_Record_Table_Row(table)) {
    const auto* row = static_cast<const Berm_Row*>(p);
    bermen.push_back({row->boeschung_b, row->boeschung_h});
  }
  return bermen;
}

}  // namespace

void Edit_Bermen(int* count, WSM_Berme** array, double* d12, double* d13, double* d14, double phi) {
  const int saved = pxBuff(-1);
  const Table_Sheet sheet =
      Open_Table_Sheet(297, 257, 270, 269, "Beschreibung der Bermen", 11, "Bermen_und_Boeschungen", 267, 37, 0);
  const int area = sheet.area;

  const int table = Define_Record_Table(area, 222, 28, 310, 21, sizeof(Berm_Row), Draw_Berm_Row);
  // The values follow the member order of Berm_Row: a new berm is 300 wide, with a slope 200 high
  // over 800 wide, and has a unit weight of 19. All members are doubles, so reordering the struct
  // would swap values here and in the row loaded below without a compiler error.
  const Berm_Row fresh = {300, 800, 200, 19};
  Set_Record_Table_Template(table, &fresh);
  Set_Table_Row_Buttons(table);
  const int xs[4] = {98, 158, 218, 278}, numbers[4] = {1, 2, 3, 3};
  const int offsets[4] = {offsetof(Berm_Row, breite), offsetof(Berm_Row, boeschung_b),
                          offsetof(Berm_Row, boeschung_h), offsetof(Berm_Row, wichte)};
  for (int i = 0; i < 4; ++i) Add_Record_Table_Column(table, xs[i], 207, numbers[i], 3, "%5.0f", offsets[i]);
  // The test of *array skips loading when there is no array, whatever the count says.
  for (int i = 0; i < *count && *array; ++i) {
    const WSM_Berme& b = (*array)[i];
    const Berm_Row row = {b.Bermenbreite, b.Boeschungsbreite, b.Boeschungshoehe, b.Wichte};
    Append_Record_Table_Row(table, &row);
  }
  Set_Record_Table_Max_Rows(table, MAX_BERMEN);
  g_end[0] = *d12, g_end[1] = *d13, g_end[2] = *d14;
  Activate_Prop_Sheet();
  pxBuff(saved);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);

  draw(area, table);
  int id;
  for (;;) {
    id = Edit_Prop_Sheet();
    if (id == ID_CANCEL) break;
    if (id == ID_OK) {
      // Slopes the soil cannot hold are refused: the sheet names them and
      // the dialog stays open for their correction.
      const std::vector<Boeschung> bermen = Boeschungen_Der_Tabelle(table);
      // Checks the values now in the table and in g_end, not the caller's stored ones, so a
      // corrected slope counts at the next OK.
      const int fehler = Boeschung_Fehler_Bits(bermen, g_end[0], phi);
      if (fehler == 0) break;
      Show_Berm_Errors(fehler, bermen, g_end[0], phi);
      continue;
    }
    if (id != ID_AREA) continue;
    const int r = Handle_Record_Table_Event(table);
    // On 2 the area is rebuilt, and on 0 the event is passed on to the area's own fields. Other
    // results need nothing more here.
    if (r == 2) {
      draw(area, table);
    } else if (r == 0) {
      Handle_View_Area_Event(area);
      if (std::fabs(g_end[0]) <= 0.00001) draw(area, table);
    }
  }
  if (id == ID_OK) {
    // Set on each accepted OK, even when no value differs from before.
    Hauptschirm_Zustand_Global().Eingabe_Geaendert = 1;
    const int n = Count_Record_Table_Rows(table);
    if (n > 0 && Resize_Bermen(n, array) == n) {
      int i = 0;
      for (void* p = First_Record_Table_Row(table); p && i < n; p = Next_Record_Table_Row(table), ++i) {
        const auto* row = static_cast<const Berm_Row*>(p);
        WSM_Berme& b = (*array)[i];
        // Has to come before the four assignments, so that nothing it sets can overwrite the
        // values from the table.
        Init_Berme(&b);
        b.Bermenbreite = row->breite, b.Boeschungsbreite = row->boeschung_b;
        b.Boeschungshoehe = row->boeschung_h, b.Wichte = row->wichte;
      }
    }
    *count = n;
    *d12 = g_end[0], *d13 = g_end[1], *d14 = g_end[2];
  }
  Free_Record_Tables_of_Area(area);
  Release_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
}

std::vector<std::string> Berm_Error_Lines(int bits, const std::vector<Boeschung>& bermen, double beta_g, double phi) {
  const char* beta = "\xBB";  // beta
  const char* phi_sym = "\xDA";  // phi
  std::vector<std::string> lines;
  char line[160];
  // Copies the text out of the shared buffer, which the next message then overwrites.
  auto add = [&] { lines.emplace_back(line); };
  // Each berm too steep by its number and angle, as the other lines name theirs.
  for (int steil : {-1, 1}) {
    // The first pass takes bits 1 and 10, the second bit 2. Slopes below -phi are thus listed
    // before those above phi: if berm 3 is too steep downwards and berm 1 upwards, berm 3 comes
    // first.
    if (!(bits & (steil < 0 ? (1 << 1) | (1 << 10) : 1 << 2))) continue;
    for (size_t i = 0; i < bermen.size(); ++i) {
      const double winkel = Boeschung_Winkel(bermen[i]);
      // The bits only tell that some berm failed, so each one is tested again to find which.
      if (Boeschung_Zu_Steil(winkel, phi) != steil) continue;
      if (steil < 0)
        std::snprintf(line, sizeof line, "Böschungswinkel der Berme %zu %s = %.2lf° < -%s = -%.2lf°", i + 1, beta,
                      winkel, phi_sym, phi);
      else
        std::snprintf(line, sizeof line, "Böschungswinkel der Berme %zu %s = %.2lf° > %s = %.2lf°", i + 1, beta,
                      winkel, phi_sym, phi);
      add();
    }
  }
  // Bits 5 and 12 share one line, so both together still give one message. The comma joins
  // snprintf and add() into one statement under the if; with a semicolon, add() would run every
  // time and append a stale buffer.
  if (bits & ((1 << 5) | (1 << 12)))
    std::snprintf(line, sizeof line, "Böschungswinkel am Geländeabschluss %s = %.2lf° < -%s = -%.2lf°", beta, beta_g,
                  phi_sym, phi),
        add();
  if (bits & (1 << 6))
    std::snprintf(line, sizeof line, "Böschungswinkel am Geländeabschluss %s = %.2lf° > %s = %.2lf°", beta, beta_g,
                  phi_sym, phi),
        add();
  // Names the limit but no single berm; with phi = 30 it shows 20.00°. The factors must stay
  // floating point, as 2 / 3 in integers is 0.
  if (bits & (1 << 13))
    std::snprintf(line, sizeof line, "Böschungswinkel %s der Berme > 2/3 %s = %.2lf°", beta, phi_sym,
                  2.0 / 3.0 * phi),
        add();
  return lines;
}

void Show_Berm_Errors(int bits, const std::vector<Boeschung>& bermen, double beta_g, double phi) {
  // References into the stored dialog places, so changes to cx and cy last beyond this call. A
  // negative x means no place is stored yet, and the sheet is centred on the screen.
  int& cx = Stelvo_Dialog_Orte().bermen_fehler.x;
  int& cy = Stelvo_Dialog_Orte().bermen_fehler.y;
  if (cx < 0) cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  // Wide enough for the longest line, the slope at the end of the ground.
  const int x0 = cx - 250, x1 = cx + 249, y0 = cy - 150, y1 = cy + 149;
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "FEHLERMELDUNGEN", 6, 1);
  // The help of the berms (not the prestressing-steel topic, which says nothing of berms).
  Add_Help_to_PS((x0 + x1) / 2 - 10, y1 - 30, 1, 0, 0, "Bermen_und_Boeschungen");
  Add_Single_Button_to_PS(x1 - 44, y1 - 30, 1, 8, nullptr, SYMBOLIC_OK_RASTER, 0);
  // Esc and the close box end the message as its OK does.
  Set_Windows_Break_Button(9);
  const int area = Define_Scrollable_View_Area(x0 + 10, y0 + 30, x1 - 10, y1 - 40, 0, 0);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  Add_Text_to_View_Area(area, 10, 18, "Fehler bei der Eingabe der geometrischen Größen!", 4096, RED_CI, 0);
  Add_Line_to_View_Area(area, 10, 23, 415, 23, RED_CI);
  Add_Line_to_View_Area(area, 10, 24, 415, 24, RED_CI);
  int y = 43;
  // Lines are 17 apart from y = 43, so ten berm lines end at 43 + 9 * 17 = 196.
  for (const std::string& line : Berm_Error_Lines(bits, bermen, beta_g, phi)) {
    Add_Text_to_View_Area(area, 25, y, line.c_str(), 4096, BLACK_CI, 0);
    y += 17;
  }
  Activate_Prop_Sheet();
  Update_Scrollable_View_Area(area);
  int id;
  do id = Edit_Prop_Sheet();
  while (id != 8 && id != 9);
  // Adds the sheet's displacement to the stored centre, so the next error sheet opens where this
  // one was left.
  cx += dx, cy += dy;
  Release_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
}
