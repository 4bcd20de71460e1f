// Design of the variable reinforcement: the factor omega by which the groups
// marked variable must be scaled so that the ultimate load factor of the
// forces equals the required global safety factor.
#pragma once
#include "stelvo/zelkextr/xmasque_bruch.h"
#include "stelvo/zelkextr/xmasque_modus.h"

struct Bemessung_Vorgaben {
  double q;           // start and lowest reinforcement factor
  double obergrenze;  // upper bound of the factor
  double As;          // area of the variable reinforcement
  double gamma0;      // required safety factor; not positive: from the steel strain
};

// How the search ended.
constexpr int BEMESSUNG_GEFUNDEN = 0;
constexpr int BEMESSUNG_UNTERGRENZE = 1;
constexpr int BEMESSUNG_OBERGRENZE = 2;  // even the upper bound gives too small a load factor
constexpr int BEMESSUNG_FEHLER = 0x1000;  // an ultimate solve failed

struct Bemessung_Ergebnis {
  Bruchzustand_Ergebnis b;
  double omega;
  int art;
};

// Safety factor from the largest steel strain of the plane: 2.1 at 0 and
// below, falling linearly to 1.75 at 3 per mille and more.
double Gamma_Aus_Stahldehnung(Querschnitt* qs, const Dehnungsebene* e);

// Mode 4: forces N, My, Mz about the reference point (changed in place: the
// origin's); 1 or 0.
int Calc_Modus_Bemessung(Querschnitt* qs, double kraefte[3], const Bemessung_Vorgaben* v,
                         Querschnitt_Ergebnis* out);
// The design parameters of a mode-4 request (values 4 to 6) for the section.
int Bemessung_Aus_Anfrage(Querschnitt* qs, const double anfrage[6], Bemessung_Vorgaben* out);
// The scaling step alone with given section values {A_concrete, ys, zs} and
// forces about the origin; 0 where mode 4 would fall back on the search.
int Calc_Bemessung_Direkt(Querschnitt* qs, const double kraefte[3], const Bemessung_Vorgaben* v,
                          const double werte[3], Querschnitt_Ergebnis* out);
// The bracketing search (with the simultaneous solve) for the factor;
// nonzero when the final record's status is 0. Without settings 1e-4 and 100.
int Solve_Bemessung(Querschnitt* qs, const Querschnitt_Schnittgroessen* ziel, const Bemessung_Vorgaben* v,
                    const Iterations_Vorgaben* vorgaben, Bemessung_Ergebnis* out, int flags);
