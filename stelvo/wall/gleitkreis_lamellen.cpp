// Slice tables of a listed slip circle (see gleitkreis_lamellen.h).
#include "stelvo/wall/gleitkreis_lamellen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/runtime/angles.h"
#include "stelvo/boden/erddruck_records.h"
#include "stelvo/core/rounding.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/wall/gleitkreis_bild.h"
#include "stelvo/wall/gleitkreis_spalten.h"
#include "stelvo/wall/gleitkreis_zustand.h"

namespace {

using gleitkreis::Tabelle;

// List-font symbols (one byte each in the code page).
const char* const PHI = "┌";
const char* const ALPHA = "®";
const char* const ETA = "┴";
const char* const MU = "ã";
const char* const GAMMA = "└";
const char* const PFEIL = "ê";
const char* const DELTA = "║";
const char* const THETA = "Ê";
// Records are tested against this mark by order, > LEER for a real value and <= LEER for none, so
// real values must lie above it.
constexpr double LEER = OLI_MISSING;  // empty cell

template <typename... A>
std::string Format(const char* f, A... a) {
  // Text beyond 399 characters is cut off by snprintf, which still terminates the buffer.
  char puffer[400];
  std::snprintf(puffer, sizeof puffer, f, a...);
  return puffer;
}

// One scratch column per slice, filled from a slice by the given rule.
template <typename F>
std::vector<double> Je_Lamelle(const Gleitkreis_Zustand& z, F wert) {
  // The slice count sizes the vector unclamped, so it must not be negative here; 0 gives an empty
  // column.
  std::vector<double> v(static_cast<size_t>(z.Anzahl_Lamellen));
  for (int i = 0; i < z.Anzahl_Lamellen; ++i) v[static_cast<size_t>(i)] = wert(z.Lamellen[i]);
  return v;
}

// One scratch column per record.
template <typename T, typename F>
std::vector<double> Je_Eintrag(const T* werte, int n, F wert) {
  // A negative count gives an empty column, and the loop below then does not run.
  std::vector<double> v(static_cast<size_t>(std::max(n, 0)));
  for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = wert(werte[i]);
  return v;
}

// Spalte hands back a reference to the new column, so the sum flag can be set in the statement
// that creates it.
void Summe(Tabelle::Column& c) { c.sum = 1; }

// Prints the formula for T_G first and then the table that goes with it. Optional terms and
// columns follow flags of the working state, so a new term in the formula also needs its column
// and legend entry further down. The forces are read ready-made from the slices; only the soil
// weight, T_G and the tangent angle in degrees are formed here.
void Write_Eigenlast(FILE* liste, int ergebnisart, int koerper) {
  const Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
  // Non-zero ergebnisart puts MU before the tan and sin term of the denominator, 0 puts 1/ETA
  // there. Write_Auflast makes the same choice.
  const std::string faktor = ergebnisart ? std::string(MU) : Format("1/%s", ETA);
  Oli_Text(liste, "╬bRechenwerte der Lamellen aus Eigenlast");
  // Free water standing on the terrain loads the slices in the pore-water
  // mode; a structure standing in it loses the water it displaces.
  bool oberflaechenwasser = false;
  // A single slice with water above the terrain is enough to give the whole table the extra
  // column. The column appears in both modes, the term in the formula only in the pore-water mode.
  for (int i = 0; i < z.Anzahl_Lamellen; ++i) oberflaechenwasser |= z.Lamellen[i].w_oberfl > 0.0;
  if (z.Mit_Porenwasserdruck) {
    Oli_Text(liste,
             "T╬\\G╬r = ([(G╬\\Boden╬r+G╬\\Bk╬r%s%s)-u╬/.╬rb]╬/.╬rtan(%s)+c╬/.╬rb)/(cos(%s)+%s╬/.╬rtan%s╬/.╬rsin(%s))",
             z.Mit_Auftrieb ? "-W╬\\Sohle╬r" : "", oberflaechenwasser ? "+W╬\\Oberfl╬r" : "", PHI, ALPHA,
             faktor.c_str(), PHI, ALPHA);
  } else {
    Oli_Text(liste,
             "T╬\\G╬r = ([G╬\\Boden╬r+G╬\\Bk╬r%s]╬/.╬rtan(%s)+c╬/.╬rb)/(cos(%s)+%s╬/.╬rtan%s╬/.╬rsin(%s))",
             z.Mit_Auftrieb ? "-W╬\\Sohle╬r" : "", PHI, ALPHA, faktor.c_str(), PHI, ALPHA);
  }
  const int n = z.Anzahl_Lamellen;
  // The table is given bare data() pointers. These named vectors live until the function returns
  // and so outlast the call of Ausgeben; a temporary in their place would be gone by then.
  const auto y = Je_Lamelle(z, [](const Lamelle& l) { return l.y_b; });
  const auto zs = Je_Lamelle(z, [](const Lamelle& l) { return l.z_sb; });
  const auto h = Je_Lamelle(z, [](const Lamelle& l) { return l.h_b; });
  const auto b = Je_Lamelle(z, [](const Lamelle& l) { return l.b; });
  // The stored weight g includes the structure and has the base water already taken off. Undoing
  // both leaves the soil share, so that G_Boden + G_Bk - W_Sohle gives g again: g = 80, w_sohle =
  // 10 and g_bk = 30 give 60, and 60 + 30 - 10 = 80.
  const auto g_boden = Je_Lamelle(z, [](const Lamelle& l) { return l.g + l.w_sohle - l.g_bk; });
  const auto g_bk = Je_Lamelle(z, [](const Lamelle& l) { return l.g_bk; });
  const auto w = Je_Lamelle(z, [](const Lamelle& l) { return l.w_sohle; });
  const auto w_oberfl = Je_Lamelle(z, [](const Lamelle& l) { return l.w_oberfl; });
  const auto phi = Je_Lamelle(z, [](const Lamelle& l) { return l.phi_d; });
  const auto c = Je_Lamelle(z, [](const Lamelle& l) { return l.c_d; });
  // The tangent angle is held in radians and needs converting for its degree column, while phi_d
  // goes into its degree column as it is.
  const auto alpha = Je_Lamelle(z, [](const Lamelle& l) { return Rad_To_Deg(l.alpha); });
  const auto u = Je_Lamelle(z, [](const Lamelle& l) { return l.u; });
  const auto g_sin = Je_Lamelle(z, [](const Lamelle& l) { return l.g_sin_alpha; });
  // The three parts are added as stored, without the division shown in the printed formula. Pore
  // pressure lowers the result: 50 + 12 - 8 = 54 kN/m.
  const auto t_g = Je_Lamelle(z, [](const Lamelle& l) { return l.g_tan_phi_k + l.c_b_k - l.u_b_tan_phi_k; });

  const bool bauwerk = koerper > 0;
  // 15 is the column count with every optional column present: 5 up to b, 3 for the weights with a
  // structure, 1 for surface water, 3 for phi, c and alpha, 1 for u and 2 at the end. A further
  // column needs a higher number.
  Tabelle t(15, n);
  t.Spalte("Nr.", "ZZ", 3, 0, nullptr);
  t.Spalte("y", "m", 6, 2, y.data());
  t.Spalte("z", "m", 6, 2, zs.data());
  t.Spalte("h╬\\Boden╬r", "m", 6, 2, h.data());
  t.Spalte("b", "m", 6, 2, b.data());
  // Under a structure the column counts only the soil below it, while the
  // weight holds the soil above it as well: the legend says so.
  Oli_Legend_Add("h╬\\Boden╬r", bauwerk ? "Höhe des Bodens über der Gleitfläche am Bezugspunkt der Lamelle; unter "
                                         "einem Baukörper nur unter ihm (G╬\\Boden╬r auch darüber)"
                                       : "Höhe des Bodens über der Gleitfläche am Bezugspunkt der Lamelle");
  // Without a structure the weight is one column named G. With one it is split into soil,
  // structure and, with uplift, base water, so that a reader can follow the terms of the formula.
  if (!bauwerk) {
    Summe(t.Spalte("G", "kN/m", 7, 1, g_boden.data()));
    Oli_Legend_Add("G", "Eigenlast");
  } else {
    Summe(t.Spalte("G╬\\Boden╬r", "kN/m", 7, 1, g_boden.data()));
    Summe(t.Spalte("G╬\\Bk╬r", "kN/m", 7, 1, g_bk.data()));
    Oli_Legend_Add("G╬\\Boden╬r", "Eigenlast aus Bodengewicht");
    Oli_Legend_Add("G╬\\Bk╬r", "Eigenlast aus Baukörper");
    if (z.Mit_Auftrieb) {
      Summe(t.Spalte("W╬\\Sohle╬r", "kN/m", 7, 1, w.data()));
      Oli_Legend_Add("W╬\\Sohle╬r", z.Mit_Porenwasserdruck ? "Auftrieb des Baukörpers im Wasser über dem Gelände"
                                                           : "Sohlwasserdruck unter Baukörper");
    }
    // G has no column of its own in this branch, but it still stands in the heading of the G sin
    // column and so needs an entry.
    Oli_Legend_Add("G", "Eigenlast gesamt");
  }
  if (oberflaechenwasser) {
    Summe(t.Spalte("W╬\\Oberfl╬r", "kN/m", 7, 1, w_oberfl.data()));
    Oli_Legend_Add("W╬\\Oberfl╬r", "Last des über dem Gelände stehenden Wassers");
  }
  t.Spalte(Format("%s╬\\cal╬r", PHI).c_str(), "°", 5, 1, phi.data());
  t.Spalte("c╬\\cal╬r", "kN/m╬/2", 5, 1, c.data());
  t.Spalte(ALPHA, "°", 5, 1, alpha.data());
  Oli_Legend_Add(ALPHA, "Tangentenwinkel");
  // The u column and the wording for T_G follow Mit_Porendruck, whereas the formula above follows
  // Mit_Porenwasserdruck; the two flags are read separately.
  if (z.Mit_Porendruck) {
    t.Spalte("u", "kN/m╬/2", 5, 1, u.data());
    Oli_Legend_Add("u", "Porenwasserdruck");
  }
  Summe(t.Spalte(Format("G╬/.╬rsin %s", ALPHA).c_str(), "kN/m", 7, 1, g_sin.data()));
  Summe(t.Spalte("T╬\\G╬r", "kN/m", 7, 1, t_g.data()));
  Oli_Legend_Add("T╬\\G╬r", z.Mit_Porendruck
                                ? "haltende Tangentialkraft infolge Eigengewicht, Kohäsion und Porenwasserdruck"
                                : "haltende Tangentialkraft infolge Eigengewicht und Kohäsion");
  t.Ausgeben(liste);
}

// A consolidation value: 0 for a slice without surcharge, empty where the
// slice has no cohesion (the rule does not apply there).
double Konsolidierung(const Lamelle& l, double wert) {
  // This test comes first, so a slice with neither surcharge nor cohesion shows 0 and not an empty
  // cell.
  if (l.q == 0.0) return 0.0;
  return l.c_d <= 0.0 ? LEER : wert;
}

// Shows how the surcharge of each slice divides into a driving part Q_A and a resisting part Q_R.
// The formulas printed above the table explain the stored values; none of them is evaluated here.
void Write_Auflast(FILE* liste, int ergebnisart) {
  const Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
  double groesste = 0.0;
  for (int i = 0; i < z.Anzahl_Lamellen; ++i)
    groesste = std::max({groesste, z.Lamellen[i].q, z.Lamellen[i].t_q});
  // The largest of the loads and their resisting forces decides whether the section appears.
  // Rounding comes before the comparison, so a largest value of 0.004 counts as 0.00 and prints
  // neither heading nor table. The maximum starts at 0, so negative values cannot bring the
  // section about.
  if (!z.Mit_Auflast || Round_To_Decimals(groesste, 2) <= 0.0) return;
  const std::string faktor = ergebnisart ? std::string(MU) : Format("1/%s", ETA);
  const bool alt = z.Mit_Alter_Gelaendeoberkante != 0;
  // The water variant needs the earlier terrain surface as well, since it only splits the height
  // difference úh_GOK into a part above and a part below water.
  const bool wasser = alt && z.Mit_Oberflaechenwasser;
  Oli_Text(liste, "╬bRechenwerte der Lamellen aus Auflast für '%s'", z.Auflast_Name);
  // With b = 2, úh_GOK = 3, úh_GOK,w = 1 and unit weights of 19 above and 11 below water, the
  // formula reads 2 * (19 * (3 - 1) + 11 * 1) = 98 kN/m. Without an earlier surface neither
  // formula is printed, but the Q_Konsol column stays in the table.
  if (wasser)
    Oli_Text(liste, "Q╬\\Konsol╬r = b╬/.╬r(%s╬\\0╬r╬/.╬r(úh╬\\GOK╬r-úh╬\\GOK,w╬r)+%s╬\\0╬r'╬/.╬rúh╬\\GOK,w╬r)",
             GAMMA, GAMMA);
  else if (alt)
    Oli_Text(liste, "Q╬\\Konsol╬r = b╬/.╬r%s╬\\0╬r╬/.╬rúh╬\\GOK╬r", GAMMA);
  Oli_Text(liste, "Q╬\\Konsol╬r < Q %s Q╬\\R╬r = 0", PFEIL);
  Oli_Text(liste, "T╬\\Q╬r = Q╬\\R╬r╬/.╬rtan(%s)/(cos(%s)+%s╬/.╬rtan%s╬/.╬rsin(%s))", PHI, ALPHA,
           faktor.c_str(), PHI, ALPHA);
  const auto q = Je_Lamelle(z, [](const Lamelle& l) { return l.q; });
  const auto q_a = Je_Lamelle(z, [](const Lamelle& l) { return l.q_a; });
  const auto qa_sin = Je_Lamelle(z, [](const Lamelle& l) { return l.qa_sin_alpha; });
  // The three consolidation columns pass through Konsolidierung, which blanks them for slices
  // without cohesion. Q_R and T_Q below are shown as stored.
  const auto dh = Je_Lamelle(z, [](const Lamelle& l) { return Konsolidierung(l, l.dh_gok); });
  const auto dh_w = Je_Lamelle(z, [](const Lamelle& l) { return Konsolidierung(l, l.dh_gok_w); });
  const auto konsol = Je_Lamelle(z, [](const Lamelle& l) { return Konsolidierung(l, l.q_konsol); });
  const auto q_r = Je_Lamelle(z, [](const Lamelle& l) { return l.q_r; });
  const auto t_q = Je_Lamelle(z, [](const Lamelle& l) { return l.t_q; });
  // 9 columns are reached only with both height columns present; otherwise the table has 8 or 7.
  Tabelle t(9, z.Anzahl_Lamellen);
  t.Spalte("Lamelle", "ZZ", 3, 0, nullptr);
  Summe(t.Spalte("Q", "kN/m", 7, 1, q.data()));
  Summe(t.Spalte("Q╬\\A╬r", "kN/m", 7, 1, q_a.data()));
  Summe(t.Spalte(Format("Q╬\\A╬r╬/.╬rsin %s", ALPHA).c_str(), "kN/m", 7, 1, qa_sin.data()));
  if (alt) t.Spalte("úh╬\\GOK╬r", "m", 6, 2, dh.data());
  if (wasser) t.Spalte("úh╬\\GOK,w╬r", "m", 6, 2, dh_w.data());
  t.Spalte("Q╬\\Konsol.╬r", "kN/m", 7, 1, konsol.data());
  Summe(t.Spalte("Q╬\\R╬r", "kN/m", 7, 1, q_r.data()));
  Summe(t.Spalte("T╬\\Q╬r", "kN/m", 7, 1, t_q.data()));
  Oli_Legend_Add("Q", "Summe der Auflast je Lamelle");
  Oli_Legend_Add("Q╬\\A╬r", "antreibender Anteil aus Auflast");
  if (alt) Oli_Legend_Add("úh╬\\GOK╬r", "Höhenunterschied zw. vorheriger und neuer GOK");
  if (wasser) Oli_Legend_Add("úh╬\\GOK,w╬r", "Anteil von úh╬\\GOK╬r unter Wasser");
  Oli_Legend_Add("Q╬\\Konsol.╬r", "maßgeb. Vorkonsolidierung in der Lamelle");
  Oli_Legend_Add("Q╬\\R╬r", "haltender Anteil aus Auflast");
  Oli_Legend_Add("T╬\\Q╬r", "haltende Tangentialkraft infolge Auflast");
  t.Ausgeben(liste);
  Oli_Advance_Lines(liste, 1.0);
}


// Force, moment and tangential-force columns of anchors and piles carry a
// sum row only when there is more than one of them.
Tabelle::Column& Summe_Ab_Zwei(Tabelle::Column& c, int n) {
  // n counts the records, whether or not they have a value: two piles of which one misses the
  // circle still get a sum row.
  if (n > 1) c.sum = 1;
  return c;
}

// Has two layouts, chosen by ergebnisart. With 0 it prints one table of characteristic quantities
// and returns early; otherwise it prints the design formulas and two tables, first geometry and
// angles, then forces, moments and tangential forces. The intersection columns y and zs are built
// ahead of the choice because both layouts use them.
void Write_Anker(FILE* liste, int ergebnisart) {
  const Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
  const int n = z.Anzahl_Anker;
  if (n <= 0 || !z.Anker_Werte) return;
  const Gleitkreis_Anker_Werte* a = z.Anker_Werte;
  using W = Gleitkreis_Anker_Werte;
  const auto y = Je_Eintrag(a, n, [](const W& w) { return w.y_s; });
  const auto zs = Je_Eintrag(a, n, [](const W& w) { return w.z_s; });
  Oli_Text(liste, "╬bRechenwerte der Verpressanker");
  if (!ergebnisart) {
    const std::string faktor = Format("1/%s", ETA);
    // The angle is measured from the normal of the slip circle, so the cosine gives the normal
    // part of the anchor force, and tan phi turns it into friction. 100 kN/m at 60° with phi = 30°
    // gives 100 * 0.5 * 0.577 = 28.9, still to be multiplied by 1/ETA.
    Oli_Text(liste, "T╬\\A╬r = F╬\\A,eff╬r╬/.╬rcos(%s╬\\A╬r)╬/.╬rtan%s╬/.╬r%s", DELTA, PHI, faktor.c_str());
    const auto f = Je_Eintrag(a, n, [](const W& w) { return w.f_a_eff; });
    const auto r = Je_Eintrag(a, n, [](const W& w) { return w.hebel; });
    const auto m = Je_Eintrag(a, n, [](const W& w) { return w.m_n_a; });
    const auto d = Je_Eintrag(a, n, [](const W& w) { return w.delta_a; });
    const auto phi = Je_Eintrag(a, n, [](const W& w) { return w.phi; });
    const auto t_a = Je_Eintrag(a, n, [](const W& w) { return w.t_a; });
    Tabelle t(9, n);
    t.Spalte("Nr.", "ZZ", 3, 0, nullptr);
    t.Spalte("y╬\\A╬r", "m", 6, 2, y.data());
    t.Spalte("z╬\\A╬r", "m", 6, 2, zs.data());
    Summe_Ab_Zwei(t.Spalte("F╬\\A,eff╬r", "kN/m", 7, 1, f.data()), n);
    t.Spalte("r╬\\A╬r", "m", 6, 2, r.data());
    Summe_Ab_Zwei(t.Spalte("M╬\\N,A╬r", "kNm/m", 7, 1, m.data()), n);
    t.Spalte(Format("%s╬\\A╬r", DELTA).c_str(), "°", 5, 1, d.data());
    t.Spalte(PHI, "°", 5, 1, phi.data());
    Summe_Ab_Zwei(t.Spalte("T╬\\A╬r", "kN/m", 7, 1, t_a.data()), n);
    Oli_Legend_Add("y╬\\A╬r/z╬\\A╬r", "Schnittpunkt von Anker und Gleitkreis");
    Oli_Legend_Add("F╬\\A,eff╬r", "wirksame Ankerkraft");
    Oli_Legend_Add("r╬\\A╬r", "Hebelarm des Ankers");
    Oli_Legend_Add("M╬\\N,A╬r", "Moment aus N╬\\A╬r");
    Oli_Legend_Add("║╬\\A╬r", "Winkel zwischen Anker und der Normalen an der Schnittstelle");
    Oli_Legend_Add("T╬\\A╬r", "haltende Tangentialkraft infolge Ankerkraft");
    t.Ausgeben(liste);
    return;
  }
  // Some of these formulas hold the symbol bytes directly in the text instead of taking them from
  // DELTA, MU, PHI and GAMMA. A change to those constants has to be repeated here.
  Oli_Text(liste, "%s╬\\A╬r = ║╬\\A╬r + %s╬\\A╬r", THETA, ALPHA);
  // The smaller design resistance governs: 600 / 1.1 = 545.5 against 500 / 1.15 = 434.8 gives
  // 434.8. The table takes the finished value from f_a_d.
  Oli_Text(liste, "F╬\\A,d╬r = min { F╬\\A,Ra,k╬r / └╬\\A╬r ; F╬\\A,Rt,k╬r / └╬\\M╬r }");
  Oli_Text(liste, "F╬\\A0,d╬r = F╬\\A0,k╬r");
  Oli_Text(liste, "M╬\\A,d╬r = r╬/.╬rF╬\\A,d╬r╬/.╬rcos(%s╬\\A╬r)", THETA);
  Oli_Text(liste, "M╬\\A0,d╬r = r╬/.╬rF╬\\A0,d╬r╬/.╬rcos(%s╬\\A╬r)", THETA);
  Oli_Text(liste, "T╬\\A,d╬r = (ã╬/.╬rF╬\\A,d╬r╬/.╬rsin(║)╬/.╬rtan(┌)) / (cos(%s)+ã╬/.╬rtan(┌)╬/.╬rsin(%s))",
           ALPHA, ALPHA);
  Oli_Text(liste,
           "T╬\\A0,d╬r = (╬rF╬\\A0,d╬r╬/.╬rsin(║)╬/.╬rtan(┌)) / (cos(%s)+ã╬/.╬rtan(┌)╬/.╬rsin(%s))",
           ALPHA, ALPHA);
  const auto phi = Je_Eintrag(a, n, [](const W& w) { return w.phi; });
  // The field names do not match the headings: theta supplies the column ALPHA_A, and theta_a the
  // column THETA_A.
  const auto alpha = Je_Eintrag(a, n, [](const W& w) { return w.theta; });
  const auto theta = Je_Eintrag(a, n, [](const W& w) { return w.theta_a; });
  const auto grenze = Je_Eintrag(a, n, [](const W& w) { return w.theta_a_max; });
  // An anchor without a limit angle stresses itself at any angle.
  constexpr int TEXT = 12;
  // One flat, zeroed buffer holds a field of TEXT bytes per anchor, so the text of anchor index 2
  // starts at byte 24. The longer word needs 5 bytes with its terminator. The same width must go
  // to t.Text below.
  std::vector<char> selbst(static_cast<size_t>(n * TEXT), 0);
  for (int i = 0; i < n; ++i)
    std::snprintf(&selbst[static_cast<size_t>(i * TEXT)], TEXT, "%s",
                  a[i].theta_a_max <= LEER ? "ja" : "nein");
  {
    // The inner block ends the life of this table before the second one, also named t, is built.
    Tabelle t(8, n);
    t.Spalte("Nr.", "ZZ", 3, 0, nullptr);
    t.Spalte("y╬\\A╬r", "m", 6, 2, y.data());
    t.Spalte("z╬\\A╬r", "m", 6, 2, zs.data());
    t.Spalte(Format("%s╬\\cal", PHI).c_str(), "°", 5, 1, phi.data());
    t.Spalte(Format("%s╬\\A╬r", ALPHA).c_str(), "°", 5, 1, alpha.data());
    t.Spalte(Format("%s╬\\A╬r", THETA).c_str(), "°", 5, 1, theta.data());
    t.Spalte(Format("max %s╬\\A╬r", THETA).c_str(), "°", 4, 1, grenze.data());
    t.Text("selbstspannend", TEXT, selbst.data());
    Oli_Legend_Add("y╬\\A╬r/z╬\\A╬r", "Schnittpunkt von Anker und Gleitkreis");
    Oli_Legend_Add(Format("max %s╬\\A╬r", THETA).c_str(), "max. Winkel Ê╬\\A╬r für selbstspannende Zugglieder");
    t.Ausgeben(liste);
  }
  const auto f_d = Je_Eintrag(a, n, [](const W& w) { return w.f_a_d; });
  const auto f0_d = Je_Eintrag(a, n, [](const W& w) { return w.f_a0_d; });
  const auto m_d = Je_Eintrag(a, n, [](const W& w) { return w.m_a_d; });
  const auto m0_d = Je_Eintrag(a, n, [](const W& w) { return w.m_a0_d; });
  const auto t_d = Je_Eintrag(a, n, [](const W& w) { return w.t_a_d; });
  const auto t0_d = Je_Eintrag(a, n, [](const W& w) { return w.t_a0_d; });
  // Force, moment and tangential force each come as a pair, first for F_A,d and then for F_A0,d.
  // With the number column that makes 7.
  Tabelle t(7, n);
  t.Spalte("Nr.", "ZZ", 3, 0, nullptr);
  Summe_Ab_Zwei(t.Spalte("F╬\\A,d╬r", "kN/m", 7, 1, f_d.data()), n);
  Summe_Ab_Zwei(t.Spalte("F╬\\A0,d╬r", "kN/m", 7, 1, f0_d.data()), n);
  Summe_Ab_Zwei(t.Spalte("M╬\\A,d╬r", "kNm/m", 8, 1, m_d.data()), n);
  Summe_Ab_Zwei(t.Spalte("M╬\\A0,d╬r", "kNm/m", 8, 1, m0_d.data()), n);
  Summe_Ab_Zwei(t.Spalte("T╬\\A,d╬r", "kN/m", 7, 1, t_d.data()), n);
  Summe_Ab_Zwei(t.Spalte("T╬\\A0,d╬r", "kN/m", 7, 1, t0_d.data()), n);
  t.Ausgeben(liste);
}

// The report on stabilising slides with anchors and piles that gives the
// shear resistance of a pile from its permissible bending moment.
const char* const PFAHL_QUELLE =
    "Institutsbericht 1983: Stabilisierung von Rutschungen durch Anker und Pfähle";

// Works on two parallel arrays: Pfahl_Werte holds the results at the intersection, Pfaehle the
// pile's own data such as effective width and foot. Index i must mean the same pile in both, and
// both need at least n entries. Unlike the anchors, piles have the same layout for either value of
// ergebnisart.
void Write_Pfaehle(FILE* liste) {
  const Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
  const int n = z.Anzahl_Pfaehle;
  if (n <= 0 || !z.Pfahl_Werte || !z.Pfaehle) return;
  using W = Gleitkreis_Pfahl_Werte;
  const W* p = z.Pfahl_Werte;
  Oli_Text(liste, "╬bRechenwerte der Pfähle");
  // The power of 0.5 is a square root. With e_p,z = 100 kN/m², b_eff = 1 m, M_zul = 200 kNm, an
  // angle of 0 and a = 2 m, it gives sqrt(2 * 100 * 1 * 200) / 2 = 100 kN/m.
  Oli_Text(liste, "T╬\\Pf,Bruch╬r = (2╬/.╬re╬\\p,z╬r╬/.╬rb╬\\eff╬r╬/.╬rM╬\\zul╬r)╬/0.5╬r╬/.╬rcos(%s╬\\Pf╬r)/a", DELTA);
  Oli_Text(liste, "T╬\\Pf,Ep╬r = E╬\\p,z-Fuß╬r╬/.╬rcos(%s╬\\Pf╬r)/a", DELTA);
  Oli_Text(liste, "T╬\\Pf╬r = X_MIN(T╬\\Pf,Bruch╬r,T╬\\Pf,Ep╬r)");
  const auto y = Je_Eintrag(p, n, [](const W& w) { return w.y_s; });
  const auto zs = Je_Eintrag(p, n, [](const W& w) { return w.z_s; });
  const auto d = Je_Eintrag(p, n, [](const W& w) { return w.delta_pf; });
  const auto b = Je_Eintrag(z.Pfaehle, n, [](const BOESCH_PFAHL& f) { return f.b_eff; });
  const auto e = Je_Eintrag(p, n, [](const W& w) { return w.e_p_z; });
  const auto bruch = Je_Eintrag(p, n, [](const W& w) { return w.t_bruch; });
  std::vector<double> l(static_cast<size_t>(n)), t_pf(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    // A pile that does not meet the circle has no intersection. Its length and governing force are
    // left empty, since a distance worked out from the mark would be a meaningless number.
    const bool trifft = p[i].y_s > LEER;
    const BOESCH_PFAHL& f = z.Pfaehle[i];
    // Straight distance from intersection to pile foot, which also holds for a raking pile: 3 m
    // across and 4 m down give 5 m.
    l[static_cast<size_t>(i)] = trifft ? std::hypot(f.y_fuss - p[i].y_s, f.z_fuss - p[i].z_s) : LEER;
    // The weaker of the two mechanisms governs, bending of the pile or earth resistance below the
    // circle: 80 and 65 give 65 kN/m. This is the only column of the table that gets a sum.
    t_pf[static_cast<size_t>(i)] = trifft ? std::min(p[i].t_bruch, p[i].t_ep) : LEER;
  }
  const auto e_fuss = Je_Eintrag(p, n, [](const W& w) { return w.e_p_fuss; });
  const auto t_ep = Je_Eintrag(p, n, [](const W& w) { return w.t_ep; });
  Tabelle t(11, n);
  t.Spalte("Nr.", "ZZ", 3, 0, nullptr);
  t.Spalte("y╬\\Pf╬r", "m", 6, 2, y.data());
  t.Spalte("z╬\\Pf╬r", "m", 6, 2, zs.data());
  t.Spalte(Format("%s╬\\Pf╬r", DELTA).c_str(), "°", 5, 1, d.data());
  t.Spalte("b╬\\eff╬r", "m", 6, 2, b.data());
  t.Spalte("e╬\\p,z,Pf╬r", "kN/m╬/2╬r", 8, 2, e.data());
  t.Spalte("T╬\\Pf,Bruch╬r", "kN/m", 7, 1, bruch.data());
  t.Spalte("l╬\\z-Fuß╬r", "m", 6, 2, l.data());
  t.Spalte("E╬\\p,z-Fuß╬r", "kN/m", 7, 1, e_fuss.data());
  t.Spalte("T╬\\Pf,Ep╬r", "kN/m", 7, 1, t_ep.data());
  Summe_Ab_Zwei(t.Spalte("T╬\\Pf╬r", "kN/m", 7, 1, t_pf.data()), n);
  Oli_Legend_Add("y╬\\Pf╬r/z╬\\Pf╬r", "Schnittpunkt von Pfahl und Gleitkreis");
  Oli_Legend_Add(Format("%s╬\\Pf╬r", DELTA).c_str(), "Winkel zwischen Pfahl und der Normalen an der Schnittstelle");
  Oli_Legend_Add("e╬\\p,z,Pf╬r", "Erdwiderstand im Schnittpunkt von Gleitkreis und Pfahl");
  // The %d is passed on unformatted, together with the title of the source.
  Oli_Legend_Add_Source("T╬\\Pf,Bruch╬r", "tangentialer Pfahlscherwiderstand nach [%d] aus zul. Biegemoment ",
                        PFAHL_QUELLE);
  Oli_Legend_Add("l╬\\z,-Fuß╬r", "Länge der Strecke von Schnittpunkt bis Pfahlfuß");
  Oli_Legend_Add("E╬\\p,z-Fuß╬r", "Summe des Erdwid. vom Schnittpunkt bis Pfahlfuß für eff. Breite");
  Oli_Legend_Add("T╬\\Pf,Ep╬r", "tangentialer Pfahlscherwiderstand aus Erdwiderstand");
  Oli_Legend_Add("T╬\\Pf╬r", "maßgeb. haltende Tangentialkraft infolge Pfahlscherwiderstand");
  t.Ausgeben(liste);
}

// Prints the water pressure and the earth resistance acting on the first slice at the exit end.
// Nothing appears without the exit flag or a positive wedge height; the height test is written
// with a negation so that NaN also ends the function.
void Write_Austrittskeil(FILE* liste) {
  const Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
  // y stays at its mark -1000 when the wedge was found too low to count.
  if (!z.Erdwiderstand_Austritt || !(z.Erdwiderstand_Hoehe > 0.0) || z.Erdwiderstand_y <= -1000.0) return;
  Oli_Text(liste, "╬bErdwiderstand und Wasserdruck auf die erste Lamelle am Austrittsende");
  Oli_Text(liste, "bei  y╬\\ep╬r = %.2f m", z.Erdwiderstand_y);
  // Pressure is 10 kN/m³ times the water height. Heights of 0.5 m at the top and 2.5 m at the
  // bottom give 5.00 at terrain level and 25.00 at the slip surface. Without water at the bottom
  // the whole part is left out.
  const double h_u = z.Erdwiderstand_Wasserhoehe_unten, h_o = z.Erdwiderstand_Wasserhoehe_oben;
  if (h_u > 0.0) {
    // Water standing below the terrain starts at its own level with 0.
    const bool unter_gelaende = h_o <= 0.0;
    // The margin is kept so that both pressure lines can be indented beside their caption and the
    // table below starts at the old position again.
    const double m0 = Oli_Left_Margin();
    Oli_Text(liste, "Wasserdruck");
    Oli_Set_Left_Margin(liste, m0 + 4.5);
    Oli_Text(liste, "oben  (z = %.2fm)  e╬\\w,o╬r = %.2f kN/m╬/2╬r",
             unter_gelaende ? z.Erdwiderstand_Wasserstand : z.Erdwiderstand_Gelaende_z,
             unter_gelaende ? 0.0 : 10.0 * h_o);
    Oli_Text(liste, "unten (z = %.2fm)  e╬\\w,u╬r = %.2f kN/m╬/2╬r", z.Erdwiderstand_Gleitflaeche_z, 10.0 * h_u);
    Oli_Set_Left_Margin(liste, m0);
  }
  // With no sections the heading and any water pressure lines are already in the list; only the
  // table is dropped.
  const int n = std::max(z.Anzahl_Erdwiderstand_Abschnitte, 0);
  if (n == 0 || !z.Erdwiderstand_Abschnitte) return;
  // Each section gives two rows, its top and its bottom, so a jump in pressure between
  // neighbouring sections shows as two values at the same depth.
  std::vector<double> tiefe, k, e;
  for (int i = 0; i < n; ++i) {
    const Erddruck_Abschnitt& a = z.Erdwiderstand_Abschnitte[i];
    // Section depths count from the terrain, so its level is added: terrain at 2.00 and a section
    // from 0 to 1.50 give 2.00 and 3.50.
    tiefe.insert(tiefe.end(), {a.z_oben + z.Erdwiderstand_Gelaende_z, a.z_unten + z.Erdwiderstand_Gelaende_z});
    k.insert(k.end(), {a.k_cal, a.k_cal});
    e.insert(e.end(), {a.e_h_oben, a.e_h_unten});
  }
  // The row count has to match the three vectors, which hold two values per section.
  Tabelle t(3, 2 * n);
  t.Spalte("z", "m", 6, 2, tiefe.data());
  t.Spalte("k╬\\pgh╬r", "-", 5, 2, k.data());
  t.Spalte("e╬\\pgh╬r", "kN/m╬/2", 6, 2, e.data());
  t.Ausgeben(liste);
}

}  // namespace

// Writes the picture and then the tables in a fixed order. The parts share the global working
// state and only read it here, so it must already hold the circle to be listed. Apart from the
// weight table, each table function decides for itself whether it has anything to print.
int Write_Lamellen_Tabellen(FILE* liste, int ergebnisart, int koerper, double breite) {
  if (!liste) return 0;
  // The picture's result becomes the return value, but a 1 does not stop the tables: they are
  // still written when no scale fits.
  const int ergebnis = Write_Gleitkreis_Bild(liste, breite);
  Write_Eigenlast(liste, ergebnisart, koerper);
  Write_Auflast(liste, ergebnisart);
  Write_Anker(liste, ergebnisart);
  Write_Pfaehle(liste);
  Write_Austrittskeil(liste);
  return ergebnis;
}
