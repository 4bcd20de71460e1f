// Creep and shrinkage inputs (see stbem_kriechen.h).
#include "stelvo/design_dialoge/stbem_kriechen.h"

#include <cstdio>

#include "platform/desktop/qmu.h"
#include "platform/palette/colour.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/design_dialoge/stbem_allgemein.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/material/creep.h"
#include "stelvo/material/stbmat.h"

namespace {

constexpr int NORMAL = 4096, KLEIN = 4098, FETT = 0x11000;
// 70 * 365 = 25550 days. Both calculations below use it as the end of their time span.
constexpr double ZEIT_UNENDLICH = 25550.0;  // days, 70 years
// Edit flags handed to the fields by address: a field given g_nie is shown but locked. They are
// file-level so that the addresses stay valid after a drawing.
int g_immer = 1, g_nie = 0;

// One set of inputs serves both creep and shrinkage, so a change made for one also changes the
// result of the other.
Stbem_Kriechwerte g_werte{2, 50.0, 15.0, 28.0};
Stbem_Kriechblock g_block{2.5, 0.6, 0.0, 0, 0, 1, 20.0, 2200.0};

void text(int area, int x, int y, const char* t, int font = NORMAL) {
  Add_Text_to_View_Area(area, x, y, t, font, BLACK_CI, 0);
}

// The rows both blocks share: note box, cement class, humidity, h0.
void gemeinsame_zeilen(int area, int width, int x, int y0, int box_unten, const char* feuchte_label,
                       const char* feuchte_format) {
  static const View_Choice_Item klassen[] = {{BLACK_CI, "32.5 N"}, {BLACK_CI, "32.5 R"}, {BLACK_CI, "42.5 N"},
                                             {BLACK_CI, "42.5 R"}, {BLACK_CI, "52.5 N"}, {BLACK_CI, "52.5 R"}};
  Stbem_Kriechwerte& w = g_werte;
  // Added before the rows so that they lie on top of it. The caller gives the lower edge because
  // the creep rows need one line more than the shrinkage rows.
  Add_Box_to_View_Area(area, x - 3, y0 + 12, x + width, box_unten, Stbem_Page_Style().hinweis);
  text(area, x, y0 + 25, "Zementfestigkeitsklasse");
  Add_Choice_to_View_Area(area, x + 168, y0 + 25, klassen, NORMAL, 5, 6, &w.zement, &g_immer);
  text(area, x, y0 + 46, feuchte_label);
  Add_Float_to_View_Area(area, x + 168, y0 + 46, &w.rh, feuchte_format, NORMAL, BLACK_CI, &g_immer);
  // An entry outside is corrected at the next drawing.
  if (w.rh < 40.0) w.rh = 40.0;
  // The limits act before the caller computes: a typed 30 enters the creep or shrinkage formula as
  // 40.
  if (w.rh > 100.0) w.rh = 100.0;
  text(area, x, y0 + 69, "wirksame Bauteildicke h");
  Add_Text_to_View_Area(area, x + 140, y0 + 71, "0", KLEIN, BLACK_CI, 0);
  Add_Float_to_View_Area(area, x + 168, y0 + 67, &w.h0, "%6.1f", NORMAL, BLACK_CI, &g_immer);
  text(area, x + 230, y0 + 69, "cm");
  const int halb = Stbem_Settings().half_width;
  // The formula is left out on narrow pages. With a half width of 300 it starts at x + 280, clear
  // of the unit at x + 230; at 280 or less it is dropped.
  if (halb - 20 > 260) {
    const int hx = x + halb - 20;
    // The blanks in the string leave room for the small indices placed over it, so text and
    // offsets must be changed together.
    text(area, hx, y0 + 69, "h  = 2 A  / u");
    Add_Text_to_View_Area(area, hx + 7, y0 + 71, "0", KLEIN, BLACK_CI, 0);
    Add_Text_to_View_Area(area, hx + 45, y0 + 71, "c", KLEIN, BLACK_CI, 0);
  }
}

}  // namespace

Stbem_Kriechwerte& Stbem_Creep_Inputs() { return g_werte; }
Stbem_Kriechblock& Stbem_Creep_Block() { return g_block; }

double Draw_Creep_Inputs(int area, int width, int x, int* y, double fcm, int code) {
  const int y0 = *y;
  gemeinsame_zeilen(area, width, x, y0, y0 + 97,
                    "relative Luftfeuchte 40% \xF3            %  \xF3 100%" /* 0xF3: less or equal */, "%3.0f");
  text(area, x, y0 + 90, "Belastungsbeginn t");
  Add_Text_to_View_Area(area, x + 113, y0 + 92, "0k", KLEIN, BLACK_CI, 0);
  Add_Float_to_View_Area(area, x + 168, y0 + 88, &g_werte.t0k, "%3.0f", NORMAL, BLACK_CI, &g_immer);
  text(area, x + 205, y0 + 90, "d");
  *y = y0 + 92;
  // Must come before the coefficient is computed, since that call is not given the code itself.
  Set_Creep_Shrinkage_Code(code);
  const Stbem_Kriechwerte& w = g_werte;
  // h0 is entered in cm and passed times ten, in mm: 15 cm becomes 150.
  return Creep_Coefficient(w.rh, w.zement, 10.0 * w.h0, w.t0k, ZEIT_UNENDLICH, fcm);
}

// A nonzero shown means the creep rows already stand on the page with the same inputs. Nothing is
// drawn then and *y stays as it is; only the strain is computed.
double Draw_Shrinkage_Inputs(int area, int width, int x, int* y, double fcm, double fck, int code, int shown) {
  if (!shown) {
    const int y0 = *y;
    gemeinsame_zeilen(area, width, x, y0, y0 + 73,
                      "relative Luftfeuchte 40% \xF3          %  \xF3 100%" /* 0xF3: less or equal */, "%2.0f");
    *y = y0 + 71;
  }
  Set_Creep_Shrinkage_Code(code);
  const Stbem_Kriechwerte& w = g_werte;
  // The span starts at 0, not at t0k, so the start of loading has no influence on shrinkage.
  return Shrinkage_Strain(w.rh, w.zement, 10.0 * w.h0, 0.0, ZEIT_UNENDLICH, fcm, fck);
}

int Draw_Creep_Shrinkage_Block(int area, int width, int x, int* y) {
  Stbem_Kriechblock& b = g_block;
  int yy = *y;
  // phi(inf, t0k): 0xDA phi, 0xEC infinity.
  const char* phi_label = "\xDA(\xEC,t   )";
  text(area, x, yy, phi_label);
  Add_Text_to_View_Area(area, x + 32, yy + 2, "0k", KLEIN, BLACK_CI, 0);
  // Locked while the value is computed. When the box is unticked, the last computed value remains
  // and can be edited.
  Add_Float_to_View_Area(area, x + 70, yy, &b.phi, "   %5.3f", NORMAL, BLACK_CI, b.phi_berechnen ? &g_nie : &g_immer);
  yy += 21;
  char label[64];
  std::snprintf(label, sizeof label, "%s berechnen", phi_label);
  Add_Checkbox_to_View_Area(area, x + 20, yy, label, NORMAL, BLACK_CI, &b.phi_berechnen, &g_immer);
  // Computed regardless of the checkboxes, as creep and shrinkage both need it.
  const double fcm = Concrete_Fcm(b.kind, b.fck, b.dichte);
  // Indenting by 20 and narrowing by 20 keeps the right edge at x + width. The call also moves yy
  // down to its last row.
  if (b.phi_berechnen) b.phi = Draw_Creep_Inputs(area, width - 20, x + 20, &yy, fcm, b.kind);
  const int p = CurOb_Application_Number();
  if (p == 33 || p == 35 || p == 94) {
    yy += 21;
    text(area, x + 20, yy, "für Knicknachweise:");
    yy += 21;
    text(area, x + 20, yy, "M       /M");
    Add_Text_to_View_Area(area, x + 31, yy + 2, "1perm", KLEIN, BLACK_CI, 0);
    Add_Text_to_View_Area(area, x + 70, yy + 2, "1Ed", KLEIN, BLACK_CI, 0);
    Add_Float_to_View_Area(area, x + 90, yy, &b.m_verhaeltnis, "  %6.3f", NORMAL, BLACK_CI, &g_immer);
    yy += 21;
    text(area, x + 20, yy, "\xDA    =" /* phi */);
    Add_Text_to_View_Area(area, x + 28, yy + 2, "eff", KLEIN, BLACK_CI, 0);
    text(area, x + 60, yy, phi_label);
    Add_Text_to_View_Area(area, x + 92, yy + 2, "0k", KLEIN, BLACK_CI, 0);
    text(area, x + 130, yy, "M       /M     =");
    Add_Text_to_View_Area(area, x + 141, yy + 2, "1perm", KLEIN, BLACK_CI, 0);
    Add_Text_to_View_Area(area, x + 180, yy + 2, "1Ed", KLEIN, BLACK_CI, 0);
    // Uses the phi of this drawing, since the computation above has already run. The product is
    // only displayed, not stored: 2.5 and 0.6 give 1.500.
    std::snprintf(label, sizeof label, "%.3lf", b.phi * b.m_verhaeltnis);
    text(area, x + 240, yy, label, FETT);
  }
  yy += 21;
  text(area, x, yy, "\xBE" /* epsilon */);
  Add_Text_to_View_Area(area, x + 7, yy + 2, "cs,\xEC" /* infinity */, KLEIN, BLACK_CI, 0);
  Add_Float_to_View_Area(area, x + 70, yy, &b.eps_cs, "  %6.3f", NORMAL, BLACK_CI, b.eps_berechnen ? &g_nie : &g_immer);
  text(area, x + 148, yy, "\x89" /* per mille */);
  yy += 21;
  Add_Checkbox_to_View_Area(area, x + 20, yy, "\xBE      berechnen" /* epsilon */, NORMAL, BLACK_CI, &b.eps_berechnen,
                            &g_immer);
  Add_Text_to_View_Area(area, x + 47, yy + 2, "cs,\xEC", KLEIN, BLACK_CI, 0);
  // phi_berechnen is passed as shown, so the shared rows appear once even when both values are
  // computed.
  if (b.eps_berechnen)
    b.eps_cs = Draw_Shrinkage_Inputs(area, width - 20, x + 20, &yy, fcm, b.fck, b.kind, b.phi_berechnen);
  *y = yy + 21;
  return *y;
}
