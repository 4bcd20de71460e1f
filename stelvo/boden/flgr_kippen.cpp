// Overturning about the edges of the base, load case by load case.
#include "stelvo/boden/flgr_kippen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "stelvo/boden/fundament_zustand.h"
#include "stelvo/boden/nachweis_tabelle.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/progress.h"
#include "stelvo/core/rounding.h"
#include "stelvo/core/unbounded.h"
#include "stelvo/geometry/polygon.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"

namespace {
// Sorts the factored moments of the load-case rows into overturning and holding sums per base
// edge, and the largest quotient over edges and combinations decides. Nachweis_Kippen stores its
// arguments in the shared K, prepares the foundation state read through Z() and passes a
// rectangular plan to Calc_Kippen, which computes with Rechne_Kippen, then prints and files. K and
// the foundation state are shared, so preparation comes first and runs must not overlap.
// Rechne_Kippen_Anteile repeats the summation for one combination row by row, so a changed
// skipping or factor rule belongs in both.
constexpr const char *MU = "\306";
constexpr const char *MU_MAX = "\306\316\\max\316r";
constexpr const char *PFEIL = "\210";
// Upper bound of the columns Tabelle adds: a rectangle with a lifting row and passive pressure
// takes 7 (sum, edge, two passive moments, two moment sums, ratio). Raise it with any further
// column.
constexpr int SPALTEN = 8;
constexpr double ABGEHOBEN = VERHAELTNIS_UNBEGRENZT;  // ratio of a combination that lifts off
constexpr const char *NICHT_ERFUELLT = "Der Nachweis gegen Kippen ist nicht erfüllt.";
// Indexed by the edge number 0 to 3 used in D and S, so the order is fixed. A label has to stay
// below KIPPEN_KANTE_MAX characters or the table's copy is cut.
constexpr const char *KANTEN[4] = {"  y (links)", "  y (rechts)", "  x (oben)", "  x (unten)"};

// What a run takes over from its call.
struct Lauf {
  const Kippen_Optionen *o;
  const Sohlfugen_Last *P;
  const double *p;
  // May be null; otherwise it needs room for one value per combination.
  double *ergebnisse;
} K = {};

// Reads the state as it stands at the moment of the call, so Prepare_Fundament_Daten must have run
// before any function here asks for the plan.
const Fundament_Zustand& Z() { return *Get_Fundament_Zustand(); }

// The destabilising and stabilising parts of a row's characteristic moment m
// about edge k: edges 0 and 3 are overturned by a positive moment, 1 and 2 by
// a negative. Whether a row acts favourably depends on the edge: it takes
// the factor dst where it overturns the edge, stb where it holds it.
void Kante_Addieren(int k, double m, double dst, double stb, double *D, double *S) {
  const bool positiv_kippt = k == 0 || k == 3;
  if (m == 0.0) return;
  // With stb = 0.9, m = -30 about edge 0 adds 27 to S[0]; with dst = 1.35, m = +30 adds 40.5 to
  // D[0]. Both sums take absolute values and so do not cancel each other.
  if ((m > 0.0) == positiv_kippt)
    D[k] += std::fabs(dst * m);
  else
    S[k] += std::fabs(stb * m);
}

// Adds the moments of one row, factored, to the four edges: the parts of
// its vertical and of its horizontal forces each on their own.
void Zeile_Addieren(const Kippen_Lastfall &z, double fak, double stb, bool streifen, double halb_L, double halb_B,
                    double *D, double *S) {
  // The vertical part is what remains of the moment once the horizontal part is taken off, so
  // M_x_H and M_y_H must already be contained in M_x and M_y.
  const double M_y_V = z.M_y - z.M_y_H, M_x_V = z.M_x - z.M_x_H;
  if (!streifen) {
    // Moves the moment from the centre to the edge with half the side as lever arm. For V = 100, L
    // = 2 and M_y_V = 20, edge 0 gets 20 - 100 = -80 and edge 1 gets 20 + 100 = 120; by the edges'
    // signs both hold. An upward V turns the shift round and overturns.
    Kante_Addieren(0, M_y_V - halb_L * z.V, fak, stb, D, S);
    Kante_Addieren(1, M_y_V + halb_L * z.V, fak, stb, D, S);
    // Horizontal forces keep their lever arm when the reference point moves along the base, so
    // their moment enters both edges unshifted.
    for (int k : {0, 1}) Kante_Addieren(k, z.M_y_H, fak, stb, D, S);
  }
  Kante_Addieren(2, M_x_V + halb_B * z.V, fak, stb, D, S);
  Kante_Addieren(3, M_x_V - halb_B * z.V, fak, stb, D, S);
  for (int k : {2, 3}) Kante_Addieren(k, z.M_x_H, fak, stb, D, S);
}

// The factors of row j in combination i: where it overturns or lifts, and
// where it holds; a row of earth resistance takes them times the share
// `anteil` that the combination mobilises.
void Zeilen_Faktoren(const Kippen_Optionen &o, int i, int j, double anteil, double *fak, double *stb) {
  *fak = o.F[i * o.m + j] * o.G[i * o.m + j];
  *stb = o.F_stb ? o.F_stb[i * o.m + j] : *fak;
  if (o.zeilen[j].widerstand) *fak *= anteil, *stb *= anteil;
}

// An upward force lifts the base, a downward one holds it.
double Vertikal(const Kippen_Lastfall &z, double fak, double stb) { return (z.V < 0.0 ? fak : stb) * z.V; }

// A combination lifts the base off where a row lifts and the factored
// vertical forces sum below 0: it fails whatever its moments.
bool Hebt_Ab(bool zeile_hebt, double summe_V) { return zeile_hebt && Round_To_Decimals(summe_V, 2) < 0.0; }

// The edge with the largest ratio and the ratio (999 where nothing holds).
int Massgebende_Kante(const double *D, const double *S, bool streifen, double *mu) {
  *mu = -1.0;
  // A strip has no ends to tip over, so only the two long edges, 2 and 3, are compared.
  int kante = streifen ? 2 : 0;
  for (int k = streifen ? 2 : 0; k < 4; ++k) {
    // A holding moment that rounds to 0 gives the unbounded ratio instead of a division by about
    // zero, even where D is 0 as well. For D = {10, 0, 45, 5} and S = {100, 100, 60, 120} the
    // ratios are 0.1, 0, 0.75 and 0.04, so edge 2 governs; on a tie the lower edge number stays.
    const double q = Round_To_Decimals(S[k], 2) <= 0.0 ? VERHAELTNIS_UNBEGRENZT : D[k] / S[k];
    if (q > *mu) {
      *mu = q;
      kante = k;
    }
  }
  return kante;
}

// "1, 2 und 3"; cut with " ..." once the text passes 30 characters before
// the last number.
std::string Nummernliste(const std::vector<int> &nummern) {
  std::string t;
  // Wraps round for an empty vector, which does no harm as the loop then does not run and the text
  // stays empty.
  const size_t letzte = nummern.size() - 1;
  for (size_t k = 0; k < nummern.size(); ++k) {
    if (k > 0) t += k == letzte ? " und " : ", ";
    t += std::to_string(nummern[k] + 1);
    // Checked after a number is complete, so none is cut in half: 1 to 10 make 29 characters, 11
    // brings them to 33, and the list ends there unless 11 is the last.
    if (k != letzte && t.size() > 30) {
      t += " ...";
      break;
    }
  }
  return t;
}

std::string Abhebehinweis(const std::vector<int> &abheben) {
  const std::string t = Nummernliste(abheben);
  const char *kopf = abheben.size() == 1 ? "des Lastkollektiv" : "der Lastkollektive";
  return std::string("\316bHinweis: Infolge ") + kopf + " " + t + " \316_hebt das Fundament ab.";
}

void Tabelle(FILE *liste, const Kippen_Ergebnis &r, const Kippen_Optionen &o) {
  if (!liste) return;
  const int n = static_cast<int>(r.mu.size());
  // Shows the sum column as soon as a single row pulls upwards, even if no combination lifts off
  // in total.
  const bool abheben = r.zeile_hebt;
  const bool streifen = Z().daten.grundriss == GRUNDRISS_STREIFEN;
  const bool passiv = Round_To_Decimals(o.abminderung, 2) > 0.0;
  // Allocated here like the columns s; both are released at the end, after OliTabelle has written
  // the table.
  int *marken = Nachweis_Zeilenmarken(n, r.massgebend, o.zeilenmarke_aus);
  Oli_Column *s = nullptr;
  Oli_Alloc_Columns(SPALTEN, &s);
  Nachweis_Tabelle T(s, n, Z().zeilenstart);
  const char *moment = streifen ? "kNm/m" : "kNm";
  // Marked by the lift-off flags and not by the governing row, so each combination that lifts off
  // stands out in this column.
  if (abheben) T.Spalte(streifen ? "n\316\\0\316r" : "N\316\\0\316r", "kN/m", 8, 2, r.summe_V.data(), r.abhebend.data());
  if (Z().daten.grundriss == GRUNDRISS_RECHTECK)
    T.Text_Spalte("Maßgebende Kante", KIPPEN_KANTE_MAX, 0, r.kanten.data(), marken);
  if (passiv && streifen) {
    T.Spalte("m\316\\Ep\316r", moment, 8, 2, r.M_Ep_x.data(), marken);
    Oli_Legend_Add("m\316\\Ep\316r", "Moment aus Erdwiderstand");
  } else if (passiv) {
    T.Spalte("M\316\\Ep,x\316r", moment, 8, 2, r.M_Ep_x.data(), marken);
    T.Spalte("M\316\\Ep,y\316r", moment, 8, 2, r.M_Ep_y.data(), marken);
    Oli_Legend_Add("M\316\\Ep,x\316r/M\316\\Ep,y\316r", "Moment aus Erdwiderstand");
  }
  const char *dst = streifen ? "m\316\\dst\316r" : "M\316\\dst\316r";
  const char *stb = streifen ? "m\316\\stb\316r" : "M\316\\stb\316r";
  T.Spalte(dst, moment, 8, 2, r.M_dst.data(), marken);
  T.Spalte(stb, moment, 8, 2, r.M_stb.data(), marken);
  T.Spalte(MU, "-", 5, 2, r.mu.data(), marken).mark_b = 1;
  Oli_Legend_Add(dst, "destabilisierendes Moment");
  Oli_Legend_Add(stb, "stabilisierendes Moment");
  OliTabelle(liste, T.Anzahl(), n, s, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  Free_And_Null(&s);
  Free_And_Null(&marken);
}
}  // namespace

double Kippen_Widerstand_Anteil(const Kippen_Optionen &o, int i) {
  if (i < 0 || i >= o.n || !o.zeilen || !o.F || !o.G) return 1.0;
  double schub = 0.0, widerstand = 0.0;
  for (int j = 0; j < o.m; ++j) {
    double fak, stb;
    // The share passed is 1.0 because the mobilised share is what this loop is looking for;
    // Rechne_Kippen and Rechne_Kippen_Anteile call again with the result.
    Zeilen_Faktoren(o, i, j, 1.0, &fak, &stb);
    const Kippen_Lastfall &z = o.zeilen[j];
    if (z.widerstand)
      widerstand += stb * z.H_y;
    else
      schub -= (z.H_y < 0.0 ? fak : stb) * z.H_y;
  }
  // Also keeps the division below from a zero or negative resistance.
  if (!(widerstand > 0.0)) return 1.0;
  // A thrust towards the earth side is negative and gives 0, so resistance rows then add nothing;
  // a thrust beyond the resistance gives 1.
  return std::clamp(schub / widerstand, 0.0, 1.0);
}

// Overwrites the pointers without freeing them: a filled record goes through Free_Kippen_Optionen
// first. The caller has to set n before a run.
Kippen_Optionen *Init_Kippen_Optionen(Kippen_Optionen *o) {
  o->abminderung = 0.0;
  o->massgebend = 0;
  o->drucken = nullptr;
  o->zeilenmarke_aus = 1;
  o->m = 0;
  o->zeilen = nullptr;
  o->F = o->G = o->F_stb = nullptr;
  return o;
}

// Leaves n standing; with m at 0 the row loops do not run, so the freed matrices are not read.
void Free_Kippen_Optionen(Kippen_Optionen *o) {
  Free_And_Null(&o->zeilen);
  Free_And_Null(&o->F);
  Free_And_Null(&o->G);
  Free_And_Null(&o->F_stb);
  o->m = 0;
  o->drucken = nullptr;
}

double Nachweis_Kippen(FILE *liste, int ebene, Fundament_Daten *d, int, const Sohlfugen_Last *P, const double *p,
                       Kippen_Optionen *o, int notizliste, double *ergebnisse) {
  // Must precede Calc_Kippen, which takes everything except the list and the plan sides from K.
  K = Lauf{o, P, p, ergebnisse};
  Set_Fundament_Liste(liste);
  // Fills the state behind Z(); norm and plan shape are read from it right after.
  Prepare_Fundament_Daten(d, o->massgebend, notizliste);
  const int norm = Z().daten.norm;
  Oli_Heading(liste, ebene, "%s",
              norm == 0 ? "Nachweis gegen Kippen" : norm == 1 ? "Nachweis gegen Kippen (GZ1A)" : "Nachweis gegen Kippen (EQU)");
  const int grundriss = Z().daten.grundriss;
  if (grundriss == GRUNDRISS_STREIFEN)
    Oli_Indented_Text(liste, "Der Ausnutzungsgrad ergibt sich zu  %s = m\316\\dst\316r/m\316\\stb\316r", MU);
  if (o->drucken) o->drucken(liste);
  // Clears the governing combination of an earlier check. Kippen_Ablegen sets it anew, while a
  // polygon plan leaves it at -1.
  Set_Massgebende_Kombination(-1);
  // The circle is checked as a square of equal area: A = 4 gives a side of 2.
  if (grundriss == GRUNDRISS_KREIS) return Calc_Kippen(liste, std::sqrt(Z().A), std::sqrt(Z().A));
  if (grundriss == GRUNDRISS_STREIFEN) return Calc_Kippen(liste, 1.0, Z().b_y);
  if (grundriss == GRUNDRISS_RECHTECK) return Calc_Kippen(liste, Z().b_x, Z().b_y);
  // A polygon plan is not checked: every result it is given is 0.
  if (ergebnisse)
    for (int i = 0; i < o->n; ++i) ergebnisse[i] = 0.0;
  return 0.0;
}

// Works in two passes: the first finds edge and ratio of each combination from moments alone, the
// second overrides those that lift off. Reciprocals, verdict and note are derived last because
// they need the final ratios. P and p, where given, are read at the combination's index and need n
// entries.
Kippen_Ergebnis Rechne_Kippen(const Kippen_Optionen &o, const Sohlfugen_Last *P, const double *p, double L,
                              double B) {
  Kippen_Ergebnis r;
  const int n = o.n > 0 ? o.n : 0, m = o.m > 0 ? o.m : 0;
  const bool streifen = Z().daten.grundriss == GRUNDRISS_STREIFEN;
  const double halb_L = streifen ? 0.0 : L / 2.0, halb_B = B / 2.0;
  const bool passiv = P && p && Round_To_Decimals(o.abminderung, 2) > 0.0;
  double ecken_x[4], ecken_y[4];
  Rectangle_Corners(L, B, 0.0, 0.0, ecken_x, ecken_y);

  for (std::vector<double> *v : {&r.mu, &r.summe_V, &r.M_dst, &r.M_stb, &r.M_Ep_x, &r.M_Ep_y})
    v->assign(static_cast<size_t>(n), 0.0);
  r.abhebend.assign(static_cast<size_t>(n), 0);
  r.kanten.assign(static_cast<size_t>(n) * KIPPEN_KANTE_MAX, '\0');
  Progress_Set_Max(1, n);
  double mu_max = -1.0;
  int g = -1;
  bool zeile_hebt = false;

  for (int i = 0; i < n; ++i) {
    const size_t u = static_cast<size_t>(i);
    double D[4] = {0.0, 0.0, 0.0, 0.0}, S[4] = {0.0, 0.0, 0.0, 0.0};
    // Gives the ends of a strip an unbounded holding moment, so they cannot look like edges
    // without support.
    if (streifen) S[0] = S[1] = UNBEGRENZT;
    const double anteil = Kippen_Widerstand_Anteil(o, i);
    for (int j = 0; j < m; ++j) {
      double fak, stb;
      Zeilen_Faktoren(o, i, j, anteil, &fak, &stb);
      // A row counts as absent only when both factors vanish; one with F * G = 0 but a favourable
      // factor still holds.
      if (Round_To_Decimals(std::fabs(fak), 4) == 0.0 && Round_To_Decimals(std::fabs(stb), 4) == 0.0) continue;
      const Kippen_Lastfall &z = o.zeilen[j];
      const double v = Vertikal(z, fak, stb);
      // Notes a single lifting row; whether the combination lifts off is decided later from the
      // complete sum.
      if (Round_To_Decimals(v, 2) < 0.0) zeile_hebt = true;
      r.summe_V[u] += v;
      Zeile_Addieren(z, fak, stb, streifen, halb_L, halb_B, D, S);
    }
    if (passiv) {
      double dM_x = 0.0, dM_y = 0.0;
      Calc_Erdwiderstand_Anteil_Polygon(4, ecken_x, ecken_y, o.abminderung, P[i].H_x, P[i].H_y, nullptr,
                                        nullptr, &dM_x, &dM_y);
      r.M_Ep_x[u] = std::fabs(p[i] * dM_x);
      r.M_Ep_y[u] = std::fabs(p[i] * dM_y);
      // Goes to both edges of a direction and as an absolute value, so earth pressure can only
      // help, whichever way the horizontal force points.
      S[0] += r.M_Ep_y[u];
      S[1] += r.M_Ep_y[u];
      S[2] += r.M_Ep_x[u];
      S[3] += r.M_Ep_x[u];
    }
    double mu;
    const int kante = Massgebende_Kante(D, S, streifen, &mu);
    r.mu[u] = mu;
    std::snprintf(&r.kanten[u * KIPPEN_KANTE_MAX], KIPPEN_KANTE_MAX, "%s",
                  Round_To_Decimals(std::fabs(mu), 2) == 0.0 ? "  ---" : KANTEN[kante]);
    r.M_dst[u] = D[kante];
    r.M_stb[u] = S[kante];
    // The strict comparison keeps the first of several equal combinations; starting from -1 lets
    // the first one in even with a ratio of 0.
    if (mu > mu_max) {
      mu_max = mu;
      g = i;
    }
    Progress_Step(1);
  }

  // Lift-off: a combination whose factored vertical forces sum below 0
  // fails whatever its moments; the governing combination is taken again.
  std::vector<int> abheben;
  if (zeile_hebt) {
    for (int i = 0; i < n; ++i) {
      if (!Hebt_Ab(true, r.summe_V[static_cast<size_t>(i)])) continue;
      abheben.push_back(i);
      r.abhebend[static_cast<size_t>(i)] = 1;
      // Replaces only the ratio. The edge and both moments in the table stay as the first pass
      // found them, so their quotient need not match the listed ratio here.
      r.mu[static_cast<size_t>(i)] = ABGEHOBEN;
    }
    if (!abheben.empty()) {
      // Ratios from the first pass are outdated now. A combination already at the unbounded ratio
      // through its moments still governs over a later one that lifts off, as the two values are
      // equal.
      mu_max = -1.0;
      for (int i = 0; i < n; ++i)
        if (r.mu[static_cast<size_t>(i)] > mu_max) {
          mu_max = r.mu[static_cast<size_t>(i)];
          g = i;
        }
    }
  }
  r.ergebnisse.resize(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double mu = r.mu[static_cast<size_t>(i)];
    // Turns a utilisation into a safety: 0.8 becomes 1.25, and a ratio rounding to 0 becomes the
    // unbounded value instead of a division by zero.
    r.ergebnisse[static_cast<size_t>(i)] =
        mu < 0.0 || Round_To_Decimals(std::fabs(mu), 2) == 0.0 ? VERHAELTNIS_UNBEGRENZT : 1.0 / mu;
  }
  r.mu_max = mu_max;
  r.massgebend = g;
  r.zeile_hebt = zeile_hebt;
  r.abheben = abheben;
  r.ergebnis = Round_To_Decimals(mu_max, 2) <= 0.0 ? VERHAELTNIS_UNBEGRENZT : 1.0 / mu_max;

  // With no combination the verdict stands on mu_max = -1.
  const double pruefwert = n > 0 ? std::fabs(mu_max) : 1.0;
  r.entfaellt = Round_To_Decimals(pruefwert, 2) == 0.0 && abheben.empty();
  // Leaves the verdict and the note at their defaults, so Print_Kippen has to ask for this flag
  // first.
  if (r.entfaellt) return r;
  // Compares at two decimals, as the table prints: 1.004 still passes, 1.01 fails.
  const bool erfuellt = !(Round_To_Decimals(mu_max - 1.0, 2) > 0.0);
  r.urteil = Nachweis_Beurteilt(erfuellt, Nachweis_Wertzeile(MU_MAX, mu_max, 2, erfuellt),
                                "Der Nachweis gegen Kippen ist erfüllt", "Der Nachweis gegen Kippen ist nicht erfüllt",
                                NICHT_ERFUELLT);
  if (!abheben.empty()) r.hinweis = Abhebehinweis(abheben);
  return r;
}

// Needs two walks over the rows: the governing edge is known only once all rows are summed, so the
// first keeps each row's share for all four edges and the second picks out the chosen one.
Kippen_Anteile Rechne_Kippen_Anteile(const Kippen_Optionen &o, int i) {
  Kippen_Anteile a;
  const int grundriss = Z().daten.grundriss;
  // The passive earth pressure under the plan holds with a moment of its
  // own that no row carries: rows alone would not add up to the check.
  if (i < 0 || i >= o.n || o.m <= 0 || !o.zeilen || !o.F || !o.G || Round_To_Decimals(o.abminderung, 2) > 0.0 ||
      (grundriss != GRUNDRISS_STREIFEN && grundriss != GRUNDRISS_RECHTECK && grundriss != GRUNDRISS_KREIS))
    return a;
  // The plan as Nachweis_Kippen takes it.
  const bool streifen = grundriss == GRUNDRISS_STREIFEN;
  const double L = grundriss == GRUNDRISS_KREIS ? std::sqrt(Z().A) : streifen ? 1.0 : Z().b_x;
  const double B = grundriss == GRUNDRISS_KREIS ? std::sqrt(Z().A) : Z().b_y;
  const double halb_L = streifen ? 0.0 : L / 2.0, halb_B = B / 2.0;
  // Per row, slots 0 to 3 hold the destabilising parts of the edges and 4 to 7 the stabilising
  // ones.
  std::vector<std::array<double, 8>> je_zeile(static_cast<size_t>(o.m));
  double D[4] = {0.0, 0.0, 0.0, 0.0}, S[4] = {0.0, 0.0, 0.0, 0.0};
  if (streifen) S[0] = S[1] = UNBEGRENZT;
  a.widerstand_anteil = Kippen_Widerstand_Anteil(o, i);
  bool zeile_hebt = false;
  for (int j = 0; j < o.m; ++j) {
    double fak, stb;
    Zeilen_Faktoren(o, i, j, a.widerstand_anteil, &fak, &stb);
    if (o.zeilen[j].widerstand) a.widerstand_H += stb * o.zeilen[j].H_y;
    std::array<double, 8> &z = je_zeile[static_cast<size_t>(j)];
    z.fill(0.0);
    if (Round_To_Decimals(std::fabs(fak), 4) == 0.0 && Round_To_Decimals(std::fabs(stb), 4) == 0.0) continue;
    if (Round_To_Decimals(Vertikal(o.zeilen[j], fak, stb), 2) < 0.0) zeile_hebt = true;
    // Enters the row twice, into its own slots and into the totals, so that the listed shares add
    // up to the sums.
    Zeile_Addieren(o.zeilen[j], fak, stb, streifen, halb_L, halb_B, &z[0], &z[4]);
    Zeile_Addieren(o.zeilen[j], fak, stb, streifen, halb_L, halb_B, D, S);
  }
  a.kante = Massgebende_Kante(D, S, streifen, &a.mu);
  a.name = KANTEN[a.kante];
  // Takes off the blanks that indent the label in the table.
  a.name.erase(0, a.name.find_first_not_of(' '));
  for (int j = 0; j < o.m; ++j) {
    double fak, stb;
    Zeilen_Faktoren(o, i, j, a.widerstand_anteil, &fak, &stb);
    const std::array<double, 8> &z = je_zeile[static_cast<size_t>(j)];
    Kippen_Anteil t;
    t.zeile = j;
    t.f_dst = fak;
    t.f_stb = stb;
    t.V = o.zeilen[j].V;
    // Repeats the skipping rule of the first walk, so that a.n matches the vertical sum of
    // Rechne_Kippen.
    t.n = Round_To_Decimals(std::fabs(fak), 4) == 0.0 && Round_To_Decimals(std::fabs(stb), 4) == 0.0
              ? 0.0
              : Vertikal(o.zeilen[j], fak, stb);
    t.dst = z[static_cast<size_t>(a.kante)];
    t.stb = z[4 + static_cast<size_t>(a.kante)];
    a.zeilen.push_back(t);
    a.n += t.n;
  }
  a.dst = D[a.kante];
  a.stb = S[a.kante];
  // The table's ratio of a combination that lifts the base off.
  a.abgehoben = Hebt_Ab(zeile_hebt, a.n);
  if (a.abgehoben) a.mu = ABGEHOBEN;
  return a;
}

void Print_Kippen(FILE *liste, const Kippen_Ergebnis &r, const Kippen_Optionen &o) {
  if (r.entfaellt) {
    Oli_Text(liste, "Keine destabilisierende Beanspruchung vorhanden %s Der Nachweis entfällt.", PFEIL);
    return;
  }
  Tabelle(liste, r, o);
  Oli_Advance_Lines(liste, 0.3);
  Print_Nachweis_Urteil(liste, r.urteil);
  // A lift-off raises mu_max to the unbounded ratio and so fails the verdict, which is why the
  // note appears together with a failure.
  if (!r.urteil.erfuellt && !r.hinweis.empty()) {
    Oli_Advance_Lines(liste, 0.5);
    Oli_Text(liste, "%s", r.hinweis.c_str());
  }
}

void Kippen_Ablegen(const Kippen_Ergebnis &r, int notizliste) {
  Set_Massgebende_Kombination(r.massgebend);
  Nachweis_Urteil_Ablegen(r.urteil, notizliste);
  Nachweis_Summe("Kippen", nullptr, MU, "max", r.mu_max);
}

// Dereferences K.o, which is null until Nachweis_Kippen has filled K. Results are copied out
// before printing and filing.
double Calc_Kippen(FILE *liste, double L, double B) {
  const Kippen_Ergebnis r = Rechne_Kippen(*K.o, K.P, K.p, L, B);
  if (K.ergebnisse) std::copy(r.ergebnisse.begin(), r.ergebnisse.end(), K.ergebnisse);
  Print_Kippen(liste, r, *K.o);
  Kippen_Ablegen(r, Z().notizliste);
  return r.ergebnis;
}
