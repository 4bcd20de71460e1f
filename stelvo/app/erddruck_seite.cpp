// The earth-pressure page: two blocks, the internal stability (dark blue)
// above and the external stability (brown) below; disabled elements grey.
#include "stelvo/app/erddruck_seite.h"

#include "platform/window/zelkwin.h"
#include "stelvo/app/bemessungsoptionen.h"
#include "stelvo/app/klemmen.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/view_area.h"

namespace {

constexpr int FONT = 0x1000, FONT_BOLD = 0x11000, FONT_INDEX = 0x1000 | 2;
// The enable words the page's rules set at each drawing.
struct Schalter {
  int f_innen, f_aussen, passiv, zeilen[6];
};
Schalter S;

// A label in pieces: text, index (2 pixels lower in the index font), text,
// index; empty pieces end it.
struct Beschriftung {
  const char* teil[4];
};
const Beschriftung kAnsaetze[6] = {
    {{"Aktiver Erddruck E", "a", "", ""}},
    {{"Erhöhter aktiver Erddruck 0,75 E", "a", " + 0,25 E", "0"}},
    {{"Erhöhter aktiver Erddruck 0,50 E", "a", " + 0,50 E", "0"}},
    {{"Erhöhter aktiver Erddruck 0,25 E", "a", " + 0,75 E", "0"}},
    {{"Erdruhedruck E", "0", "", ""}},
    {{"Erhöhter aktiver Erddruck F x E", "a", " + (1 - F) x E", "0"}},
};

// Draws the pieces from x on, texts and indices alternating (the first an
// index when first_index); returns the x after them.
int stuecke(int area, int x, int y, const char* const* teil, int n, int colour, bool first_index) {
  for (int i = 0; i < n && teil[i][0]; ++i) {
    const bool index = (i % 2 == 1) != first_index;
    const int font = index ? FONT_INDEX : FONT;
    Add_Text_to_View_Area(area, x, y + (index ? 2 : 0), teil[i], font, colour, 0);
    x += View_Text_Width(teil[i], font);
  }
  return x;
}

// The six approaches as radio buttons with F below; returns the next y.
int ansaetze(int area, int y, int* ansatz, double* faktor, int* f_enable, int colour, int grau) {
  for (int i = 0; i < 6; ++i, y += 18) {
    const Beschriftung& b = kAnsaetze[i];
    Add_Radio_to_View_Area(area, 40, y, b.teil[0], FONT, colour, i + 1, ansatz, nullptr);
    // The radio label starts 2 pixels right of the radio's x plus the circle.
    stuecke(area, 42 + View_Text_Width(b.teil[0], FONT), y, b.teil + 1, 3, colour, true);
  }
  *f_enable = *ansatz == 6;
  const int f_colour = *f_enable ? colour : grau;
  Add_Text_to_View_Area(area, 60, y + 4, "mit F =", FONT, f_colour, 0);
  Add_Float_to_View_Area(area, 120, y + 4, faktor, "%5.3lf", FONT, f_colour, f_enable);
  Set_Last_Change_Callback(area, Limit_Faktor_0_1);
  return y + 32;
}

// A reduction-factor row: "f" with the index "red", its label, the field.
void f_red_zeile(int area, int x, int y, const char* label, double* value, int* enable, int colour, int grau) {
  const char* const teil[] = {"f", "red", label};
  const int c = *enable ? colour : grau;
  stuecke(area, x, y, teil, 3, c, false);
  Add_Float_to_View_Area(area, x + 190, y, value, "%5.3lf", FONT, c, enable);
  Set_Last_Change_Callback(area, Limit_Faktor_0_1);
}

}  // namespace

void Draw_Seite_Erddruckermittlung(int area) {
  Bemessungsoptionen_Arbeitskopie& a = Bemessungsoptionen_Arbeitskopie_Global();
  const int blau = Nearest_RGB_Color(10, 0, 120), braun = Nearest_RGB_Color(140, 70, 0);
  const int grau = Nearest_RGB_Color(190, 190, 190);
  // Passive earth pressure in at least one design situation (as on the
  // codes-and-materials page).
  const int situationen = a.Grundbaunorm == 2 ? 4 : 3;
  S.passiv = 0;
  for (int i = 1; i <= situationen; ++i) S.passiv |= a.Passiv_Optionen[0] && a.Passiv_Optionen[i];

  Sheet_Printf_Underlined(area, 20, 16, FONT_BOLD, blau, 2, "%s", "Erddruckansatz für innere Standsicherheit (Wandbemessung)");
  int y = ansaetze(area, 40, &a.Erddruckansatz_innen, &a.Faktor_F_innen, &S.f_innen, blau, grau);
  Add_Checkbox_to_View_Area(area, 30, y, "Trapezförmige Erddruckumlagerung", FONT, blau, &a.Erddruck_Optionen[0],
                            nullptr);
  Add_Text_to_View_Area(area, 50, y + 14, "nach DIN 4085:1987-02", FONT, blau, 0);
  Add_Text_to_View_Area(area, 420, y, "Abminderungsfaktor für passiven Erddruck", FONT, S.passiv ? blau : grau, 0);
  f_red_zeile(area, 420, y + 20, " Bemessung:", &a.f_red_Bemessung, &S.passiv, blau, grau);

  y += 50;
  Sheet_Printf_Underlined(area, 20, y, FONT_BOLD, blau, 2, "%s", "Position des Lagers zur Aufnahme der Horizontalkräfte");
  const char* const lager[] = {"Anfang vorderer Sporn", "unter dem Wandfußpunkt", "Ende hinterer Sporn"};
  for (int i = 0; i < 3; ++i) Add_Radio_to_View_Area(area, 40 + 200 * i, y + 24, lager[i], FONT, blau, i + 1, &a.Lagerposition, nullptr);

  y += 60;
  Sheet_Printf_Underlined(area, 20, y, FONT_BOLD, braun, 2, "%s", "Erddruckansatz für äußere Standsicherheit");
  const int y_unten = ansaetze(area, y + 24, &a.Erddruckansatz_aussen, &a.Faktor_F_aussen, &S.f_aussen, braun, grau);
  Add_Radio_to_View_Area(area, 40, y_unten, "Erddruckberechnung mit geneigten Gleitflächen", FONT_BOLD, braun, 1,
                         &a.Gleitflaechen_Aussen, nullptr);
  Add_Text_to_View_Area(area, 60, y_unten + 14, "Rutschkeilverfahren", FONT_INDEX, braun, 0);
  Add_Radio_to_View_Area(area, 40, y_unten + 36, "Erddruckberechnung mit lotrechten Gleitflächen", FONT_BOLD, braun, 0,
                         &a.Gleitflaechen_Aussen, nullptr);
  Add_Text_to_View_Area(area, 60, y_unten + 50, "Ersatzwandverfahren (Näherung, gilt nur für Sonderfälle)", FONT_INDEX,
                        braun, 0);

  // The rows of the checks: each enabled while its check runs.
  const int* s = a.Nachweis_Schalter;
  struct Zeile {
    const char* label;
    double* wert;
    int enable;
  } zeilen[6] = {{" Regelfallbemessung:", &a.f_red_Regelfall, s[6]}, {" Ausmitte:", &a.f_red_Ausmitte, s[4] || s[5]},
                 {" Kippen:", &a.f_red_Kippen, s[3]},               {" Gleiten:", &a.f_red_Gleiten, s[2]},
                 {" Grundbruch:", &a.f_red_Grundbruch, s[1]},       {" Setzung:", &a.f_red_Setzung, s[0]}};
  Add_Text_to_View_Area(area, 460, y + 24, "Abminderungsfaktoren für passiven Erddruck", FONT, braun, 0);
  for (int i = 0; i < 6; ++i) {
    S.zeilen[i] = zeilen[i].enable;
    f_red_zeile(area, 460, y + 46 + 20 * i, zeilen[i].label, zeilen[i].wert, &S.zeilen[i], braun, grau);
  }
}
