// The DIN 1045 (7.88) tab (see stbem_din1045.h). It draws with the helpers
// of the newer families' page, so that bars, notes and fields look and
// align the same on every tab.
#include "stelvo/design_dialoge/stbem_din1045.h"

#include <algorithm>

#include "platform/desktop/qmu.h"
#include "stelvo/design/materiallisten.h"
#include "stelvo/design/stbem_anordnung.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/design/stbem_programm.h"
#include "stelvo/design_dialoge/stbem_blatt.h"
#include "stelvo/design_dialoge/stbem_normseite_intern.h"

namespace {

using namespace stbem_seite;

// The material lists of the page's choice fields.
Materialwahl listen;

// A sub-heading bar of the crack block with its bold text, row y.
void unterkopf(Seite& s, int y, const char* t) {
  // The bar holds its bold text (drawn a pixel aside) with room to spare.
  const int rechts = std::max(s.x0 + 300, s.x0 + View_Text_Width(t, NORMAL) + 6);
  Add_Box_to_View_Area(s.area, s.x0 - 5, y - 12, rechts, y + 4, s.stil.unterkopf);
  text(s, s.x0, y, t, FETT);
}

// A note box for the long notes of the crack block, from just right of the
// row's fields (not from the picture column), so that their lines fit the
// page; returns where its text stands.
int breite_notiz(Seite& s, int y, int oben, int unten) {
  Add_Box_to_View_Area(s.area, s.x0 + 160, y - oben, s.x0 + s.breite, y + unten, s.stil.hinweis);
  return s.x0 + 165;
}

// The shear block from the row s.y of "Schubbemessung" on; leaves s.y at
// the row of the crack check box.
void Schub88(Seite& s, bool materialien) {
  Stbem_Arbeitskopie& a = Stbem_Working_Copy;
  STBEM_DATA& w = a.w;
  const int x = s.x0, b = s.y;
  w.d88_shear_steel = Snap_Steel_Index(w.d88_shear_steel, 0);
  zweizeilig(s, x, b + 25, "Schub-", "bewehrung", FETT);
  wahl(s, x + 90, b + 25, listen.stahl, 10, listen.stahl_zahl, &w.d88_shear_steel, materialien);
  int zeile = b + 50;
  schalter(s, x + 20, zeile, "volle Schubdeckung", &a.d88_schubdeckung);
  if (a.d88_schubdeckung) {
    radio(s, x + 40, b + 67, "Schubbereich 2", 1, &a.d88_schubdeckung_wahl);
    radio(s, x + 40, zeile = b + 84, "alle Schubbereiche", 2, &a.d88_schubdeckung_wahl);
  }
  schalter(s, x + 20, zeile += 19, "Fertigteil mit Ortbetonergänzung", &w.d88_precast);
  int abstand = 34;
  if (s.pr.p0 == 220 && s.sk == 3) {
    schalter(s, x + 20, zeile += 19, "als Plattenstreifen", &w.d88_slab_strip);
    if (w.d88_slab_strip) {
      schalter(s, x + 40, zeile += 19, "gestaffelte Bewehrung", &w.d88_staggered);
      // tau_0 > k_1 tau_011 and tau_0 > k_2 tau_011 (0xD6: tau).
      const char* const k[2] = {"0       1", "0       2"};
      for (int i = 0; i < 2; ++i) {
        zeile += i ? 17 : 19;
        radio(s, x + 40, zeile, "\xD6  > k  \xD6    ", i + 1, &w.d88_shear_k);
        klein(s, x + 48, zeile + 2, k[i]);
        klein(s, x + 91, zeile + 2, "011");
      }
    }
    abstand = 32;
  }
  s.y = zeile + abstand;
}

// The bar diameters below their heading at d; returns the y after them.
int Durchmesser(Seite& s, int d) {
  STBEM_DATA& w = Stbem_Working_Copy.w;
  const int x = s.x0, p = s.pr.p;
  text(s, x, d, "\x8C der rissverteilenden Längsbewehrung:" /* 0x8C: diameter */);
  struct Zeile {
    const char* label;
    double *links, *rechts;
    bool links_an, rechts_an;
  };
  Zeile zeilen[2] = {};
  int n = 2;
  const char* koepfe = nullptr;
  int koepfe_x = x + 90;
  if (s.sk == 4 || s.sk == 5) {
    zeilen[0] = {"außen", &w.d88_ds_1, nullptr, true, false};
    n = 1;
  } else if (Stbem_Program_One_Of(p, {33, 84, 105, 242})) {
    // The four diameters follow the arrangement before they are shown.
    double* ds[4] = {&w.d88_ds_1, &w.d88_ds_2, &w.d88_ds_3, &w.d88_ds_4};
    Stbem_Couple_Faces(ds, w.arrangement);
    const int an = w.arrangement;
    koepfe = "links   rechts";
    zeilen[0] = {"oben", ds[0], ds[1], true, Stbem_Face_Entered(an, 1) != 0};
    zeilen[1] = {"unten", ds[2], ds[3], Stbem_Face_Entered(an, 2) != 0, Stbem_Face_Entered(an, 3) != 0};
  } else if (p == 56 && w.spiral) {
    koepfe = "vertikal horizontal";
    koepfe_x = x + 80;
    zeilen[0] = {"außen", &w.d88_ds_1, &w.d88_ds_2, true, true};
    zeilen[1] = {"innen", &w.d88_ds_3, &w.d88_ds_4, true, true};
  } else if (p == 56) {
    zeilen[0] = {"außen", &w.d88_ds_1, nullptr, true, false};
    zeilen[1] = {"innen", &w.d88_ds_3, nullptr, true, false};
  } else {
    zeilen[0] = {"oben", &w.d88_ds_1, nullptr, true, false};
    zeilen[1] = {"unten", &w.d88_ds_3, nullptr, true, false};
  }
  int r = d + 20;
  if (koepfe) {
    text(s, koepfe_x, d + 18, koepfe);
    r = d + 36;
  }
  const int mm = koepfe ? x + 172 : x + 131;
  for (int i = 0; i < n; ++i, r += 21) {
    const Zeile& z = zeilen[i];
    text(s, x + 40, r, z.label);
    zahl(s, x + 90, r, z.links, "%3.0f", z.links_an);
    if (z.rechts) zahl(s, x + 133, r, z.rechts, "%3.0f", z.rechts_an);
    text(s, mm, r, "mm");
  }
  return r;
}

// What a row of Table 10 (or of Heft 400) of DIN 1045 stands for.
void Umweltnotiz(Seite& s, int e, int zeile) {
  static const char* const kZeilen[6][3] = {
      {"Bauteile in geschlossenen Räumen z.B. Wohnungen", "(einschl. Küche und Bad), Büroräume ...   ",
       "ständig trockene Bauteile, wcal = 0.40 mm"},
      {"Bauteile, zu denen die Außenluft häufig oder", "ständig Zugang hat; Bauteile unter Wasser oder",
       "im Boden, wcal = 0.25 mm"},
      {"Bauteile im Freien; Bauteile mit wechselnder", "Durchfeuchtung, wcal = 0.25 mm", nullptr},
      {"Bauteile mit besonders korrosionsfördernder", "Umgebung, wcal = 0.25 mm", nullptr},
      {"Heft 400, DAfStb, wcal=0.20 mm", nullptr, nullptr},
      {"Heft 400, DAfStb, wcal=0.15 mm", nullptr, nullptr}};
  const int tx = breite_notiz(s, e + 44, 16, 24);
  if (zeile < 0 || zeile > 5) return;
  for (int i = 0; i < 3 && kZeilen[zeile][i]; ++i) klein(s, tx, e + 39 + 12 * i, kZeilen[zeile][i]);
}

// The crack block from its check box at c; returns the row of the fatigue
// check box.
int Riss88(Seite& s, int c, bool regeln) {
  Stbem_Arbeitskopie& a = Stbem_Working_Copy;
  STBEM_DATA& w = a.w;
  const int x = s.x0, p = s.pr.p;
  band(s, c);
  schalter(s, x + 20, c, "Rissnachweis", &w.d88_crack, FETT);
  if (!w.d88_crack) return c + 25;
  int d = c + 25;
  if (p == 56 || p == 58) {
    text(s, x, c + 41, "Nachweis-");
    text(s, x, c + 54, "verfahren");
    // The working value is the record's method less one.
    radio(s, x + 103, c + 25, "DIN", 0, &w.d88_crack_method);
    radio(s, x + 103, c + 40, "P. Schießl", 1, &w.d88_crack_method);
    radio(s, x + 103, c + 55, "P. Noakowski", 2, &w.d88_crack_method);
    d = c + 80;
  }
  const int e = Durchmesser(s, d);

  unterkopf(s, e + 4, "nur für Nachweise nach 'DIN':");
  text(s, x, e + 24,
       w.d88_env_row > 3 ? "Umweltbedingung nach Heft 400, Tabelle 17.6-1" : "Umweltbedingung nach Tabelle 10");
  text(s, x + 40, e + 44, "Zeile");
  static const View_Choice_Item kUmwelt[6] = {{BLACK_CI, " 1 "}, {BLACK_CI, " 2 "}, {BLACK_CI, " 3 "},
                                              {BLACK_CI, " 4 "}, {BLACK_CI, "(4)"}, {BLACK_CI, "(5)"}};
  wahl(s, x + 90, e + 44, kUmwelt, 4, 6, &w.d88_env_row);
  Umweltnotiz(s, e, w.d88_env_row);

  unterkopf(s, e + 86, "nur für Nachweise nach 'Schießl' und 'Noakowski':");
  symbol(s, x, e + 109, "Rissbreite w", x + 72, "k");
  // The field keeps clear of the index where the font draws the label wider.
  const int rx = std::max(x + 90, x + View_Text_Width("Rissbreite w", NORMAL) + View_Text_Width("k", KLEIN) + 10);
  zahl(s, rx, e + 109, &w.d88_crack_width, "%5.2f", true, Clamp_Tenth_To_One);
  text(s, rx + 55, e + 109, "mm");
  text(s, x, e + 130, "Verbund");
  static const View_Choice_Item kVerbund[2] = {{BLACK_CI, "   gut  "}, {BLACK_CI, "schlecht"}};
  wahl(s, x + 90, e + 130, kVerbund, 6, 2, &w.d88_bond);
  notiz2(s, e + 130, "zur Berücksichtigung der Verbund-", "eigenschaften der Bewehrung");
  text(s, x, e + 155, "Beiwert");
  const int kx = x + View_Text_Width("Beiwert", NORMAL) + 5;
  symbol(s, kx > x + 50 ? kx : x + 50, e + 155, "k", x + 56, "zt");
  zahl(s, x + 90, e + 155, &w.d88_kzt, "%6.2f");
  const int tx = breite_notiz(s, e + 155, 17, 19);
  klein(s, tx, e + 150, "zur Berücksichtigung des Betonalters");
  klein(s, tx, e + 161, "(=0.5: frühes Betonalter)");
  if (a.d88_zwang)
    klein(s, tx, e + 172, "nur bei Berechnung der Mindestbewehrung");
  else
    klein(s, tx, e + 172, "bei Begrenzung der Rissbreite", RED_CI);

  if (!regeln) return e + 190;
  int m = e + 190;
  if (s.pr.familie > 1) {
    schalter(s, x + 20, m, "Regeln für die statisch erforderliche Bewehrung", &w.d88_req_reinf_rules);
    m += 21;
  }
  schalter(s, x + 20, m, "Mindestbewehrung (Erstrissbildung aus unbeabsichtigtem Zwang)", &a.d88_zwang);
  if (!a.d88_zwang) return m + 35;
  text(s, x, m + 21, "Erstriss-");
  text(s, x, m + 34, "bildung");
  radio(s, x + 105, m + 21, "unter zentr. Zwang", 1, &w.d88_restraint_kind);
  radio(s, x + 105, m + 36, "unter Biegezwang", 2, &w.d88_restraint_kind);
  return m + 71;
}

void Ermuedung88(Seite& s, int f) {
  STBEM_DATA& w = Stbem_Working_Copy.w;
  band(s, f);
  schalter(s, s.x0 + 20, f, "Schwingbreitennachweis", &w.d88_fatigue, FETT);
  if (!w.d88_fatigue) return;
  // Label, field and unit apart where the label is wider than the field's
  // column.
  const int fx = std::max(s.x0 + 90, s.x0 + View_Text_Width("Schwingbreite", NORMAL) + 10);
  text(s, s.x0, f + 25, "Schwingbreite");
  zahl(s, fx, f + 25, &w.d88_fatigue_range, "%5.1f");
  text(s, fx + 60, f + 25, "N/mm²");
}

}  // namespace

int Fill_Stbem_Din1045_Page(int area, int sk) {
  const Stbem_Einstellungen& e = Stbem_Settings();
  Stbem_Arbeitskopie& a = Stbem_Working_Copy;
  STBEM_DATA& w = a.w;
  Seite s{area, sk, e.page_x, e.page_y, e.page_width, e.page_x + e.half_width, e.page_x + e.picture_column,
          Stbem_Profile(CurOb_Application_Number(), e.code_family, sk, true), Stbem_Haelfte_Von(w, false), a.d1,
          Stbem_EC2_Texts(), Stbem_Page_Style()};
  const int p = s.pr.p;
  const bool regeln = e.code_family > 1 || p != 242;
  Clear_Scrollable_View_Area(area);
  if (!w.design) return 0;
  const int x = s.x0, y = s.y;
  Add_Box_to_View_Area(area, x - 5, y - 12, x + s.breite, y + 4, s.stil.titel);
  text(s, x, y, "Nachweise nach DIN 1045 (7.88)", FETT, WHITE_CI);

  Materialwahl_Fuellen(listen, 0, 0);
  w.d88_concrete = Snap_Concrete_Index(w.d88_concrete, 0);
  w.d88_long_steel = Snap_Steel_Index(w.d88_long_steel, 0);
  const bool materialien = p != 80;

  text(s, x, y + 25, "Betongüte", FETT);
  wahl(s, x + 90, y + 25, listen.beton, 10, listen.beton_zahl, &w.d88_concrete, materialien);
  zweizeilig(s, x, y + 50, "Längs-", "bewehrung", FETT);
  wahl(s, x + 90, y + 50, listen.stahl, 10, listen.stahl_zahl, &w.d88_long_steel, materialien);

  band(s, y + 83);
  text(s, x, y + 83, "Biegebemessung", FETT);
  zweizeilig(s, x, y + 114, "Mindest-", "bewehrung");
  radio(s, x + 105, y + 108, "Biegeglied", 1, &w.d88_min_reinf_kind);
  notiz(s, y + 108, "(min \xC6=0)" /* 0xC6: mu */);
  radio(s, x + 105, y + 125, "Druckglied", 2, &w.d88_min_reinf_kind);
  const int tx = notiz(s, y + 125, nullptr);
  symbol(s, tx, y + 125, "(min \xC6         =0.8%)" /* 0xC6: mu */, tx + 40, "st.erf.");

  band(s, y + 158);
  schalter(s, x + 20, y + 158, "Schubbemessung", &w.d88_shear, FETT);
  int c = y + 183;
  if (w.d88_shear) {
    s.y = y + 158;
    Schub88(s, materialien);
    c = s.y;
  }
  Ermuedung88(s, Riss88(s, c, regeln));
  Update_Scrollable_View_Area(area);
  return 0;
}
