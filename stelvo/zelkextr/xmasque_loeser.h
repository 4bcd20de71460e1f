// The strain plane whose stress resultants equal a target set, found with the
// hybrid method on scaled residuals and the analytic Jacobian; the solver
// state that the strain-plane solvers share, and their evaluation counters.
//
// The solver state is module-wide: one solve at a time, not reentrant.
#pragma once

#include "stelvo/zelkextr/xmasque_ebene.h"

struct Iterations_Vorgaben {
  double toleranz;       // relative to the target
  int max_auswertungen;  // below 1: the driver's own limit
};

struct Dehnungsebene_Ergebnis {
  Dehnungsebene ebene;  // on entry the start plane when asked for
  double residuum;      // norm of the scaled residuals
  int auswertungen;     // iterations of the driver
  int status;           // 0 success, else the driver's code + 1
};

// Flag bit 0 of Find_Dehnungsebene: the plane in the result is the start plane.
constexpr int EBENE_START_GEGEBEN = 1;

// Nonzero when the residual test was met (status 0). Without settings a
// tolerance of 1e-4 and 100 evaluations.
int Find_Dehnungsebene(Querschnitt* qs, const Querschnitt_Schnittgroessen* ziel, const Iterations_Vorgaben* vorgaben,
                       double bewehrungsfaktor, Dehnungsebene_Ergebnis* ergebnis, int flags);

// Scale factors of the four equations from the unmoved target and the section
// of the solver state; the scaled target then has length 1.
void Calc_Skalierung(const Querschnitt_Schnittgroessen* ziel);
// A start plane for the unmoved target and the section of the solver state:
// strain -0.0001 less the materials' mean pre-strain at the centroid, tilted
// towards the elastic curvature direction.
void Calc_Startebene(const Querschnitt_Schnittgroessen* ziel, Dehnungsebene* out);

// Residuals (request 1) and Jacobian (request 2) for 3 and 4 unknowns
// (-e0, k cos a, k sin a[, t]); the residual test ends the driver with -1.
void Residuum_Dehnungsebene_3(int n, double* x, double* f, double* J, int ld, int& iflag);
void Residuum_Dehnungsebene_4(int n, double* x, double* f, double* J, int ld, int& iflag);

void Reset_Solver_Zaehler();
void Get_Solver_Zaehler(int* residuen, int* jacobi);
// The previous value; counting happens only while it is nonzero.
int Set_Solver_Zaehlung(int an);
// Kept for callers that expect the operation; it does nothing.
void Solver_Leer();

// The state shared by the strain-plane solvers while one of them runs.
struct Loeser_Zustand {
  Querschnitt* qs = nullptr;
  double bewehrungsfaktor = 1.0;
  Querschnitt_Schnittgroessen ziel{};  // moved to (ys, zs) and scaled
  double ys = 0.0, zs = 0.0;
  double S[4] = {1.0, 1.0, 1.0, 1.0};  // N, My, Mz, T
  double toleranz2 = 0.0;
  int residuen = 0, jacobi = 0, zaehlung = 0;
  // For the ultimate-state searches: the unit target and the basis of its
  // orthogonal complement, the target utilisation U*, the angle weights and
  // the length of the moved target moment.
  double einheitsziel[4] = {};
  double basis[3][4] = {};
  int basis_gebaut = 0;
  double ziel_ausnutzung = 1.0;
  double winkelgewicht[2] = {1.0, 1.0};
  double momentenlaenge = 0.0;
  // For the reinforcement design: the safety factor (0 or less: from the
  // steel strain) and the bounds of the reinforcement factor and its logarithm.
  double gammaB = 1.0;
  double omega_min = 0.0, omega_max = 1e300;
  double ln_omega_min = -700.0, ln_omega_max = 700.0;
};
Loeser_Zustand& Solver_Zustand();

// The plane of the unknowns (-e0, k cos a, k sin a[, t]); a = 0 without curvature.
Dehnungsebene Ebene_Aus_Unbekannten(int n, const double* x);
// The set moved to the solver state's reference point, as N, My, Mz, T.
void Loeser_Verschieben(double N, double My, double Mz, double T, double out[4]);
