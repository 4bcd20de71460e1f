// Soil layers: a record table of the layers over a picture of the headings.
#include "stelvo/app/bodenschichten.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "platform/window/zelkwin.h"
#include "stelvo/app/hauptschirm.h"
#include "stelvo/app/klemmen.h"
#include "stelvo/app/tabellenblatt.h"
#include "stelvo/app/dialog_bereiche.h"
#include "stelvo/core/messages.h"
#include "stelvo/dialogs/record_table.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/dialogs/view_area_focus.h"

namespace {

struct Soil_Row {
  char name[SCHICHT_NAME];
  double level, thickness;
  double phi, gamma, gamma_a, c;
  double delta_a, delta_p, es;
  double k_agh, k_pgh, k_ch;
  int level_typed, thickness_typed, memo;
  int typed_delta_a, typed_k_agh, typed_delta_p, typed_k_pgh, typed_k_ch;
  // The row's own bounds: a given wall-friction angle from 0 to the row's
  // friction angle (DIN 4085), the friction angle not below a given one.
  View_Value_Range delta_range, phi_range;
};
enum { ID_OK = 1, ID_CANCEL = 2, ID_AREA = 3 };
constexpr double LAST_LEVEL = 9999.0;

// Bits of Vorgaben: a value typed by the user.
enum {
  BIT_DELTA_A = 1 << 0,
  BIT_K_AGH = 1 << 1,
  BIT_K_CH = 1 << 2,
  BIT_LEVEL = 1 << 3,
  BIT_THICKNESS = 1 << 4,
  BIT_K_PGH = 1 << 5,
  BIT_DELTA_P = 1 << 6,
};

// Carried from row to row while the table is drawn: the level of the row
// above, whether a row had its switches corrected, and whether a level
// reached below the last level and was set to it.
struct Tabellenlauf {
  double running_level = 0.0;
  int corrected = 0;
  bool clamped = false;
};
Tabellenlauf T;

// Keeps exactly one of the level and thickness switches set and derives the
// other value from the row above. When a click set both, the switch that the
// user clicked (told by the memo, the thickness switch as it stood after the
// last drawing) stays set and the other one goes.
void settle_level_and_thickness(Soil_Row* r) {
  if (r->level_typed == r->thickness_typed) {
    T.corrected = 1;
    if (r->thickness_typed != r->memo)
      r->level_typed = !r->thickness_typed;
    else
      r->thickness_typed = !r->level_typed;
  }
  r->memo = r->thickness_typed;
  if (r->thickness_typed)
    r->level = T.running_level + r->thickness;
  else
    r->thickness = r->level - T.running_level;
  // The soil ends at the last level: a layer that would reach below it ends
  // there (a layer below it is left without thickness and goes on OK).
  if (r->level > LAST_LEVEL) {
    r->level = LAST_LEVEL;
    r->thickness = std::max(0.0, LAST_LEVEL - T.running_level);
    T.clamped = true;
  }
}

void automatic_field(int area, int x, int y, double* value, const char* format, int* typed,
                     const View_Value_Range* range) {
  Add_Float_to_View_Area(area, x, y + 10, value, format, 4096, BLACK_CI, typed);
  Set_Last_Field_Range(area, range);
  Set_Last_Field_Inactive_Text(area, "autom.");
  Add_Checkbox_to_View_Area(area, x, y + 6, nullptr, 4096, BLACK_CI, typed, nullptr);
}

void Draw_Soil_Row(int, int area, int x, int y, void* record) {
  auto* r = static_cast<Soil_Row*>(record);
  Add_Text_Field_to_View_Area(area, x + 50, y + 10, r->name, 4096, BLACK_CI, nullptr);
  settle_level_and_thickness(r);
  Add_Float_to_View_Area(area, x + 162, y + 10, &r->level, "%4.0f", 4096, BLACK_CI, &r->level_typed);
  Set_Last_Change_Callback(area, Clamp_Min_1);
  Bereich_Letztes_Feld(area, WF_UNTERKANTE);
  Add_Checkbox_to_View_Area(area, x + 162, y + 6, nullptr, 4096, BLACK_CI, &r->thickness_typed, &r->level_typed);
  // Five places: a level typed above the one before gives a negative
  // thickness down to -9999.
  Add_Float_to_View_Area(area, x + 226, y + 10, &r->thickness, "%5.0f", 4096, BLACK_CI, &r->thickness_typed);
  Set_Last_Change_Callback(area, Clamp_Min_1);
  Bereich_Letztes_Feld(area, WF_DICKE);
  Add_Checkbox_to_View_Area(area, x + 226, y + 6, nullptr, 4096, BLACK_CI, &r->level_typed, &r->thickness_typed);
  const Wertebereich& phi = Wertebereich_Von(WF_PHI);
  double given = phi.lower;
  if (r->typed_delta_a) given = std::max(given, r->delta_a);
  if (r->typed_delta_p) given = std::max(given, r->delta_p);
  r->phi_range = {std::min(given, phi.upper), phi.upper, phi.name};
  r->delta_range = {0.0, std::clamp(r->phi, 0.0, phi.upper), Wertebereich_Von(WF_DELTA).name};
  Add_Float_to_View_Area(area, x + 278, y + 10, &r->phi, "%5.2f", 4096, BLACK_CI, nullptr);
  Set_Last_Change_Callback(area, Clamp_Max_55);
  Set_Last_Field_Range(area, &r->phi_range);
  Add_Float_to_View_Area(area, x + 338, y + 10, &r->gamma, "%5.2f", 4096, BLACK_CI, nullptr);
  Bereich_Letztes_Feld(area, WF_GAMMA);
  Add_Float_to_View_Area(area, x + 398, y + 10, &r->gamma_a, "%5.2f", 4096, BLACK_CI, nullptr);
  Bereich_Letztes_Feld(area, WF_GAMMA_AUFTRIEB);
  Add_Float_to_View_Area(area, x + 458, y + 10, &r->c, "%5.2f", 4096, BLACK_CI, nullptr);
  Bereich_Letztes_Feld(area, WF_KOHAESION);
  // 74 pixels apart: a field showing "autom." ends before the next switch.
  automatic_field(area, x + 530, y, &r->delta_a, "%5.2f", &r->typed_delta_a, &r->delta_range);
  automatic_field(area, x + 604, y, &r->k_agh, "%5.3f", &r->typed_k_agh, Dialog_Bereich(WF_K_AGH));
  automatic_field(area, x + 678, y, &r->k_ch, "%5.3f", &r->typed_k_ch, Dialog_Bereich(WF_K_CH));
  automatic_field(area, x + 752, y, &r->delta_p, "%5.2f", &r->typed_delta_p, &r->delta_range);
  automatic_field(area, x + 826, y, &r->k_pgh, "%5.3f", &r->typed_k_pgh, Dialog_Bereich(WF_K_PGH));
  Add_Float_to_View_Area(area, x + 888, y + 10, &r->es, "%6.1f", 4096, BLACK_CI, nullptr);
  Set_Last_Change_Callback(area, Clamp_Min_0_1);
  Bereich_Letztes_Feld(area, WF_ES);
  T.running_level = r->level;
}

Soil_Row row_of(const WSM_Bodenschicht& s, double level) {
  Soil_Row r{};
  // Padded with blanks, so that the name field has room to type a name.
  std::snprintf(r.name, sizeof r.name, "%-*s", NAME_PADDING, s.Name);
  r.level = level, r.thickness = s.Dicke;
  r.phi = s.Phi, r.gamma = s.Gamma, r.gamma_a = s.Gamma_Auftrieb, r.c = s.Kohaesion;
  r.delta_a = s.Delta_a, r.delta_p = s.Delta_p, r.es = s.Es * 0.001;
  r.k_agh = s.K_agh, r.k_pgh = s.K_pgh, r.k_ch = s.K_ch;
  const int v = s.Vorgaben;
  r.typed_delta_a = (v & BIT_DELTA_A) != 0, r.typed_k_agh = (v & BIT_K_AGH) != 0;
  r.typed_k_ch = (v & BIT_K_CH) != 0, r.level_typed = (v & BIT_LEVEL) != 0;
  r.thickness_typed = (v & BIT_THICKNESS) != 0, r.typed_k_pgh = (v & BIT_K_PGH) != 0;
  r.typed_delta_p = (v & BIT_DELTA_P) != 0;
  return r;
}

// A wall-friction angle switched on beside a smaller friction angle than the
// value it showed is taken at the friction angle, and the status line says so.
double given_delta(double delta, int typed, double phi, int layer) {
  if (!typed || (delta >= 0.0 && delta <= phi)) return delta;
  const double taken = std::clamp(delta, 0.0, phi);
  Send_Hinweis(0, "Schicht %d: Wandreibungswinkel %.2f° -> %.2f° (0 bis zum Reibungswinkel %.2f°)", layer, delta, taken, phi);
  return taken;
}

// The stiffness modulus (MN/m²) as its field takes it, at least 0.1: a
// layer that came with less (a new one has 0) is saved with that whether or
// not its field was passed, and the status line says so.
double stiffness(double es, int layer) {
  double taken = es;
  Clamp_Min_0_1(0, &taken);
  if (taken != es)
    Send_Hinweis(0, "Schicht %d: Steifemodul E_s %.1f -> %.1f MN/m² (mindestens %.1f MN/m²)", layer, es, taken, taken);
  return taken;
}

void store(const Soil_Row& r, WSM_Bodenschicht* s, int layer) {
  std::snprintf(s->Name, sizeof s->Name, "%s", r.name);
  s->Unterkante = r.level, s->Dicke = r.thickness;
  s->Phi = r.phi, s->Gamma = r.gamma, s->Gamma_Auftrieb = r.gamma_a, s->Kohaesion = r.c;
  s->Delta_a = given_delta(r.delta_a, r.typed_delta_a, r.phi, layer);
  s->Delta_p = given_delta(r.delta_p, r.typed_delta_p, r.phi, layer);
  s->Es = stiffness(r.es, layer) * 1000.0;
  s->K_agh = r.k_agh, s->K_pgh = r.k_pgh, s->K_ch = r.k_ch;
  s->Vorgaben = (r.typed_delta_a ? BIT_DELTA_A : 0) | (r.typed_k_agh ? BIT_K_AGH : 0) |
                (r.typed_k_ch ? BIT_K_CH : 0) | (r.level_typed ? BIT_LEVEL : 0) |
                (r.thickness_typed ? BIT_THICKNESS : 0) | (r.typed_k_pgh ? BIT_K_PGH : 0) |
                (r.typed_delta_p ? BIT_DELTA_P : 0);
}

// Takes the rows into the array; the thickness the lowest layer had before
// it was extended down to the last level (negative without layers).
double take_rows(int table, int* count, WSM_Bodenschicht** array) {
  int n = 0;
  for (void* p = First_Record_Table_Row(table); p; p = Next_Record_Table_Row(table))
    n += static_cast<const Soil_Row*>(p)->thickness > 0.1;
  if (n > 0 && Resize_Bodenschichten(n, array) != n) return -1.0;
  int i = 0;
  for (void* p = First_Record_Table_Row(table); p && i < n; p = Next_Record_Table_Row(table)) {
    const auto* row = static_cast<const Soil_Row*>(p);
    if (row->thickness <= 0.1) continue;
    WSM_Bodenschicht* s = &(*array)[i++];
    Init_Bodenschicht(s);
    store(*row, s, i);
  }
  *count = n;
  if (n == 0) return -1.0;
  // The lowest layer reaches down to the last level.
  WSM_Bodenschicht& last = (*array)[n - 1];
  const double typed = last.Dicke;
  last.Dicke += LAST_LEVEL - last.Unterkante;
  last.Unterkante = LAST_LEVEL;
  return typed;
}

}  // namespace

void Edit_Bodenschichten(int* count, WSM_Bodenschicht** array) {
  const Table_Sheet sheet = Open_Table_Sheet(412, 372, 200, 199, "Beschreibung der Bodenparameter", 20,
                                             "Bodenparameter", 374, 57, 1);
  Move_Mouse_Cursor_to_Button_of_PS(sheet.cancel, 0, 0);
  const int area = sheet.area;

  const int table = Define_Record_Table(area, 100, 25, 968, 21, sizeof(Soil_Row), Draw_Soil_Row);
  Soil_Row fresh{};
  std::memset(fresh.name, ' ', 10);
  fresh.level = 100.0, fresh.thickness = 100.0;
  fresh.phi = 30, fresh.gamma = 19, fresh.gamma_a = 9, fresh.c = 0;
  // The wall-friction angles as the earth-pressure computation takes a given
  // one: its size, on either side.
  fresh.delta_a = 20.0, fresh.delta_p = 20.0, fresh.es = 10.0;
  fresh.k_agh = 0.3, fresh.k_pgh = 3.3, fresh.k_ch = 1.0;
  fresh.level_typed = fresh.thickness_typed = 1;
  Set_Record_Table_Template(table, &fresh);
  Set_Table_Row_Buttons(table);
  // A row mixes fields with switches and buttons: Tab goes the same way
  // from a cell whether it is open or only framed.
  Set_View_Area_Field_Tab_Follows_Controls(area);
  struct Column {
    int x, number;
    const char* format;
    size_t offset;
  };
  const Column columns[] = {
      {202, 1, "%4.0f", offsetof(Soil_Row, level)},   {266, 2, "%5.0f", offsetof(Soil_Row, thickness)},
      {326, 3, "%5.2f", offsetof(Soil_Row, phi)},     {386, 4, "%5.2f", offsetof(Soil_Row, gamma)},
      {446, 5, "%5.2f", offsetof(Soil_Row, gamma_a)}, {506, 6, "%5.2f", offsetof(Soil_Row, c)},
      {578, 7, "%5.2f", offsetof(Soil_Row, delta_a)}, {652, 8, "%5.3f", offsetof(Soil_Row, k_agh)},
      {722, 9, "%5.3f", offsetof(Soil_Row, k_ch)},    {794, 10, "%5.2f", offsetof(Soil_Row, delta_p)},
      {858, 11, "%5.3f", offsetof(Soil_Row, k_pgh)},  {930, 6, "%6.1f", offsetof(Soil_Row, es)},
  };
  for (const Column& c : columns)
    Add_Record_Table_Column(table, c.x, 85, c.number, 3, c.format, static_cast<int>(c.offset));
  double level = 0.0;
  for (int i = 0; i < *count && *array; ++i) {
    level += (*array)[i].Dicke;
    const Soil_Row row = row_of((*array)[i], i == *count - 1 ? LAST_LEVEL : level);
    Append_Record_Table_Row(table, &row);
  }
  Activate_Prop_Sheet();

  int id;
  for (;;) {
    T.running_level = 0.0;
    T.clamped = false;
    Clear_Scrollable_View_Area(area);
    Add_Picture_to_View_Area(area, "80\\Edit_WSM_Schichten.bmp", 0, 0, 954, 84, -1);
    Draw_Record_Table(table);
    Update_Scrollable_View_Area(area);
    if (T.clamped)
      Send_Hinweis(0, "Die Bodenschichten reichen höchstens bis %.0f cm: die Unterkante wurde auf %.0f cm gesetzt",
                   LAST_LEVEL, LAST_LEVEL);
    id = Edit_Prop_Sheet();
    if (id == ID_OK || id == ID_CANCEL) break;
    if (id == ID_AREA && Handle_Record_Table_Event(table) == 0) Handle_View_Area_Event(area);
  }
  double typed = -1.0;
  if (id == ID_OK) {
    Hauptschirm_Zustand_Global().Eingabe_Geaendert = 1;
    typed = take_rows(table, count, array);
  }
  Free_Record_Tables_of_Area(area);
  Release_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
  // A lowest layer that grew to reach the last level says so, once the
  // sheet has gone from the screen.
  if (typed >= 0.0 && *count > 0 && (*array)[*count - 1].Dicke != typed)
    Send_Hinweis(0, "Die unterste Bodenschicht reicht bis %.0f cm: ihre Dicke wurde von %.0f auf %.0f cm gesetzt",
                 LAST_LEVEL, typed, (*array)[*count - 1].Dicke);
}
