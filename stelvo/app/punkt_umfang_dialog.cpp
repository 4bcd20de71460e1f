// The output-scope sheet of a detail verification point.
#include <cstdio>

#include "platform/window/zelkwin.h"
#include "stelvo/app/detailpunkte_dialog.h"
#include "stelvo/dialogs/view_area.h"

namespace {

// Both fonts share the bit 0x1000. FONT_MAIN is for the boxes that switch others and for the
// heading, FONT_DEPENDENT for the indented boxes below them.
constexpr int FONT_MAIN = 0x11000, FONT_DEPENDENT = 0x1000;
enum { ID_AREA = 1, ID_OK = 2, ID_CANCEL = 3 };
enum Kind { FLAECHE = 1, STAB = 2, LINIE = 3, KNOTEN = 4 };

// The dialog's centre, kept for the run, and while it is open the scope
// entries edited, the colour of the menu bar and the kind the menu chose.
struct Dialog {
  // Working copy of the scope. The boxes write into it through pointers, so the caller's scope
  // stays untouched until OK.
  int entries[PUNKT_UMFANG_EINTRAEGE] = {};
  // -1 means not yet placed; the first opening then takes the screen's centre.
  int centre_x = -1, centre_y = -1;
  int bar_colour = 0;
  int menu_kind = 0;
};
// One shared instance with static storage, so the entry addresses given to the view area stay
// valid while the sheet is open. Two of these sheets cannot be open at once without overwriting
// each other's entries.
Dialog D;

// A box (or radio button with value > 0) of one scope entry, enabled while
// the entry `enabled_by` is set (-1: always).
struct Scope_Box {
  int x, y;
  const char* text;
  // Radio buttons with the same entry form one choice: entry 9 becomes 1 or 2, entry 13 becomes 1,
  // 2 or 3.
  int entry, value, enabled_by;
  bool main;
  bool protocol;  // only for area members and members
};

// Entry 0 has the same index for every kind, but its label depends on the kind; forces_text does
// the same for entries 3 and 7.
const char* info_text(int kind) {
  return kind == LINIE ? "Lagerinformationen" : kind == KNOTEN ? "Punktinformationen"
                                                               : "Material- und Querschnittsinformationen";
}
const char* forces_text(int kind) { return kind == LINIE || kind == KNOTEN ? "Lagerreaktionen" : "Schnittgrößen"; }

void add_boxes(int area, int kind) {
  // Built anew on each call because three labels depend on the kind. The entry numbers are the
  // indices of Punkt_Umfang::Eintrag, so reordering rows is harmless but renumbering changes what
  // a stored scope means.
  const Scope_Box boxes[] = {
      {35, 54, info_text(kind), 0, 0, -1, true, false},
      {35, 74, "Lastfallergebnisse", 1, 0, -1, true, false},
      {56, 92, "Verformungen", 2, 0, 1, false, false},
      {56, 108, forces_text(kind), 3, 0, 1, false, false},
      {56, 124, "Bezeichnungen", 4, 0, 1, false, false},
      {35, 144, "Lastkombinationen (zugehörige Größen)", 5, 0, -1, true, false},
      {56, 162, "Verformungen", 6, 0, 5, false, false},
      {56, 178, forces_text(kind), 7, 0, 5, false, false},
      {56, 194, "Faktorisierung der Kombinationen", 8, 0, 5, false, false},
      {56, 211, "ausführlich", 9, 1, 5, false, false},
      {156, 211, "zusammenfassend", 9, 2, 5, false, false},
      {35, 231, "Nachweisprotokoll", 10, 0, -1, true, true},
      {56, 249, "lastkombinationsweise", 11, 0, 10, false, true},
      {56, 265, "zusammenfassend", 12, 0, 10, false, true},
      {56, 281, "Faktorisierung der Nachweisergebnisse", 17, 0, 5, false, true},
      {56, 298, "lang", 13, 1, 10, false, true},
      {122, 298, "mittel", 13, 2, 10, false, true},
      {192, 298, "kurz", 13, 3, 10, false, true},
      {35, 318, "Zusammenfassung aller Nachweise", 14, 0, -1, true, false},
  };
  for (const Scope_Box& b : boxes) {
    // For support lines and nodes entries 10 to 13 and 17 get no box. They keep their loaded
    // values and go back unchanged on OK.
    if (b.protocol && kind != FLAECHE && kind != STAB) continue;
    int* enable = b.enabled_by < 0 ? nullptr : &D.entries[b.enabled_by];
    const int font = b.main ? FONT_MAIN : FONT_DEPENDENT;
    if (b.value > 0)
      Add_Radio_to_View_Area(area, b.x, b.y, b.text, font, D.bar_colour, b.value, &D.entries[b.entry], enable);
    else
      Add_Checkbox_to_View_Area(area, b.x, b.y, b.text, font, BLACK_CI, &D.entries[b.entry], enable);
  }
}

void choose_members() { D.menu_kind = STAB; }
void choose_nodes() { D.menu_kind = KNOTEN; }

// The kind whose standard scope is edited; 0 when the menu was cancelled.
int ask_kind() {
  static MEN_TEXT_t entries[] = {{"für Stäbe", 1, nullptr, nullptr, nullptr, choose_members},
                                 {"für Knoten", 1, nullptr, nullptr, nullptr, choose_nodes}};
  static MENUE_t menu = {2, 10, 0, 0, 0, entries};
  // Cleared first, so that a choice from an earlier call cannot be returned if no callback runs
  // this time.
  D.menu_kind = 0;
  return Menue_Manager(&menu) ? D.menu_kind : 0;
}

}  // namespace

// Kind 0 edits a standard scope: the passed scope is then replaced, and number and distance are
// not used. The result is 1 only after OK has written the entries back; cancelling and invalid
// arguments give 0 and leave the scope as it was.
int Edit_Punkt_Umfang(int kind, Punkt_Umfang* scope, int number, double distance) {
  const bool standard = kind == 0;
  if (standard) {
    kind = ask_kind();
    if (kind == 0) return 0;
    scope = Standard_Punkt_Umfang(kind);
  }
  // Also guards the index into titles below, which has texts for kinds 1 to 4 only.
  if (!scope || kind < FLAECHE || kind > KNOTEN) return 0;
  for (int i = 0; i < PUNKT_UMFANG_EINTRAEGE; ++i) D.entries[i] = scope->Eintrag[i];

  if (D.centre_x < 0) D.centre_x = NPIXEL_X / 2, D.centre_y = NPIXEL_Y / 2;
  // The edges are inclusive: with the centre at 430, x runs from 242 to 617, which is 376 pixels.
  int x0 = D.centre_x - 188, x1 = D.centre_x + 187, y0 = D.centre_y - 145, y1 = D.centre_y + 144;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  // The frame check may change the corners, so the centre is derived again from the result, with
  // the same offsets 188 and 145.
  D.centre_x = x0 + 188, D.centre_y = y0 + 145;
  const char* titles[] = {"", "Umfangseinstellungen für Flächenträger", "Umfangseinstellungen für Stäbe",
                          "Umfangseinstellungen für Lagerlinien", "Umfangseinstellungen für Punkte"};
  char heading[120];
  if (standard)
    std::snprintf(heading, sizeof heading, "Standard-Einstellung");
  else if (kind == FLAECHE)
    std::snprintf(heading, sizeof heading, "Position %d bei x=%.2f m, y=%.2f m", number, distance, 0.0);
  else if (kind == KNOTEN)
    std::snprintf(heading, sizeof heading, "Punkt %d", number);
  else
    std::snprintf(heading, sizeof heading, "%s %d [%.2f m vom Anfangspunkt gemessen]", kind == STAB ? "Stab" : "Linie",
                  number, distance);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, titles[kind], 10, 1);
  Add_Single_Button_to_PS(x0 + 14, y1 - 28, 1, ID_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS((x0 + x1) / 2 - 10, y1 - 28, 1, 0, 0, "SPECIALPOINTS");
  Add_Single_Button_to_PS(x1 - 40, y1 - 28, 1, ID_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
  // Events in this area come back from Edit_Prop_Sheet as ID_AREA, and the loop below passes them
  // on to the view area.
  const int escape = Add_Escape_Area_to_PS(x0 + 10, y0 + 42, x1 - 30, y1 - 45, 1, ID_AREA);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  const int area = Define_Scrollable_View_Area(x0 + 10, y0 + 42, x1 - 10, y1 - 45, 0, 1);
  msStCu(x0 + 22, y1 - 18);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);

  // Must be set before add_boxes, which hands this colour to the radio buttons.
  D.bar_colour = Nearest_RGB_Color(0, 127, 207);
  Add_Box_to_View_Area(area, 8, 9, 8 + 330, 9 + 25, D.bar_colour);
  // A heading too long for the bar takes the small bold font.
  const int heading_font = View_Text_Width(heading, FONT_MAIN) > 324 ? FONT_MAIN | 2 : FONT_MAIN;
  Add_Text_to_View_Area(area, 10, 21, heading, heading_font, WHITE_CI, 0);
  add_boxes(area, kind);
  Activate_Prop_Sheet();
  Update_Scrollable_View_Area(area);
  int id;
  // Only OK and cancel leave the loop. The area is redrawn only when its handler reports a change.
  for (;;) {
    id = Edit_Prop_Sheet();
    D.centre_x = x0 + 188 + dx, D.centre_y = y0 + 145 + dy;
    if (id == ID_OK || id == ID_CANCEL) break;
    if (id == ID_AREA && Handle_View_Area_Event(area)) Redraw_View_Area(area);
  }
  Release_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
  if (id == ID_CANCEL) return 0;
  // Entries 15 and 16 have no box in this sheet, so the scope keeps its own values there.
  for (int i = 0; i < PUNKT_UMFANG_EINTRAEGE; ++i)
    if (i != 15 && i != 16) scope->Eintrag[i] = D.entries[i];
  return 1;
}
