// The loads sheet: two record tables (area loads, line loads) on register
// pages over their pictures, the options sub-sheet of an area load and the
// store into the project record.
#include "stelvo/app/lasten.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/window/zelkwin.h"
#include "stelvo/app/hauptschirm.h"
#include "stelvo/app/klemmen.h"
#include "stelvo/app/dialog_bereiche.h"
#include "stelvo/app/lasttypen.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/messages.h"
#include "stelvo/dialogs/record_table.h"
#include "stelvo/dialogs/view_area_focus.h"
#include "stelvo/frame/system_liste.h"

namespace {

constexpr int NAME_LEN = 10;
constexpr int MAX_ROWS = 7;
enum { ID_OK = 1, ID_CANCEL = 2, ID_AREA = 3, ID_PAGE_AREA = 10001, ID_PAGE_LINE = 10002 };
enum { SUB_OK = 8, SUB_CANCEL = 9, SUB_AREA = 3 };

// One area-load row; the three *_knopf words are never read: their addresses
// tell which row's control a click pressed.
struct Flaechenlast_Zeile {
  char name[NAME_LEN + 1];
  char voll[LAST_NAME];  // the name the project brought, which may be longer than the column
  int typ, ort, laenge, block, form, schicht;
  int laenge_knopf, block_knopf, optionen_knopf;
  int lf[4];
  int teilen;
  int lf_aktiv[4];
  int ya_aktiv, reserve_aktiv, tiefe_aktiv, teilen_aktiv;
  double ya, tiefe, l, b, q, H;
};

struct Linienlast_Zeile {
  char name[NAME_LEN + 1];
  char voll[LAST_NAME];  // the name the project brought, which may be longer than the column
  int typ;
  double z, Py, Pz, M;
  int lf[4];
  int lf_aktiv[4];
};

// The sheet's state: kept for the whole run its page, its and its
// sub-sheet's centres, the button pressed and the listing's mark; set for
// the sheet's run the codes that drive the rules and the places.
struct Blatt {
  int page = 1;
  int cx = -1, cy = -1;
  int sub_cx = -1, sub_cy = -1;
  void* pressed = nullptr;
  int listing_mark = 0;
  int code = 3, geo = 1;
  std::vector<std::string> orte;
  // A line load lies on the stem: from its crown down to its foot.
  View_Value_Range z_range{0.0, 0.0, nullptr};
};
Blatt B;


int colour_of(int r, int g, int b) { return Nearest_RGB_Color(r, g, b); }
int transparent() { return colour_of(233, 231, 227); }

void pad_name(char* dst, const char* src) {
  std::snprintf(dst, NAME_LEN + 1, "%-10.10s", src ? src : "");
}

void text_of(char* dst, size_t size, const char* src) { std::snprintf(dst, size, "%s", src); }

// The name a row stores: the sheet's column shows NAME_LEN characters, and
// a longer name the project brought stays whole unless the row's name was
// edited (cutting it would rename the load without a word).
const char* stored_name(const char* shown, const char* full) {
  if (std::strlen(full) <= NAME_LEN) return shown;
  char padded[NAME_LEN + 1];
  pad_name(padded, full);
  return std::strncmp(padded, shown, NAME_LEN) == 0 ? full : shown;
}

void situation_boxes(int area, int x, int y, int* flags, int* enables) {
  const int any = flags[0] || flags[1] || flags[2] || flags[3];
  const int colour = any ? BLACK_CI : colour_of(255, 49, 55);
  // A box is drawn 20 pixels left of its place.
  for (int i = 0; i < 4; ++i) Add_Checkbox_to_View_Area(area, x + 20 + 17 * i, y, nullptr, 4096, colour, &flags[i], &enables[i]);
}

// The type choice over the current list without its last `drop` entries.
void type_choice(int area, int x, int y, int* typ, int drop) {
  int n = 0;
  const Lasttyp_Eintrag* list = Current_Lasttyp_Liste(&n);
  n -= drop;
  if (n < 1) return;
  if (*typ >= n) *typ = n - 1;  // a type the place does not allow becomes the last one offered
  std::vector<View_Choice_Item> items;
  for (int i = 0; i < n; ++i) items.push_back({list[i].colour ? list[i].colour : BLACK_CI, list[i].text});
  Add_Choice_to_View_Area(area, x, y, items.data(), 4096, 6, n, typ, nullptr);
}

// A number field with a 12 x 13 pixel switch left of it: the switch shows
// pic_on or pic_off by *state, a click on it stores identity into *pressed;
// the field is enabled by *state and calls callback after a change.
int Add_Toggle_Float(int area, int x, int y, double* value, const char* format, int font, int colour, int* state,
                     void* identity, void** pressed, const char* pic_on, const char* pic_off,
                     const char* inactive_text, View_Change_Fct callback) {
  const int hx = x + 1, hy = y - 11;
  Add_Picture_to_View_Area(area, *state ? pic_on : pic_off, hx, hy, hx + 12, hy + 13, transparent());
  Add_Hot_Area_to_View_Area(area, hx, hy, hx + 12, hy + 13, identity, pressed);
  Add_Float_to_View_Area(area, x + 28, y, value, format, font, colour, state);
  if (inactive_text) Set_Last_Field_Inactive_Text(area, inactive_text);
  if (!callback) return 0;
  Set_Last_Change_Callback(area, callback);
  return 1;
}

// A length or block width switched on shows a value it can take: the
// record's "none" mark -1 (or a new row's 0) becomes the range's standard.
void switched_on(int on, double* value, Wert_Feld feld) {
  const Wertebereich& b = Wertebereich_Von(feld);
  if (on && !(*value >= b.lower && *value <= b.upper)) *value = b.standard;
}

// A horizontal force acts only on a load of a given length: the earth
// pressure spreads it over that length. A row that loses its length (its
// place became the toe) loses its force, and the status line says so.
void drop_horizontal_force(Flaechenlast_Zeile* r) {
  if (r->laenge || r->H == 0.0) return;
  Send_Hinweis(0, "Die Horizontallast H = %.2f kN/m braucht eine Lastlänge: sie wurde auf 0 gesetzt", r->H);
  r->H = 0.0;
}

void Draw_Flaechenlast_Zeile(int, int area, int x, int y, void* record) {
  auto* r = static_cast<Flaechenlast_Zeile*>(record);
  Apply_Lastfall_Regeln(0, B.code, B.geo, r->typ, r->lf, r->lf_aktiv);
  // In front of the wall a load runs on without a length; its start stays
  // where it was given, as everywhere.
  r->ya_aktiv = 1;
  if (r->ort == 0) {
    r->laenge = 0, r->l = -1;
    drop_horizontal_force(r);
  }
  const int base = y + 15;
  Add_Text_Field_to_View_Area(area, x + 48, base, r->name, 4096, BLACK_CI, nullptr);
  type_choice(area, x + 147, base, &r->typ, r->ort == 0 ? 1 : 0);
  situation_boxes(area, x + 236, y + 11, r->lf, r->lf_aktiv);
  std::vector<View_Choice_Item> orte;
  for (const std::string& o : B.orte) orte.push_back({BLACK_CI, o.c_str()});
  // Seven characters wide: "Wandkopf" is the widest place.
  Add_Choice_to_View_Area(area, x + 314, base, orte.data(), 4096, 7, static_cast<int>(orte.size()), &r->ort, nullptr);
  Add_Float_to_View_Area(area, x + 415, base, &r->ya, "%4.0f", 4096, BLACK_CI, &r->ya_aktiv);
  Set_Last_Change_Callback(area, Clamp_Min_0);
  Bereich_Letztes_Feld(area, WF_LAST_YA);
  Add_Toggle_Float(area, x + 458, base, &r->l, "%5.0f", 4096, BLACK_CI, &r->laenge, &r->laenge_knopf, &B.pressed,
                   "mbutedit.bmp", "mbutinfi.bmp", "    \xEC" /* unlimited */, Clamp_Min_1);
  Bereich_Letztes_Feld(area, WF_LAST_LAENGE);
  Add_Float_to_View_Area(area, x + 545, base, &r->q, "%6.2f", 4096, BLACK_CI, nullptr);
  Set_Last_Change_Callback(area, Clamp_Min_0);
  Bereich_Letztes_Feld(area, WF_LAST_Q);
  const int ox = x + 600, oy = y + 3;
  if (r->ort >= 1 && r->typ <= 2) {
    Add_Picture_to_View_Area(area, "O_But2.bmp", ox, oy, ox + 20, oy + 14, transparent());
    Add_Hot_Area_to_View_Area(area, ox, oy, ox + 20, oy + 14, &r->optionen_knopf, &B.pressed);
    Set_Last_Hot_Area_Cursor(area, HOT_AREA_CURSOR);
  } else {
    Add_Picture_to_View_Area(area, "O_But2i.bmp", ox, oy, ox + 20, oy + 14, transparent());
  }
}

void Draw_Linienlast_Zeile(int, int area, int x, int y, void* record) {
  auto* r = static_cast<Linienlast_Zeile*>(record);
  Apply_Lastfall_Regeln(1, B.code, B.geo, r->typ, r->lf, r->lf_aktiv);
  const int base = y + 15;
  Add_Text_Field_to_View_Area(area, x + 48, base, r->name, 4096, BLACK_CI, nullptr);
  type_choice(area, x + 155, base, &r->typ, 1);
  situation_boxes(area, x + 244, y + 11, r->lf, r->lf_aktiv);
  Add_Float_to_View_Area(area, x + 322, base, &r->z, "%5.0f", 4096, BLACK_CI, nullptr);
  Set_Last_Change_Callback(area, Clamp_Min_0);
  Set_Last_Field_Range(area, &B.z_range);
  const int xs[3] = {385, 455, 525};
  double* values[3] = {&r->Py, &r->Pz, &r->M};
  const Wert_Feld ranges[3] = {WF_LINIE_PY, WF_LINIE_PZ, WF_LINIE_M};
  for (int i = 0; i < 3; ++i) {
    Add_Float_to_View_Area(area, x + xs[i], base, values[i], "%7.2f", 4096, BLACK_CI, nullptr);
    Bereich_Letztes_Feld(area, ranges[i]);
  }
}

// Centred two-line column headings.
struct Heading {
  int x;
  const char* top;
  const char* bottom;
};
void headings(int area, const std::vector<Heading>& list, int y) {
  for (const Heading& h : list) {
    const int font = 4096 | SHEET_STYLE_BOLD;
    Add_Text_to_View_Area(area, h.x - View_Text_Width(h.top, font) / 2, y, h.top, font, BLACK_CI, 0);
    Add_Text_to_View_Area(area, h.x - View_Text_Width(h.bottom, 4096) / 2, y + 14, h.bottom, 4096, BLACK_CI, 0);
  }
}

void draw_page(int area, int table) {
  Clear_Scrollable_View_Area(area);
  Add_Hot_Area_to_View_Area(area, 650, 5, 727, 70, &B.listing_mark, &B.pressed);
  Set_Last_Hot_Area_Cursor(area, HOT_AREA_CURSOR);
  const bool ec7 = B.geo == 2;
  const char* sit_top = ec7 ? "     BS" : "Lastfall";
  const char* sit_bottom = ec7 ? "P  T  A  E" : "1   2   3";
  if (B.page == 1) {
    Add_Picture_to_View_Area(area, "80\\Edit_WSM_AreaLoad.bmp", 0, 0, 745, 260, -1);
    Add_Line_to_View_Area(area, 140, 158, 761, 158, BLACK_CI);
    headings(area,
             {{140 + 90, "Bezeichnung", "---"}, {140 + 184, "Lasttyp", "---"}, {140 + 268, sit_top, sit_bottom},
              {140 + 355, "Ort", "---"}, {140 + 432, "ya", "[cm]"}, {140 + 505, "l", "[cm]"},
              {140 + 566, "q", "[kN/m²]"}, {140 + 610, "Optionen", "---"}},
             172);
  } else {
    Add_Picture_to_View_Area(area, "80\\Edit_WSM_LineLoad.bmp", 0, 0, 760, 338, -1);
    Add_Line_to_View_Area(area, 160, 78, 748, 78, BLACK_CI);
    headings(area,
             {{160 + 90, "Bezeichnung", "---"}, {160 + 192, "Lasttyp", "---"}, {160 + 276, sit_top, sit_bottom},
              {160 + 342, "z", "[cm]"}, {160 + 412, "Py", "[kN/m]"}, {160 + 482, "Pz", "[kN/m]"},
              {160 + 552, "M", "[kNm/m]"}},
             92);
  }
  Draw_Record_Table(table);
  Update_Scrollable_View_Area(area);
}

// The options sub-sheet's title: the load's name, or its row number (1 on)
// while the name is blank, as a new row's is.
std::string options_title(const Flaechenlast_Zeile& r, int row) {
  std::string name(r.name, strnlen(r.name, NAME_LEN));
  name.erase(name.find_last_not_of(' ') + 1);
  name.erase(0, name.find_first_not_of(' '));
  return "Optionen der Flächenlast " + (name.empty() ? std::to_string(row) : name);
}

// The options sub-sheet of one area-load row (row number 1 on); both
// buttons keep the edits in the row.
void edit_options(Flaechenlast_Zeile* r, int row) {
  if (B.sub_cx < 0) B.sub_cx = NPIXEL_X / 2, B.sub_cy = NPIXEL_Y / 2;
  int x0 = B.sub_cx - 201, y0 = B.sub_cy - 150, x1 = x0 + 402, y1 = y0 + 299;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  const int saved = pxBuff(-1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, options_title(*r, row).c_str(), 30, 1);
  Add_Single_Button_to_PS(x0 + 16, y1 - 27, 1, SUB_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS((x0 + x1) / 2 - 10, y1 - 27, 1, 0, 0, "Lasten");
  Add_Single_Button_to_PS(x1 - 43, y1 - 27, 1, SUB_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
  const int escape = Add_Escape_Area_to_PS(x0 + 9, y0 + 33, x1 - 28, y1 - 37, 1, SUB_AREA);
  const int area = Define_Scrollable_View_Area(x0 + 9, y0 + 33, x1 - 10, y1 - 37, 0, 1);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  Set_View_Area_Sheet_Keys(area, escape);
  Activate_Prop_Sheet();
  pxBuff(saved);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);

  double tiefe = r->tiefe, H = r->H, b = r->b;
  // A permanent load is never split: its box shows cleared, while the row
  // keeps its flag for when the load becomes variable.
  // A stored shape other than the trapezoid is computed as the rectangle
  // (0 is the default of a new record), so the rectangle shows chosen.
  int block = r->block, form = r->form == 1 ? 1 : 2, schicht = r->schicht, teilen = r->typ != 0 && r->teilen;
  int tiefe_aktiv = r->ort != 0, teilen_aktiv = r->typ != 0, block_mark = 0;
  const int grey = colour_of(192, 192, 192), unit = DGREY_CI;
  const int bold = 4096 | SHEET_STYLE_BOLD;
  for (;;) {
    Clear_Scrollable_View_Area(area);
    // Check boxes and radio buttons are drawn 20 pixels left of their text.
    Add_Text_to_View_Area(area, 10, 16, "Tiefe", bold, BLACK_CI, 0);
    Add_Text_to_View_Area(area, 20, 36, "z =", 4096, tiefe_aktiv ? BLACK_CI : grey, 0);
    Add_Float_to_View_Area(area, 78, 36, &tiefe, "%5.0f", 4096, BLACK_CI, &tiefe_aktiv);
    Set_Last_Change_Callback(area, Clamp_Min_0);
    Bereich_Letztes_Feld(area, WF_LAST_TIEFE);
    Add_Text_to_View_Area(area, 135, 36, "cm", 4096, unit, 0);
    Add_Text_to_View_Area(area, 10, 62, "Blocklast", bold, BLACK_CI, 0);
    Add_Text_to_View_Area(area, 20, 82, "b =", 4096, block ? BLACK_CI : grey, 0);
    Add_Toggle_Float(area, 50, 82, &b, "%5.0f", 4096, BLACK_CI, &block, &block_mark, &B.pressed, "mbutedit.bmp",
                     "mbutinfi.bmp", "    \xEC" /* unlimited */, Clamp_Min_10);
    Bereich_Letztes_Feld(area, WF_LAST_BREITE);
    Add_Text_to_View_Area(area, 135, 82, "cm", 4096, unit, 0);
    Add_Text_to_View_Area(area, 200, 16, "Horizontallast", bold, BLACK_CI, 0);
    Add_Text_to_View_Area(area, 210, 36, "H =", 4096, BLACK_CI, 0);
    Add_Float_to_View_Area(area, 255, 36, &H, "%5.2f", 4096, BLACK_CI, &r->laenge);
    Set_Last_Field_Inactive_Text(area, "  ---");
    Set_Last_Change_Callback(area, Clamp_Min_0);
    Bereich_Letztes_Feld(area, WF_LAST_H);
    Add_Text_to_View_Area(area, 315, 36, "kN/m", 4096, unit, 0);
    Add_Checkbox_to_View_Area(area, 30, 106, "Lastbild teilen wenn ungünstig", 4096, teilen_aktiv ? BLACK_CI : grey,
                              &teilen, &teilen_aktiv);
    Add_Text_to_View_Area(area, 10, 132, "Erddruckansatz", bold, BLACK_CI, 0);
    Add_Radio_to_View_Area(area, 30, 150, "Trapez", 4096, BLACK_CI, 1, &form, nullptr);
    Add_Text_to_View_Area(area, 150, 150, "(Standardeinstellung)", 4098, DGREY_CI, 0);
    Add_Radio_to_View_Area(area, 30, 168, "Rechteck", 4096, BLACK_CI, 2, &form, nullptr);
    Add_Text_to_View_Area(area, 150, 168, "(gemäß Ril 804, Abs 23,", 4098, DGREY_CI, 0);
    Add_Text_to_View_Area(area, 150, 180, "nur in Verbindung mit H-Lastanteil)", 4098, DGREY_CI, 0);
    Add_Line_to_View_Area(area, 10, 188, 360, 188, DGREY_CI);
    Add_Radio_to_View_Area(area, 30, 206, "schichtweise", 4096, BLACK_CI, 1, &schicht, nullptr);
    Add_Text_to_View_Area(area, 150, 206, "(Standardeinstellung)", 4098, DGREY_CI, 0);
    Add_Radio_to_View_Area(area, 30, 224, "über Schichtgrenzen mitteln", 4096, BLACK_CI, 0, &schicht, nullptr);
    Update_Scrollable_View_Area(area);
    const int id = Edit_Prop_Sheet();
    if (id == SUB_OK || id == SUB_CANCEL) break;
    if (id != SUB_AREA || Handle_View_Area_Event(area) == 0) continue;
    if (B.pressed == &block_mark) {
      block = !block;
      switched_on(block, &b, WF_LAST_BREITE);
    }
    B.pressed = nullptr;
  }
  B.sub_cx += dx, B.sub_cy += dy;
  Release_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
  r->tiefe = tiefe, r->H = H, r->b = b;
  r->block = block, r->form = form, r->schicht = schicht;
  if (r->typ != 0) r->teilen = teilen;
}

// The row whose word at `offset` has the address `mark`, or null.
Flaechenlast_Zeile* row_of(int table, const void* mark, size_t offset) {
  for (void* p = First_Record_Table_Row(table); p; p = Next_Record_Table_Row(table))
    if (static_cast<char*>(p) + offset == mark) return static_cast<Flaechenlast_Zeile*>(p);
  return nullptr;
}

int situation_bits(const int* flags) {
  int bits = 0;
  for (int i = 0; i < 4; ++i)
    if (flags[i]) bits |= 1 << (i + 1);
  return bits;
}

void fill_tables(const WSM_Projekt* p, int area_table, int line_table) {
  Flaechenlast_Zeile a{};
  pad_name(a.name, "");
  a.form = 1, a.schicht = 1, a.lf[0] = 1, a.teilen = 1, a.b = 240;
  Set_Record_Table_Template(area_table, &a);
  Linienlast_Zeile l{};
  pad_name(l.name, "");
  l.lf[0] = 1;
  Set_Record_Table_Template(line_table, &l);
  for (int i = 0; p->Flaechenlasten && i < p->Anzahl_Flaechenlasten; ++i) {
    const WSM_Flaechenlast& f = p->Flaechenlasten[i];
    Flaechenlast_Zeile r{};
    pad_name(r.name, f.Name);
    text_of(r.voll, sizeof r.voll, f.Name);
    r.typ = f.Lasttyp, r.ort = f.Ort, r.laenge = f.Laenge_gegeben, r.block = f.Blocklast_gegeben;
    // A variable load keeps the flag it was stored with; a permanent one
    // gets the default of a new variable load should its type change.
    r.form = f.Erddruckform, r.schicht = f.Schichtregel, r.teilen = f.Lasttyp == 0 ? 1 : f.Lastoptionen & 1;
    for (int k = 0; k < 4; ++k) r.lf[k] = (f.Lastoptionen >> (k + 1)) & 1;
    r.ya = f.ya, r.tiefe = f.Tiefe, r.l = f.l, r.b = f.b, r.q = f.q, r.H = f.H;
    Append_Record_Table_Row(area_table, &r);
  }
  for (int i = 0; p->Linienlasten && i < p->Anzahl_Linienlasten; ++i) {
    const WSM_Linienlast& f = p->Linienlasten[i];
    Linienlast_Zeile r{};
    pad_name(r.name, f.Name);
    text_of(r.voll, sizeof r.voll, f.Name);
    r.typ = f.Lasttyp, r.z = f.z, r.Py = f.Py, r.Pz = f.Pz, r.M = f.M;
    for (int k = 0; k < 4; ++k) r.lf[k] = (f.Lastoptionen >> (k + 1)) & 1;
    Append_Record_Table_Row(line_table, &r);
  }
}

int define_table(int area, int top, int left, int right, int size, Record_Row_Fct fct) {
  const int t = Define_Record_Table(area, top, left, right, 21, size, fct);
  Set_Record_Table_Option(t, RECORD_TABLE_DELETE, 0, -2);
  Set_Record_Table_Option(t, RECORD_TABLE_DUPLICATE, 19, -2);
  Set_Record_Table_Option(t, RECORD_TABLE_APPEND, 3, -2);
  Set_Record_Table_Max_Rows(t, MAX_ROWS);
  return t;
}

void Store_Flaechenlasten(int table, WSM_Projekt* p) {
  Hauptschirm_Zustand_Global().Eingabe_Geaendert = 1;
  for (int i = 0; p->Flaechenlasten && i < p->Anzahl_Flaechenlasten; ++i)
    for (double*& a : p->Flaechenlasten[i].Abgeleitet) Free_And_Null(&a);
  const int n = Count_Record_Table_Rows(table);
  if (n > 0 && Resize_Flaechenlasten(n, &p->Flaechenlasten) != n) return;  // the old loads stay
  p->Anzahl_Flaechenlasten = n;
  int count = 0;
  const Lasttyp_Eintrag* types = Current_Lasttyp_Liste(&count);
  int i = 0;
  for (void* q = First_Record_Table_Row(table); q && i < n; q = Next_Record_Table_Row(table), ++i) {
    const auto* r = static_cast<const Flaechenlast_Zeile*>(q);
    WSM_Flaechenlast& f = p->Flaechenlasten[i];
    Init_Flaechenlast(&f);
    text_of(f.Name, sizeof f.Name, stored_name(r->name, r->voll));
    f.Lasttyp = r->typ;
    f.Lastoptionen = (r->typ != 0 && r->teilen ? 1 : 0) | situation_bits(r->lf);
    f.Ort = r->ort, f.Laenge_gegeben = r->laenge, f.Blocklast_gegeben = r->block;
    f.Erddruckform = r->form, f.Schichtregel = r->schicht;
    f.ya = r->ya, f.Tiefe = r->tiefe, f.l = r->laenge ? r->l : -1.0;
    f.q = r->q, f.H = r->H, f.b = r->b;
    text_of(f.Lasttyp_Name, sizeof f.Lasttyp_Name, r->typ >= 0 && r->typ < count ? types[r->typ].text : "");
    const bool place = r->ort >= 0 && r->ort < static_cast<int>(B.orte.size());
    text_of(f.Ort_Name, sizeof f.Ort_Name, place ? B.orte[static_cast<size_t>(r->ort)].c_str() : "");
  }
}

void Store_Linienlasten(int table, WSM_Projekt* p) {
  Hauptschirm_Zustand_Global().Eingabe_Geaendert = 1;
  for (int i = 0; p->Linienlasten && i < p->Anzahl_Linienlasten; ++i)
    for (double*& a : p->Linienlasten[i].Segment) Free_And_Null(&a);
  const int n = Count_Record_Table_Rows(table);
  if (n > 0 && Resize_Linienlasten(n, &p->Linienlasten) != n) return;
  p->Anzahl_Linienlasten = n;
  int count = 0;
  const Lasttyp_Eintrag* types = Current_Lasttyp_Liste(&count);
  int i = 0;
  for (void* q = First_Record_Table_Row(table); q && i < n; q = Next_Record_Table_Row(table), ++i) {
    const auto* r = static_cast<const Linienlast_Zeile*>(q);
    WSM_Linienlast& f = p->Linienlasten[i];
    Init_Linienlast(&f);
    f.Lastoptionen = situation_bits(r->lf);
    text_of(f.Name, sizeof f.Name, stored_name(r->name, r->voll));
    f.Lasttyp = r->typ, f.z = r->z, f.Py = r->Py, f.Pz = r->Pz, f.M = r->M;
    text_of(f.Lasttyp_Name, sizeof f.Lasttyp_Name, r->typ >= 0 && r->typ < count ? types[r->typ].text : "");
    text_of(f.Ort_Name, sizeof f.Ort_Name, "name_ort");
  }
}

}  // namespace

int Edit_Lasten(WSM_Projekt* p) {
  B.code = p->Stahlbetonnorm, B.geo = p->Grundbaunorm;
  Select_Lasttyp_Liste(B.code, nullptr);
  B.orte = Build_Ort_Liste(p->Bermen ? p->Anzahl_Bermen : 0);
  const Wertebereich& z = Wertebereich_Von(WF_LINIE_Z);
  B.z_range = {z.lower, Stielhoehe(p), z.name};
  if (B.cx < 0) B.cx = NPIXEL_X / 2, B.cy = NPIXEL_Y / 2;
  int x0 = B.cx - 412, y0 = B.cy - 240, x1 = x0 + 823, y1 = y0 + 479;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  const int saved = pxBuff(-1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Belastung", 20, 1);
  const int base = y0 + 60;
  // One caption per tab, so that each lies within its own tab.
  Draw_Funny_Text_to_PS(x0 + 18, base - 9, "Flächenlasten", 0x1000, 2);
  Draw_Funny_Text_to_PS(x0 + 122, base - 9, "Linienlasten", 0x1000, 2);
  const int reg = Add_Register_to_PS(x0 + 9, y0 + 36, x1 - 9, y1 - 35, base);
  Add_Member_to_Register(reg, x0 + 9, x0 + 109, 1, ID_PAGE_AREA);
  Add_Member_to_Register(reg, x0 + 110, x0 + 210, 1, ID_PAGE_LINE);
  Set_Selected_Register_Member(reg, B.page == 2 ? 2 : 1);
  const int cancel = Add_Single_Button_to_PS(x0 + 16, y1 - 28, 1, ID_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS((x0 + x1) / 2 - 10, y1 - 28, 1, 0, 0, "Lasten");
  Add_Single_Button_to_PS(x1 - 43, y1 - 28, 1, ID_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
  const int escape = Add_Escape_Area_to_PS(x0 + 12, base + 4, x1 - 30, y1 - 39, 1, ID_AREA);
  const int area = Define_Scrollable_View_Area(x0 + 12, base + 4, x1 - 12, y1 - 39, 0, 1);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  Set_View_Area_Sheet_Keys(area, escape);
  Set_View_Area_Background(area, colour_of(255, 251, 240));
  const int area_table = define_table(area, 200, 140, 761, sizeof(Flaechenlast_Zeile), Draw_Flaechenlast_Zeile);
  // Rows reach past the moment field's frame.
  const int line_table = define_table(area, 120, 160, 748, sizeof(Linienlast_Zeile), Draw_Linienlast_Zeile);
  fill_tables(p, area_table, line_table);
  Activate_Prop_Sheet();
  pxBuff(saved);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);

  int id;
  bool redraw = true;
  for (;;) {
    const int table = B.page == 1 ? area_table : line_table;
    if (redraw) draw_page(area, table);
    redraw = false;
    id = Edit_Prop_Sheet();
    if (id == ID_OK || id == ID_CANCEL) break;
    if (id == ID_PAGE_AREA || id == ID_PAGE_LINE) {
      B.page = id == ID_PAGE_AREA ? 1 : 2;
      redraw = true;
      continue;
    }
    if (id != ID_AREA) continue;
    B.pressed = nullptr;
    const int r = Handle_Record_Table_Event(table);
    if (r == 0) {
      const int worked = Handle_View_Area_Event(area);
      // The loads as stored; a list that cannot be written is named in the status line.
      if (B.pressed == &B.listing_mark) (void)Show_System_Listing(p, 1);
      // A row's own button worked from the keyboard goes on as its click.
      if (B.pressed == &B.listing_mark || !B.pressed) {
        // A value chosen or typed in a row (its place) changes what the
        // row offers (ya, the options): the page is laid out anew.
        redraw = !B.pressed && worked != 0;
        B.pressed = nullptr;
        continue;
      }
    }
    if (r != 2 && B.page == 1 && B.pressed) {
      if (Flaechenlast_Zeile* row = row_of(table, B.pressed, offsetof(Flaechenlast_Zeile, laenge_knopf))) {
        row->laenge = !row->laenge;
        switched_on(row->laenge, &row->l, WF_LAST_LAENGE);
        drop_horizontal_force(row);
      } else if (Flaechenlast_Zeile* opt = row_of(table, B.pressed, offsetof(Flaechenlast_Zeile, optionen_knopf)))
        edit_options(opt, Record_Table_Row_Index(table, opt));
    }
    B.pressed = nullptr;
    redraw = true;
  }
  B.cx += dx, B.cy += dy;
  if (id == ID_OK) {
    Select_Lasttyp_Liste(B.code, nullptr);
    Store_Flaechenlasten(area_table, p);
    Store_Linienlasten(line_table, p);
  }
  Free_Record_Tables_of_Area(area);
  Release_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
  return 0;
}
