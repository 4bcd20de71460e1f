/*
 * Finds the strain plane at which a section's internal forces match given ones. Find_Dehnungsebene
 * puts the section, the scale factors and the scaled target into one shared state, picks a start
 * plane and runs the hybrid solver, which calls back into Residuum for residuals and Jacobian. The
 * unknowns are -eps0, the two components of the curvature and, with group pre-strain, t. Because
 * the state is shared, one solve must end before the next begins. Calc_Skalierung and
 * Calc_Startebene read the section from that state, so it has to be set before they run.
 */
#include "stelvo/zelkextr/xmasque_loeser.h"

#include <cmath>
#include <numbers>

#include "stelvo/zelkextr/xmasque_hybrid.h"
#include "stelvo/zelkextr/xmasque_operationen.h"
#include "stelvo/zelkextr/xmasque_prepare.h"
#include "stelvo/zelkextr/xmasque_resultanten.h"
#include "stelvo/zelkextr/xmasque_werte.h"

namespace {

// The solver's callback has no argument for user data, so whatever Residuum needs besides x
// travels through here.
Loeser_Zustand zustand;

}  // namespace

// Curvature as two components avoids the jump of an angle at a full turn. x = {0.1, 3, 4} gives
// eps0 -0.1, kappa 5 and alpha atan2(4, 3), about 0.927. Without curvature the direction is
// undefined and alpha is set to 0.
Dehnungsebene Ebene_Aus_Unbekannten(int n, const double* x) {
  Dehnungsebene e{};
  const double k2 = x[1] * x[1] + x[2] * x[2];
  e.alpha = k2 > 0.0 ? std::atan2(x[2], x[1]) : 0.0;
  e.eps0 = -x[0];
  e.kappa = std::sqrt(k2);
  e.t = n == 4 ? x[3] : 0.0;
  return e;
}

// Moves the moments from the origin to the point (ys, zs). With ys = 0.2, zs = 0.5, N = 10, My = 7
// and Mz = -1 become 2 and 1. The mapping is linear, so it serves targets, resultants and
// derivatives alike.
void Loeser_Verschieben(double N, double My, double Mz, double T, double out[4]) {
  out[0] = N;
  out[1] = My - zustand.zs * N;
  out[2] = Mz + zustand.ys * N;
  out[3] = T;
}

namespace {

void Residuum(int n, double* x, double* f, double* J, int ld, int& iflag) {
  // The solver also calls with iflag 3 to offer a step for shortening; returning here accepts it
  // unchanged.
  if (iflag != 1 && iflag != 2) return;
  const Dehnungsebene e = Ebene_Aus_Unbekannten(n, x);
  const double ziel[4] = {zustand.ziel.N, zustand.ziel.My, zustand.ziel.Mz, zustand.ziel.T};
  if (iflag == 1) {
    if (zustand.zaehlung) ++zustand.residuen;
    Querschnitt_Schnittgroessen R{};
    if (!Calc_Querschnitt_Resultants(zustand.qs, &e, zustand.bewehrungsfaktor, &R)) {
      for (int i = 0; i < n; ++i) f[i] = 0.0;
      return;
    }
    double r[4];
    Loeser_Verschieben(R.N, R.My, R.Mz, R.T, r);
    double summe = 0.0;
    for (int i = 0; i < n; ++i) {
      // The target was scaled when the solve was set up, so only the computed forces get the
      // factor here.
      f[i] = zustand.S[i] * r[i] - ziel[i];
      summe += f[i] * f[i];
    }
    // Ends the solve as soon as the residual norm is within tolerance. The resulting info of -1
    // becomes status 0 in Find_Dehnungsebene, its mark of success.
    if (summe <= zustand.toleranz2) iflag = -1;
    return;
  }
  if (zustand.zaehlung) ++zustand.jacobi;
  Querschnitt_Tangente T{};
  const int ok = Calc_Querschnitt_Tangente(zustand.qs, &e, zustand.bewehrungsfaktor, &T);
  for (int j = 0; j < n; ++j) {
    double d[4];
    Loeser_Verschieben(T.D[j][0], T.D[j][1], T.D[j][2], T.D[j][3], d);
    const double vz = j == 0 ? -1.0 : 1.0;  // x1 = -e0
    // Row j of D belongs to unknown j, which is column j of the Jacobian stored by columns.
    for (int i = 0; i < n; ++i) J[i + ld * j] = ok ? vz * zustand.S[i] * d[i] : 0.0;
  }
}

}  // namespace

Loeser_Zustand& Solver_Zustand() { return zustand; }

void Residuum_Dehnungsebene_3(int n, double* x, double* f, double* J, int ld, int& iflag) {
  Residuum(n, x, f, J, ld, iflag);
}
// Jacobian evaluations of four-unknown solves are counted as well, so that the
// counter means the same for every solve.
void Residuum_Dehnungsebene_4(int n, double* x, double* f, double* J, int ld, int& iflag) {
  Residuum(n, x, f, J, ld, iflag);
}

void Reset_Solver_Zaehler() { zustand.residuen = zustand.jacobi = 0; }
void Get_Solver_Zaehler(int* residuen, int* jacobi) {
  if (residuen) *residuen = zustand.residuen;
  if (jacobi) *jacobi = zustand.jacobi;
}
// Returns the previous setting so that a caller can restore it. The counters keep their values.
int Set_Solver_Zaehlung(int an) {
  const int vorher = zustand.zaehlung;
  zustand.zaehlung = an;
  return vorher;
}
void Solver_Leer() {}

// Chooses the factors so that the scaled target has length 1, which makes the tolerance relative
// to the load. For a pure N of 50 the weight cancels out and S[0] is 1/50. A zero target leaves
// all factors at 1.
void Calc_Skalierung(const Querschnitt_Schnittgroessen* ziel) {
  for (double& s : zustand.S) s = 1.0;
  Querschnittswerte w{};
  if (!ziel || !Calc_Querschnittswerte(zustand.qs, QS_ALLE, 3, &w)) return;
  const double wN = w.A > 0.0 ? 1.0 / w.A : 1.0;
  // Both moments share one weight, so the scaling does not depend on the direction of bending.
  const double m = std::sqrt(w.I1 * w.I1 + w.I2 * w.I2);
  const double wM = m > 0.0 ? 1.0 / m : 1.0;
  const double wT = w.It > 0.0 ? 1.0 / w.It : 1.0;
  const double My = ziel->My - w.zs * ziel->N, Mz = ziel->Mz + w.ys * ziel->N;
  const double D = wN * ziel->N * ziel->N + wM * (My * My + Mz * Mz) + wT * ziel->T * ziel->T;
  if (D <= 0.0) return;
  zustand.S[0] = std::sqrt(wN / D);
  zustand.S[1] = zustand.S[2] = std::sqrt(wM / D);
  zustand.S[3] = std::sqrt(wT / D);
}

namespace {

// Mean of the smallest and largest pre-strain of the concrete- and steel-like
// lines, each taken over its group's extent along the section's y axis.
double Mittlere_Linien_Vordehnung(Querschnitt* qs) {
  double lo = 0.0, hi = 0.0;
  bool gefunden = false;
  const int n = Count_Querschnittsgruppen(qs);
  for (int i = 0; i < n; ++i) {
    const Querschnittsgruppe* g = Get_Querschnittsgruppe(qs, i);
    const Spannungsdehnungslinie* l = g ? g->werkstoff : nullptr;
    const int typ = Linie_Typ(l);
    if (typ != 1 && typ != 2) continue;
    const Linien_Vordehnung& v = l->vordehnung;
    double y[2] = {0.0, 0.0};
    if (!Calc_Gruppe_Bereich(g, &y[0], &y[1])) y[0] = y[1] = 0.0;
    for (double yy : y) {
      const double eps = v.eps0 + v.kappa * std::cos(v.alpha) * yy;
      // The first value replaces the initial 0, which would otherwise count as a pre-strain of its
      // own.
      lo = gefunden ? std::fmin(lo, eps) : eps;
      hi = gefunden ? std::fmax(hi, eps) : eps;
      gefunden = true;
    }
  }
  return gefunden ? 0.5 * (lo + hi) : 0.0;
}

}  // namespace

void Calc_Startebene(const Querschnitt_Schnittgroessen* ziel, Dehnungsebene* out) {
  if (!out) return;
  *out = Dehnungsebene{0.0, -0.0001, 0.0, 0.0};
  Querschnitt* qs = zustand.qs;
  if (!qs || !ziel) return;
  Prepare_Querschnitt(qs, 0);
  // Offsets the mean pre-strain, so that the start lies at a slight compression once it is added.
  const double ec = -0.0001 - Mittlere_Linien_Vordehnung(qs);
  Querschnittswerte w{};
  Calc_Querschnittswerte(qs, QS_ALLE, 2, &w);
  const double My = ziel->My - w.zs * ziel->N, Mz = ziel->Mz + w.ys * ziel->N;
  const double c = std::cos(w.phi), s = std::sin(w.phi);
  const double w1 = w.I1 > 0.0 ? 1.0 / w.I1 : 1.0, w2 = w.I2 > 0.0 ? 1.0 / w.I2 : 1.0;
  // Turns the moments into the principal axes and divides by the stiffness there; atan2 below then
  // gives the bending direction of an elastic section.
  const double c1 = (My * c + Mz * s) * w1, c2 = (Mz * c - My * s) * w2;
  double a = 0.0, k = 0.0;
  if (c1 != 0.0 || c2 != 0.0) {
    a = std::atan2(c2, c1) + w.phi;
    const double v = std::sqrt(w.I1 * w.I1 + w.I2 * w.I2) / (w.A > 0.0 ? w.A : 1.0);
    // The size depends on the section alone, not on the load: v = 0.04 gives 0.05. Both branches
    // meet at 1 for v = 0.0001.
    k = v < 0.0001 ? 1.0 : 0.01 / std::sqrt(v);
  }
  out->alpha = a;
  out->kappa = k;
  // Shifts eps0 to the origin so that the strain at (ys, zs) is ec.
  out->eps0 = ec - k * (w.ys * std::cos(a) + w.zs * std::sin(a));
}

int Find_Dehnungsebene(Querschnitt* qs, const Querschnitt_Schnittgroessen* ziel, const Iterations_Vorgaben* vorgaben,
                       double bewehrungsfaktor, Dehnungsebene_Ergebnis* ergebnis, int flags) {
  if (!qs || !ziel || !ergebnis) return 0;
  const int n = Has_Gruppen_Vordehnung(qs) ? 4 : 3;
  const double tol = vorgaben ? vorgaben->toleranz : 1e-4;
  // A local copy, because the solver replaces a limit below 1 in the caller's variable.
  int limit = vorgaben ? vorgaben->max_auswertungen : 100;
  zustand.toleranz2 = tol * tol;
  zustand.qs = qs;
  zustand.bewehrungsfaktor = bewehrungsfaktor;

  Querschnittswerte w{};
  Calc_Querschnittswerte(qs, QS_ALLE, 1, &w);
  zustand.ys = w.ys;
  zustand.zs = w.zs;
  Calc_Skalierung(ziel);
  double z[4];
  Loeser_Verschieben(ziel->N, ziel->My, ziel->Mz, ziel->T, z);
  zustand.ziel = Querschnitt_Schnittgroessen{z[0] * zustand.S[0], z[1] * zustand.S[1], z[2] * zustand.S[2],
                                             z[3] * zustand.S[3]};

  if (!(flags & EBENE_START_GEGEBEN)) Calc_Startebene(ziel, &ergebnis->ebene);
  const Dehnungsebene& s = ergebnis->ebene;
  double x[4] = {-s.eps0, s.kappa * std::cos(s.alpha), s.kappa * std::sin(s.alpha), s.t};
  // 34 is n*(n + 13)/2 for n = 4; three unknowns need 24.
  double f[4] = {}, J[16] = {}, wa[34];
  int info = 0, iter = 0;
  // The step tolerance is far tighter than the residual tolerance, leaving the test in Residuum
  // room to end the solve first.
  Solve_Hybrid_Jacobian(n == 4 ? Residuum_Dehnungsebene_4 : Residuum_Dehnungsebene_3, n, x, f, J, n, tol * 0.001,
                        limit, info, wa, Hybrid_Arbeitslaenge_Jacobian(n), iter);

  Dehnungsebene e = Ebene_Aus_Unbekannten(n, x);
  if (e.alpha < 0.0) e.alpha += 2.0 * std::numbers::pi;
  ergebnis->ebene = e;
  double summe = 0.0;
  // When Residuum ends the solve, x and f hold that accepted point, so the norm belongs to the
  // plane returned.
  for (int i = 0; i < n; ++i) summe += f[i] * f[i];
  ergebnis->residuum = std::sqrt(summe);
  ergebnis->auswertungen = iter;
  ergebnis->status = info + 1;
  zustand.qs = nullptr;
  zustand.ziel = Querschnitt_Schnittgroessen{};
  // True only if the residual test was met; convergence of x alone gives status 2 and returns 0.
  return ergebnis->status == 0;
}
