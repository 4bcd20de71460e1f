// The design-option sheet (see stbem_blatt.h).
#include "stelvo/design_dialoge/stbem_blatt.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>

#include "platform/desktop/qmu.h"
#include "platform/palette/colour.h"
#include "platform/window/bitmap.h"
#include "platform/window/events.h"
#include "platform/window/help.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "stelvo/design/materiallisten.h"
#include "stelvo/design/stbem_arbeitskopie.h"
#include "stelvo/design/stbem_bereiche.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/design/stbem_programm.h"
#include "stelvo/design_dialoge/stbem_allgemein.h"
#include "stelvo/design_dialoge/stbem_auswahl.h"
#include "stelvo/design_dialoge/stbem_din1045.h"
#include "stelvo/design_dialoge/stbem_normseite.h"
#include "stelvo/dialogs/psc_dialog.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/screens/screen_helpers.h"

namespace {

// Runs the design-option sheet as one modal loop over a working copy of the member's record.
// Edit_Stbem_Data saves the record, loads the working copy, builds buttons and tabs, and then
// redraws the current page whenever the tab or its data changes. Each way of confirming closes the
// sheet and stores the working copy, while cancel writes the saved bytes back. Tab, scroll offsets
// and sheet centre stay in g_zustand between openings. The functions at the end limit what number
// fields accept.
enum { ID_OK = 1, ID_CANCEL = 2, ID_MATERIAL = 3, ID_DATASETS = 4, ID_SELECTIVE = 6, ID_AREA = 100, ID_TAB = 10000 };

Stbem_Blatt_Zustand g_zustand{1, -1, -1, -1, -1};

struct Reiter {
  // Tested against the tab mask of the settings; the tab appears only when this bit is set there.
  unsigned bit;
  const char* label;
  int breite;
  Stbem_Page_Fct seite;  // null: the tab shows an empty page
};

// Tests the raw application number, not Stbem_Program(). The tab and the selection dialog both
// take their label from here, so they agree.
const char* d1_label() {
  const int roh = CurOb_Application_Number();
  return roh == 114 || roh == 115 ? "DIN-Fb 102" : "DIN 1045-1";
}

// The order of the tests matters: section kinds 4 and 5 win over the program list, so program 105
// with kind 4 gets the _BEAM_1 topic.
const char* hilfe_thema(int p, int sk) {
  if (p == 80) return "_BEAM_1_BEMEOPS";
  if (sk == 4 || sk == 5) return "_BEAM_1_BEMEOPS";
  if (Stbem_Program_One_Of(p, {33, 84, 105, 242})) return "_BEAM_2_BEMEOPS";
  return "_BEAM_1_BEMEOPS";
}

// What the sheet needs while it is open.
struct Offen {
  int area;
  int left, top;
  int dx, dy;
  // 0 as long as the program has no material button.
  int material_knopf;
};

// The scroll offsets have to be read before the area is released. Adding the displacement makes
// the next opening start where the sheet was left: centre 500 moved by 40 gives 540.
void schliessen(Offen& o) {
  Stbem_Blatt_Zustand& z = g_zustand;
  Inquire_View_Area_Scroll(o.area, &z.scroll_x, &z.scroll_y);
  z.cx += o.dx, z.cy += o.dy;
  Release_Scrollable_View_Area(o.area);
  Undefine_Prop_Sheet();
}

}  // namespace

Stbem_Blatt_Zustand& Stbem_Sheet_State() { return g_zustand; }

int Edit_Stbem_Data(STBEM_DATA* record, int sk) {
  Stbem_Blatt_Zustand& z = g_zustand;
  const int p = Stbem_Program();
  if (z.cx < 0) z.cx = NPIXEL_X / 2, z.cy = NPIXEL_Y / 2;
  // Cancel restores the record as it came: loading validates it in place.
  STBEM_DATA vorher;
  std::memcpy(&vorher, record, sizeof vorher);

  const int gepuffert = pxBuff(-1);
  // At most 600 high, less on a low screen: 480 lines give 450.
  const int hoehe = NPIXEL_Y - 30 < 600 ? NPIXEL_Y - 30 : 600;
  int l = z.cx - STBEM_SHEET_HALF_WIDTH, r = z.cx + STBEM_SHEET_HALF_WIDTH - 1, t = z.cy - hoehe / 2,
      b = t + hoehe - 1;
  Check_Prop_Sheet_Frames(&l, &t, &r, &b);
  // Takes the centre back from the corrected frame, so that the displacement added at closing
  // starts from the real position.
  z.cx = l + STBEM_SHEET_HALF_WIDTH, z.cy = t + hoehe / 2;
  Define_Prop_Sheet(l, t, r, b, 1, 1, Stbem_Settings().title, 150, 1);
  // A separate copy, because the data-set dialog gets its address; the pages keep drawing with sk.
  std::int32_t kind = sk;
  Load_Stbem_Working_Copy(record, kind);
  Init_Material_List_Colours();

  Offen o{-1, l, t, 0, 0, 0};
  Add_Single_Button_to_PS(l + 15, b - 27, 1, ID_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(l + 220, b - 27, 1, ID_DATASETS, nullptr, SYMBOLIC_COPY_RASTER, 0);
  // 9 pixels left of the stated place: the library's buttons are 36 wide.
  Add_Single_Button_to_PS(r - 78, b - 27, p != 80, ID_SELECTIVE, nullptr, SYMBOLIC_PARTOK_RASTER, 0);
  Add_Single_Button_to_PS(r - 40, b - 27, 1, ID_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
  if (Stbem_Program_One_Of(p, {103, 104, 105, 220})) {
    pxDrawTransparentDIB("gtoamatr2.bmp", r - 70, t + 43, r + 1, t + 73, 201, -1, 192, 192, 192);
    o.material_knopf = Add_Single_Button_to_PS(r - 72, t + 42, 1, ID_MATERIAL, "          ", nullptr, 0);
    Reset_Button_State(o.material_knopf, 1, "Angaben bestätigen und zum\nMaterialeigenschaftsblatt\nwechseln");
  }
  // Program 80 gets a help button only if a private data path is set, since its help file is
  // appended from there.
  bool hilfe = true;
  if (p == 80) {
    const char* privat = CurOb_Privat_Datapath();
    if (privat && *privat) {
      char datei[1024];
      std::snprintf(datei, sizeof datei, "%s\\NW_BEAM_1.HLP", privat);
      Append_Helpfile(datei);
    } else {
      hilfe = false;
    }
  }
  if (hilfe) Add_Help_to_PS((l + r) / 2 + 2, b - 27, 1, 0, 0, hilfe_thema(p, sk));

  // The tabs of the mask, in their fixed order.
  const Reiter alle[] = {{STBEM_TAB_ALLGEMEIN, "Allgemein", 72, Fill_Stbem_General_Page},
                         {STBEM_TAB_DIN1045, "DIN 1045", 66, Fill_Stbem_Din1045_Page},
                         {STBEM_TAB_DIN1045_1, d1_label(), 78, Fill_Stbem_Din1045_1_Page},
                         {STBEM_TAB_EC2, "Eurocode 2", 78, Fill_Stbem_EC2_Page}};
  Reiter reiter[4];
  int anzahl = 0;
  const int reg = Add_Register_to_PS(l + 10, t + 42, r - 10, b - 42, t + 70);
  int x = l + 10;
  for (const Reiter& rt : alle) {
    if (!(Stbem_Settings().tab_mask & rt.bit)) continue;
    // A tab at least as wide as its label in the sheet font.
    const int breite = std::max(rt.breite, Text_Pixel_Width_Font(rt.label, 4096) + 14);
    Draw_Funny_Text_to_PS(x + 7, t + 59, rt.label, 4096, 2);
    // The ids count the tabs shown, not the table rows: with only Allgemein and Eurocode 2, the
    // latter gets 10002 and is tab 2.
    Add_Member_to_Register(reg, x, x + breite, 1, ID_TAB + anzahl + 1);
    reiter[anzahl++] = rt;
    x += breite + 1;
  }
  // The remembered tab may come from a member with more tabs; it then falls back to the first.
  if (z.tab > anzahl || z.tab < 1) z.tab = 1;
  Set_Selected_Register_Member(reg, z.tab);
  // Ends 11 pixels short of the view area's right edge.
  const int klick = Add_Escape_Area_to_PS(l + 16, t + 76, r - 27, b - 48, 1, ID_AREA);
  Set_Escape_Area_to_MouseMoveEvent(klick, 1);
  o.area = Define_Scrollable_View_Area(l + 16, t + 76, r - 16, b - 48, 0, 1);
  // The pages fill the area left of its slider, with the page origin's
  // margin on both sides.
  if (const Scrollable_View_Area* a = Get_View_Area(o.area))
    Set_Stbem_Page_Width(a->x1 - a->x0 - 2 * Stbem_Settings().page_x);
  msStCu(l + 23, b - 19);
  Activate_Prop_Sheet();
  pxBuff(gepuffert);
  Prop_Sheet_Displacement(&o.dx, &o.dy);

  // Draws the current tab. A tab without a page function still clears the area, or the previous
  // page would stay visible.
  auto seite = [&]() {
    const Reiter* rt = z.tab >= 1 && z.tab <= anzahl ? &reiter[z.tab - 1] : nullptr;
    if (rt && rt->seite) {
      rt->seite(o.area, sk);
    } else {
      Clear_Scrollable_View_Area(o.area);
      Update_Scrollable_View_Area(o.area);
    }
  };
  // No tab has number 0, so the first pass always fills the page.
  int gefuellt = 0;
  for (;;) {
    if (z.tab != gefuellt) {
      if (o.material_knopf) Change_Activity_PS(o.material_knopf, !Stbem_Program_One_Of(p, {242, 80, 33, 84}));
      Change_Activity_PS(klick, 1);
      Set_View_Area_Activity(o.area, 1);
      seite();
      // Restores the offsets of the last closing once the page is drawn. They are then zeroed, so
      // a later tab change does not apply them again.
      if (z.scroll_x > 0 || z.scroll_y > 0) {
        Set_View_Area_Scroll_Ratio(o.area, 0.0, 0.0);
        int sx = z.scroll_x > 0 ? z.scroll_x : 0, sy = z.scroll_y > 0 ? z.scroll_y : 0;
        Scroll_View_Area_By(o.area, &sx, &sy);
        z.scroll_x = z.scroll_y = 0;
        Update_Scrollable_View_Area(o.area);
      }
      gefuellt = z.tab;
    }
    const int id = Edit_Prop_Sheet();
    if (id > ID_TAB) {
      // Only notes the tab; the next pass sees the difference from gefuellt and redraws.
      z.tab = id - ID_TAB;
    } else if (id == ID_AREA) {
      const Reiter* rt = &reiter[z.tab - 1];
      if (rt->seite && Handle_View_Area_Event(o.area)) seite();
    } else if (id == ID_DATASETS) {
      if (Edit_PSC_Datasets("STBEM_DATA", "Bemessungsangaben für Stäbe", &kind, Read_Stbem_Dataset,
                            Write_Stbem_Dataset))
        seite();
    } else if (id == ID_OK || id == ID_MATERIAL) {
      // 0 marks a full confirmation; the selection dialog reads it as every box ticked.
      record->select_mask = 0;
      schliessen(o);
      Store_Stbem_Working_Copy(record, kind);
      return id == ID_OK ? 1 : 2;
    } else if (id == ID_CANCEL) {
      // Closing still saves scroll and position, so cancel undoes the record but not the sheet's
      // state.
      schliessen(o);
      std::memcpy(record, &vorher, sizeof vorher);
      return 0;
    } else if (id == ID_SELECTIVE) {
      // Works on a copy: if the selection is cancelled, the record keeps its mask and the sheet
      // stays open.
      std::int32_t maske = record->select_mask;
      if (Run_Stbem_Selection(&maske, (Stbem_Settings().tab_mask & STBEM_TAB_EC2) != 0, d1_label())) {
        record->select_mask = maske;
        schliessen(o);
        Store_Stbem_Working_Copy(record, kind);
        return 1;
      }
    }
  }
}

void Stbem_Bereich_Letztes_Feld(int area, const double* wert) {
  const Stbem_Feldbereich* b = Stbem_Feldbereich_Von(wert);
  if (!b) return;
  // One range record per ranged value, alive for the program run (a deque
  // keeps the fields' pointers when it grows).
  static std::deque<std::pair<const Stbem_Feldbereich*, View_Value_Range>> bereiche;
  // Compares the address of the range, not its limits, so redrawing a page finds the existing
  // entry instead of adding another.
  auto it = std::find_if(bereiche.begin(), bereiche.end(), [b](const auto& e) { return e.first == b; });
  if (it == bereiche.end()) {
    bereiche.push_back({b, View_Value_Range{b->lower, b->upper, b->name}});
    it = bereiche.end() - 1;
  }
  // The field receives a pointer into the deque, which is why the entries are never removed.
  Set_Last_Field_Range(area, &it->second);
}

void Clamp_Non_Negative(int, double* v) {
  if (*v < 0.0) *v = 0.0;
}

void Clamp_To_Unit(int, double* v) {
  if (*v < 0.0) *v = 0.0;
  if (*v > 1.0) *v = 1.0;
}

// Keeps the value within 0.1 to 1.0: 0.05 becomes 0.1 and 1.3 becomes 1.0. The crack width of the
// DIN 1045 page uses it, so 0 cannot remain there.
void Clamp_Tenth_To_One(int, double* v) {
  if (*v < 0.1) *v = 0.1;
  if (*v > 1.0) *v = 1.0;
}

void Clamp_Tenth_To_One_Alias(int value, double* v) { Clamp_Tenth_To_One(value, v); }

void Clamp_Non_Positive(int, double* v) {
  if (*v > 0.0) *v = 0.0;
}
