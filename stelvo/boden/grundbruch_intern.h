// The pieces both bearing-capacity checks share: the work arrays of one call,
// the effective dimensions of a combination, the 2006 factors that the 1979
// check reuses, and the list pieces of both.
#pragma once

#include <cstdio>
#include <string>

#include "stelvo/boden/fundament_daten.h"
#include "stelvo/boden/fundament_zustand.h"
#include "stelvo/boden/grundbruch.h"
#include "stelvo/boden/nachweis_urteil.h"
#include "stelvo/core/unbounded.h"
#include "stelvo/lists/ioliwrt.h"

constexpr double GRUNDBRUCH_NICHT_ERMITTELT = OLI_NOT_DETERMINED;  // "n.e." in the tables
constexpr double GRUNDBRUCH_ENTFAELLT = OLI_MISSING;               // "---" in the tables
constexpr int GRUNDBRUCH_METHODE_LAENGE = 12;         // cell of the method-text column

// Work arrays of one call, n items each; numbers preset to "n.e.".
struct Grundbruch_Felder {
  double *V, *H_1, *H_2, *M_1, *M_2, *N_bem;
  double *a, *b, *A, *H_a, *H_b, *alpha_w;
  double *gamma_1, *phi_1, *c_1, *d_s, *gamma_2, *phi_2, *c_2;
  double *N_c, *N_d, *N_b, *nu_c, *nu_d, *nu_b, *i_c, *i_d, *i_b, *d, *xi;
  double *R_k, *gamma_R, *R_d, *mu;                         // 2006
  double *eta_p, *eta_r, *eta_c, *V_b, *V_zul, *quotient;  // 1979
  char *richtung;  // 1979: 'a' or 'b', preset '?'
  char *methode;   // 1979: GRUNDBRUCH_METHODE_LAENGE characters per row
  int n;
};

void Grundbruch_Felder_Anlegen(Grundbruch_Felder *f, int n);
void Grundbruch_Felder_Freigeben(Grundbruch_Felder *f);

// What a bearing-capacity check found over all combinations, computed
// without the list: the work arrays (the caller frees them), the governing
// values, the verdict and its texts.
struct Grundbruch_Rechnung {
  Grundbruch_Felder f = {};
  double mu_max = 0.0;       // DIN 4017:2006: the largest utilisation, 999 when a width is zero
  double kleinster = UNBEGRENZT;  // the smallest ratio, 0 when a width is zero
  int g = -1;                // the governing combination by its value
  int z = -1;                // the last combination without effective width
  // The verdict and its note; not made when a width is zero.
  Nachweis_Urteil urteil;
  // The combination filed as governing: one without effective width before any other.
  int Massgebend() const { return z != -1 ? z : g; }
};

// Both editions on the foundation state taken over (with a layer table);
// they write and file nothing.
Grundbruch_Rechnung Rechne_Grundbruch_2006(int n, const Sohlfugen_Last *bemessung,
                                           const Sohlfugen_Last *charakteristisch, const double *teilsicherheiten,
                                           const Grundbruch_Optionen &o);
Grundbruch_Rechnung Rechne_Grundbruch_1979(int n, const Sohlfugen_Last *bemessung,
                                           const Sohlfugen_Last *charakteristisch,
                                           const Kombination_Sicherheiten *sicherheiten, const Grundbruch_Optionen &o);
// Files a computed check: the governing combination, the note, the summary
// lines and the register row (the smallest ratio under global safety, the
// largest utilisation under partial factors).
void Grundbruch_Ablegen(const Grundbruch_Rechnung &r, bool global);
// After the tables of a computed check: its verdict in the list, its ratios
// into ergebnisse (when given), the filing, and its work arrays freed.
void Grundbruch_Abschliessen(FILE *liste, Grundbruch_Rechnung &r, bool global, double *ergebnisse);

// Effective dimensions of combination i from its characteristic resultant:
// loads with the passive relief (moments 0 when switched off), a', b', A',
// H_a', H_b' and the effective base inclination alpha_w.
void Grundbruch_Ersatzabmessungen(Grundbruch_Felder *f, int i, const Sohlfugen_Last &l,
                                  const Grundbruch_Optionen &o);
// The effective dimensions of combination i and its design normal force;
// false when the base carries no compression (design or characteristic) or
// the effective width vanishes (at 2 decimals).
bool Grundbruch_Mit_Ersatzbreite(Grundbruch_Felder *f, int i, const Sohlfugen_Last &bemessung,
                                 const Sohlfugen_Last &charakteristisch, const Grundbruch_Optionen &o);
// Why combination i has no effective width: no compression, or none left.
std::string Grundbruch_Ohne_Ersatzbreite(const Grundbruch_Felder &f, int i);
// Effective base inclination of the strip: alpha counts, as a positive
// angle, only when it falls against the horizontal load.
double Grundbruch_Wirksame_Sohlneigung(double alpha, double H);
// e^(-0.045 alpha_w tan phi), alpha_w and phi in degrees.
double Grundbruch_Sohlneigungsbeiwert(double alpha_w, double phi);
// 1 + 0.1 t/b' (at most 2.5) when switched on, the base lies deeper than b'
// and the soil below is no stronger than above; else 1.
double Grundbruch_Tiefenbeiwert(int ein, double t, double b, double gamma_1, double gamma_2, double phi_1,
                                double phi_2, double c_1, double c_2);

// Basic bearing-capacity factors of DIN 4017:2006 at phi (degrees); the
// values at 0.001 degrees when phi rounds to 0.
void Grundbruch_Grundwerte(double phi, double *N_c0, double *N_d0, double *N_b0);
// Load-inclination factors of DIN 4017:2006 for the effective sides, the
// resultant horizontal load components along a' and b', V and c_2. 1 when the
// load is too steep for the formulas (all three 0), else 0.
int Grundbruch_Lastneigung_2006(double a, double b, double H_a, double H_b, double V, double phi, double c,
                                double N_d0, double *i_c, double *i_d, double *i_b);
// Bearing-capacity factors of DIN 4017 part 1 (1979), table 2, interpolated
// linearly and extrapolated beyond its ends.
void Grundbruch_Tabellenwerte_1979(double phi, double *N_c, double *N_d, double *N_b);

// ---- list pieces --------------------------------------------------------------

bool Grundbruch_Sohlneigung_Gezeigt(const Grundbruch_Optionen &o);
// The heading, the print callback and the strip's base-inclination text.
void Grundbruch_Kopf(FILE *liste, int ebene, const Grundbruch_Optionen &o);
// An int per row, 1 at the governing row g; null when rows are not marked.
int *Grundbruch_Zeilenmarken(const Grundbruch_Optionen &o, int n, int g);

// The columns of one table, starting with the combination column.
class Grundbruch_Tabelle {
 public:
  Grundbruch_Tabelle(int spalten, int n, int *marken);
  ~Grundbruch_Tabelle();
  Grundbruch_Tabelle(const Grundbruch_Tabelle &) = delete;
  Grundbruch_Tabelle &operator=(const Grundbruch_Tabelle &) = delete;
  void Zahl(const char *symbol, const char *einheit, int breite, int stellen, double *werte, int extrem = 0);
  void Zeichen(const char *symbol, char *werte);
  void Text(const char *symbol, char *werte);
  void Ausgeben(FILE *liste);

 private:
  void Spalte(const char *symbol, const char *einheit, int breite, int stellen, void *werte, int extrem);
  Oli_Column *s_ = nullptr;
  int spalten_, c_ = 1, n_;
  int *marken_;
};

// The heading, the load table and the opening texts of the soil values;
// returns the row marks (the caller frees them).
int *Grundbruch_Liste_Anfang(FILE *liste, int ebene, const Grundbruch_Optionen &o, const Grundbruch_Felder &f,
                             int g, bool din1979);
// The soil columns gamma_1, phi_1, c_1 and d_s of the soil table.
void Grundbruch_Spalten_Oben(Grundbruch_Tabelle &t, const Grundbruch_Felder &f);
// The factor table: N (grund "0" for 2006), nu and the inclination factors
// (neigung "i" or kappa) with the given decimals, then the optional depth
// and base-inclination columns.
void Grundbruch_Tabelle_Beiwerte(FILE *liste, const Grundbruch_Felder &f, int *marken, const Grundbruch_Optionen &o,
                                 const char *grund, const char *neigung, int stellen);
// Admissible over existing load: 99 under tension, 999 without a normal force.
double Grundbruch_Quotient(double zulaessig, double vorhanden);
// Values the method does not use show as "---": c_1, and c_2 with its factors.
void Grundbruch_Markieren(Grundbruch_Felder *f, int i);
// Table 1: loads and effective dimensions; with the 1979 switch the loads'
// suffix follows the code mode and the direction and method columns follow.
void Grundbruch_Tabelle_Lasten(FILE *liste, const Grundbruch_Felder &f, int *marken, bool din1979);
// The area and the three factor terms of the failure-load formula. neigung:
// the inclination factor's letter ("i" or kappa); grund: "0" for the basic
// factors of 2006, "" for the tabulated ones of 1979.
void Grundbruch_Formel(FILE *liste, const char *vorsatz, const char *symbol, const char *grund,
                       const char *neigung, const Grundbruch_Optionen &o);
// The depth-factor and base-inclination texts and the legend entry "t".
void Grundbruch_Beiwerttexte(FILE *liste, const Grundbruch_Optionen &o);
// An empty layer table: the texts and the note, every result 0, no governing
// combination, and the summary (0 under global safety, else 999).
void Grundbruch_Ohne_Schichten(FILE *liste, int ebene, const Grundbruch_Optionen &o, const char *notiz, bool global,
                               int n, double *ergebnisse);
// Note list 9 and the register row.
void Grundbruch_Zusammenfassung(bool global, double wert);
