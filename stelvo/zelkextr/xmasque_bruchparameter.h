// The ultimate limit in the direction of a target as a failure state: the
// domain value d and the direction a whose resultants point along the target,
// found on two unknowns with a difference Jacobian and a limited step. Also
// the target preparation that the load-factor search shares: a reference
// point of its own, the section's force magnitudes and the enlargement of a
// small target.
#pragma once

#include "stelvo/zelkextr/xmasque_bruch.h"

struct Bruchparameter_Ergebnis {
  Bruchzustand zustand;           // with flag bit 0 the start state on entry
  Querschnitt_Schnittgroessen R;  // resultants of the state, about the origin
  double residuum;
  int auswertungen;
  double lambda;
  int status;  // 0 success, else the driver's code + 1
};

int Solve_Bruchzustand_Parameter(Querschnitt* qs, const Querschnitt_Schnittgroessen* ziel,
                                 const Iterations_Vorgaben* vorgaben, double bewehrungsfaktor,
                                 const Querschnitt_Schnittgroessen* groessen, double ys, double zs,
                                 Bruchparameter_Ergebnis* ergebnis, int flags);
int Solve_Bruchzustand_Parameter_Auto(Querschnitt* qs, const Querschnitt_Schnittgroessen* ziel, double bewehrungsfaktor,
                                      const Iterations_Vorgaben* vorgaben, Bruchparameter_Ergebnis* ergebnis,
                                      int flags);

void Residuum_Bruchparameter(int n, double* x, double* f, double* J, int ld, int& iflag);
void Residuum_Bruchparameter_Winkel(int n, double* x, double* f, double* J, int ld, int& iflag);
// Projections of the normalised, moved resultants on the first two basis vectors.
void Calc_Projektion_Residuum(double d, const Querschnitt_Schnittgroessen* R, double out[2]);
// Moves and scales the set in place; the angles between (N, |M|) and between
// the moment vectors of the set and of the target, weighted.
void Calc_Winkel_Residuum(Querschnitt_Schnittgroessen* R, double* out);
// The step limit of request 3 at the domain value d, applied to (dd, da) in place.
void Begrenze_Bruchschritt(double d, double* schritt);

struct Ziel_Vorbereitung {
  double ys, zs;                         // reference point of the search
  Querschnitt_Schnittgroessen groessen;  // force magnitudes of the section
  double faktor;                         // enlargement of the target
  Querschnitt_Schnittgroessen ziel;      // the enlarged target
};
void Prepare_Bruch_Ziel(Querschnitt* qs, const Querschnitt_Schnittgroessen* ziel, double bewehrungsfaktor,
                        Ziel_Vorbereitung* out);
