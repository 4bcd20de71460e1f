// Bearing capacity to DIN 4017:2006 with partial safety factors, and the
// entry that chooses the edition by the code mode.
#include "stelvo/boden/grundbruch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "stelvo/boden/grundbruch_intern.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/progress.h"
#include "stelvo/core/rounding.h"
#include "stelvo/core/unbounded.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/lists/oli_notes.h"

namespace {
// Checks a set of load combinations, one column of the work arrays per combination. The entry puts
// the foundation record into the shared state and branches on its code mode; the 2006 branch
// computes the columns, writes the list from them and passes the result on for closing. Embedment
// depth, plan shape and code mode are read from that shared state, so it has to be prepared before
// the computation runs. One combination without effective width turns the whole verdict into a
// check that could not be made.
constexpr const char *NICHT_ERMITTELT = "Der Grundbruchwiderstand konnte nicht ermittelt werden.";
constexpr const char *UEBERSCHRITTEN = "Der Grundbruchwiderstand ist überschritten.";

const Fundament_Zustand &Z() { return *Get_Fundament_Zustand(); }

// Steps of one combination with an effective width; its ratio.
double Kombination(Grundbruch_Felder &F, int i, double teilsicherheit, const Grundbruch_Optionen &o) {
  // Column i must already hold the sides, area, loads and base inclination; the rest is derived
  // here in order, later steps using the results of earlier ones.
  const double t = Z().daten.einbindetiefe;
  F.gamma_1[i] = Mean_Schicht_Wichte(t, 0.0);
  F.phi_1[i] = Mean_Schicht_Reibungswinkel(t, 0.0);
  F.c_1[i] = Mean_Schicht_Kohaesion(t, 0.0);
  // The depth comes before gamma_2 and c_2 because both are means down to it; the call also sets
  // phi_2 and may lengthen the last soil layer.
  F.d_s[i] = Calc_Grundbruchtiefe(&F.phi_2[i], F.b[i], F.H_b[i], F.V[i]);
  F.gamma_2[i] = Mean_Schicht_Wichte(F.d_s[i], t);
  F.c_2[i] = Mean_Schicht_Kohaesion(F.d_s[i], t);
  Grundbruch_Grundwerte(F.phi_2[i], &F.N_c[i], &F.N_d[i], &F.N_b[i]);
  Calc_Formbeiwerte(&F.nu_c[i], &F.nu_d[i], &F.nu_b[i], F.a[i], F.b[i], F.phi_2[i], F.N_d[i]);
  F.d[i] = Grundbruch_Tiefenbeiwert(o.tiefenbeiwerte, t, F.b[i], F.gamma_1[i], F.gamma_2[i], F.phi_1[i],
                                    F.phi_2[i], F.c_1[i], F.c_2[i]);
  F.xi[i] = Grundbruch_Sohlneigungsbeiwert(F.alpha_w[i], F.phi_2[i]);
  const bool zu_steil = Grundbruch_Lastneigung_2006(F.a[i], F.b[i], F.H_a[i], F.H_b[i], F.V[i], F.phi_2[i],
                                                    F.c_2[i], F.N_d[i], &F.i_c[i], &F.i_d[i], &F.i_b[i]) != 0;
  // Sum of the width, cohesion and depth terms; the depth factor d multiplies only the last two. A
  // nonzero return of the inclination step replaces the whole sum by 0.
  F.R_k[i] = zu_steil ? 0.0
                      : F.xi[i] * F.A[i] *
                            (F.i_b[i] * F.nu_b[i] * F.N_b[i] * F.gamma_2[i] * F.b[i] +
                             F.i_c[i] * F.d[i] * F.nu_c[i] * F.N_c[i] * F.c_2[i] +
                             F.gamma_1[i] * t * F.d[i] * F.i_d[i] * F.N_d[i] * F.nu_d[i]);
  F.gamma_R[i] = teilsicherheit;
  F.R_d[i] = F.R_k[i] / teilsicherheit;
  // A load too steep for the formulas cannot pass (a base without
  // compression does not come here).
  const double quotient = zu_steil ? 0.0 : Grundbruch_Quotient(F.R_d[i], F.N_bem[i]);
  // The utilisation is the reciprocal of the ratio, so 1.25 becomes 0.80. Ratios up to 0.001,
  // including 0 and negative ones, take the fixed limit instead of being divided by.
  F.mu[i] = quotient <= 0.001 ? VERHAELTNIS_UNBEGRENZT : 1.0 / quotient;
  Grundbruch_Markieren(&F, i);
  return quotient;
}

void Liste(FILE *liste, int ebene, const Grundbruch_Optionen &o, const Grundbruch_Felder &F, int g) {
  if (!liste) return;
  const bool streifen = Z().daten.grundriss == GRUNDRISS_STREIFEN;
  const int n = F.n;
  // The marks serve all three tables and are released at the end, so a return added in between
  // would leak them.
  int *marken = Grundbruch_Liste_Anfang(liste, ebene, o, F, g, false);
  Oli_Indented_Text(liste,
                    "Werte unterhalb der Sohle bis zur Tiefe (d\316\\s\316r) der Gleitscholle: %s\316\\2\316r, "
                    "%s\316\\2, c\316\\2\316r",
                    "\300", "\332");
  {
    Grundbruch_Tabelle t(8, n, marken);
    Grundbruch_Spalten_Oben(t, F);
    t.Zahl("\300\316\\2", "kN/m\316/3", 6, 2, F.gamma_2);
    t.Zahl("\332\316\\2", "°", 6, 2, F.phi_2);
    t.Zahl("c\316\\2", "kN/m\316/2", 6, 2, F.c_2);
    t.Ausgeben(liste);
  }

  Oli_Heading(liste, ebene + 1, "Tragfähigkeits-, Form-, Lastneigungs- und Tiefenbeiwerte");
  const int k = Oli_Literature_Add("DIN 4017: Baugrund, Berechnung des Grundbruchwiderstandes von "
                                   "Flächengründungen, März 2006");
  Oli_Indented_Text(liste, "Grundwerte der Tragfähigkeitsbeiwerte N\316\\b0\316r,N\316\\d0\316r,N\316\\c0\316r nach [%d]",
                    k);
  Oli_Indented_Text(liste, "Formbeiwerte %s\316\\b\316r,%s\316\\d\316r,%s\316\\c\316r nach [%d], Tab.2", "\307", "\307",
                    "\307", k);
  Oli_Indented_Text(liste, "Lastneigungsbeiwerte i\316\\b\316r,i\316\\d\316r,i\316\\c\316r nach [%d], Tab.3", k);
  Grundbruch_Beiwerttexte(liste, o);
  Grundbruch_Tabelle_Beiwerte(liste, F, marken, o, "0", "i", 3);

  Oli_Heading(liste, ebene + 1, "Bruch- und zulässige Last");
  Grundbruch_Formel(liste, "Charakteristischer Grundbruchwiderstand  ", "R\316\\n,k\316r", "0", "i", o);
  Oli_Indented_Text(liste, "Bemessungswert des Widerstandes  %s = %s/%s\316\\Gr\316r", "R\316\\n,d\316r",
                    "R\316\\n,k\316r", "\300");
  Oli_Indented_Text(liste, "Der Ausnutzungsgrad ergibt sich zu  %s = %s/%s", "\306", "N\316\\d\316r", "R\316\\n,d\316r");
  Oli_Advance_Lines(liste, 0.3);
  {
    const char *kraft = streifen ? "kN/m" : "kN";
    Grundbruch_Tabelle t(6, n, marken);
    t.Zahl("R\316\\n,k\316r", kraft, 9, 2, F.R_k);
    t.Zahl(Z().daten.norm == 1 ? "\300\316\\Gr" : "\300\316\\R,v", "-", 5, 2, F.gamma_R);
    t.Zahl("R\316\\n,d\316r", kraft, 9, 2, F.R_d);
    t.Zahl("N\316\\d\316r", kraft, 9, 2, F.N_bem);
    t.Zahl("\306", "-", 5, 2, F.mu, 1);
    t.Ausgeben(liste);
  }
  Free_And_Null(&marken);
}

}  // namespace

Grundbruch_Rechnung Rechne_Grundbruch_2006(int n, const Sohlfugen_Last *bemessung,
                                           const Sohlfugen_Last *charakteristisch,
                                           const double *teilsicherheiten, const Grundbruch_Optionen &o) {
  Grundbruch_Rechnung r;
  Grundbruch_Felder &F = r.f;
  if (n < 0) n = 0;
  Grundbruch_Felder_Anlegen(&F, n);
  Progress_Set_Max(1, n);
  for (int i = 0; i < n; ++i) {
    if (!Grundbruch_Mit_Ersatzbreite(&F, i, bemessung[i], charakteristisch[i], o)) {
      // No effective width: the check cannot be made for this combination.
      F.quotient[i] = 0.0;
      // mu_max and kleinster take their worst values at once; z keeps the last such combination,
      // from which the message below is built.
      F.mu[i] = r.mu_max = VERHAELTNIS_UNBEGRENZT;
      r.z = i;
      r.kleinster = 0.0;
      Progress_Step(1);
      continue;
    }
    // Without partial factors the divisor is 1.0, so R_d equals R_k.
    F.quotient[i] = Kombination(F, i, teilsicherheiten ? teilsicherheiten[i] : 1.0, o);
    r.kleinster = std::min(r.kleinster, F.quotient[i]);
    // The strict comparison keeps the first of several equal maxima as governing row g.
    if (F.mu[i] > r.mu_max) {
      r.mu_max = F.mu[i];
      r.g = i;
    }
    Progress_Step(1);
  }
  // A combination without effective width fails whatever the others give.
  if (r.z != -1) {
    r.mu_max = VERHAELTNIS_UNBEGRENZT;
    r.urteil = Nachweis_Nicht_Gefuehrt(Grundbruch_Ohne_Ersatzbreite(F, r.z), NICHT_ERMITTELT);
    return r;
  }
  // Rounding to two decimals admits a tiny shortfall: 0.996 gives -0.004, which rounds to 0 and
  // passes; 0.994 gives -0.01 and fails.
  const bool ausreichend = Round_To_Decimals(r.kleinster - 1.0, 2) >= 0.0;
  r.urteil = Nachweis_Beurteilt(ausreichend, Nachweis_Wertzeile("\306\316\\max\316r", r.mu_max, 2, ausreichend),
                                "Grundbruchwiderstand ausreichend", "Grundbruchwiderstand überschritten",
                                UEBERSCHRITTEN);
  return r;
}

// o must not be null. The defaults make the load the only reference in the 1979 check, leave the
// depth factors off, mobilise half the passive earth pressure and mark no governing row.
Grundbruch_Optionen *Init_Grundbruch_Optionen(Grundbruch_Optionen *o) {
  o->zweiter_winkel = 0.0;
  o->sohlneigung = 0.0;
  o->bezugsgroesse = 1;
  o->tiefenbeiwerte = 0;
  o->abminderung = 0.5;
  o->massgebend = 0;
  o->drucken = nullptr;
  o->zeilenmarke_aus = 1;
  return o;
}

int Nachweis_Grundbruch(FILE *liste, int ebene, Fundament_Daten *d, int n, const Sohlfugen_Last *bemessung,
                        const Sohlfugen_Last *charakteristisch, const Kombination_Sicherheiten *sicherheiten,
                        const double *teilsicherheiten, Grundbruch_Optionen *o, int notizliste,
                        double *ergebnisse) {
  Set_Fundament_Liste(liste);
  // The record has to be taken over before the code mode is read, since Z() refers to the stored
  // state and not to d.
  Prepare_Fundament_Daten(d, o->massgebend, notizliste);
  // Each edition receives only its own safeties: partial factors here, global ones below.
  if (Z().daten.norm != 0)
    return Nachweis_Grundbruch_DIN4017_2006(liste, ebene, n, bemessung, charakteristisch, teilsicherheiten, o,
                                            ergebnisse);
  return Nachweis_Grundbruch_DIN4017_1979(liste, ebene, n, bemessung, charakteristisch, sicherheiten, o,
                                          ergebnisse);
}

int Nachweis_Grundbruch_DIN4017_2006(FILE *liste, int ebene, int n, const Sohlfugen_Last *bemessung,
                                     const Sohlfugen_Last *charakteristisch, const double *teilsicherheiten,
                                     Grundbruch_Optionen *o, double *ergebnisse) {
  if (n < 0) n = 0;
  // Without soil layers there is nothing to average, so the report settles the n results and no
  // work arrays are created.
  if (Z().anzahl_zeilen <= 0) {
    Grundbruch_Ohne_Schichten(liste, ebene, *o, NICHT_ERMITTELT, false, n, ergebnisse);
    return 1;
  }
  Grundbruch_Rechnung r = Rechne_Grundbruch_2006(n, bemessung, charakteristisch, teilsicherheiten, *o);
  // The list reads the arrays in r before r is passed on for closing. The return value 0 says that
  // the check was carried out, not that it was met.
  Liste(liste, ebene, *o, r.f, r.g);
  Grundbruch_Abschliessen(liste, r, false, ergebnisse);
  return 0;
}
