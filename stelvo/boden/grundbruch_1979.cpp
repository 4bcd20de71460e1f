// Bearing capacity to DIN 4017 parts 1 and 2 (1979) under global safety:
// tabulated factors, the admissible load either from the failure load over
// the safety on the load ("Last", with the inclination factors of the loads
// raised to failure) or from reduced shear parameters ("Scherbeiwerte"),
// each for the inclination along b' and along a'.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/runtime/angles.h"
#include "stelvo/boden/bemessungswinkel.h"
#include "stelvo/boden/grundbruch.h"
#include "stelvo/boden/grundbruch_intern.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/progress.h"
#include "stelvo/core/rounding.h"
#include "stelvo/core/unbounded.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/lists/oli_notes.h"

namespace {
// Finds the admissible load of each combination and relates it to the existing one. Up to four
// variants are worked out, two methods in up to two directions; within a method the smaller load
// counts, between the methods the larger. Each variant is built in its own struct, and only the
// chosen one is copied into the file-scope arrays F, from which the helpers also read loads and
// sides. F is emptied when handed to the result, so computations must not overlap.
constexpr int MAX_DURCHLAEUFE = 1000;
constexpr const char *NICHT_GEFUEHRT = "Nachweis gegen Grundbruch konnte nicht geführt werden.";

// DIN 4017 part 1 (1979), table 2: phi, N_c, N_d, N_b.
constexpr int TABELLE_ZEILEN = 14;
// Rows rise in phi, by 5 degrees up to 20 and by 2.5 above; TABELLE_ZEILEN must match their
// number. At phi 0 N_d is 1, so a formula dividing by N_d - 1 may run only for a larger angle.
constexpr double TABELLE[TABELLE_ZEILEN * 4] = {
    0.0,  5.0,  1.0,  0.0,  5.0,  6.5,  1.5,  0.0,  10.0, 8.5,  2.5,  0.5,  15.0, 11.0, 4.0,  1.0,
    20.0, 15.0, 6.5,  2.0,  22.5, 17.5, 8.0,  3.0,  25.0, 20.5, 10.5, 4.5,  27.5, 25.0, 14.0, 7.0,
    30.0, 30.0, 18.0, 10.0, 32.5, 37.0, 25.0, 15.0, 35.0, 46.0, 33.0, 23.0, 37.5, 58.0, 46.0, 34.0,
    40.0, 75.0, 64.0, 53.0, 42.5, 99.0, 92.0, 83.0};

bool Null(double v) { return -0.00001 < v && v < 0.00001; }
const Fundament_Zustand &Z() { return *Get_Fundament_Zustand(); }

// Not below 0, so that a load steeper than the formulas allow gives factors
// of 0 rather than negative powers (NaN counts as 0 as well).
double Basis(double x) { return x > 0.0 ? x : 0.0; }
double Hoch3(double x) { return x * x * x; }

// Column 0 holds the angle in degrees that is looked up; spalte is 1 for N_c, 2 for N_d and 3 for
// N_b.
double Tabellenwert(double phi, int spalte) {
  return Interpolate_Table_Column(TABELLE, TABELLE_ZEILEN, 4, phi, 0, spalte, 1);
}

struct Kappa {
  double d, b, c;
};

// The quantities of one variant of a combination.
struct Variante {
  // V_b is the failure load for "Last", yet already an admissible load for "Scherbeiwerte", where
  // the safeties sit in phi_2 and c_2.
  double d_s, phi_2, gamma_2, c_2, N_c, N_d, N_b, nu_c, nu_d, nu_b, d, xi, V_b;
  Kappa k;
};

// The work arrays of the current computation; handed over to its result.
Grundbruch_Felder F = {};

// Soil below the base, factors and depth factor of a variant; the friction
// angle and cohesion reduced by eta_r and eta_c (1 and 1 for "Last").
void Boden_Unten(Variante &v, int i, double H, double eta_r, double eta_c, double phi_1, double c_1,
                 const Grundbruch_Optionen &o) {
  const double t = Z().daten.einbindetiefe;
  // The depth and the mean angle come from the unreduced soil; the depth is not computed again
  // after the angle is reduced below.
  v.d_s = Calc_Grundbruchtiefe(&v.phi_2, F.b[i], H, F.V[i]);
  v.gamma_2 = Mean_Schicht_Wichte(v.d_s, t);
  v.c_2 = Mean_Schicht_Kohaesion(v.d_s, t) / eta_c;
  // The reduction must precede the table and shape factors, which depend on the angle. With 30
  // degrees and eta_r 1.25 the tangent falls from 0.577 to 0.462, about 24.8 degrees; a safety of
  // 1.0 skips the step and spares the angle any conversion rounding.
  if (eta_r != 1.0) v.phi_2 = Rad_To_Deg(Bemessungs_Reibungswinkel_Bogenmass(Deg_To_Rad(v.phi_2), eta_r));
  Grundbruch_Tabellenwerte_1979(v.phi_2, &v.N_c, &v.N_d, &v.N_b);
  Calc_Formbeiwerte(&v.nu_c, &v.nu_d, &v.nu_b, F.a[i], F.b[i], v.phi_2, v.N_d);
  v.d = Grundbruch_Tiefenbeiwert(o.tiefenbeiwerte, t, F.b[i], F.gamma_1[i], v.gamma_2, phi_1, v.phi_2, c_1,
                                 v.c_2);
  v.xi = 1.0;
}

// Reads the inclination factors in v.k, so they must be set first. The depth factor v.d multiplies
// only the cohesion and depth terms, not the width term.
double Bruchlast(const Variante &v, int i) {
  const double t = Z().daten.einbindetiefe;
  return v.xi * F.A[i] *
         (v.k.b * v.nu_b * v.N_b * v.gamma_2 * F.b[i] +
          (v.k.c * v.nu_c * v.N_c * v.c_2 + v.k.d * v.nu_d * v.N_d * F.gamma_1[i] * t) * v.d);
}

// The iteration on the safety: the inclination factors of each pass are those
// of the loads raised by the safety found in the pass before. The failure
// load, or 0 when a pass gives none or the passes do not settle.
template <typename Neigung>
double Iteration(Variante &v, int i, double eta_p, Neigung neigung) {
  // neigung must renew v.k from the raised loads, since Bruchlast reads it right after. Example
  // with V 100 and eta_p 2: pass one uses W 200 and finds 250, a safety of 2.5 and a change of 20
  // percent; pass two uses W 250 and finds 248, and the change of 0.8 percent ends the loop with
  // 248.
  const double V = F.V[i];
  double eta = eta_p, W = std::fabs(V * eta_p);
  for (int p = 1; p <= MAX_DURCHLAEUFE; ++p) {
    neigung(eta, W);
    const double V_b = Bruchlast(v, i);
    // Leaving here also keeps eta_neu from being 0 when it is divided by below.
    if (V_b <= 0.0) return 0.0;
    const double eta_neu = V_b / V;
    // Tested before the tolerance, so the last pass yields no load even if it would settle.
    if (p == MAX_DURCHLAEUFE) return 0.0;
    if (std::fabs((eta_neu - eta) / eta_neu) <= 0.01) return V_b;
    eta = eta_neu;
    W = V_b;
  }
  return 0.0;
}

// Method "Last", inclination along b'.
Variante Last_B(int i, double eta_p, const Grundbruch_Optionen &o) {
  Variante v{};
  Boden_Unten(v, i, F.H_b[i], 1.0, 1.0, F.phi_1[i], F.c_1[i], o);
  // Boden_Unten resets xi to 1, so the base inclination is entered after it and before the
  // iteration that uses it.
  v.xi = Grundbruch_Sohlneigungsbeiwert(F.alpha_w[i], v.phi_2);
  // Both loads rise together, H by eta and V as W. The return code can be ignored: where no case
  // applies all factors are 0, and for phi 0 with too large an H only the depth term remains.
  v.V_b = Iteration(v, i, eta_p, [&](double eta, double W) {
    Calc_Lastneigungsbeiwerte_1979(&v.k.d, &v.k.b, &v.k.c, v.phi_2, v.c_2, std::fabs(eta * F.H_b[i]), W, F.A[i]);
  });
  return v;
}

// Method "Last", inclination along a': the factors across and along a'
// interpolated by the side ratio.
Variante Last_A(int i, double eta_p, double a_r, const Grundbruch_Optionen &o) {
  Variante v{};
  // The failure body of the b'-variant (the load along b' sets its depth).
  Boden_Unten(v, i, F.H_b[i], 1.0, 1.0, F.phi_1[i], F.c_1[i], o);
  const double phi = v.phi_2, c = v.c_2, A = F.A[i];
  // Side ratio, at least 1; from 2 on only the factors along a' count.
  const double r = std::max(a_r / F.b[i], 1.0);
  // Fallback for a pass that gives no factors of its own. It starts at 0, so a failure in the
  // first pass makes the load 0 and ends the iteration.
  Kappa vorher{0.0, 0.0, 0.0};
  v.V_b = Iteration(v, i, eta_p, [&](double eta, double W) {
    const double H = std::fabs(eta * F.H_a[i]);
    Kappa quer, parallel = vorher;
    if (Calc_Lastneigungsbeiwerte_1979(&quer.d, &quer.b, &quer.c, phi, c, H, W, A) > 0) quer = vorher;
    if (phi > 0.00001 && c > 0.00001) {
      // Linear here, where the factors across use cubes. With H 20 and a denominator of 100
      // parallel.d is 0.8, while quer.d is 0.86 cubed, about 0.636.
      parallel.d = parallel.b = Basis(1.0 - H / (W + A * c / std::tan(Deg_To_Rad(phi))));
      parallel.c = parallel.d - (1.0 - parallel.d) / (Tabellenwert(phi, 2) - 1.0);
    } else if (phi > 0.00001 && Null(c)) {
      parallel.d = parallel.b = Basis(1.0 - H / W);
      parallel.c = quer.c;
    } else if (Null(phi) && c > 0.00001) {
      parallel = quer;
    }
    if (r < 2.0) {
      // The weight runs from 0 for equal sides to 1 at a ratio of 2: r 1.5 takes the mean, so
      // 0.636 and 0.8 give 0.718.
      const double s = r - 1.0;
      v.k = {quer.d + (parallel.d - quer.d) * s, quer.b + (parallel.b - quer.b) * s,
             quer.c + (parallel.c - quer.c) * s};
    } else {
      v.k = parallel;
    }
    vorher = v.k;
  });
  return v;
}

// Method "Scherbeiwerte": reduced shear parameters, loads not raised.
Variante Scher(int i, double H, double eta_r, double eta_c, double phi_1, double c_1, bool mit_sohlneigung,
               const Grundbruch_Optionen &o) {
  Variante v{};
  Boden_Unten(v, i, H, eta_r, eta_c, phi_1, c_1, o);
  if (mit_sohlneigung) v.xi = Grundbruch_Sohlneigungsbeiwert(F.alpha_w[i], v.phi_2);
  // One pass is enough because the loads are not raised; the factors need the reduced phi_2 and
  // c_2 set above.
  Calc_Lastneigungsbeiwerte_1979(&v.k.d, &v.k.b, &v.k.c, v.phi_2, v.c_2, std::fabs(H), F.V[i], F.A[i]);
  v.V_b = Bruchlast(v, i);
  return v;
}

void Speichern(int i, const Variante &v, char richtung) {
  F.d_s[i] = v.d_s;
  F.phi_2[i] = v.phi_2;
  F.gamma_2[i] = v.gamma_2;
  F.c_2[i] = v.c_2;
  F.N_c[i] = v.N_c;
  F.N_d[i] = v.N_d;
  F.N_b[i] = v.N_b;
  F.nu_c[i] = v.nu_c;
  F.nu_d[i] = v.nu_d;
  F.nu_b[i] = v.nu_b;
  F.i_c[i] = v.k.c;
  F.i_d[i] = v.k.d;
  F.i_b[i] = v.k.b;
  F.d[i] = v.d;
  F.xi[i] = v.xi;
  F.V_b[i] = v.V_b;
  F.richtung[i] = richtung;
}

void Methode(int i, const char *text) {
  std::snprintf(F.methode + i * GRUNDBRUCH_METHODE_LAENGE, GRUNDBRUCH_METHODE_LAENGE, "%s", text);
}

// Admissible load of a combination with an effective width; its ratio.
double Kombination(int i, const Kombination_Sicherheiten &s, const Grundbruch_Optionen &o) {
  const double t = Z().daten.einbindetiefe;
  const double eta_p = s.eta[0], eta_r = s.eta[1], eta_c = s.eta[2];
  const double a_r = F.a[i] > 0.00001 ? F.a[i] : Null(F.a[i]) ? 1.0 : F.b[i];
  // Stored before any variant runs, because the variants read column i; the values must stay
  // unreduced until all of them are done.
  const double gamma_1 = F.gamma_1[i] = Mean_Schicht_Wichte(t, 0.0);
  const double phi_1 = F.phi_1[i] = Mean_Schicht_Reibungswinkel(t, 0.0);
  const double c_1 = F.c_1[i] = Mean_Schicht_Kohaesion(t, 0.0);
  const bool richtung_a = F.a[i] > 0.00001 && std::fabs(F.H_a[i]) > 0.00001;

  // "Last": the smaller failure load of both directions; ties give 'b'.
  const Variante l_b = Last_B(i, eta_p, o);
  Variante l_a{};
  // An unused direction keeps this limit and so loses the comparison for the smaller load.
  l_a.V_b = UNBEGRENZT;
  if (richtung_a) l_a = Last_A(i, eta_p, a_r, o);
  const bool last_a = l_a.V_b < l_b.V_b;
  const Variante &last = last_a ? l_a : l_b;
  // A safety of 0 or less admits nothing rather than dividing by it.
  double V_zul_L = eta_p > 0.0 ? last.V_b / eta_p : 0.0;

  // "Scherbeiwerte": ties give 'a'.
  const double phi_1cal = Rad_To_Deg(Bemessungs_Reibungswinkel_Bogenmass(Deg_To_Rad(phi_1), eta_r)),
               c_1cal = c_1 / eta_c;
  const Variante s_b = Scher(i, F.H_b[i], eta_r, eta_c, phi_1cal, c_1cal, true, o);
  Variante s_a{};
  s_a.V_b = UNBEGRENZT;
  if (richtung_a) s_a = Scher(i, F.H_a[i], eta_r, eta_c, phi_1cal, c_1cal, false, o);
  double V_zul_S = std::min(s_b.V_b, s_a.V_b);

  // The negative limit takes the excluded method out of the comparison below.
  if (o.bezugsgroesse == 1) V_zul_S = -UNBEGRENZT;
  if (o.bezugsgroesse == 2) V_zul_L = -UNBEGRENZT;
  // The method that admits more governs, and a tie goes to "Last". A failure load of 500 with
  // eta_p 2 admits 250; against 270 from the reduced parameters the second branch is taken.
  if (V_zul_S <= V_zul_L) {
    Speichern(i, last, last_a ? 'a' : 'b');
    F.V_zul[i] = V_zul_L;
    F.eta_p[i] = eta_p;
    F.eta_r[i] = F.eta_c[i] = GRUNDBRUCH_ENTFAELLT;
    Methode(i, "Last");
  } else {
    F.gamma_1[i] = gamma_1;
    // All variants are done, so the column may now take the reduced values, and the list shows
    // what this method worked with.
    F.phi_1[i] = phi_1cal;
    F.c_1[i] = c_1cal;
    // Picks the same variant as the minimum above, so V_b and V_zul are equal in this branch.
    const bool scher_a = s_a.V_b <= s_b.V_b;
    Speichern(i, scher_a ? s_a : s_b, scher_a ? 'a' : 'b');
    F.V_zul[i] = V_zul_S;
    F.eta_p[i] = GRUNDBRUCH_ENTFAELLT;
    F.eta_r[i] = eta_r;
    F.eta_c[i] = eta_c;
    Methode(i, "Scherbeiw.");
  }

  Grundbruch_Markieren(&F, i);
  return Grundbruch_Quotient(F.V_zul[i], F.N_bem[i]);
}

// The load symbols: failure, admissible and existing load.
struct Symbole {
  const char *bruch, *zul, *vorh;
};
Symbole Lastsymbole(bool streifen) {
  if (streifen) return {"v\316\\b\316r", "v\316\\zul\316r", "v\316\\vorh\316r"};
  return {"V\316\\b\316r", "V\316\\zul\316r", "V\316\\vorh\316r"};
}

// Works on the parameter f, since F has been emptied by the time the list is written.
void Liste(FILE *liste, int ebene, const Grundbruch_Optionen &o, const Grundbruch_Felder &f, int g) {
  if (!liste) return;
  const bool streifen = Z().daten.grundriss == GRUNDRISS_STREIFEN;
  const int n = f.n;
  int *marken = Grundbruch_Liste_Anfang(liste, ebene, o, f, g, true);
  Oli_Indented_Text(liste,
                    "Werte unterhalb der Sohle bis zur Tiefe (d\316\\s\316r) der Gleitscholle: %s\316\\2\316r, "
                    "c\316\\2\316r",
                    "\300");
  Oli_Indented_Text(liste, "Gemittelter Reibungswinkel über die Tiefe (d\316\\s\316r) der Gleitscholle: %s\316\\m",
                    "\332");
  Oli_Indented_Text(liste,
                    "Bei Berechnung nach Bezugsgröße 'Scherbeiwerte': tan (%s\316\\cal\316r) = tan %s/%s\316\\r\316r"
                    "   und   c\316\\cal\316r = c/%s\316\\c\316r",
                    "\332", "\332", "\301", "\301");
  {
    Grundbruch_Tabelle t(10, n, marken);
    t.Zahl("\301\316\\r", "-", 5, 2, f.eta_r);
    t.Zahl("\301\316\\c", "-", 5, 2, f.eta_c);
    Grundbruch_Spalten_Oben(t, f);
    t.Zahl("\332\316\\m", "°", 6, 2, f.phi_2);
    t.Zahl("\300\316\\2", "kN/m\316/3", 6, 2, f.gamma_2);
    t.Zahl("c\316\\2", "kN/m\316/2", 6, 2, f.c_2);
    t.Ausgeben(liste);
  }

  Oli_Heading(liste, ebene + 1, "Tragfähigkeits-, Form-, Lastneigungs- und Tiefenbeiwerte");
  const int k1 = Oli_Literature_Add("DIN 4017 Teil 1: Baugrund, Grundbruchberechnung von lotrecht, mittig "
                                    "belasteten Flachgründungen, August 1979");
  Oli_Indented_Text(liste, "Tragfähigkeitsbeiwerte N\316\\b\316r,N\316\\d\316r,N\316\\c\316r nach [%d], Tab.2", k1);
  Oli_Indented_Text(liste, "Formbeiwerte %s\316\\b\316r,%s\316\\d\316r,%s\316\\c\316r nach [%d], Tab.3", "\307", "\307",
                    "\307", k1);
  const int k2 = Oli_Literature_Add("DIN 4017 Teil 2: Baugrund, Grundbruchberechnung von schräg und außermittig "
                                    "belasteten Flachgründungen, August 1979");
  Oli_Indented_Text(liste, "Lastneigungsbeiwerte %s\316\\b\316r,%s\316\\d\316r,%s\316\\c\316r nach [%d]", "\325",
                    "\325", "\325", k2);
  Grundbruch_Beiwerttexte(liste, o);
  Grundbruch_Tabelle_Beiwerte(liste, f, marken, o, "", "\325", 2);

  Oli_Heading(liste, ebene + 1, "Bruch- und zulässige Last");
  const Symbole s = Lastsymbole(streifen);
  Grundbruch_Formel(liste, "", s.bruch, "", "\325", o);
  Oli_Indented_Text(liste, "Bei Berechnung nach Bezugsgröße 'Last': %s = %s/%s\316\\p\316r", s.zul, s.bruch, "\301");
  Oli_Advance_Lines(liste, 0.3);
  {
    const char *kraft = streifen ? "kN/m" : "kN";
    char verhaeltnis[64];
    std::snprintf(verhaeltnis, sizeof verhaeltnis, "%s/%s", s.zul, s.vorh);
    Grundbruch_Tabelle t(6, n, marken);
    t.Zahl(s.bruch, kraft, 9, 2, f.V_b);
    t.Zahl("\301\316\\p", "-", 5, 2, f.eta_p);
    t.Zahl(s.zul, kraft, 9, 2, f.V_zul);
    t.Zahl(s.vorh, kraft, 9, 2, f.N_bem);
    t.Zahl(verhaeltnis, "-", 5, 2, f.quotient, -1);
    t.Ausgeben(liste);
  }
  Free_And_Null(&marken);
}

}  // namespace

Grundbruch_Rechnung Rechne_Grundbruch_1979(int n, const Sohlfugen_Last *bemessung,
                                           const Sohlfugen_Last *charakteristisch,
                                           const Kombination_Sicherheiten *sicherheiten,
                                           const Grundbruch_Optionen &o) {
  Grundbruch_Rechnung r;
  if (n < 0) n = 0;
  Grundbruch_Felder_Anlegen(&F, n);
  Progress_Set_Max(1, n);
  for (int i = 0; i < n; ++i) {
    if (!Grundbruch_Mit_Ersatzbreite(&F, i, bemessung[i], charakteristisch[i], o)) {
      F.quotient[i] = r.kleinster = 0.0;
      r.z = i;
      continue;
    }
    F.quotient[i] = Kombination(i, sicherheiten[i], o);
    // Strictly smaller, so the first of several equal ratios stays governing.
    if (F.quotient[i] < r.kleinster) {
      r.kleinster = F.quotient[i];
      r.g = i;
    }
    Progress_Step(1);
  }
  // The result takes over the arrays before F is emptied, so the code below has to use r.f.
  r.f = F;
  F = {};
  // A combination without effective width fails whatever the others give.
  if (r.z != -1) {
    r.kleinster = 0.0;
    r.urteil = Nachweis_Nicht_Gefuehrt(Grundbruch_Ohne_Ersatzbreite(r.f, r.z), NICHT_GEFUEHRT);
    return r;
  }
  const bool ausreichend = Round_To_Decimals(r.kleinster - 1.0, 2) >= 0.0;
  const Symbole s = Lastsymbole(Z().daten.grundriss == GRUNDRISS_STREIFEN);
  const std::string symbol = std::string("(") + s.zul + "/" + s.vorh + ")\316\\min\316r";
  r.urteil = Nachweis_Beurteilt(ausreichend, Nachweis_Wertzeile(symbol.c_str(), r.kleinster, 2, ausreichend),
                                "Sicherheit gegen Grundbruch ausreichend",
                                "Keine ausreichende Sicherheit gegen Grundbruch",
                                "Keine ausreichende Sicherheit gegen Grundbruch vorhanden.");
  return r;
}

void Grundbruch_Tabellenwerte_1979(double phi, double *N_c, double *N_d, double *N_b) {
  *N_c = Tabellenwert(phi, 1);
  *N_d = Tabellenwert(phi, 2);
  *N_b = Tabellenwert(phi, 3);
}

int Calc_Lastneigungsbeiwerte_1979(double *kappa_d, double *kappa_b, double *kappa_c, double phi, double c,
                                   double H, double V, double A) {
  *kappa_d = *kappa_b = *kappa_c = 0.0;
  if (Null(phi) && c > 0.00001) {
    // With H 30, A 4 and c 10 q is 0.75 and kappa_c is 0.5 times 1.5, that is 0.75. kappa_b stays
    // 0.
    const double q = H / (A * c);
    *kappa_d = 1.0;
    // Must come before the root, whose argument would turn negative.
    if (q > 1.0) return 2;
    *kappa_c = 0.5 * (1.0 + std::sqrt(1.0 - q));
    return 0;
  }
  if (phi > 0.00001 && c > 0.00001) {
    // Cohesion acts like extra vertical load. With H 50 and X 500 kappa_d is 0.93 cubed, about
    // 0.804, and kappa_b 0.9 cubed, 0.729; at 30 degrees N_d is 18, so kappa_c is 0.804 less 0.196
    // / 17, about 0.793.
    const double X = V + A * c / std::tan(Deg_To_Rad(phi));
    *kappa_d = Hoch3(Basis(1.0 - 0.7 * H / X));
    *kappa_b = Hoch3(Basis(1.0 - H / X));
    *kappa_c = *kappa_d - (1.0 - *kappa_d) / (Tabellenwert(phi, 2) - 1.0);
    return 0;
  }
  // Without cohesion kappa_c keeps its 0, since its term carries c as a factor.
  if (phi > 0.00001 && Null(c)) {
    *kappa_d = Hoch3(Basis(1.0 - 0.7 * H / V));
    *kappa_b = Hoch3(Basis(1.0 - H / V));
    return 0;
  }
  // Reached for instance with neither friction nor cohesion; the factors keep the 0 set at the
  // start.
  return 1;
}

int Nachweis_Grundbruch_DIN4017_1979(FILE *liste, int ebene, int n, const Sohlfugen_Last *bemessung,
                                     const Sohlfugen_Last *charakteristisch,
                                     const Kombination_Sicherheiten *sicherheiten, Grundbruch_Optionen *o,
                                     double *ergebnisse) {
  if (n < 0) n = 0;
  if (Z().anzahl_zeilen <= 0) {
    Grundbruch_Ohne_Schichten(liste, ebene, *o, NICHT_GEFUEHRT, true, n, ergebnisse);
    return 1;
  }
  // sicherheiten is indexed by combination and, unlike the partial factors of the 2006 check, has
  // no fallback for null.
  Grundbruch_Rechnung r = Rechne_Grundbruch_1979(n, bemessung, charakteristisch, sicherheiten, *o);
  Liste(liste, ebene, *o, r.f, r.g);
  Grundbruch_Abschliessen(liste, r, true, ergebnisse);
  return 0;
}
