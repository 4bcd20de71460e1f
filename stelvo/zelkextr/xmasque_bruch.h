// The ultimate strain plane in the direction of a target resultant set: the
// plane at which the section reaches a target utilisation with resultants
// parallel to the target, and the load factor between them. Also the start
// failure state of that search, the basis orthogonal to the target, and the
// residual function of the reinforcement design.
#pragma once

#include "stelvo/zelkextr/xmasque_dehnung.h"
#include "stelvo/zelkextr/xmasque_loeser.h"

struct Bruchzustand_Ergebnis {
  Dehnungsebene ebene;            // with flag bit 0 the start plane on entry
  Querschnitt_Schnittgroessen R;  // resultants of the plane, about the origin
  double residuum;
  int auswertungen;
  double lambda;      // load factor
  double ausnutzung;  // the target utilisation used
  int status;         // 0 success, else the driver's code + 1 (1 while running)
};

// A load factor this large stands for "no finite factor" (zero target).
constexpr double LAST_UNBEGRENZT = 1e10;

// Nonzero when the status is 0. The magnitudes are accepted like the other
// solvers' but do not change the result. Flag bit 0: start from the plane in
// the result.
int Solve_Bruchzustand_Richtung(Querschnitt* qs, const Querschnitt_Schnittgroessen* ziel,
                                const Iterations_Vorgaben* vorgaben, double bewehrungsfaktor,
                                const Querschnitt_Schnittgroessen* groessen, double ys, double zs,
                                Bruchzustand_Ergebnis* ergebnis, int flags, double ziel_ausnutzung);
// A failure state whose resultants roughly point along the target.
int Find_Bruchzustand_Start(Querschnitt* qs, const Querschnitt_Schnittgroessen* ziel, Bruchzustand* out,
                            double bewehrungsfaktor, double ys, double zs);
// Unit target and orthonormal basis of its complement, from the four values
// given or (null) from the solver state's target copy.
void Build_Ziel_Basis(const double* ziel);

void Residuum_Bruchzustand_3(int n, double* x, double* f, double* J, int ld, int& iflag);
void Residuum_Bruchzustand_4(int n, double* x, double* f, double* J, int ld, int& iflag);
// Unknowns -e0, k cos a, k sin a, ln(reinforcement factor).
void Residuum_Bemessung(int n, double* x, double* f, double* J, int ld, int& iflag);

// The third value of the utilisation; false when it cannot be computed.
bool Ausnutzung_Von(Querschnitt* qs, const Dehnungsebene& e, double* u);
// The plane with e0, k and t times s, the direction kept.
Dehnungsebene Skaliere_Ebene(const Dehnungsebene& e, double s);
// (R.T)/(T.T) over the first k components; LAST_UNBEGRENZT when that is huge
// or the target is zero.
double Lastfaktor(const Querschnitt_Schnittgroessen& R, const Querschnitt_Schnittgroessen& T, int k);
