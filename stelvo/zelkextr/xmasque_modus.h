// The calculation modes on the current cross section: the plane through two
// given strains (1), the plane for given forces (2), the ultimate load factor
// (3), the reinforcement design (4) and the inner lever arm (5), each filling one fixed result record with
// the stresses and strains at the section's points.
#pragma once
#include <cstdint>

#include "stelvo/zelkextr/xmasque_ebene.h"
#include "stelvo/zelkextr/xmasque_loeser.h"
#include "stelvo/zelkextr/xmasque_werte.h"

constexpr int QS_ERGEBNIS_PUNKTE = 256;

// Forces and resultants are about the reference point (ys, zs), the centroid
// of the concrete-like groups. Every field is 0 unless the mode writes it.
struct Querschnitt_Ergebnis {
  double N, My, Mz;        // the forces as used (modes 2, 3, 4)
  double R_N, R_My, R_Mz;  // resultants of the plane (modes 3, 4: divided by lambda)
  double lambda;           // load factor (modes 3, 4)
  double druck_z;          // mode 5 only
  double winkel;           // direction of the plane, degrees
  double nl_winkel, nl_y, nl_z;  // neutral axis: direction in degrees, foot point
  double eps0;
  double arbeit;  // work space of mode 5
  double eps_s_min, eps_c_min, eps_c_max, eps_s_max;
  double omega;  // reinforcement factor (mode 4)
  double frei;
  double ys, zs;
  double sigma[QS_ERGEBNIS_PUNKTE];
  double eps[QS_ERGEBNIS_PUNKTE];
  int32_t reserve[2];
};

// Mode request: six values whose meaning depends on the mode.
struct Modus_Eingabe {
  double wert[6];
};

// Selectors of the two strains of modes 1 and 5: both on concrete fibres, or
// the second on the largest steel fibre.
constexpr int MODUS_BETON_BETON = 16;
constexpr int MODUS_BETON_STAHL = 32;

struct Modus_Dehnungen {
  double alpha;  // radians
  double eps_a, eps_b;
};

// Runs the mode on the current section; 1 for a mode that ran, 0 when it
// failed, when the mode number is unknown or no section is current. The
// record is all zero unless the mode ran.
int Calc_Querschnitt_Modus(int modus, const Modus_Eingabe* eingabe, Querschnitt_Ergebnis* out);

int Calc_Modus_Zwei_Dehnungen(Querschnitt* qs, const Modus_Dehnungen* vorgabe, int auswahl,
                              Querschnitt_Ergebnis* out);
// The forces (N, My, Mz about the reference point) receive the resultants.
int Calc_Modus_Schnittgroessen(Querschnitt* qs, double kraefte[3], Querschnitt_Ergebnis* out);
int Calc_Modus_Traglast(Querschnitt* qs, double kraefte[3], Querschnitt_Ergebnis* out);
// Mode 5: the tension and compression resultants with their points (in the
// fields from R_N on), the lever arm (nl_winkel), the compression depth
// (nl_y) and the effective depth (nl_z).
int Calc_Modus_Hebelarm(Querschnitt* qs, const Modus_Dehnungen* vorgabe, int auswahl, Querschnitt_Ergebnis* out);

// Strains and stresses at the section's points, group by group; stops at the
// record's 256 points.
int Fill_Punktspannungen(Querschnitt* qs, const Dehnungsebene* ebene, Querschnitt_Ergebnis* out);
// The point of smallest strain of areas and circles (arbeit, eps_s_min) and of
// largest strain of bars and walls (eps_c_min, eps_c_max), as far as they lie
// in compression and tension.
int Find_Extremfasern(Querschnitt* qs, const Dehnungsebene* ebene, Querschnitt_Ergebnis* out);
// What modes 1 to 4 write once their plane is known: plane, strain extremes,
// resultants (R about the origin, null: those of the plane with the factor)
// divided by `teiler` (0 gives 0) and moved to the reference point, neutral
// axis, reference point and the point values. 1 or 0.
int Modus_Schluss(Querschnitt* qs, const Dehnungsebene* e, double faktor, const Querschnitt_Schnittgroessen* R,
                  double teiler, Querschnitt_Ergebnis* out);
// The section values of the concrete-like groups at level 1; 1 or 0.
int Modus_Bezugspunkt(Querschnitt* qs, Querschnittswerte* out);
// Forces about the reference point (ys, zs) as forces about the origin.
Querschnitt_Schnittgroessen Modus_Zum_Ursprung(const double kraefte[3], double ys, double zs);
// Solve_Dehnungsebene with factor 1.0, tolerance 1e-6 and 100 evaluations.
int Solve_Dehnungsebene_Einfach(Querschnitt* qs, const Querschnitt_Schnittgroessen* ziel, Dehnungsebene* out);
