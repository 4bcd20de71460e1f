// The page of the external stability. Its layout depends on the way of
// checking (fixed or free choice of the checks), on the geotechnical code
// (DIN 1054 or DIN EN 1997-1 wording and checks) and on the options chosen,
// so it is rebuilt from the working copy at every drawing.
#include "stelvo/app/aeussere_seite.h"

#include <algorithm>
#include <cstdio>

#include "platform/window/zelkwin.h"
#include "stelvo/app/bemessungsoptionen.h"
#include "stelvo/app/dialog_bereiche.h"
#include "stelvo/boden/gleiten.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/sheet_fields.h"
#include "stelvo/dialogs/view_area.h"

namespace {

// Builds the page on which the user picks the checks of external stability and their options.
// Draw_Seite_Aeussere_Standsicherheit first brings the switches in line with the way of checking,
// then adds the band at the top, the two columns and the simplified check below them. The controls
// are bound to fields of the working copy, and rows appear or vanish by the values found there at
// the next drawing. The column functions take or keep a running y and return the first free row,
// from which the parts below get their place. S holds what the controls need beyond the working
// copy.
constexpr int FONT = 0x1000, FONT_SMALL = 0x1000 | 2;
constexpr int LINKS = 12, RECHTS = 404, MITTE = 392, BREITE = 752, ZEILE = 22;

// Bits of Nachweis_Schalter.
enum { SETZUNG = 0, GRUNDBRUCH = 1, GLEITEN = 2, KIPPEN = 3, AUSMITTE_KOPIE = 4, AUSMITTE = 5, SOHLDRUCK = 6,
       VERSCHIEBUNG = 7 };

// The page's state: the enable word of the option controls (always on),
// that of the check boxes of the checks (1 free, -1 fixed), the texts of the
// kinds of ground, the project of the sheet and the base friction last
// chosen before "given".
struct Seite {
  int aktiv = 1;
  int schalter_zustand = 0;
  // The row length 16 and the count 3 are repeated in the call of Sheet_Choice_Field, so they must
  // change together. An entry has room for 15 characters and its end.
  char baugrundarten[3][16] = {"nicht bindig", "bindig", "felsig"};
  // Not owned; set anew at each drawing. It may be null, in which case the proposed friction angle
  // is 0.
  const WSM_Projekt* projekt = nullptr;
  int letzte_sohlflaeche = 0;
};
Seite S;

// Looked up again at each drawing and passed down, since colour numbers do not outlast a change of
// the graphics mode.
struct Farben {
  int kopf, nachweis, option;
};

Bemessungsoptionen_Arbeitskopie& kopie() { return Bemessungsoptionen_Arbeitskopie_Global(); }

// A label with its index in the small font just below; the width taken.
int beschriftung(int x, int y, const char* text, const char* index) {
  return Sheet_Label_Unit(x, y, text, index, &S.aktiv);
}

// Uses schalter_zustand where the option controls use aktiv: under a fixed way of checking the
// check boxes get -1 while their options stay enabled.
int nachweis(int x, int y, const char* text, int bit, const Farben& f) {
  Sheet_Set_Text_Colour(f.nachweis);
  return Sheet_Checkbox(x, y, text, &kopie().Nachweis_Schalter[bit], &S.schalter_zustand);
}

int option_box(int x, int y, const char* text, int* value, const Farben& f) {
  Sheet_Set_Text_Colour(f.option);
  return Sheet_Checkbox(x, y, text, value, &S.aktiv);
}

// wert is what the button stands for in *gruppe. The result is used as the width taken, so callers
// add it to x to place what follows.
int radio(int x, int y, const char* text, int wert, int* gruppe, const Farben& f) {
  Sheet_Set_Text_Colour(f.option);
  return Sheet_Radio_Button(x, y, text, wert, gruppe, &S.aktiv);
}

void kopfzeile(int x, int y, const char* text, const Farben& f) {
  Sheet_Set_Text_Colour(f.kopf);
  Sheet_Shadow_Label(x, y, text, nullptr);
}

// The base friction: smooth, rough or a given angle; the chosen one shows
// its friction angle (0xBD delta, 0xDA phi, 0xF3 less-or-equal). Returns the
// y below it.
int sohlreibung(int x, int y, const Farben& f) {
  Bemessungsoptionen_Arbeitskopie& a = kopie();
  // Remembers the choice only while it is smooth or rough, so that after a switch to the given
  // angle the proposal below still knows the base chosen before.
  if (a.Sohlflaeche != 2) S.letzte_sohlflaeche = a.Sohlflaeche;
  static const char* const kText[3] = {"Sohlfläche glatt", "Sohlfläche rau", "Sohlreibungswinkel vorgeben"};
  for (int i = 0; i < 3; ++i, y += ZEILE) {
    int rx = x + radio(x, y, kText[i], i, &a.Sohlflaeche, f) + 10;
    // The step in the loop's head still runs, so the three rows always take 66 pixels, whichever
    // is chosen.
    if (a.Sohlflaeche != i) continue;
    rx += beschriftung(rx, y, "\xBD", "s,k");
    if (i == 0) {
      Sheet_Label_Plain(rx + 2, y, "= 2/3 \xDA", &S.aktiv);
    } else if (i == 1) {
      Sheet_Label_Plain(rx + 2, y, "= \xDA (aber \xF3 35°)", &S.aktiv);
    } else {
      // A project that never gave the angle (0) starts at what the check
      // computes for the base chosen before (never below the lower bound).
      if (a.Sohlreibungswinkel == 0.0)
        a.Sohlreibungswinkel = std::max(1.0, Vorgeschlagener_Sohlreibungswinkel(S.projekt, S.letzte_sohlflaeche));
      rx += 4 + Sheet_Bounded_Float(rx + 4, y, &a.Sohlreibungswinkel, 1.0, 4, 1, 1.0, 45.0, "Der Sohlreibungswinkel",
                                    &S.aktiv);
      Sheet_Label_Plain(rx + 3, y, "°", &S.aktiv);
    }
  }
  return y;
}

// A number field with its label (and index) before and its unit behind.
void zahl(int x, int y, const char* text, const char* index, double* wert, int breite, int stellen,
          const char* einheit, Wert_Feld bereich) {
  x += beschriftung(x, y, text, index) + 6;
  x += Sheet_Float_Field_Plain(x, y, wert, breite, stellen, &S.aktiv) + 4;
  // The call names the area but no field, so it has to follow directly after the field whose range
  // it sets.
  Bereich_Letztes_Feld(Get_Sheet_Context()->current_area, bereich);
  Sheet_Label_Plain(x, y, einheit, &S.aktiv);
}

int spalte_links(int code, const Farben& f) {
  Bemessungsoptionen_Arbeitskopie& a = kopie();
  int y = 62;
  kopfzeile(LINKS, y, code == 2 ? "Nachweis der Tragfähigkeit (ULS)" : "Nachweis der Tragfähigkeit (GZ 1)", f);
  y += 26;
  if (code != 0) {
    nachweis(LINKS + 8, y, "Sicherheit gegen Kippen", KIPPEN, f);
    y += ZEILE;
  }
  // The user can tick only AUSMITTE; its twin is brought in line here at each drawing.
  a.Nachweis_Schalter[AUSMITTE_KOPIE] = a.Nachweis_Schalter[AUSMITTE];
  nachweis(LINKS + 8, y, "Grundbruchsicherheit", GRUNDBRUCH, f);
  y += ZEILE;
  if (a.Nachweis_Schalter[GRUNDBRUCH] && code == 0) {
    Sheet_Set_Text_Colour(f.option);
    Sheet_Shadow_Label(LINKS + 32, y, "Bezugsgröße", nullptr);
    y += ZEILE;
    static const char* const kBezug[3] = {"Last", "Scherbeiwerte", "günstigste"};
    int x = LINKS + 40;
    // The stored values run from 1 to 3, unlike the other groups built in a loop, which store the
    // index from 0: "günstigste" is 3.
    for (int i = 0; i < 3; ++i) x += radio(x, y, kBezug[i], i + 1, &a.Grundbruch_Bezugsgroesse, f) + 14;
    y += ZEILE;
  }
  nachweis(LINKS + 8, y, "Gleitsicherheit", GLEITEN, f);
  y += ZEILE;
  if (a.Nachweis_Schalter[GLEITEN]) y = sohlreibung(LINKS + 32, y, f);
  return y;
}

int spalte_rechts(int code, const Farben& f) {
  Bemessungsoptionen_Arbeitskopie& a = kopie();
  int y = 62;
  kopfzeile(RECHTS, y,
            code == 2 ? "Nachweis der Gebrauchstauglichkeit (SLS)" : "Nachweis der Gebrauchstauglichkeit (GZ 2)", f);
  y += 26;
  if (code == 2) {
    nachweis(RECHTS + 8, y, "Begrenzung einer klaffenden Fuge", AUSMITTE, f);
  } else {
    nachweis(RECHTS + 8, y, "Zul. Ausmitte der Sohldruckresultierenden", AUSMITTE, f);
    y += 15;
    Add_Text_to_View_Area(Sheet_Current_Area(), RECHTS + 48, y, "(nur unter ständigen Lasten)", FONT_SMALL, f.nachweis,
                          0);
  }
  y += ZEILE;
  if (a.Nachweis_Schalter[AUSMITTE]) {
    option_box(RECHTS + 32, y, "zugehörigen Sohldruck ausweisen", &a.Sohldruck_ausweisen, f);
    y += ZEILE;
  }
  if (code == 2) {
    nachweis(RECHTS + 8, y, "Verschiebung in der Sohlfläche", VERSCHIEBUNG, f);
    y += ZEILE;
    // The friction choice belongs to both sliding and displacement. It appears here only when the
    // left column does not show it already, so the page never has two groups for the same value.
    if (a.Nachweis_Schalter[VERSCHIEBUNG] && !a.Nachweis_Schalter[GLEITEN]) y = sohlreibung(RECHTS + 32, y, f);
  }
  nachweis(RECHTS + 8, y, "Setzungen", SETZUNG, f);
  y += ZEILE;
  // Without the settlement check its limits are left out and the column ends here.
  if (!a.Nachweis_Schalter[SETZUNG]) return y;
  Sheet_Set_Text_Colour(f.option);
  option_box(RECHTS + 32, y, "Grenztiefe vorgeben", &a.Grenztiefe_vorgeben, f);
  if (a.Grenztiefe_vorgeben) zahl(RECHTS + 220, y, "d", "s", &a.Grenztiefe, 5, 2, "m", WF_GRENZTIEFE);
  y += ZEILE + 4;
  kopfzeile(RECHTS + 32, y, "zulässige Setzung", f);
  y += ZEILE;
  Sheet_Set_Text_Colour(f.option);
  zahl(RECHTS + 52, y, "zul s", "max", &a.Setzung_zul, 5, 1, "cm", WF_SETZUNG_ZUL);
  y += ZEILE + 4;
  kopfzeile(RECHTS + 32, y, "zulässige Schiefstellung", f);
  y += ZEILE;
  Sheet_Set_Text_Colour(f.option);
  zahl(RECHTS + 52, y, "zul \xBA", "y", &a.Schiefstellung_zul, 5, 1, "°  (um die y-Achse)", WF_SCHIEFSTELLUNG_ZUL);
  return y + ZEILE;
}

// A group of radio buttons under a heading, bracketed by a line on its left.
void radio_gruppe(int x, int y, const char* titel, const char* const* texte, int n, int* gruppe, const Farben& f) {
  // The buttons store their index, so the order of texte fixes the meaning of the saved number;
  // reordering the texts would change existing choices. The line covers the n rows, 88 pixels for
  // four buttons.
  kopfzeile(x, y, titel, f);
  Add_Line_to_View_Area(Sheet_Current_Area(), x, y + 6, x, y + 6 + n * ZEILE, f.option);
  for (int i = 0; i < n; ++i) radio(x + 8, y + (i + 1) * ZEILE, texte[i], i, gruppe, f);
}

// The data of the table method by the kind of ground.
void tabellenverfahren(int y, const Farben& f) {
  Bemessungsoptionen_Arbeitskopie& a = kopie();
  const int x = LINKS + 52;
  Sheet_Set_Text_Colour(f.option);
  const int w = Sheet_Label_Plain(x, y, "Der vorhandene Baugrund ist ", &S.aktiv);
  // The value is an index into the three texts, so one outside 0..2 is set to the first kind
  // before the choice field is bound to it.
  if (a.Baugrundart < 0 || a.Baugrundart > 2) a.Baugrundart = 0;
  Sheet_Choice_Field(x + w + 4, y, S.baugrundarten[0], nullptr, 16, 3, &a.Baugrundart, &S.aktiv);
  y += ZEILE + 8;
  // The numbers follow the order of S.baugrundarten: 1 is "bindig", 2 is "felsig", and 0 ends in
  // the last branch.
  if (a.Baugrundart == 1) {
    static const char* const kZusammensetzung[4] = {"reiner Schluff", "gemischtkörnig", "tonig bis schluffig",
                                                    "fetter Ton"};
    static const char* const kKonsistenz[3] = {"steif", "halbfest", "fest"};
    radio_gruppe(x, y, "Bodenzusammensetzung", kZusammensetzung, 4, &a.Bodenzusammensetzung, f);
    radio_gruppe(x + 260, y, "Bodenkonsistenz", kKonsistenz, 3, &a.Bodenkonsistenz, f);
  } else if (a.Baugrundart == 2) {
    static const char* const kLagerung[2] = {"in gleichmäßigem festem Verband",
                                             "in wechselnder Schichtung oder klüftig"};
    static const char* const kGestein[2] = {"nicht brüchig oder leicht verwittert", "brüchig oder stark verwittert"};
    radio_gruppe(x, y, "Lagerungszustand", kLagerung, 2, &a.Lagerungszustand, f);
    radio_gruppe(x + 330, y, "Zustand des Gesteins", kGestein, 2, &a.Gesteinszustand, f);
  } else {
    option_box(x, y, "Das Bauwerk ist setzungsempfindlich (bzw. statisch unbestimmt)", &a.Setzungsempfindlich, f);
    y += ZEILE;
    option_box(x, y, "Der Boden weist eine hohe Festigkeit auf", &a.Hohe_Bodenfestigkeit, f);
    y += ZEILE;
    // The percentage, limited to 0..50, is offered only once high strength is ticked; unticking
    // hides the field but leaves its value in the working copy.
    if (a.Hohe_Bodenfestigkeit) {
      Sheet_Set_Text_Colour(f.option);
      int fx = x + 20 + Sheet_Label_Plain(x + 20, y, "Der aufnehmbare Sohldruck wird um ", &S.aktiv);
      fx += Sheet_Bounded_Float(fx, y, &a.Erhoehung_Prozent, 1.0, 2, 0, 0.0, 50.0,
                                "Erhöhungsfaktor für hohe Bodenfestigkeit", &S.aktiv);
      Sheet_Label_Plain(fx + 3, y, "% erhöht", &S.aktiv);
    }
  }
}

// The simplified check of the allowable base pressure, from y on.
void vereinfachter_nachweis(int y, int code, const Farben& f) {
  Bemessungsoptionen_Arbeitskopie& a = kopie();
  kopfzeile(LINKS, y, "Vereinfachter Nachweis in Regelfällen", f);
  y += 16;
  const int area = Sheet_Current_Area();
  Add_Text_to_View_Area(area, LINKS, y,
                        "Bei einheitlichen und überschaubaren Bodenverhältnissen als Alternative für Grundbruch-,",
                        FONT_SMALL, f.kopf, 0);
  Add_Text_to_View_Area(area, LINKS, y + 13, "Gleitsicherheit und Nachw. der zul. Setzung.", FONT_SMALL, f.kopf, 0);
  y += ZEILE + 17;
  nachweis(LINKS + 8, y, "Aufnehmbarer Sohldruck (zulässige Bodenpressung)", SOHLDRUCK, f);
  if (!a.Nachweis_Schalter[SOHLDRUCK]) return;
  y += ZEILE;
  const int x = LINKS + 32;
  const int w = radio(x, y, "aus Bodengutachten übernehmen", 1, &a.Sohldruck_Quelle, f);
  if (a.Sohldruck_Quelle == 1) {
    Sheet_Set_Text_Colour(f.option);
    if (code != 2) {
      zahl(x + w + 20, y, "\xCC", "0,zul", &a.Sohldruck_zul, 5, 2, "kN/m²", WF_SOHLDRUCK_ZUL);
    } else {
      // sigma R,d = 1.4 x sigma zul,DIN 1054:2005, with the product shown.
      y += ZEILE;
      int lx = x + 20;
      lx += beschriftung(lx, y, "\xCC", "R,d");
      lx += Sheet_Label_Plain(lx, y, "= 1.4 *", &S.aktiv) + 4;
      lx += beschriftung(lx, y, "\xCC", "zul,DIN 1054:2005");
      lx += Sheet_Label_Plain(lx, y, "= 1.4 *", &S.aktiv) + 4;
      // Placed without zahl because the row goes on with the product instead of ending in a unit;
      // the range is therefore set here by hand.
      lx += Sheet_Float_Field_Plain(lx, y, &a.Sohldruck_zul, 6, 2, &S.aktiv) + 4;
      Bereich_Letztes_Feld(Get_Sheet_Context()->current_area, WF_SOHLDRUCK_ZUL);
      char produkt[40];
      // Worked out while drawing, so it shows the value the field had at that moment: 250 gives "=
      // 350.00 kN/m²".
      std::snprintf(produkt, sizeof produkt, "= %5.2f kN/m²", 1.4 * a.Sohldruck_zul);
      Sheet_Label_Plain(lx, y, produkt, &S.aktiv);
    }
  }
  y += ZEILE;
  radio(x, y, "entsprechend DIN 1054 ermitteln (Tabellenverfahren)", 0, &a.Sohldruck_Quelle, f);
  if (a.Sohldruck_Quelle == 0) tabellenverfahren(y + ZEILE + 4, f);
}

}  // namespace

// Way 0 and way 1 overwrite the switches in the working copy, so an individual choice is lost once
// either has been in force. Any other way leaves them as ticked, apart from the last rule.
void Erzwinge_Nachweis_Schalter() {
  Bemessungsoptionen_Arbeitskopie& a = kopie();
  int* bit = a.Nachweis_Schalter;
  if (a.Nachweisfuehrung == 0) {
    bit[KIPPEN] = bit[SOHLDRUCK] = bit[AUSMITTE] = bit[AUSMITTE_KOPIE] = 1;
    bit[SETZUNG] = bit[GRUNDBRUCH] = 0;
    // Sliding and displacement are checked here only when the base pressure comes from the soil
    // report (source 1); with the table method both are off.
    bit[GLEITEN] = bit[VERSCHIEBUNG] = a.Sohldruck_Quelle == 1 ? 1 : 0;
  } else if (a.Nachweisfuehrung == 1) {
    bit[KIPPEN] = bit[SETZUNG] = bit[GLEITEN] = bit[GRUNDBRUCH] = bit[AUSMITTE] = bit[AUSMITTE_KOPIE] =
        bit[VERSCHIEBUNG] = 1;
    bit[SOHLDRUCK] = 0;
  }
  // Holds for each way of checking: the allowable base pressure brings the check of the
  // eccentricity with it, so unticking that one is undone at the next drawing.
  if (bit[SOHLDRUCK]) bit[AUSMITTE] = bit[AUSMITTE_KOPIE] = 1;
}

// Finds the soil layer at the base and asks Sohlreibungswinkel for the angle from its Phi. Layers
// must be sorted by increasing Unterkante. The result is 0 when there is no project or no layer,
// and sohlreibung raises that to 1.
double Vorgeschlagener_Sohlreibungswinkel(const WSM_Projekt* p, int art) {
  if (!p || p->Anzahl_Bodenschichten < 1 || !p->Bodenschichten) return 0.0;
  const WSM_Geometrie& g = p->Geometrie;
  const double sohle = g.d1 + g.d2 + g.d3;
  // With lower edges 100, 300 and 600 and d17 = 120, the first loop stops at the second layer. The
  // second loop goes on from there: a base at 300.03 stays in it, one at 300.2 takes the third. A
  // base deeper than all layers takes the last.
  int k = 0;
  while (k < p->Anzahl_Bodenschichten && p->Bodenschichten[k].Unterkante < g.d17) ++k;
  if (k == p->Anzahl_Bodenschichten) return 0.0;  // no soil below the excavation
  // Depths compare at half a millimetre, as the check compares them in m.
  while (k + 1 < p->Anzahl_Bodenschichten && p->Bodenschichten[k].Unterkante < sohle - 0.05) ++k;
  Gleiten_Optionen o{};
  // Only art 1 counts as rough; every other value is treated as smooth.
  o.rauheit = art == 1 ? 1 : 0;
  return Sohlreibungswinkel(&o, p->Bodenschichten[k].Phi);
}

void Draw_Seite_Aeussere_Standsicherheit(int area, const WSM_Projekt* p) {
  S.projekt = p;
  Bemessungsoptionen_Arbeitskopie& a = kopie();
  // Has to run before the columns are built, because they decide by the switches which rows to
  // add.
  Erzwinge_Nachweis_Schalter();
  S.schalter_zustand = a.Nachweisfuehrung == 2 ? 1 : -1;
  const Farben f = {Nearest_RGB_Color(170, 85, 0), Nearest_RGB_Color(85, 43, 0), Nearest_RGB_Color(128, 64, 0)};
  // The controls added from here on are given no area of their own, so the selection must come
  // first.
  Sheet_Select_Area(area);
  Sheet_Set_Font(FONT);

  // The way of checking on a framed light-grey band across the page.
  const int grau = Nearest_RGB_Color(230, 230, 230);
  Add_Box_to_View_Area(area, 4, 6, BREITE, 32, grau);
  Add_Line_to_View_Area(area, 4, 6, BREITE, 6, f.nachweis);
  Add_Line_to_View_Area(area, BREITE, 6, BREITE, 32, f.nachweis);
  Add_Line_to_View_Area(area, BREITE, 32, 4, 32, f.nachweis);
  Add_Line_to_View_Area(area, 4, 32, 4, 6, f.nachweis);
  // The fill colour is kept and put back after the band, or the controls further down would be
  // drawn on grey as well.
  const int fill = Sheet_Get_Fill_Colour();
  Sheet_Set_Fill_Colour(grau);
  kopfzeile(LINKS, 24, "Nachweisführung", f);
  static const char* const kFuehrung[3] = {"für Vorbemessung oder einfache Fälle", "direkte Bemessung", "individuell"};
  int x = 150;
  for (int i = 0; i < 3; ++i) x += radio(x, 24, kFuehrung[i], i, &a.Nachweisfuehrung, f) + 30;
  Sheet_Set_Fill_Colour(fill);

  const int code = a.Grundbaunorm;
  // The longer column decides. With code 2, way 0 and source 1 the left one ends at 220, with the
  // friction rows, and the right one at 176, so the dividing line lies at 220 and the simplified
  // check starts at 242.
  const int unten = std::max(spalte_links(code, f), spalte_rechts(code, f));
  Add_Line_to_View_Area(area, MITTE, 44, MITTE, unten, f.kopf);
  Add_Line_to_View_Area(area, 4, unten, BREITE, unten, f.kopf);
  vereinfachter_nachweis(unten + 22, code, f);
}
