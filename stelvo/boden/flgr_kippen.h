// Overturning of the shallow foundation: for every combination the factored
// moments of the single load cases about each edge of the base are summed
// into a destabilising and a stabilising part; the edge with the largest
// ratio mu = M_dst / M_stb governs. A combination whose factored vertical
// forces sum below 0 lifts off and fails.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "stelvo/boden/fundament_daten.h"
#include "stelvo/boden/klaffende_fuge.h"
#include "stelvo/boden/nachweis_urteil.h"
#include "stelvo/core/unbounded.h"

constexpr int KIPPEN_KANTE_MAX = 15;  // characters of an edge label, the end included

// The characteristic effect of one load case at the centre of the base.
// M_x_H and M_y_H are the parts of M_x and M_y that the row's horizontal
// forces cause: a row such as an inclined earth pressure overturns with its
// horizontal part and holds with its vertical part, so the two parts are
// classified as destabilising or stabilising each on its own.
// A row of earth resistance (widerstand) is no action but a reaction: it
// holds only, and in each combination only as far as the thrust towards
// the air side (-y) asks for it.
struct Kippen_Lastfall {
  double V, H_x, H_y, M_x, M_y;
  double M_x_H = 0.0, M_y_H = 0.0;
  bool widerstand = false;
};

struct Kippen_Optionen {
  double abminderung;      // share of the passive earth pressure whose moment stabilises
  int massgebend;          // row-start number of the table
  Nachweis_Druckfunktion drucken;  // called after the heading when set
  int zeilenmarke_aus;     // 0: the governing row of the table is marked
  int m;                   // load-case rows
  Kippen_Lastfall *zeilen;
  int n;                   // combinations
  double *F, *G;           // n * m factors each: row j of combination i at [i * m + j]
  // n * m factors of a row where it acts favourably: on the moments about an
  // edge that they stabilise, and on a downward vertical force in the sum
  // against lift-off. F * G acts where the row overturns an edge or lifts.
  // Null: F * G everywhere.
  double *F_stb;
};

// The defaults; the combination count is left as it is.
Kippen_Optionen *Init_Kippen_Optionen(Kippen_Optionen *o);
// Frees the rows and the factor matrices, sets the row count to 0 and
// clears the print callback (a function, never a block).
void Free_Kippen_Optionen(Kippen_Optionen *o);

// What the check found over all combinations, computed without the list:
// the table's columns, the governing combination, the verdict and its texts.
struct Kippen_Ergebnis {
  std::vector<double> mu, summe_V, M_dst, M_stb, M_Ep_x, M_Ep_y;  // per combination
  std::vector<int> abhebend;         // 1: the combination lifts off
  std::vector<char> kanten;          // the governing edge, KIPPEN_KANTE_MAX bytes per combination
  std::vector<double> ergebnisse;    // 1/mu per combination; 999 without destabilising action
  double mu_max = -1.0;
  int massgebend = -1;               // the governing combination, -1 with none
  bool zeile_hebt = false;           // some factored row pulls upwards: the sum column is listed
  std::vector<int> abheben;          // the combinations that lift off
  bool entfaellt = false;            // nothing destabilises, nothing lifts: no table, no verdict
  Nachweis_Urteil urteil;            // mu_max against 1.0, and the note when it fails
  std::string hinweis;               // the lift-off note, empty when none lifts
  double ergebnis = VERHAELTNIS_UNBEGRENZT;  // 1/mu_max, 999 when mu_max rounds to 0 or below
  const char *Kante(int i) const { return &kanten[static_cast<size_t>(i) * KIPPEN_KANTE_MAX]; }
};

// The share of the earth resistance rows that combination i (0-based)
// mobilises: their factored horizontal force where they hold, at most the
// thrust towards the air side that the other rows exert with the factors
// they take in the check (where they push towards the air side, where they
// push towards the earth side). 1 without such rows.
double Kippen_Widerstand_Anteil(const Kippen_Optionen &o, int i);

// The check over the plan L x B from the prepared foundation data; P and p
// as for Nachweis_Kippen. Writes and files nothing.
Kippen_Ergebnis Rechne_Kippen(const Kippen_Optionen &o, const Sohlfugen_Last *P, const double *p, double L,
                              double B);
// What each row of the table adds in one combination about the edge that
// governs it, with the factors it took: so that a list can show how the
// check reaches its ratio. The passive earth pressure under the plan is not
// among them; a row of earth resistance shows its factor times the share
// that the combination mobilises.
struct Kippen_Anteil {
  int zeile = 0;
  double f_dst = 0, f_stb = 0;  // F * G where it overturns or lifts, the factor where it holds
  double V = 0;                 // characteristic vertical force
  double n = 0;                 // its factored share of the vertical force
  double dst = 0, stb = 0;      // its destabilising and stabilising moments about the edge
};
struct Kippen_Anteile {
  int kante = 0;                // 0 to 3 as the table's edges
  std::string name;             // the edge's label, e.g. "x (oben)"
  double mu = -1.0;             // dst / stb, or the table's 999 where the base lifts off
  bool abgehoben = false;       // the factored vertical forces lift the base off (n < 0)
  double n = 0, dst = 0, stb = 0;  // the sums
  // The share of the earth resistance rows that the thrust towards the air
  // side mobilises (1: all of it, or no such rows), and the factored
  // horizontal force they then hold with.
  double widerstand_anteil = 1.0, widerstand_H = 0.0;
  std::vector<Kippen_Anteil> zeilen;
};
// The shares of combination i (0-based) over the plan of the prepared
// foundation data; empty for a polygon plan, an index out of range or
// options that take the passive earth pressure under the plan (the wall
// takes its passive pressure as rows instead).
Kippen_Anteile Rechne_Kippen_Anteile(const Kippen_Optionen &o, int i);

// The table, the verdict and the lift-off note of a computed check.
void Print_Kippen(FILE *liste, const Kippen_Ergebnis &r, const Kippen_Optionen &o);
// Files a computed check: the governing combination, the failed verdict in
// the note list, the summary lines and the register row.
void Kippen_Ablegen(const Kippen_Ergebnis &r, int notizliste);

// n is not read (the count comes from the options). P (H_x, H_y) and p (a
// factor per combination), both given, let the passive moment count.
// Returns 1/mu_max, 999 without destabilising moment, 0 for a polygon plan.
double Nachweis_Kippen(FILE *liste, int ebene, Fundament_Daten *d, int n, const Sohlfugen_Last *P, const double *p,
                       Kippen_Optionen *o, int notizliste, double *ergebnisse);
// The worker over the plan L x B (the strip: 1.0 x its width).
double Calc_Kippen(FILE *liste, double L, double B);
