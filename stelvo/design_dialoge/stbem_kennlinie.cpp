// The stress-strain curve editor (see stbem_kennlinie.h).
#include "stelvo/design_dialoge/stbem_kennlinie.h"

#include "platform/palette/colour.h"
#include "platform/window/events.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/design/stbem_programm.h"
#include "stelvo/design_dialoge/stbem_allgemein.h"
#include "stelvo/design_dialoge/stbem_blatt.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/material/stbmat.h"

namespace {

constexpr int NORMAL = 4096, KLEIN = 4098, FETT = 0x11000;
enum { ID_ABBRECHEN = 11, ID_OK = 13, ID_BEREICH = 100 };

constexpr const char* MN = "MN/m²";
constexpr const char* PROMILLE = "\x89";  // per mille sign of the sheet font
constexpr const char* EPSILON = "\xBE";   // epsilon of the sheet font

Kennlinie_Werte g_werte;
// The ranges of the open sheet's rows in the order of the caller's record
// (steel: fyk, ftk, eps_su, Es; concrete: fck, eps_c2, eps_c2u, n, Ecm), in
// the units the sheet shows; null where a row has none.
constexpr int ZEILEN_MIT_BEREICH = 5;
View_Value_Range g_bereich[ZEILEN_MIT_BEREICH];
const View_Value_Range* g_bereiche[ZEILEN_MIT_BEREICH];
// The sheet's centre, set at the first call and kept where it was moved.
struct {
  int x = -1, y = -1;
} mitte;
int g_immer = 1, g_nie = 0;

// A dotted square frame with an arrow pointing left, 19 x 19 pixels.
constexpr unsigned char PFEIL_ZEILEN[19 * 3] = {
    0xAA, 0xAA, 0xA0, 0x00, 0x00, 0x00, 0x80, 0x00, 0x20, 0x00, 0x00, 0x00, 0x80, 0x00, 0x20,
    0x01, 0x00, 0x00, 0x83, 0x00, 0x20, 0x07, 0x00, 0x00, 0x8F, 0xFF, 0x20, 0x1F, 0xFF, 0x00,
    0x8F, 0xFF, 0x20, 0x07, 0x00, 0x00, 0x83, 0x00, 0x20, 0x01, 0x00, 0x00, 0x80, 0x00, 0x20,
    0x00, 0x00, 0x00, 0x80, 0x00, 0x20, 0x00, 0x00, 0x00, 0xAA, 0xAA, 0xA0};
constexpr Pixel_Image PFEIL{19, 19, 3, PFEIL_ZEILEN};

void text(int area, int x, int y, const char* t, int font = NORMAL, int farbe = BLACK_CI) {
  Add_Text_to_View_Area(area, x, y, t, font, farbe, 0);
}

// One value row: the symbol with its index (index_x), a minus sign where the
// field shows the magnitude of a negative value, the field and its unit.
struct Zeile {
  const char* basis;
  const char* index;
  int index_x;
  bool minus;
  double* wert;
  const char* format;
  const char* einheit;
};

void zeile(int area, int x, int y, const Zeile& z, bool editierbar, const View_Value_Range* bereich = nullptr) {
  text(area, x, y, z.basis);
  // The index stands right of the symbol where the font draws it wider.
  const int hinter = View_Text_Width(z.basis, NORMAL) + 1;
  text(area, x + (hinter > z.index_x ? hinter : z.index_x), y + 2, z.index, KLEIN);
  if (z.minus) text(area, x + 72, y, "-");
  Add_Float_to_View_Area(area, x + 90, y, z.wert, z.format, NORMAL, BLACK_CI, editierbar ? &g_immer : &g_nie);
  Set_Last_Change_Callback(area, Clamp_Non_Negative);
  if (bereich) Set_Last_Field_Range(area, bereich);
  if (z.einheit) text(area, x + 168, y, z.einheit);
}

// The head of a page: program 80 names the material and marks it free,
// program 58 shows none, the others a title.
void kopf(int area, int x, int y, int p, const char* oben, const char* unten, const char* titel) {
  if (p == 58) return;
  if (p == 80) {
    if (unten) {
      text(area, x, y - 6, oben, FETT);
      text(area, x, y + 6, unten, FETT);
    } else {
      text(area, x, y, oben, FETT);
    }
    text(area, x + 90, y, "    frei", NORMAL, Nearest_RGB_Color(0, 0, 255));
    return;
  }
  text(area, x, y, titel);
}

// A computed value of the concrete page: Ecm or fctm with its compute flag.
// Program 80 computes at every drawing; the editable page offers a compute
// row and computes on its request (the field becomes editable again); the
// read-only page only shows. Returns the y of the value row.
int berechnete_zeile(int area, int x, int y, bool editierbar, int p, int* flag, const char* basis, const char* index,
                     int index_x, double* wert, const char* format, double (*rechnen)()) {
  Kennlinie_Werte& k = g_werte;
  if (p == 80) {
    *wert = rechnen();
    *flag = 1;
  } else if (editierbar) {
    if (k.anforderung == flag) {
      *wert = rechnen();
      k.anforderung = nullptr;
      *flag = 0;
    }
    Add_Compute_Icon(area, x, y + 5, flag, &k.anforderung);
    text(area, x + 25, y, basis);
    text(area, x + 33, y + 2, index, KLEIN);
    // Right of the index where the small font draws it wider than 16.
    const int hinter = x + 33 + View_Text_Width(index, KLEIN) + 4;
    text(area, hinter > x + 49 ? hinter : x + 49, y, "berechnen");
    y += 21;
  } else {
    *flag = 1;
  }
  zeile(area, x, y, {basis, index, index_x, false, wert, format, MN}, *flag == 0,
        wert == &k.ecm ? g_bereiche[4] : nullptr);
  return y;
}

double ecm_rechnen() {
  const Kennlinie_Werte& k = g_werte;
  return Concrete_E_Modulus(k.art, kLibraryFreeConcrete, k.fck, k.dichte, nullptr);
}

double fctm_rechnen() {
  const Kennlinie_Werte& k = g_werte;
  return Concrete_Fctm(k.art, kLibraryFreeConcrete, k.fck, k.dichte, k.fctm);
}

}  // namespace

Kennlinie_Werte& Stress_Strain_Curve_Values() { return g_werte; }

void Add_Compute_Icon(int area, int x, int y, void* data, void** request) {
  Add_Box_to_View_Area(area, x, y - 18, x + 18, y, WHITE_CI);
  Add_Pixmap_to_View_Area(area, x, y - 18, &PFEIL, BLACK_CI);
  Add_Hot_Area_to_View_Area(area, x, y - 18, x + 18, y, data, request);
  Set_Last_Hot_Area_Cursor(area, HOT_AREA_CURSOR);
}

int Draw_Steel_Curve_Page(int area, int width, int x, int* y, int editable) {
  Kennlinie_Werte& k = g_werte;
  const int y0 = *y, p = Stbem_Program();
  Add_Picture_to_View_Area(area, "tools\\bemop_fyk.bmp", x + width / 2, y0 - 15, x + width - 5, y0 + 125, WHITE_CI);
  kopf(area, x, y0, p, "Längs-", "bewehrung", "Bewehrungs-Kennlinie frei definiert:");
  const Zeile zeilen[] = {{"f", "yk", 6, false, &k.fyk, "   %5.1f", MN},
                          {"f", "tk", 6, false, &k.ftk, "   %5.1f", MN},
                          {EPSILON, "su", 6, false, &k.eps_su, "   %5.2f", PROMILLE},
                          {"E", "s", 6, false, &k.es, "%8.1f", MN}};
  int r = y0;
  for (int i = 0; i < 4; ++i) zeile(area, x, r += 21, zeilen[i], editable != 0, g_bereiche[i]);
  *y = y0 + 105;
  return 1;
}

int Draw_Concrete_Curve_Page(int area, int width, int x, int* y, int editable) {
  Kennlinie_Werte& k = g_werte;
  const int y0 = *y, p = Stbem_Program();
  Add_Picture_to_View_Area(area, "tools\\bemop_fcd.bmp", x + width / 2, y0 - 20, x + width - 5, y0 + 171, WHITE_CI);
  kopf(area, x, y0, p, "Betongüte", nullptr, "Beton-Kennlinie frei definiert:");
  int r = y0 + 21;
  if (p == 80) {
    // The density is shown; it only enters the computed values.
    text(area, x, r, "Rohdichte");
    Add_Float_to_View_Area(area, x + 90, r, &k.dichte, "    %4.0f", NORMAL, BLACK_CI, &g_nie);
    Set_Last_Change_Callback(area, Clamp_Non_Negative);
    text(area, x + 168, r, "kg/m\xFA" /* cubed */);
    r += 21;
  }
  const Zeile zeilen[] = {{"f", "ck", 6, true, &k.fck, "   %5.1f", MN},
                          {EPSILON, "c2", 8, true, &k.eps_c2, "   %5.3f", PROMILLE},
                          {EPSILON, "c2u", 8, true, &k.eps_c2u, "   %5.3f", PROMILLE},
                          {"n", "c", 8, false, &k.n, "   %5.2f", nullptr}};
  for (int i = 0; i < 4; ++i) zeile(area, x, r + 21 * i, zeilen[i], editable != 0, g_bereiche[i]);

  const bool ed = editable != 0;
  int letzte = berechnete_zeile(area, x, r + 84, ed, p, &k.ecm_berechnet, "E", "cm", 8, &k.ecm, "%8.1f", ecm_rechnen);
  if (Stbem_Settings().code_family > 1)
    letzte = berechnete_zeile(area, x, letzte + 23, ed, p, &k.fctm_berechnet, "f", "ctm", 5, &k.fctm, "%8.2f",
                              fctm_rechnen);
  *y = letzte + 21;
  return 1;
}

int Draw_Curve_Page_Editable(int concrete, int area, int width, int x, int* y) {
  return concrete ? Draw_Concrete_Curve_Page(area, width, x, y, 1) : Draw_Steel_Curve_Page(area, width, x, y, 1);
}

int Draw_Curve_Page_Read_Only(int concrete, int area, int width, int x, int* y) {
  return concrete ? Draw_Concrete_Curve_Page(area, width, x, y, 0) : Draw_Steel_Curve_Page(area, width, x, y, 0);
}

int Edit_Stress_Strain_Curve(int concrete, int kind, double* curve, const View_Value_Range* const* ranges) {
  if (!curve) return 0;
  Kennlinie_Werte& k = g_werte;
  for (int i = 0; i < ZEILEN_MIT_BEREICH; ++i) {
    g_bereiche[i] = nullptr;
    // A steel record has four values: its ranges end there.
    if (!ranges || (!concrete && i >= KENNLINIE_STAHL_WERTE) || !ranges[i]) continue;
    g_bereich[i] = *ranges[i];
    // The concrete's strains are negative in the record, shown as magnitudes.
    if (concrete && (i == 1 || i == 2))
      g_bereich[i] = {-ranges[i]->upper, -ranges[i]->lower, ranges[i]->name};
    g_bereiche[i] = &g_bereich[i];
  }
  // The ranges hold for this sheet only: pages drawn for other sheets have none.
  struct Bereiche_Loesen {
    ~Bereiche_Loesen() {
      for (const View_Value_Range*& b : g_bereiche) b = nullptr;
    }
  } loesen;
  if (mitte.x < 0) mitte.x = NPIXEL_X / 2, mitte.y = NPIXEL_Y / 2;
  // The concrete sheet holds the whole curve picture with its strain labels,
  // and grows by the two fctm rows where the family shows them, so that the
  // fctm field is not cut off below the page.
  const int halbe_hoehe = !concrete ? 120 : Stbem_Settings().code_family > 1 ? 157 : 145;
  int l = mitte.x - 245, r = mitte.x + 244, t = mitte.y - halbe_hoehe, b = t + 2 * halbe_hoehe - 1;
  const int gepuffert = pxBuff(1);
  Check_Prop_Sheet_Frames(&l, &t, &r, &b);
  mitte.x = l + 245, mitte.y = t + halbe_hoehe;
  Define_Prop_Sheet(l, t, r, b, 1, 1,
                    concrete ? "frei definiert: nicht zugfestes Material (Beton)"
                             : "frei definiert: zugfestes Material (Betonstahl)",
                    100, 1);
  if (concrete) {
    k.fck = curve[0], k.eps_c2 = -curve[1], k.eps_c2u = -curve[2], k.n = curve[3];
    k.ecm = curve[4], k.fctm = curve[5], k.dichte = curve[6];
    k.art = kind;
  } else {
    k.fyk = curve[0], k.ftk = curve[1], k.eps_su = curve[2], k.es = curve[3];
  }
  k.anforderung = nullptr;

  Add_Single_Button_to_PS(l + 30, b - 28, 1, ID_ABBRECHEN, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(r - 50, b - 28, 1, ID_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
  const int klick = Add_Escape_Area_to_PS(l + 16, t + 46, r - 27, b - 48, 1, ID_BEREICH);
  Set_Escape_Area_to_MouseMoveEvent(klick, 1);
  const int area = Define_Scrollable_View_Area(l + 16, t + 46, r - 16, b - 48, 0, 0);
  if (area < 0) {
    Undefine_Prop_Sheet();
    pxBuff(gepuffert);
    return 0;
  }
  msStCu(l + 38, b - 20);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  Activate_Prop_Sheet();
  pxBuff(gepuffert);
  pxFlsh();

  auto seite = [&]() {
    // The page fills the area with its origin's margin on both sides, so
    // that the picture in its right half stays inside.
    int y = 20;
    const Scrollable_View_Area* a = Get_View_Area(area);
    Draw_Curve_Page_Editable(concrete, area, a->x1 - a->x0 - 2 * 12, 12, &y);
  };
  for (;;) {
    Clear_Scrollable_View_Area(area);
    seite();
    Update_Scrollable_View_Area(area);
    const int id = Edit_Prop_Sheet();
    if (id == ID_OK || id == ID_ABBRECHEN) {
      Release_Scrollable_View_Area(area);
      Undefine_Prop_Sheet();
      mitte.x += dx, mitte.y += dy;
      if (id == ID_ABBRECHEN) return 0;
      if (concrete) {
        // The density stays the caller's.
        const double zurueck[KENNLINIE_BETON_ZURUECK] = {k.fck, -k.eps_c2, -k.eps_c2u, k.n, k.ecm, k.fctm};
        for (int i = 0; i < KENNLINIE_BETON_ZURUECK; ++i) curve[i] = zurueck[i];
      } else {
        curve[0] = k.fyk, curve[1] = k.ftk, curve[2] = k.eps_su, curve[3] = k.es;
      }
      return 1;
    }
    if (id == ID_BEREICH && Handle_View_Area_Event(area)) {
      // A click that changed something is answered at once: a requested
      // computation runs in this drawing.
      Clear_Scrollable_View_Area(area);
      seite();
      Update_Scrollable_View_Area(area);
    }
  }
}
