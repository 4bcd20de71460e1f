// Tables of the slope-failure check (see gleitkreis_tabellen.h).
#include "stelvo/wall/gleitkreis_tabellen.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "stelvo/core/alloc.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/wall/gleitkreis_auswertung.h"
#include "stelvo/wall/gleitkreis_spalten.h"
#include "stelvo/wall/gleitkreis_urteil.h"
#include "stelvo/wall/gleitkreis_zustand.h"

namespace {
using gleitkreis::Tabelle;

// List-font symbols.
const char* const ALPHA = "\251";  // alpha
const char* const ETA = "\301";    // eta
const char* const MU = "\306";     // mu
// This is a threshold, not an exact marker: the tables test ratios with >=, so larger values also
// count as no circle.
constexpr double KEIN_KREIS = GLEITKREIS_NICHT_SINNVOLL;
constexpr double LEER = OLI_MISSING;  // empty cell

// Any nonzero ergebnisart selects the utilisation layout, 0 the safety layout. Headings, formulas
// and columns all ask this one function, which keeps them in step.
bool Utilisation(const WSM_Gleitkreis_Lauf* l) { return l->ergebnisart != 0; }
bool Anker(const WSM_Gleitkreis_Lauf* l) { return l->anzahl_anker > 0; }

// The sum of the resisting forces as the moment table heads it.
std::string Resisting_Sum(const WSM_Gleitkreis_Lauf* l) {
  // The load flags come from the global working state, not from lauf, so that state must still be
  // the one built for the run being listed.
  const Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
  std::string s = "T\316\\G\316r";
  if (z.Mit_Auflast) s += "+T\316\\Q\316r";
  // Utilisation mode splits the anchor share into two terms, safety mode has one. With surcharge,
  // anchors and piles in utilisation mode the sum reads T_G+T_Q+T_A,d+T_A0,d+T_Pf.
  if (Anker(l)) s += Utilisation(l) ? "+T\316\\A,d\316r+T\316\\A0,d\316r" : "+T\316\\A\316r";
  if (l->anzahl_pfaehle > 0) s += "+T\316\\Pf\316r";
  return s;
}

}  // namespace

// Prints two fixed columns, the resisting and the driving forces, followed by those moments that
// apply to this run. Each array shown must hold n values, one per row.
void Write_Gleitkreis_Momente(FILE* liste, int ebene, const WSM_Gleitkreis_Lauf* lauf, int n,
                              const int* zeilen, int text_breite, const char* situationen,
                              const Gleitkreis_Momente& m) {
  const Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
  Oli_Heading(liste, ebene, "Wirksame Kräfte und Momente ");
  Tabelle t(16, n, zeilen, text_breite, situationen);
  t.Spalte(Resisting_Sum(lauf).c_str(), "kN/m", 7, 1, m.sum_t);
  char treibend[80];
  std::snprintf(treibend, sizeof treibend, "%s\316/.\316rsin %s",
                z.Mit_Auflast ? "(G+Q\316\\A\316r)" : "G", ALPHA);
  t.Spalte(treibend, "kN/m", 7, 1, m.treibend);
  // The conditions repeat those in Resisting_Expression and Driving_Expression, so every moment
  // named in the printed formula has its column here. Change them together. The W,Ep and W,Ü
  // columns exclude each other through porenwasserdruck. For a column that is not shown only the
  // pointer is copied, its values are not read here.
  const struct {
    bool gezeigt;
    const char* symbol;
    const double* werte;
    const char* legende;
  } spalten[] = {
      {lauf->erdwiderstand_austritt != 0, "M\316\\Ep\316r", m.m_ep,
       "haltendes Moment aus Erdwiderstand am Austrittsende"},
      {lauf->erdwiderstand_austritt && lauf->porenwasserdruck, "M\316\\W,Ep\316r", m.m_w_ep,
       "Moment aus Wasserdruck auf Erdwiderstandsfläche am Austrittsende"},
      {z.Mit_Oberflaechenwasser != 0, "M\316\\W,Oberfl\316r", m.m_w_oberfl, "Moment aus Oberflächenwasser"},
      {!lauf->porenwasserdruck, "M\316\\W,Ü\316r", m.m_w_ue, "antreibendes Moment aus Wasserüberdruck"},
      {Anker(lauf) && !Utilisation(lauf), "M\316\\N,A\316r", m.m_n_a, "Moment aus N\316\\A\316r"},
      {Anker(lauf) && Utilisation(lauf), "M\316\\A,d\316r", m.m_a_d, nullptr},
      {Anker(lauf) && Utilisation(lauf), "M\316\\A0,d\316r", m.m_a0_d, nullptr},
      {z.Mit_Horizontallast != 0, "M\316\\H\316r", m.m_h, "Moment aus äußeren Horizontallasten"},
      {z.Mit_Momentenlast != 0, "M\316\\M\316r", m.m_m, "Moment aus äußeren Momenteneinwirkungen"},
  };
  for (const auto& s : spalten) {
    if (!s.gezeigt) continue;
    t.Spalte(s.symbol, "kNm/m", 7, 1, s.werte);
    // Only a column that is shown gets a legend entry; the two anchor moments of utilisation mode
    // carry a null text and add none.
    if (s.legende) Oli_Legend_Add(s.symbol, s.legende);
  }
  t.Ausgeben(liste);
}

namespace {
using gleitkreis::Tabelle;

// Builds the text of the resisting moment: radius times the sum of tangential forces, plus the
// moments that act without that lever arm.
std::string Resisting_Expression(const WSM_Gleitkreis_Lauf* l) {
  std::string s = "r\316/.\316r(" + Resisting_Sum(l) + ")";
  if (l->erdwiderstand_austritt) s += "+M\316\\Ep\316r";
  if (Anker(l) && Utilisation(l)) s += "+M\316\\A,d\316r";
  return s;
}

// Builds the text of the driving moment. Terms with a minus reduce it when their value is
// positive; only the water overpressure is added. A run in safety mode with anchors, without
// pore-water pressure and without extra loads gives r.(G.sin(alpha))-M_N,A+M_W,Ü.
std::string Driving_Expression(const WSM_Gleitkreis_Lauf* l) {
  const Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
  std::string s = std::string("r\316/.\316r(") + (z.Mit_Auflast ? "(G+Q)" : "G") + "\316/.\316rsin(" +
                  ALPHA + "))";
  if (Anker(l)) s += Utilisation(l) ? "-M\316\\A0,d\316r" : "-M\316\\N,A\316r";
  if (l->erdwiderstand_austritt && l->porenwasserdruck) s += "-M\316\\W,Ep\316r";
  if (z.Mit_Oberflaechenwasser) s += "-M\316\\W,Oberfl\316r";
  if (!l->porenwasserdruck) s += "+M\316\\W,Ü\316r";
  if (z.Mit_Horizontallast) s += "-M\316\\H\316r";
  if (z.Mit_Momentenlast) s += "-M\316\\M\316r";
  return s;
}

}  // namespace

// Safety mode reads eta_vorh, eta_erf and verhaeltnis; utilisation mode reads verhaeltnis, e_md
// and r_md. The verdict u is printed as given, so it must stem from the same rows.
void Print_Gleitkreis_Sicherheit(FILE* liste, int ebene, const WSM_Gleitkreis_Lauf* lauf, int n,
                                 const int* zeilen, int text_breite, const char* situationen,
                                 const Gleitkreis_Sicherheiten& s, const Gleitkreis_Urteil& u) {
  // Both modes share these two texts but use them the opposite way round: the safety is resisting
  // over driving, the utilisation driving over resisting.
  const std::string haltend = Resisting_Expression(lauf), treibend = Driving_Expression(lauf);
  if (!Utilisation(lauf)) {
    // Copies, because the blanking below must not reach the caller's arrays.
    std::vector<double> eta(s.eta_vorh, s.eta_vorh + n), verh(s.verhaeltnis, s.verhaeltnis + n);
    // The ratio alone decides whether a row has a circle; it blanks both computed columns, while
    // the required safety stays visible.
    for (int i = 0; i < n; ++i)
      if (verh[i] >= KEIN_KREIS) eta[i] = verh[i] = LEER;
    Oli_Heading(liste, ebene, "Sicherheiten");
    Oli_Text(liste, "%s\316\\vorh\316r = (%s)/(%s)", ETA, haltend.c_str(), treibend.c_str());
    Tabelle t(5, n, zeilen, text_breite, situationen);
    char sym[3][40];
    std::snprintf(sym[0], sizeof sym[0], "%s\316\\vorh\316r", ETA);
    std::snprintf(sym[1], sizeof sym[1], "%s\316\\erf\316r", ETA);
    std::snprintf(sym[2], sizeof sym[2], "%s\316\\vorh\316r/%s\316\\erf\316r", ETA, ETA);
    t.Spalte(sym[0], "-", 5, 2, eta.data());
    t.Spalte(sym[1], "-", 5, 2, s.eta_erf);
    t.Spalte(sym[2], "-", 5, 2, verh.data());
    t.Ausgeben(liste);
  } else {
    std::vector<double> mu(n);
    // The test has to come before the conversion, otherwise the placeholder ratio would be turned
    // into a utilisation like a real one and fill the cell.
    for (int i = 0; i < n; ++i) mu[i] = s.verhaeltnis[i] >= KEIN_KREIS ? LEER : Gleitkreis_Ausnutzung(s.verhaeltnis[i]);
    Oli_Heading(liste, ebene, "Ausnutzung");
    Oli_Text(liste, "%s = E\316\\M,d\316r / R\316\\M,d\316r", MU);
    Oli_Text(liste, "E\316\\M,d\316r = %s", treibend.c_str());
    Oli_Text(liste, "R\316\\M,d\316r = %s", haltend.c_str());
    Tabelle t(5, n, zeilen, text_breite, situationen);
    t.Spalte("E\316\\M,d\316r", "kNm/m", 9, 2, s.e_md);
    t.Spalte("R\316\\M,d\316r", "kNm/m", 9, 2, s.r_md);
    t.Spalte(MU, "-", 6, 3, mu.data());
    t.Ausgeben(liste);
  }
  Print_Nachweis_Urteil(liste, u);
}

void Write_Gleitkreis_Sicherheit(FILE* liste, int notizliste, int ebene,
                                 const WSM_Gleitkreis_Lauf* lauf, int n, const int* zeilen,
                                 int text_breite, const char* situationen,
                                 const Gleitkreis_Sicherheiten& s) {
  // The verdict is formed from the raw ratios, before any cell is blanked for printing.
  const Gleitkreis_Urteil u = Beurteile_Gleitkreise(lauf, n, s.verhaeltnis);
  Print_Gleitkreis_Sicherheit(liste, ebene, lauf, n, zeilen, text_breite, situationen, s, u);
  Nachweis_Urteil_Ablegen(u, notizliste);
}

void Write_Kombination_Lasten(FILE* liste, int ebene, const WSM_Gleitkreis_Lauf* lauf) {
  // Bytes per load-type cell, terminator included. The longest text, "veränderlich", has 12
  // letters and needs at most 14 bytes even if the umlaut takes two.
  constexpr int TYP = 15;
  // Writes the text of row i at its fixed offset in one contiguous buffer, so row 2 starts at byte
  // 30. Any nonzero art is permanent.
  auto typ = [](std::vector<char>& texte, int i, int art) {
    std::snprintf(&texte[static_cast<size_t>(i) * TYP], TYP, "%s", art ? "ständig" : "veränderlich");
  };
  for (int k = 0; k < lauf->anzahl_kombinationen; ++k) {
    const Gleitkreis_Kombination& c = lauf->kombinationen[k];
    // Negative counts become 0 before they are added and used as sizes. Unclamped, -1 strip loads
    // and 1 line load would sum to 0 and the combination would be skipped.
    const int nf = std::max(0, c.anzahl_flaechenlasten), nl = std::max(0, c.anzahl_linienlasten);
    if (nf + nl == 0) continue;
    Oli_Heading(liste, ebene, "Bemessungssituation %s", c.name);
    if (nf > 0) {
      Oli_Heading(liste, ebene + 1, "Flächenlasten");
      // The loads are records, but the table takes one contiguous array per column, so they are
      // transposed first. The data() pointers are taken only after the loop, since push_back may
      // move the storage.
      std::vector<double> w[5];
      std::vector<char> texte(static_cast<size_t>(nf) * TYP, 0);
      for (int i = 0; i < nf; ++i) {
        const Gleitkreis_Flaechenlast& f = c.flaechenlasten[i];
        const double v[5] = {f.y1, f.z1, f.y2, f.z2, f.q};
        for (int j = 0; j < 5; ++j) w[j].push_back(v[j]);
        typ(texte, i, f.art);
      }
      Tabelle t(6, nf);
      const char* symbole[4] = {"y\316\\a\316r", "z\316\\a\316r", "y\316\\e\316r", "z\316\\e\316r"};
      for (int j = 0; j < 4; ++j) t.Spalte(symbole[j], "m", 6, 2, w[j].data());
      // Only the heading depends on the mode; the value is q as stored in the combination.
      t.Spalte(Utilisation(lauf) ? "q\316\\d\316r" : "q", "kN/m\316/2", 7, 2, w[4].data());
      t.Text("Lasttyp", TYP, texte.data());
      t.Ausgeben(liste);
      Oli_Advance_Lines(liste, 0.3);
    }
    if (nl > 0) {
      Oli_Heading(liste, ebene + 1, "Linienlasten");
      std::vector<double> w[4];
      std::vector<char> texte(static_cast<size_t>(nl) * TYP, 0);
      for (int i = 0; i < nl; ++i) {
        const Gleitkreis_Linienlast& l = c.linienlasten[i];
        // Values are listed as stored, so a positive v points downward.
        const double v[4] = {l.y, l.z, l.v, l.h};
        for (int j = 0; j < 4; ++j) w[j].push_back(v[j]);
        typ(texte, i, l.art);
      }
      Tabelle t(5, nl);
      t.Spalte("y", "m", 6, 2, w[0].data());
      t.Spalte("z", "m", 6, 2, w[1].data());
      t.Spalte("v\316\\d\316r", "kN/m", 7, 2, w[2].data());
      t.Spalte("h\316\\d\316r", "kN/m", 7, 2, w[3].data());
      t.Text("Lasttyp", TYP, texte.data());
      t.Ausgeben(liste);
      Oli_Advance_Lines(liste, 0.3);
    }
  }
}
