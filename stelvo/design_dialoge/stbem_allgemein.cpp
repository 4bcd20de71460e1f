// The general tab of the design-option sheet (see stbem_allgemein.h).
#include "stelvo/design_dialoge/stbem_allgemein.h"

#include <algorithm>
#include <cstdio>

#include "platform/desktop/qmu.h"
#include "platform/palette/colour.h"
#include "stelvo/design/stbem_anordnung.h"
#include "stelvo/design/stbem_arbeitskopie.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/design/stbem_programm.h"
#include "stelvo/design_dialoge/stbem_blatt.h"
#include "stelvo/dialogs/view_area.h"

namespace {

constexpr int FETT = 0x11000, NORMAL = 4096, KLEIN = 4098;
int g_immer = 1;

void text(int area, int x, int y, const char* t, int font = NORMAL) {
  Add_Text_to_View_Area(area, x, y, t, font, BLACK_CI, 0);
}

void zahl(int area, int x, int y, double* wert, const char* format, int* aktiv = &g_immer) {
  Add_Float_to_View_Area(area, x, y, wert, format, NORMAL, BLACK_CI, aktiv);
  Stbem_Bereich_Letztes_Feld(area, wert);
}

// A row label, its symbol and a field: the outer/inner or top/bottom rows.
void zeile(int area, int x, int y, const char* label, const char* index_basis, const char* index, double* wert,
           const char* format) {
  text(area, x, y, label);
  Stbem_Symbol(area, x + 43, y, index_basis, index);
  zahl(area, x + 70, y, wert, format);
}

// The four corner reinforcements follow the arrangement of programs 105 and 242.
void koppeln(STBEM_DATA& w) {
  double* ecken[4] = {&w.base_reinf_ol, &w.base_reinf_or, &w.base_reinf_ul, &w.base_reinf_ur};
  Stbem_Couple_Faces(ecken, w.arrangement);
}

const char* bild(int p, int sk, const STBEM_DATA& w) {
  if (p == 58) return "tools\\stbemop_Treppe.bmp";
  if (p == 80) return "tools\\stbemop_Stelv.bmp";
  if (p == 56) return w.spiral ? "tools\\stbemop_Wand2.bmp" : "tools\\stbemop_Wand.bmp";
  switch (sk) {
    case 1: return p == 242 ? "tools\\stbemop_PBu2x.bmp" : p == 105 ? "tools\\stbemop_PBuFW.bmp" : "tools\\stbemop_PBu1x.bmp";
    case 2: return p == 105 ? "tools\\stbemop_PBoFW.bmp" : "tools\\stbemop_PBo1x.bmp";
    case 3: return p == 105 || p == 242 ? "tools\\stbemop_R2x.bmp" : "tools\\stbemop_R1x.bmp";
    case 4: return w.spiral ? "tools\\stbemop_Kw.bmp" : "tools\\stbemop_Kv.bmp";
    case 5: return "tools\\stbemop_Kr.bmp";
    case 6: return p == 242 ? "tools\\stbemop_DT2x.bmp" : "tools\\stbemop_DT1x.bmp";
    default: return nullptr;
  }
}

// Whether the base-reinforcement fields of the faces top right, bottom left
// and bottom right take input (by the arrangement last drawn).
struct {
  int oben_rechts, unten_links, unten_rechts;
} flaechen_aktiv;

}  // namespace

Stbem_Seitenstil Stbem_Page_Style() {
  return {Nearest_RGB_Color(203, 248, 235), Nearest_RGB_Color(26, 187, 196), Nearest_RGB_Color(216, 236, 183),
          Nearest_RGB_Color(234, 244, 215)};
}

void Stbem_Symbol(int area, int x, int y, const char* base, const char* index) {
  text(area, x, y, base);
  Add_Text_to_View_Area(area, x + View_Text_Width(base, NORMAL), y + 2, index, KLEIN, BLACK_CI, 0);
}

namespace {

// The page being filled: its area, the program and the kind of section, the
// page's origin and width, and the working copy the fields edit.
struct Seite {
  int area, p, sk;
  Stbem_Seitenstil stil;
  int x, y, breite;
  Stbem_Arbeitskopie& a;
  STBEM_DATA& w;
};

// Head and ratio row at r; false when the member is not to be designed (the
// page then shows only the head).
bool Kopf_Und_Bewehrungsgrad(const Seite& S, int& r) {
  const int area = S.area, p = S.p, x = S.x, y = S.y;
  STBEM_DATA& w = S.w;
  r = y + 25;
  if (p == 58 || p == 56) {
    w.design = 1;
    r = y;
  } else {
    Add_Box_to_View_Area(area, x - 5, y - 12, x + S.breite, y + 4, S.stil.kopf);
    if (p == 80) {
      w.design = 1;
      text(area, x, y, "Die Position soll bemessen werden", FETT);
    } else {
      Add_Checkbox_to_View_Area(area, x + 20, y, "Der Stab soll bemessen werden", FETT, BLACK_CI, &w.design, &g_immer);
      if (!w.design) return false;
    }
  }
  if (p != 58) {
    char label[64];
    std::snprintf(label, sizeof label, "maximaler Bewehrungsgrad: max %s", Stbem_Ratio_Symbol(p));
    text(area, x, r, label);
    // Right of the label where the sheet font draws it wider than 200; the
    // field's frame begins 7 pixels left of its number.
    const int feld = std::max(x + 210, x + View_Text_Width(label, NORMAL) + 10);
    zahl(area, feld, r, &w.max_reinf_ratio, "%5.1f");
    text(area, feld + 55, r, "%");
  }
  return true;
}

// Four corner reinforcements of programs 105 and 242 (not for columns and rings).
bool Vier_Ecken(const Seite& S) { return (S.p == 105 || S.p == 242) && S.sk != 4 && S.sk != 5; }

// Arrangement below the ratio row r; returns the y of the next block.
int Anordnung(const Seite& S, int r) {
  const int area = S.area, x = S.x;
  if (S.p == 58) return S.y + 20;
  if (S.sk == 4) return r + 21;
  if (Vier_Ecken(S)) {
    koppeln(S.w);
    text(area, x, r + 21, "Bewehrungsanordnung");
    Add_List_to_View_Area(area, x, r + 29, "tools\\stbemop_sym.bmp", 119, 39, S.sk == 3 ? 4 : 2, 0,
                          &S.w.arrangement, &g_immer);
    return r + 94;
  }
  text(area, x, r + 21, "Bewehrungsanordnung");
  static const View_Choice_Item normal[] = {{BLACK_CI, "symmetr. Bewehrung"}, {BLACK_CI, "Zugbewehrung      "}};
  static const View_Choice_Item ring[] = {{BLACK_CI, "symmetr. Bewehrung"}, {BLACK_CI, "Außenbewehrung    "}};
  Add_Choice_to_View_Area(area, x + 8, r + 42, S.sk == 5 ? ring : normal, NORMAL, 15, 2, &S.w.arrangement, &g_immer);
  return r + 67;
}

// Transverse reinforcement of a wall at t; returns the y of the next block.
int Querbewehrung(const Seite& S, int t) {
  if (S.p != 56) return t;
  const int area = S.area, x = S.x;
  STBEM_DATA& w = S.w;
  Add_Checkbox_to_View_Area(area, x + 20, t, "Querbewehrung (horizontal)", NORMAL, BLACK_CI, &w.spiral, &g_immer);
  if (w.spiral) {
    text(area, x + 20, t + 21, "A   =");
    Add_Text_to_View_Area(area, x + 30, t + 23, "sh", KLEIN, BLACK_CI, 0);
    zahl(area, x + 60, t + 21, &w.transverse_ratio, "%5.2f");
    text(area, x + 117, t + 21, "* A");
    Add_Text_to_View_Area(area, x + 137, t + 23, "sv", KLEIN, BLACK_CI, 0);
    t += 21;
  }
  return t + 25;
}

// Axis distances from t; quer: a wall with transverse reinforcement.
// Returns the y of the last row.
int Achsabstaende(const Seite& S, int t, bool quer) {
  const int area = S.area, x = S.x, sk = S.sk;
  STBEM_DATA& w = S.w;
  text(area, x, t, sk == 4 ? "Achsabstand in cm" : "Achsabstände in cm", sk == 4 ? NORMAL : FETT);
  if (sk == 4) {
    Stbem_Symbol(area, x, t + 20, "r", "a");
    zahl(area, x + 65, t + 20, &w.axis_dist_o, "%5.1f");
    return t + 20;
  }
  if (quer) {
    text(area, x + 50, t + 18, "vertikal  horizontal");
    text(area, x, t + 39, "außen");
    zahl(area, x + 50, t + 39, &w.axis_dist_o, "%5.2f");
    zahl(area, x + 107, t + 39, &w.axis_dist_l, "%5.2f");
    text(area, x, t + 60, "innen");
    zahl(area, x + 50, t + 60, &w.axis_dist_u, "%5.2f");
    zahl(area, x + 107, t + 60, &w.axis_dist_r, "%5.2f");
    return t + 60;
  }
  if (Vier_Ecken(S)) {
    Stbem_Symbol(area, x + 65, t + 16, "r", "o");
    zahl(area, x + 50, t + 34, &w.axis_dist_o, "%5.1f");
    Stbem_Symbol(area, x + 23, t + 41, "r", "l");
    Stbem_Symbol(area, x + 108, t + 41, "r", "r");
    zahl(area, x + 7, t + 59, &w.axis_dist_l, "%5.1f");
    zahl(area, x + 93, t + 59, &w.axis_dist_r, "%5.1f");
    Stbem_Symbol(area, x + 65, t + 66, "r", "u");
    zahl(area, x + 50, t + 84, &w.axis_dist_u, "%5.1f");
    return t + 84;
  }
  const bool ring = sk == 5 || S.p == 56;
  zeile(area, x, t + 20, ring ? "außen" : "oben", "r", ring ? "a" : "o", &w.axis_dist_o, "%5.1f");
  zeile(area, x, t + 41, ring ? "innen" : "unten", "r", ring ? "i" : "u", &w.axis_dist_u, "%5.1f");
  return t + 41;
}

// Base reinforcement below the axis distances ending at b; returns the y of
// the last row.
int Grundbewehrung(const Seite& S, int b, bool quer) {
  const int area = S.area, x = S.x, sk = S.sk, p = S.p;
  STBEM_DATA& w = S.w;
  text(area, x, b + 25, p == 56 || p == 58 ? "Grundbewehrung in cm²/m" : "Grundbewehrung in cm²",
       sk == 4 ? NORMAL : FETT);
  if (sk == 4) {
    Stbem_Symbol(area, x, b + 45, "vorh. A", "s");
    zahl(area, x + 65, b + 45, &w.base_reinf_or, "%5.2f");
    return b + 45;
  }
  if (quer || Vier_Ecken(S)) {
    text(area, quer ? x + 50 : x + 55, b + 43, quer ? "vertikal  horizontal" : "links        rechts");
    flaechen_aktiv.oben_rechts = Stbem_Face_Entered(w.arrangement, 1);
    flaechen_aktiv.unten_links = Stbem_Face_Entered(w.arrangement, 2);
    flaechen_aktiv.unten_rechts = Stbem_Face_Entered(w.arrangement, 3);
    text(area, x, b + 64, quer ? "außen" : "oben");
    text(area, x, b + 85, quer ? "innen" : "unten");
    if (quer) {
      zahl(area, x + 50, b + 64, &w.base_reinf_or, "%5.2f");
      zahl(area, x + 107, b + 64, &w.base_reinf_ol, "%5.2f");
      zahl(area, x + 50, b + 85, &w.base_reinf_ur, "%5.2f");
      zahl(area, x + 107, b + 85, &w.base_reinf_ul, "%5.2f");
    } else {
      zahl(area, x + 50, b + 64, &w.base_reinf_ol, "%5.2f");
      zahl(area, x + 107, b + 64, &w.base_reinf_or, "%5.2f", &flaechen_aktiv.oben_rechts);
      zahl(area, x + 50, b + 85, &w.base_reinf_ul, "%5.2f", &flaechen_aktiv.unten_links);
      zahl(area, x + 107, b + 85, &w.base_reinf_ur, "%5.2f", &flaechen_aktiv.unten_rechts);
    }
    return b + 85;
  }
  const bool ring = sk == 5 || p == 56;
  text(area, x, b + 45, ring ? "außen" : "oben");
  zahl(area, x + 70, b + 45, &w.base_reinf_or, "%5.2f");
  text(area, x, b + 66, ring ? "innen" : "unten");
  zahl(area, x + 70, b + 66, &w.base_reinf_ur, "%5.2f");
  return b + 66;
}

// Base stirrups below c; returns the y of the last row.
int Grundbuegel(const Seite& S, int c) {
  const int area = S.area, x = S.x;
  text(area, x, c + 26, "Bügelbewehrung");
  Add_Text_to_View_Area(area, x + 100, c + 26, "nicht DIN 1045 (7.88)", KLEIN, BLUE_CI, 0);
  Stbem_Symbol(area, x, c + 47, "a", "sq0");
  zahl(area, x + 40, c + 47, &S.w.base_stirrups, "%5.2f");
  Set_Last_Change_Callback(area, Clamp_Non_Negative);
  text(area, x + 95, c + 47, "cm²/m");
  return c + 47;
}

// Effective flange width below c; returns the y of the last row.
int Plattenbreite(const Seite& S, int c) {
  const int area = S.area, x = S.x;
  STBEM_DATA& w = S.w;
  Stbem_Arbeitskopie& a = S.a;
  text(area, x, c + 26, "mitwirkende Plattenbreite", FETT);
  Add_Text_to_View_Area(area, x, c + 37, "(hier: nur für Bemessung)", KLEIN, BLACK_CI, 0);
  Add_Checkbox_to_View_Area(area, x + 20, c + 55, "gevoutet", NORMAL, BLACK_CI, &a.gevoutet, &g_immer);
  c += 55;
  if (a.gevoutet) {
    Stbem_Symbol(area, x, c + 21, "b                                   cm", "");
    Add_Text_to_View_Area(area, x + 8, c + 23, "eff, Stabanfang", KLEIN, BLACK_CI, 0);
    zahl(area, x + 92, c + 21, &w.beff, "%5.1f");
    Stbem_Symbol(area, x, c + 42, "b                                   cm", "");
    Add_Text_to_View_Area(area, x + 8, c + 44, "eff, Stabende", KLEIN, BLACK_CI, 0);
    zahl(area, x + 92, c + 42, &a.beff_ende, "%5.1f");
    return c + 42;
  }
  a.beff_ende = w.beff;
  text(area, x, c + 21, "b                      cm");
  Add_Text_to_View_Area(area, x + 8, c + 23, "eff", KLEIN, BLACK_CI, 0);
  zahl(area, x + 40, c + 21, &w.beff, "%5.1f");
  return c + 21;
}

// Spiral reinforcement of a column below c; returns the y of the last row.
int Wendelbewehrung(const Seite& S, int c) {
  const int area = S.area, x = S.x;
  STBEM_DATA& w = S.w;
  Add_Checkbox_to_View_Area(area, x + 20, c + 26, "Wendelbewehrung", NORMAL, BLACK_CI, &w.spiral, &g_immer);
  Add_Text_to_View_Area(area, x + 15, c + 40, "(nur wirksam bei der Biege-", KLEIN, BLACK_CI, 0);
  Add_Text_to_View_Area(area, x + 15, c + 50, " bemessung nach DIN 1045 (7.88))", KLEIN, BLACK_CI, 0);
  c += 50;
  if (!w.spiral) return c;
  struct Zeile {
    const char *basis, *index;
    double* wert;
    const char* einheit;
  };
  const Zeile zeilen[] = {{"d", "w", &w.spiral_dw, "cm"},
                          {"d", "sw", &w.spiral_dsw, "mm"},
                          {"s", "w", &w.spiral_sw, "cm"},
                          {"s", "k", &w.column_sk, "m"}};
  for (const Zeile& z : zeilen) {
    c += 21;
    Stbem_Symbol(area, x, c, z.basis, z.index);
    zahl(area, x + 65, c, z.wert, "%5.1f");
    text(area, x + 120, c, z.einheit);
  }
  return c;
}

// Picture of the section in the right column; its height follows the page
// down to c, the block heads at kopf_achsen for the stair.
void Querschnittsbild(const Seite& S, int kopf_achsen, int c) {
  const char* datei = bild(S.p, S.sk, S.w);
  if (!datei) return;
  const int p = S.p, sk = S.sk;
  int oben = 90, unten = c + 25 - 5;
  if (unten < 342) unten = 342;
  if (p == 58) oben = kopf_achsen - 38, unten = kopf_achsen + 142;
  else if (p == 80) oben = 80, unten = 240;
  else if (p == 56) oben = 40, unten = 220;
  else if (sk == 4) oben = S.w.spiral ? 75 : 80;
  else if (sk == 5) oben = 80;
  Add_Picture_to_View_Area(S.area, datei, S.x + Stbem_Settings().picture_column + 5, oben, S.x - 5 + S.breite, unten,
                           WHITE_CI);
}

}  // namespace

int Fill_Stbem_General_Page(int area, int sk) {
  const int p = Stbem_Program(false);
  if (Stbem_Program_One_Of(p, {33, 35, 84})) return 0;
  const Stbem_Einstellungen& s = Stbem_Settings();
  Stbem_Arbeitskopie& a = Stbem_Working_Copy;
  const Seite S{area, p, sk, Stbem_Page_Style(), s.page_x, s.page_y, s.page_width, a, a.w};
  Clear_Scrollable_View_Area(area);

  int r = 0;
  if (!Kopf_Und_Bewehrungsgrad(S, r)) {
    Update_Scrollable_View_Area(area);
    return 0;
  }
  const int t = Anordnung(S, r);
  const bool quer = p == 56 && a.w.spiral;  // a wall with transverse reinforcement
  const int kopf_achsen = Querbewehrung(S, t);
  const int b = Achsabstaende(S, kopf_achsen, quer);
  int c = Grundbewehrung(S, b, quer);
  if (s.stirrup_input && (p == 104 || p == 105)) c = Grundbuegel(S, c);
  if (p == 105 && (sk == 1 || sk == 2)) c = Plattenbreite(S, c);
  if (sk == 4 && p != 56 && p != 58) c = Wendelbewehrung(S, c);
  Querschnittsbild(S, kopf_achsen, c);
  Update_Scrollable_View_Area(area);
  return 0;
}
