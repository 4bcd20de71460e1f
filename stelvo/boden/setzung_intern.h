// The pieces of the settlement check that its plan branches share: the values
// of one call per combination and the derivation of one combination.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "stelvo/boden/setzung.h"

// The layer rows of one combination down to its limit depth: C rows of the
// plan's columns (strip: level, z, f, f_r, s_m, s_r; rectangle: level, z, f,
// f_x, f_y, s_m, s_x, s_y); none for the circle.
struct Setzung_Schichtwerte {
  int C = 0;
  std::vector<double> spalten[8];
};

// Values of one call, one per combination.
struct Setzung_Felder {
  int n = 0;
  std::vector<double> V, M_x, M_y, sigma_0, sigma_0s, d_s;
  std::vector<double> s[5];  // strip s1..s3; rectangle s1..s5 (s5: characteristic point)
  std::vector<double> s_max, alpha_x, alpha_y;
  std::vector<char> gescheitert;  // a layer without stiffness within d_s
  std::vector<Setzung_Schichtwerte> schichten;
  std::vector<int> nummer;      // the number each row lists under
  std::vector<double> nummern;  // the same for the tables, where given (Setzung_Optionen::nummern)
  void Anlegen(int anzahl);
};

constexpr const char *SETZUNG_NICHT_ERMITTELT = "Die Setzung konnte nicht ermittelt werden.";
constexpr const char *SETZUNG_ALPHA = "\272";   // alpha of the list font
constexpr const char* SETZUNG_SIGMA = "\314";   // sigma of the list font

// The rows of the layer table down to the limit depth: C rows, the last one
// ending at d_s; the first k end at or above the base and take no share.
// Every other row takes its share between the coefficients at its bottom and
// at the bottom of the row above (0 for the first row below the base).
struct Setzung_Schichtlauf {
  int C = 1, k = 0;
  std::vector<double> kote, tiefe;  // level below the terrain in front, depth below the base
  // Whether row i shows a share (the last row always does).
  bool Rechnet(int i) const { return i >= k || i == C - 1; }
  // Whether the coefficient of the row above is the start of row i's share.
  bool Folgt(int i) const { return i > 0 && i - 1 >= k; }
};
Setzung_Schichtlauf Setzung_Zeilen(double d_s);
// One column of a layer table: head, unit, decimals and scale (width 6).
struct Setzung_Tabellenspalte {
  const char *symbol, *einheit;
  int stellen;
  double faktor;
};
// The layer table of one combination: its rows in the given columns.
void Setzung_Schichttabelle(FILE *liste, const Setzung_Schichtwerte &t, int anzahl,
                            const Setzung_Tabellenspalte *spalten);

// Tilt coefficient of a rigid rectangular footing on the elastic half-space
// for the side ratio (capped at SEITENVERHAELTNIS_MAX by the caller) and the
// depth ratio z / b_min: the table value, extrapolated beyond its keys and
// then held in its range 0.1 ... 5.09.
constexpr double SEITENVERHAELTNIS_MAX = 10.0;
double Schiefstellungsbeiwert(double seitenverhaeltnis, double tiefenverhaeltnis);

// Layer loop of combination j under the strip of width b into its layer
// rows; false when a layer row within d_s has no stiffness modulus. Writes
// nothing.
bool Setzung_Streifen(Setzung_Felder &f, int j, double b);
// Layer loop of combination j under the rectangle b_x x b_y with the moments
// M_x and M_y about its axes: the settlements of the four corners and of the
// characteristic point, and both tilts; false as for the strip.
bool Calc_Setzung_Rechteck(Setzung_Felder &f, int j, double M_x, double M_y, double b_x, double b_y);
// The layer tables of combination j.
void Setzung_Schichttabelle_Streifen(FILE *liste, const Setzung_Felder &f, int j);
void Setzung_Schichttabelle_Rechteck(FILE *liste, const Setzung_Felder &f, int j);
// The largest settlement and tilt magnitudes over all combinations and
// whether they keep their limits (compared on 3 decimals).
struct Setzung_Summe {
  double S = 0.0, A_x = 0.0, A_y = 0.0;
  bool setzung_ok = true, neigung_ok = true;
  bool neigung_x_ok = true, neigung_y_ok = true;
  // Every combination's settlement was determined: else the largest values
  // are no figures to hold against the limits, and the line is left out.
  bool vollstaendig = true;
};
// The summary of the strip (tilt about x only) and of the rectangle.
Setzung_Summe Rechne_Setzung_Summe(const Setzung_Felder &f, const Setzung_Optionen &o, bool streifen);
// The summary table and line of the strip, and of the rectangle (also the
// polygon's equivalent rectangle).
void Setzung_Zusammenfassung_Streifen(FILE *liste, const Setzung_Felder &f, const int *marken,
                                      const Setzung_Optionen &o, const Setzung_Summe &s);
void Setzung_Zusammenfassung_Rechteck(FILE *liste, const Setzung_Felder &f, const int *marken,
                                      const Setzung_Optionen &o, const Setzung_Summe &s);

// What the settlement check computes before it lists.
struct Setzung_Rechnung {
  double sigma_a = 0.0;  // excavation relief
  Setzung_Felder f;      // loads, pressures, limit depths, layer rows and settlements
  bool gescheitert = false;  // some combination without settlement
  int ohne_druck = -1;       // the last combination whose base carries no compression (no settlement)
  Setzung_Summe summe;
  // Per combination: allowed over existing, and the subgrade modulus.
  std::vector<double> ergebnisse, bettungsmoduln;
  bool ohne_modul = false;  // some combination got no modulus
  int massgebend = -1;
  // The verdict: the warning that some combination got no settlement (empty
  // when all did), its lines, and whether a limit is exceeded.
  std::string warnung;
  std::vector<std::string> urteil;
  bool ueberschritten = false;
};
// Every combination on the foundation state taken over (with a layer table);
// writes and files nothing.
Setzung_Rechnung Rechne_Setzung(int n, const Sohlfugen_Last *lasten, const Setzung_Optionen &o);
// The list of a computed check below its heading level: texts, load table,
// each combination (only the marked one when marken is given), the summary
// and the verdict.
void Print_Setzung(FILE *liste, int ebene, const Setzung_Rechnung &r, const Setzung_Optionen &o, const int *marken);
// Files a computed check: its notes (the note on the subgrade moduli only
// when they were asked for), the governing combination, the summary lines
// and the register rows.
void Setzung_Ablegen(const Setzung_Rechnung &r, const Setzung_Optionen &o, int notizliste, bool bettungsmoduln);
// Combinations without settlement show "n.e." in the summary.
std::vector<double> Setzung_Anzeige(const Setzung_Felder &f, const std::vector<double> &werte);
// The magnitude of the value of largest magnitude (the first of equal
// extremes); 0 for n < 1.
double Setzung_Groesster_Betrag(int n, const double *werte);
// A limit of 0 (or below) stands for "no limit given": nothing to keep to.
bool Setzung_Ohne_Grenze(double grenze);
// Decimals that show every non-zero tilt (degrees) of the values to 5 % of
// itself: one, or as many as that takes (at most four).
int Setzung_Neigung_Stellen(int n, const double *grad);
// The comparison "value <> limit" of the summary line, scaled by faktor with
// the given decimals and unit (after each number for degrees, once at the
// end otherwise), bold when the limit is not kept; the sign agrees with the
// figures as shown, and a value over (under) its limit gets the further
// decimals that show it above (below) the limit; only the value with
// "(ohne Grenzwert)" when no limit was given.
std::string Setzung_Vergleich(bool ok, double wert, double grenze, double faktor, int stellen, const char *einheit,
                              bool einheit_je_zahl);
// The combination column of the table of the rows.
struct Oli_Column;
void Setzung_Spalte_LK(Oli_Column *c, const Setzung_Felder &f);
void Setzung_Spalte(Oli_Column *c, const char *symbol, const char *einheit, int breite, int stellen,
                    const double *werte, double faktor, int extrem, const int *marken);
