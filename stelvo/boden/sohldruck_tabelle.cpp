// Base pressure check with the soil-report value or the DIN 1054 tables.
#include "stelvo/boden/sohldruck_tabelle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "stelvo/boden/ersatzflaeche.h"
#include "stelvo/boden/fundament_zustand.h"
#include "stelvo/boden/sohldruck_tabelle_intern.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/progress.h"
#include "stelvo/core/rounding.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/lists/oli_notes.h"

namespace {
constexpr double PI = 3.141592653589793;
constexpr double NICHT_ERMITTELT = 2e100;   // "n.e." in the list tables
constexpr double NICHT_VERWENDET = -2e100;  // "---"

Sohldruck_Felder F = {};

const Fundament_Zustand &Z() { return *Get_Fundament_Zustand(); }
double rnd(double x, int n) { return Round_To_Decimals(x, n); }

void Resize(double *&feld, int n) {
  feld = static_cast<double *>(Alloc_Block(feld, (n > 0 ? n : 1) * static_cast<int>(sizeof(double)), 0));
}

void Felder_Anlegen(int n) {
  F.n = n;
  for (double **feld : F.Alle()) {
    Resize(*feld, n);
    std::fill(*feld, *feld + (n > 0 ? n : 1), NICHT_ERMITTELT);
  }
}

void Felder_Freigeben() {
  for (double **feld : F.Alle()) Free_And_Null(feld);
  F.n = 0;
}

// The effective sides of combination i from its working resultants; returns
// the effective area (per metre for the strip).
double Ersatzflaeche(int i, double H_x, double H_y) {
  const Fundament_Zustand &z = Z();
  const double N = F.N[i];
  switch (z.daten.grundriss) {
    case GRUNDRISS_KREIS: {
      double r = 0.0;
      Calc_Ersatzflaeche_Kreis(N, F.M_x[i], F.M_y[i], z.r, &r);
      F.a[i] = -1.0;
      F.b[i] = r;
      F.H_a[i] = 0.0;
      F.H_b[i] = std::sqrt(H_x * H_x + H_y * H_y);
      return PI * r * r;
    }
    case GRUNDRISS_STREIFEN: {
      double laenge = 0.0;
      Calc_Ersatzflaeche_Rechteck(N, F.M_x[i], 0.0, 1.0, z.b_y, &laenge, &F.b[i]);
      F.a[i] = 0.0;
      F.H_a[i] = 0.0;
      F.H_b[i] = H_y;
      return F.b[i];
    }
    default: {
      // Rectangle, and the polygon by its equivalent rectangle on the
      // principal axes.
      const double c = std::cos(z.winkel), s = std::sin(z.winkel);
      const double H_1 = c * H_x + s * H_y, H_2 = c * H_y - s * H_x;
      const double M_1 = c * F.M_x[i] + s * F.M_y[i], M_2 = c * F.M_y[i] - s * F.M_x[i];
      double a_x = 0.0, b_y = 0.0;
      Calc_Ersatzflaeche_Rechteck(N, M_1, M_2, z.b_x, z.b_y, &a_x, &b_y);
      if (a_x > b_y) {
        F.a[i] = a_x, F.H_a[i] = H_1, F.b[i] = b_y, F.H_b[i] = H_2;
      } else {
        F.a[i] = b_y, F.H_a[i] = H_2, F.b[i] = a_x, F.H_b[i] = H_1;
      }
      return a_x * b_y;
    }
  }
}

// Runs over the combinations (the option record's value or the tables);
// fills the working columns, the results and the run's extremes; writes
// nothing.
Sohldruck_Lauf Kombinationen(int n, const Sohlfugen_Last *S, const Sohlfugen_Last *S_k,
                             const Regelfall_Optionen &o, double b_min, double *ergebnisse) {
  const int modus = Sohldruck_Modus();
  const bool gutachten = o.bodengutachten >= 0.0;
  Sohldruck_Lauf l;
  Set_Massgebende_Kombination(-1);
  Progress_Set_Max(1, n);
  for (int i = 0; i < n; ++i) {
    Progress_Step(1);
    const Sohlfugen_Last &w = modus == 2 && S_k ? S_k[i] : S[i];
    F.V[i] = S[i].V;
    F.N[i] = w.V;
    F.M_x[i] = w.M_x;
    F.M_y[i] = w.M_y;
    const double A = Ersatzflaeche(i, w.H_x, w.H_y);
    double ergebnis;
    if (rnd(F.b[i], 2) <= 0.0) {
      ergebnis = 0.0;
      F.mu[i] = 999.0;
      F.eta[i] = 0.0;
      l.null_breite = i;
    } else {
      F.sigma_E[i] = F.V[i] / A;
      if (gutachten) {
        F.sigma_Tab[i] = NICHT_VERWENDET;
        F.sigma_R[i] = modus == 2 ? 1.4 * o.bodengutachten : o.bodengutachten;
      } else {
        char text[REGELFALL_TEXT_MAX + 1] = "";
        const double sigma = Tabellenwert_Regelfall(&o, F.a[i], F.b[i], F.N[i], F.H_a[i], F.H_b[i], b_min, &F.f[i],
                                                    text, F.referenz, &F.schmal);
        F.sigma_Tab[i] = sigma;
        if (rnd(sigma, 2) < 0.0) {
          // Outside the simplified method: its cells stay "n.e." and the
          // combination counts as failed.
          F.sigma_Tab[i] = F.sigma_R[i] = NICHT_ERMITTELT;
          l.ausserhalb.push_back({i, text});
          l.alle_anwendbar = false;
          l.eta_min = 0.0;
          if (ergebnisse) ergebnisse[i] = 0.0;
          if (999.0 > l.mu_max) {
            l.mu_max = 999.0;
            Set_Massgebende_Kombination(i);
          }
          continue;
        }
        if (modus == 2) F.sigma_Tab[i] = rnd(0.014 * sigma, 1) * 100.0;
        F.sigma_R[i] = F.sigma_Tab[i] * F.f[i];
      }
      ergebnis = F.sigma_R[i] / F.sigma_E[i];
      F.eta[i] = ergebnis;
      F.mu[i] = ergebnis > 0.001 ? 1.0 / ergebnis : 999.0;
    }
    if (ergebnisse) ergebnisse[i] = ergebnis;
    l.eta_min = std::min(l.eta_min, ergebnis);
    if (F.mu[i] > l.mu_max) {
      l.mu_max = F.mu[i];
      Set_Massgebende_Kombination(i);
    }
    if (l.null_breite == i) Set_Massgebende_Kombination(i);
  }
  return l;
}

void Alle_Null(int n, double *ergebnisse) {
  if (ergebnisse) std::fill(ergebnisse, ergebnisse + n, 0.0);
}
}  // namespace

const Sohldruck_Felder &Get_Sohldruck_Felder() { return F; }

int Sohldruck_Modus() {
  const int norm = Z().daten.norm;
  return norm <= 0 ? 0 : norm == 1 ? 1 : 2;
}

int Nachweis_Sohldruck_Tabelle(FILE *liste, int ebene, Fundament_Daten *d, int n, const Sohlfugen_Last *S,
                               const Sohlfugen_Last *S_k, Regelfall_Optionen *o, double voraussetzung,
                               int notizliste, double *ergebnisse) {
  if (n < 0) n = 0;
  Set_Fundament_Liste(liste);
  Prepare_Fundament_Daten(d, o->massgebend, notizliste);
  // Opened on every call, so that a stop before the combinations never
  // prints the remarks of an earlier run.
  Oli_Notes_Open(SOHLDRUCK_ANMERKUNGEN);
  Sohldruck_Erklaerung(liste, ebene, *o);

  Sohldruck_Lauf l;
  const double P = rnd(voraussetzung, 2);
  if (P < 0.0) Sohldruck_Hinweis_Voraussetzung(liste);
  if (P >= 0.0 && rnd(voraussetzung - 1.0, 2) < 0.0) {
    Oli_Text(liste, "Nachweis gegen Kippen und/oder Nachweis der zulässigen Ausmitte nicht erbracht.");
    Alle_Null(n, ergebnisse);
    Sohldruck_Schluss(liste);
    Sohldruck_Zusammenfassung(999.0, 0.0);
    return 0;
  }
  const double b_min = std::min(Z().b_x, Z().b_y);
  if (!Sohldruck_Baugrund(liste, *o, b_min)) {
    Alle_Null(n, ergebnisse);
    Sohldruck_Schluss(liste);
    Sohldruck_Zusammenfassung(999.0, 0.0);
    return 0;
  }

  Felder_Anlegen(n);
  F.referenz[0] = '\0';
  F.schmal = 0;
  if (ergebnisse) std::fill(ergebnisse, ergebnisse + n, NICHT_ERMITTELT);
  l = Kombinationen(n, S, S_k, *o, b_min, ergebnisse);
  for (const Sohldruck_Lauf::Ausserhalb &a : l.ausserhalb)
    Oli_Notes_Add(SOHLDRUCK_ANMERKUNGEN, "LK %d: %s", a.kombination + 1, a.grund.c_str());
  Sohldruck_Tabellen(liste, *o, Get_Massgebende_Kombination());
  if (!l.alle_anwendbar) {
    Sohldruck_Schluss(liste);
    l.mu_max = 999.0;
    l.eta_min = 0.0;
  } else if (n > 0) {
    Sohldruck_Urteil(liste, &l);
  } else {
    // Nothing to check: no verdict, nothing exceeded.
    l.eta_min = 999.0;
  }
  Sohldruck_Zusammenfassung(l.mu_max, l.eta_min);
  Felder_Freigeben();
  return 0;
}
