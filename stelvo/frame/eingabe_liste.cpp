// The input listing of the wall, written behind the system plot.
#include "stelvo/frame/eingabe_liste.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/listfile/oli_layout.h"
#include "stelvo/wall/beiwerte_2005_pruefung.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/boden/beiwert_tabelle.h"
#include "stelvo/boden/erddruck_beiwerte.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_texte.h"
#include "stelvo/wall/gleitkreis_spalten.h"

namespace {

// Symbols of the list font.
#define ALPHA "\272"
#define BETA "\273"
#define DELTA "\275"
#define EPS "\276"
#define GAMMA "\300"
#define PHI "\332"
#define PROMILLE "\211" /* per mille */
#define DELTA_GROSS "\243" /* capital delta */

bool Wasserstaende_Gleich(const WSM_Geometrie& g) { return std::fabs(g.d15 - g.d16) < 1e-5; }

using Texte = Oli_Texte;

// A row-number column counting from `start`.
// The columns of a load's name (at most LAST_NAME - 1 characters) and type
// (at most LASTTYP_NAME - 1): every table shows them whole, never into the
// next column; the action structure's description column holds the longest
// of the fixed loads' names as well.
constexpr int NAME_SPALTE = LAST_NAME, TYP_SPALTE = LASTTYP_NAME, BEZEICHNUNG_SPALTE = 30;
static_assert(BEZEICHNUNG_SPALTE >= LAST_NAME, "a load's name fits the description column");

void Zaehler(gleitkreis::Tabelle& t, int start) { t.Spalte("", "ZZ", 3, start, nullptr); }

void Roh_Tabelle(FILE* f, const char* layout, const char* kopf, const char* einheiten, const char* daten) {
  std::fprintf(f, "#SHOWTABLE\n 0 0 0\n%s%s%s%s#END_OF_TEXT\n", layout, kopf, einheiten, daten);
}

void Wanddaten(FILE* f, const WSM_Projekt& p) {
  Oli_Heading(f, 2, "Wanddaten");
  if (p.Reserve_Wort == 1) {
    Oli_Text(f, " Mauerwerk/Natursteinwand mit %s = %.2lf kN/m\316/3\316r", GAMMA, p.Materialwichte);
    return;
  }
  const WSM_Werkstoffe& w = p.Werkstoffe;
  char kopf[200], daten[200];
  if (p.Stahlbetonnorm == 0) {
    std::snprintf(kopf, sizeof kopf,
                  " Beton    %s\316\\WN\316r    %s\316\\R\316r    %s\316\\b1\316r     n      E\316\\b\316r        %s\n",
                  BETA, BETA, EPS, GAMMA);
    std::snprintf(daten, sizeof daten, " %s %8.1lf %6.1lf%6.1lf%8.2lf%9.1lf%8.2lf\n", w.Beton_DIN1045.name,
                  w.Beton_DIN1045.beta_WN * 0.001, w.Beton_DIN1045.beta_R * 0.001, -2.0, 2.0,
                  w.Beton_DIN1045.E_b * 0.001, p.Materialwichte);
    Roh_Tabelle(f, " 1 1 -1 -1 1\n6.0 \n", kopf,
                "         N/mm\316/2\316r  N/mm\316/2\316r   " PROMILLE "      -     N/mm\316/2\316r    kN/m\316/3\316r\n",
                daten);
  } else {
    std::snprintf(kopf, sizeof kopf,
                  " Beton     f\316\\ck\316r    %s     %s\316\\c2\316r  %s\316\\c2u\316r    n      E\316\\c\316r        %s\n",
                  ALPHA, EPS, EPS, GAMMA);
    const Concrete_Grade_EC& b = w.Beton;
    // The modulus the frame and the member design compute with.
    std::snprintf(daten, sizeof daten, " %-7.9s%6.1lf %6.3lf%6.1lf%6.1lf%7.2lf%9.1lf%8.2lf\n", b.name, b.fck * 0.001,
                  b.alpha, b.eps_c2 * 1000, b.eps_c2u * 1000, b.n, Beton_E_Modul(&p) * 0.001, p.Materialwichte);
    Roh_Tabelle(f, " 1 1 -1 -1 1\n6.5 \n", kopf,
                "          N/mm\316/2\316r   -      " PROMILLE "     " PROMILLE "     -     N/mm\316/2\316r    kN/m\316/3\316r\n",
                daten);
  }
  // The steel table follows below the concrete table: beside it, at 10.5 cm,
  // the two tables together are wider than the page and overwrite each other.
  if (p.Stahlbetonnorm == 0) {
    std::snprintf(kopf, sizeof kopf, " Betonstahl     %s\316\\S\316r       E\316\\s\316r\n", BETA);
    std::snprintf(daten, sizeof daten, " %-12s %6.1lf%9.1lf\n", w.Stahl_DIN1045.name, w.Stahl_DIN1045.beta_S * 0.001,
                  w.Stahl_DIN1045.E_s * 0.001);
    Roh_Tabelle(f, " 1 1 -1 -1 1\n12.5 \n", kopf, "               N/mm\316/2\316r    N/mm\316/2\316r\n", daten);
  } else {
    std::snprintf(kopf, sizeof kopf, " Betonstahl     f\316\\yk\316r    f\316\\tk\316r     %s\316\\su\316r    E\316\\s\316r\n", EPS);
    const Steel_Grade_EC& s = w.Stahl;
    std::snprintf(daten, sizeof daten, " %-12.12s %6.1lf %6.1lf %6.1lf%9.1lf\n", s.name, s.fyk * 0.001, s.ftk * 0.001,
                  s.eps_uk * 1000, s.Es * 0.001);
    Roh_Tabelle(f, " 1 1 -1 -1 1\n12.5 \n", kopf,
                "               N/mm\316/2\316r  N/mm\316/2\316r     " PROMILLE "    N/mm\316/2\316r\n", daten);
  }
  std::fputs("#END_OF_TEXT\n", f);
  OLI_setYPositionCM(f, 4, 0);
  Oli_Set_Left_Margin(f, 0);
}

void Bermen_Tabelle(FILE* f, int n, const WSM_Berme* b) {
  if (n <= 0 || !b) return;
  Oli_Heading(f, 2, "Bermen und Geländehöhen");
  std::vector<double> y(n), l(n), h(n), g(n);
  for (int i = 0; i < n; ++i) y[i] = b[i].Bermenbreite, l[i] = b[i].Boeschungsbreite, h[i] = b[i].Boeschungshoehe,
                              g[i] = b[i].Wichte;
  gleitkreis::Tabelle t(5, n);
  Zaehler(t, 0);
  t.Spalte("Y\316\\Anfang\316r", "cm", 7, 0, y.data());
  t.Spalte("Länge", "cm", 7, 0, l.data());
  t.Spalte("Höhe", "cm", 5, 0, h.data());
  t.Spalte(GAMMA, "kN/m\316/3\316r", 7, 2, g.data());
  t.Ausgeben(f);
}

void Gelaende_Wasser_Aushub(FILE* f, const WSM_Geometrie& g) {
  if (std::fabs(g.d12) >= 1e-5)
    Oli_Text(f, " Geländeabschluss        : y\316\\%s\316r = %.0lf cm, %s = %.0lf°, %s = %.2lf kN/m\316/3\316r", BETA, g.d13,
             BETA, g.d12, GAMMA, g.d14);
  if (Wasserstaende_Gleich(g))
    Oli_Text(f, " Grundwasserstand        : z = %.0lf cm (erd- und luftseitig)", g.d15);
  else
    Oli_Text(f, " Grundwasserstand erdseitig: z = %.0lf cm, luftseitig: z = %.0lf cm", g.d15, g.d16);
  Oli_Text(f, " Aushubtiefe vor der Wand: z = %.0lf cm\n", g.d17);
}

void Linienlasten(FILE* f, int n, const WSM_Linienlast* l) {
  if (n <= 0 || !l) return;
  Oli_Heading(f, 2, "Linienlasten (alle Daten beziehen sich auf einen Meter Wandbreite)");
  Texte name(n, NAME_SPALTE), typ(n, TYP_SPALTE), lf(n, 7);
  std::vector<double> z(n), py(n), pz(n), m(n);
  for (int i = 0; i < n; ++i) {
    name.Setze(i, l[i].Name), typ.Setze(i, l[i].Lasttyp_Name), lf.Setze(i, Last_Situationen_Text(l[i].Lastoptionen));
    z[i] = l[i].z, py[i] = l[i].Py, pz[i] = l[i].Pz, m[i] = l[i].M;
  }
  // Two tables, as the area loads have them: what each load is, then its
  // place and values; both name the load.
  gleitkreis::Tabelle w(4, n);
  Zaehler(w, 201);
  name.Spalte(w, "Name");
  typ.Spalte(w, "Typ");
  lf.Spalte(w, "LF");
  w.Ausgeben(f);
  gleitkreis::Tabelle t(6, n);
  Zaehler(t, 201);
  name.Spalte(t, "Name");
  t.Spalte("z", "cm", 7, 0, z.data());
  t.Spalte("P\316\\y\316r", "kN", 8, 2, py.data());
  t.Spalte("P\316\\z\316r", "kN", 8, 2, pz.data());
  t.Spalte("M", "kNm", 8, 2, m.data());
  t.Ausgeben(f);
}

// One row of a factor table: a text (with an optional second line), a symbol
// and the three values of a stored triple; a row without a triple shows
// "---" in its value cells, an empty row is a blank line.
struct Beiwert_Zeile {
  std::string text;
  std::string symbol;
  int tripel = -1;
  const char* weiter = nullptr;  // the text's second line, without values
};

std::string Gamma_Symbol(const char* format) { return Beiwert_Symbol(format); }

// The text column: with the symbol column (9 wide under "Formelz."), the
// three value columns and a separator after each, a row takes 50 + 10 + 3 * 8
// = 84 of the page's 85 characters. A cell shows at most TEXT_BREITE - 1 characters;
// longer row texts are given a second line.
constexpr int TEXT_BREITE = 49;
constexpr int TEXT_ZELLE = 80;  // bytes of a text cell, style escapes included
constexpr int SYMBOL_ZELLE = 18;

// The section: its heading and the table, kept on one page (the table is far
// shorter than a page), so that no section or group heading of the table, and
// no row text's second line, is parted from the rows it belongs to. The room
// is reckoned in the viewer's table lines: the heading, the column heads and
// their rule take six.
void Beiwert_Abschnitt_Drucken(FILE* f, const char* titel, const char* formel_kopf,
                               const std::vector<Beiwert_Zeile>& zeilen, const double (*tripel)[3]) {
  int n = 0;
  for (const Beiwert_Zeile& z : zeilen) n += z.weiter ? 2 : 1;
  OLI_reserveSpaceCM(f, (n + 6) * OLI_FIXED_LINE_CM);
  Oli_Heading(f, 2, "%s", titel);
  Texte texte(n, TEXT_BREITE, TEXT_ZELLE), symbole(n, 7, SYMBOL_ZELLE);
  std::vector<double> werte[3];
  int i = 0;
  auto zeile = [&](const std::string& text, const std::string& symbol, const double* w, double ohne) {
    texte.Setze(i, text);
    symbole.Setze(i++, symbol.empty() ? std::string(12, ' ') : symbol);
    for (int c = 0; c < 3; ++c) werte[c].push_back(w ? w[c] : ohne);
  };
  for (const Beiwert_Zeile& z : zeilen) {
    zeile(z.text, z.symbol, z.tripel < 0 ? nullptr : tripel[z.tripel], z.text.empty() ? OLI_BLANK : OLI_MISSING);
    if (z.weiter) zeile(z.weiter, "", nullptr, OLI_BLANK);
  }
  Oli_Set_Left_Margin(f, 0);
  gleitkreis::Tabelle t(5, n);
  texte.Spalte(t, "Einwirkung bzw. Beanspruchung");
  symbole.Spalte(t, formel_kopf);
  const char* kopf[3] = {"LF 1", "LF 2", "LF 3"};
  for (int c = 0; c < 3; ++c) t.Spalte(kopf[c], "-", 7, 3, werte[c].data());
  t.Ausgeben(f);
}

// A section heading of a factor table: bold and underlined.
std::string Abschnitt(const char* text) { return std::string("\316b\316_") + text + "\316r"; }
// A group heading: bold.
std::string Gruppe(const char* text) { return std::string("\316b") + text + "\316r"; }

void Einwirkungsbeiwerte(FILE* f, const WSM_Projekt& p) {
  if (p.Grundbaunorm != 1 || Check_Einwirkungsbeiwerte_2005(&p.Einwirkungsbeiwerte_2005[0][0], 0, -1) == 0) return;
  char gz2_g[100], gz2_q[100];
  std::snprintf(gz2_g, sizeof gz2_g, "%s\316\\G\316r = %.3lf für ständige Einwirkungen", GAMMA,
                p.Einwirkungsbeiwerte_2005[11][0]);
  std::snprintf(gz2_q, sizeof gz2_q, "%s\316\\Q\316r = %.3lf für veränderliche Einwirkungen", GAMMA,
                p.Einwirkungsbeiwerte_2005[12][0]);
  const char* beanspruchungen = "bzw. Beanspruchungen";
  const std::vector<Beiwert_Zeile> zeilen = {
      {Abschnitt("GZ 1A: Verlust der Lagesicherheit"), ""},
      {"Günstige ständige Einwirkungen", Gamma_Symbol("%s\316\\G,stb\316r"), 0},
      {"Ungünstige ständige Einwirkungen", Gamma_Symbol("%s\316\\G,dst\316r"), 1},
      {"Strömungskraft bei günstigem Untergrund", Gamma_Symbol("  %s\316\\H\316r  "), 2},
      {"Strömungskraft bei ungünstigem Untergrund", Gamma_Symbol("  %s\316\\H\316r  "), 3},
      {"Ungünstige veränderliche Einwirkungen", Gamma_Symbol("%s\316\\Q,dst\316r"), 4},
      {"", ""},
      {Abschnitt("GZ 1B: Versagen von Bauwerken und Bauteilen"), ""},
      {"Beanspruchungen aus ständigen Einwirkungen", Gamma_Symbol("  %s\316\\G\316r  "), 5, "allgemein"},
      {"Beanspruchungen aus ständigen Einwirkungen", Gamma_Symbol(" %s\316\\E0g\316r "), 6, "aus Erdruhedruck"},
      {"Beanspruchungen aus günstigen ständigen", Gamma_Symbol("%s\316\\G,inf\316r"), 7, "Einwirkungen"},
      {"Beanspruchungen aus ungünstigen veränderlichen", Gamma_Symbol("  %s\316\\Q\316r  "), 8, "Einwirkungen"},
      {"", ""},
      {Abschnitt("GZ 1C: Verlust der Gesamtstandsicherheit"), ""},
      {"Ständige Einwirkungen", Gamma_Symbol("  %s\316\\G\316r  "), 9},
      {"Ungünstige veränderliche Einwirkungen", Gamma_Symbol("  %s\316\\Q\316r  "), 10},
      {"", ""},
      {Abschnitt("GZ 2: Gebrauchstauglichkeit"), ""},
      {gz2_g, "", -1, beanspruchungen},
      {gz2_q, "", -1, beanspruchungen},
  };
  Beiwert_Abschnitt_Drucken(f, "Sicherheitsbeiwerte auf Einwirkungsseite", "Formel", zeilen, p.Einwirkungsbeiwerte_2005);
}

void Widerstandsbeiwerte(FILE* f, const WSM_Projekt& p) {
  if (p.Grundbaunorm != 1) return;
  double alle[BEIWERTE_2005];
  std::memcpy(alle, p.Einwirkungsbeiwerte_2005, sizeof p.Einwirkungsbeiwerte_2005);
  std::memcpy(alle + EINWIRKUNGSBEIWERTE_2005, p.Widerstandsbeiwerte_2005, sizeof p.Widerstandsbeiwerte_2005);
  if (Check_Widerstandsbeiwerte_2005(alle, 0, -1) == 0) return;
  const std::vector<Beiwert_Zeile> zeilen = {
      {Abschnitt("GZ 1B: Versagen von Bauwerken und Bauteilen"), ""},
      {Gruppe("Bodenwiderstände"), ""},
      {"Erdwiderstand und Grundbruchwiderstand", Gamma_Symbol("%s\316\\Ep\316r,%s\316\\Gr\316r"), 0},
      {"Gleitwiderstand", Gamma_Symbol("%s\316\\Gl\316r"), 1},
      {Gruppe("Pfahlwiderstände"), ""},
      {"Pfahldruckwiderstand bei Probebelastung", Gamma_Symbol("  %s\316\\Pc\316r "), 2},
      {"Pfahlzugwiderstand bei Probebelastung", Gamma_Symbol("  %s\316\\Pt\316r "), 3},
      {"Pfahlwiderstand auf Druck und Zug aufgrund von", Gamma_Symbol("  %s\316\\P\316r  "), 4, "Erfahrungswerten"},
      {Gruppe("Verpressankerwiderstände"), ""},
      {"Widerstand des Stahlzuggliedes", Gamma_Symbol("  %s\316\\M\316r  "), 5},
      {"Herausziehen des Verpresskörpers", Gamma_Symbol("  %s\316\\A\316r  "), 6},
      {"", ""},
      {Abschnitt("GZ 1C: Verlust der Gesamtstandsicherheit"), ""},
      {Gruppe("Scherfestigkeit"), ""},
      {"Reibungsbeiwert tan " PHI "' des dränierten Bodens",
       GAMMA "\316\\" PHI "'\316r," GAMMA "\316\\" PHI "u\316r", 7,
       "und tan " PHI "\316\\u\316r des undränierten Bodens"},
      {"Kohäsion c' des dränierten Bodens", Gamma_Symbol("%s\316\\c\316r,%s\316\\cu\316r"), 8,
       "und Scherfestigkeit c\316\\u\316r des undränierten Bodens"},
      {Gruppe("Herausziehwiderstände"), ""},
      {"Boden- bzw. Felsnägel, Ankerzugpfähle", Gamma_Symbol("%s\316\\N\316r,%s\316\\Z\316r"), 9},
      {"Verpresskörper von Verpressankern", Gamma_Symbol("  %s\316\\A\316r  "), 10},
      {"Flexible Bewehrungselemente", Gamma_Symbol("%s\316\\B\316r"), 11},
  };
  Beiwert_Abschnitt_Drucken(f, "Sicherheitsbeiwerte auf Widerstandsseite", "Formelz.", zeilen,
                          p.Widerstandsbeiwerte_2005);
}

// The wall friction per roughness class, short and long. The texts of the
// classes 1 to 3 take delta, phi, delta(, phi, delta); those of the smooth
// class 4 only deltas.
struct Rauheit_Text {
  const char* kurz;
  const char* lang;
};
constexpr Rauheit_Text RAUHEIT[4] = {
    {"Wandbeschaffenheit: verzahnt => %s = 2/3 %s, sofern %s\316\\Bodenschicht\316r = auto",
     "Wandbeschaffenheit: verzahnt => %s \316\\ebene Gleitfl.\316r = 2/3 %s und %s \316\\gekrümmte "
     "Gleitfl.\316r = %s, sofern %s\316\\Schicht\316r = auto"},
    {"Wandbeschaffenheit: rau => %s = 2/3 %s, sofern %s\316\\Bodenschicht\316r = auto",
     "Wandbeschaffenheit: rau => %s\316\\ebene Gleitfl.\316r = 2/3%s und %s\316\\gekr. "
     "Gleitfl.\316r=min(27.5, %s-2.5), sofern %s\316\\Schicht\316r = auto"},
    {"Wandbeschaffenheit: weniger rau => %s \316 = 1/3 %s, sofern %s\316\\Bodenschicht\316r = auto",
     "Wandbeschaffenheit: weniger rau => %s\316\\ebene Gleitfl.\316r = 1/3%s und %s\316\\gekr. "
     "Gleitfl.\316r = 1/2%s, sofern %s\316\\Schicht\316r = auto"},
    {"Wandbeschaffenheit: glatt => %s = 0, sofern %s\316\\Bodenschicht\316r = auto",
     "Wandbeschaffenheit: glatt => %s \316\\ebene Gleitfl.\316r = 0 und %s \316\\gekrümmte Gleitfl.\316r "
     "= 0, sofern %s\316\\Schicht\316r = auto"},
};

void Wandbeschaffenheit(FILE* f, const WSM_Projekt& p) {
  const int k = p.Wandbeschaffenheit;
  if (k < 1 || k > 4) {
    Oli_Text(f, "Wandbeschaffenheit: fehlerhafter Parameter");
    return;
  }
  // The long texts name both slip-plane kinds; they apply whenever passive
  // earth pressure is taken, since every passive method uses curved planes.
  const bool lang = (p.Passiv_Optionen & 1) != 0;
  const char* text = lang ? RAUHEIT[k - 1].lang : RAUHEIT[k - 1].kurz;
  const char* zweites = k == 4 ? DELTA : PHI;
  Oli_Text(f, text, DELTA, zweites, DELTA, zweites, DELTA);
}

void Einstellungen(FILE* f, const WSM_Projekt& p) {
  Oli_Heading(f, 2, "Allgemeine Berechnungseinstellungen");
  Wandbeschaffenheit(f, p);
  if (p.Gleitflaechen_Aussen & 1) {
    Oli_Text(f, "Nachweise der äußeren Standsicherheit mit Hilfe geneigter Gleitflächen (Rutschkeilverfahren)");
    const double y = p.Arbeitswerte.Gleitfuge_y, z = p.Arbeitswerte.Gleitfuge_t;
    if (z > 0.01)
      Oli_Text(f, "errechneter Wandschnittpunkt bei y = %.1lf cm und z = %.1lf cm", y, z);
    else
      Oli_Text(f, "errechneter Schnittpunkt mit dem Gelände bei y = %.1lf cm und z = %.1lf cm", y, z);
  } else {
    Oli_Text(f, "Nachweise der äußeren Standsicherheit mit Hilfe lotrechter Gleitflächen (Ersatzwandverfahren)");
  }
  if (p.Passiv_Optionen & 1) {
    // The situations or load cases it is taken in, when any is chosen.
    std::string faelle;
    static const char* const bs[4] = {"BS-P", "BS-T", "BS-A", "BS-E"};
    static const char* const lf[3] = {"LF1", "LF2", "LF3"};
    const int bits = p.Grundbaunorm == 2 ? 4 : 3;
    for (int i = 0; i < bits; ++i)
      if (p.Passiv_Optionen & (2 << i)) faelle += (faelle.empty() ? " in " : ", ") + std::string(p.Grundbaunorm == 2 ? bs[i] : lf[i]);
    Oli_Text(f, "Mit Berücksichtigung des passiven Erddruckes%s", faelle.c_str());
    if (const char* name = Erdwiderstand_Verfahren_Name(p.Passiv_Verfahren))
      Oli_Text(f, "Erdwiderstand mit gekrümmten Gleitflächen nach %s", name);
  } else {
    Oli_Text(f, "Ohne Berücksichtigung des passiven Erddruckes");
  }
  Oli_Text(f, "Ausbreitungswinkel für Blocklasten: %.2lf°", p.Ausbreitungswinkel_Blocklast);
  if (p.Erddruck_Optionen & 1) Oli_Text(f, "Erddruckumlagerung gemäß DIN4085:1987-02");
  if (p.Erddruck_Optionen & 2)
    Oli_Text(f, "Mindesterddruckbeiwert: %.2lf -", p.Mindesterddruckbeiwert);
  else
    Oli_Text(f, "Mindesterddruckbeiwert gemäß DIN 4085, 6.3.1.5 berechnen");
  if (!Wasserstaende_Gleich(p.Geometrie)) {
    if (p.Grundwasser_Optionen & 2)
      Oli_Text(f, "Berechnung mit Berücksichtigung des Strömungsdruckes nach Bent Hansen");
    else
      Oli_Text(f, "Berechnung ohne Berücksichtigung des Strömungsdruckes");
  }
  static const char* const lager[3] = {"am Anfang des vorderen Sporns", "unter dem Fuß der Wand",
                                       "am Ende des hinteren Sporns"};
  if (p.Lagerposition >= 1 && p.Lagerposition <= 3)
    Oli_Text(f, "Lager der Horizontalkräfte für Nachweise der inneren Standsicherheit %s", lager[p.Lagerposition - 1]);
}

// One load row of the action structure in the columns of its header (name,
// description, type, kind of load), the stored texts without their padding
// and the type with a capital as the fixed rows write "Ständig".
void Einwirkungszeile(FILE* f, int lf, const char* name, const char* typ, const char* art) {
  auto ohne_rand = [](const char* text) {
    std::string s = text;
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  };
  std::string t = ohne_rand(typ);
  if (!t.empty() && t[0] >= 'a' && t[0] <= 'z') t[0] = static_cast<char>(t[0] - 'a' + 'A');
  const std::string nummer = "Lf" + std::to_string(lf);
  char zeile[160];
  std::snprintf(zeile, sizeof zeile, "  %-7s%-*s%-*s%s", nummer.c_str(), BEZEICHNUNG_SPALTE, ohne_rand(name).c_str(),
                TYP_SPALTE, t.c_str(), art);
  std::fprintf(f, "%s\n", ohne_rand(zeile).insert(0, "  ").c_str());
}

void Einwirkungsstruktur(FILE* f, const WSM_Projekt& p) {
  Oli_Heading(f, 1, "Beschreibung der Einwirkungsstruktur");
  std::fprintf(f, "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 3\n 7.0 %d.0 %d.0\n", 7 + BEZEICHNUNG_SPALTE,
               7 + BEZEICHNUNG_SPALTE + TYP_SPALTE);
  std::fprintf(f, "  %-7s%-*s%-*s%s\n", "Name", BEZEICHNUNG_SPALTE, "Bezeichnung", TYP_SPALTE, "Typ", "Lastart");
  Einwirkungszeile(f, 1, "Eigengewicht Winkelstützwand", "Ständig", "");
  Einwirkungszeile(f, 2, "Eigengewicht Boden", "Ständig", "");
  if (!Wasserstaende_Gleich(p.Geometrie)) Einwirkungszeile(f, 3, "Wasserüberdruck", "Ständig", "");
  if (p.Flaechenlasten)
    for (int i = 0; i < p.Anzahl_Flaechenlasten; ++i)
      Einwirkungszeile(f, 101 + i, p.Flaechenlasten[i].Name, p.Flaechenlasten[i].Lasttyp_Name, "Flächenlast");
  if (p.Linienlasten)
    for (int i = 0; i < p.Anzahl_Linienlasten; ++i)
      Einwirkungszeile(f, 201 + i, p.Linienlasten[i].Name, p.Linienlasten[i].Lasttyp_Name, "Linienlast");
  std::fputs("#END_OF_TEXT\n", f);
}

// A stored value when its flag bit is set, else the marker of a computed value.
double Vorgabe(int vorgaben, int bit, double wert) { return (vorgaben >> bit) & 1 ? wert : OLI_AUTOMATIC; }

}  // namespace

std::string Last_Situationen_Text(int o) {
  if (!(o & 0xE)) return "unber. !";
  std::string s;
  s += o & 2 ? "1 " : "  ";
  s += o & 4 ? "2 " : "  ";
  s += o & 8 ? "3" : " ";
  return s;
}

std::string Last_Ansatz_Text(const WSM_Flaechenlast& l) {
  std::string s = l.Erddruckform == 1 ? "T" : "R";
  s += l.Schichtregel ? "/s" : "/m";
  s += l.Lastoptionen & 1 ? "/teilb." : "/vollst.";
  return s;
}

void Print_Soil_Parameters(FILE* f, int n, const WSM_Bodenschicht* s) {
  if (n <= 0 || !s) return;
  Oli_Heading(f, 2, "Bodenparameter");
  Texte name(n, 11);
  std::vector<double> w[12];
  for (auto& v : w) v.resize(n);
  for (int i = 0; i < n; ++i) {
    const bool letzte = i == n - 1;
    name.Setze(i, s[i].Name);
    w[0][i] = letzte ? OLI_INFINITE : s[i].Dicke;
    w[1][i] = letzte ? OLI_INFINITE : s[i].Unterkante;
    w[2][i] = s[i].Phi;
    w[3][i] = s[i].Gamma;
    w[4][i] = s[i].Gamma_Auftrieb;
    w[5][i] = s[i].Kohaesion;
    w[6][i] = Vorgabe(s[i].Vorgaben, 0, s[i].Delta_a);
    w[7][i] = Vorgabe(s[i].Vorgaben, 6, s[i].Delta_p);
    w[8][i] = Vorgabe(s[i].Vorgaben, 1, s[i].K_agh);
    w[9][i] = Vorgabe(s[i].Vorgaben, 5, s[i].K_pgh);
    w[10][i] = Vorgabe(s[i].Vorgaben, 2, s[i].K_ch);
    w[11][i] = s[i].Es;
  }
  // Two tables, each narrower than the page: the layers' weights and
  // strength, then their wall friction and earth-pressure factors; both
  // name the layer.
  gleitkreis::Tabelle t(8, n);
  Zaehler(t, 0);
  name.Spalte(t, "Name");
  t.Spalte("h", "cm", 6, 0, w[0].data());
  t.Spalte("z", "cm", 6, 0, w[1].data());
  t.Spalte(PHI, "°", 5, 2, w[2].data());
  t.Spalte(GAMMA, "kN/m\316/3\316r", 5, 2, w[3].data());
  t.Spalte(GAMMA "'", "kN/m\316/3\316r", 5, 2, w[4].data());
  t.Spalte("c", "kN/m\316/2\316r", 6, 2, w[5].data());
  t.Ausgeben(f);
  gleitkreis::Tabelle e(8, n);
  Zaehler(e, 0);
  name.Spalte(e, "Name");
  e.Spalte(DELTA "\316\\a\316r", "°", 6, 2, w[6].data());
  e.Spalte(DELTA "\316\\p\316r", "°", 6, 2, w[7].data());
  e.Spalte("k\316\\ah\316r", "-", 5, 2, w[8].data());
  e.Spalte("k\316\\ph\316r", "-", 5, 2, w[9].data());
  e.Spalte("k\316\\ch\316r", "-", 5, 2, w[10].data());
  e.Spalte("E\316\\m\316r", "MN/m\316/2\316r", 6, 1, w[11].data()).factor = 0.001;
  e.Ausgeben(f);
}

void Print_Area_Loads(FILE* f, int n, const WSM_Flaechenlast* l) {
  if (n <= 0 || !l) return;
  Oli_Heading(f, 2, "Flächenlasten (alle Daten beziehen sich auf einen Meter Wandbreite)");
  Texte name(n, NAME_SPALTE), typ(n, TYP_SPALTE), ort(n, 13), lf(n, 7), ansatz(n, 12);
  std::vector<double> ya(n), dz(n), lang(n), breit(n), q(n), h(n);
  for (int i = 0; i < n; ++i) {
    name.Setze(i, l[i].Name), typ.Setze(i, l[i].Lasttyp_Name), ort.Setze(i, l[i].Ort_Name);
    lf.Setze(i, Last_Situationen_Text(l[i].Lastoptionen)), ansatz.Setze(i, Last_Ansatz_Text(l[i]));
    ya[i] = l[i].ya, dz[i] = l[i].Tiefe, q[i] = l[i].q, h[i] = l[i].H;
    lang[i] = l[i].Laenge_gegeben ? l[i].l : OLI_INFINITE;
    breit[i] = l[i].Blocklast_gegeben ? l[i].b : OLI_INFINITE;
  }
  // Two tables, each narrower than the page: what and where each load is,
  // then its extent, values and how it is taken; both name the load.
  gleitkreis::Tabelle t(5, n);
  Zaehler(t, 101);
  name.Spalte(t, "Name");
  typ.Spalte(t, "Typ");
  ort.Spalte(t, "Ort");
  lf.Spalte(t, "LF");
  t.Ausgeben(f);
  gleitkreis::Tabelle w(9, n);
  Zaehler(w, 101);
  name.Spalte(w, "Name");
  w.Spalte("y\316\\A\316r", "cm", 5, 0, ya.data());
  w.Spalte(DELTA_GROSS "z", "cm", 5, 0, dz.data());
  w.Spalte("l", "cm", 5, 0, lang.data());
  w.Spalte("b", "cm", 5, 0, breit.data());
  w.Spalte("q", "kN/m\316/2\316r", 7, 2, q.data());
  w.Spalte("H", "kN/m", 6, 2, h.data());
  ansatz.Spalte(w, "Ansatz");
  w.Ausgeben(f);
  Oli_Indented_Text(f,
                    " T = Trapezförmig, R = Rechteckförmig, s = schichtweise, m = mitteln, teilbar = Lastbild wird "
                    "geteilt wenn ungünstig, vollst. = Lastbild ist immer vollständig");
}

void Write_Input_Listing(FILE* f, const WSM_Projekt* p) {
  Wanddaten(f, *p);
  Print_Soil_Parameters(f, p->Anzahl_Bodenschichten, p->Bodenschichten);
  Bermen_Tabelle(f, p->Anzahl_Bermen, p->Bermen);
  Gelaende_Wasser_Aushub(f, p->Geometrie);
  Linienlasten(f, p->Anzahl_Linienlasten, p->Linienlasten);
  Print_Area_Loads(f, p->Anzahl_Flaechenlasten, p->Flaechenlasten);
  Einwirkungsbeiwerte(f, *p);
  Widerstandsbeiwerte(f, *p);
  Einstellungen(f, *p);
  Einwirkungsstruktur(f, *p);
}
