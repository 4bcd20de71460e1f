/*
 * Solves the direction problem in the two parameters (d, alpha) of a failure state, so no equation
 * for the utilisation is needed. Residuum_Paar is the common driver function: it evaluates one of
 * two residual kinds, builds the Jacobian by differences and limits the steps.
 * Solve_Bruchzustand_Parameter fills the shared solver state, runs the solver with the projection
 * residual and forms the load factor. Solve_Bruchzustand_Parameter_Auto first lets
 * Prepare_Bruch_Ziel choose the reference point and enlarge a very small target, then undoes that
 * enlargement in the load factor.
 */
#include "stelvo/zelkextr/xmasque_bruchparameter.h"

#include <cmath>
#include <numbers>

#include "stelvo/zelkextr/xmasque_hybrid.h"
#include "stelvo/zelkextr/xmasque_operationen.h"

namespace {

constexpr double PI = std::numbers::pi;

using Residuum_Art = bool (*)(double d, double a, double out[2]);

// The residuals of the state (a, d); false when its resultants fail.
bool Projektion(double d, double a, double out[2]) {
  Loeser_Zustand& z = Solver_Zustand();
  if (z.zaehlung) ++z.residuen;
  const Bruchzustand b{a, d};
  Querschnitt_Schnittgroessen R{};
  if (!Calc_Bruchzustand_Resultants(z.qs, &b, z.bewehrungsfaktor, &R)) return false;
  Calc_Projektion_Residuum(d, &R, out);
  return true;
}
// Needs ziel, S, momentenlaenge and winkelgewicht in the shared state, but no basis.
bool Winkel(double d, double a, double out[2]) {
  Loeser_Zustand& z = Solver_Zustand();
  if (z.zaehlung) ++z.residuen;
  const Bruchzustand b{a, d};
  Querschnitt_Schnittgroessen R{};
  if (!Calc_Bruchzustand_Resultants(z.qs, &b, z.bewehrungsfaktor, &R)) return false;
  Calc_Winkel_Residuum(&R, out);
  return true;
}

// The driver function over (d, a) for a residual kind; the Jacobian by
// differences with the steps and sides the kind asks for.
void Residuum_Paar(double* x, double* f, double* J, int ld, int& iflag, Residuum_Art art, bool mit_basis,
                   double h, bool zentral_a) {
  Loeser_Zustand& z = Solver_Zustand();
  // With iflag 3 the array f carries the trial step, which is shortened in place.
  if (iflag == 3) {
    Begrenze_Bruchschritt(x[0], f);
    return;
  }
  if (iflag != 1 && iflag != 2) return;
  if (mit_basis && !z.basis_gebaut) Build_Ziel_Basis(nullptr);
  const double d = x[0], a = x[1];
  if (iflag == 1) {
    if (!art(d, a, f)) {
      // iflag stays 1, so these zeros do not signal convergence the way the test below does.
      f[0] = f[1] = 0.0;
      return;
    }
    if (f[0] * f[0] + f[1] * f[1] <= z.toleranz2) iflag = -1;
    return;
  }
  // Cleared first, so a failed evaluation leaves its column at zero instead of stale.
  J[0] = J[1] = J[ld] = J[1 + ld] = 0.0;
  double f0[2], fd[2], fa1[2], fa2[2];
  if (!art(d, a, f0) || !art(d - h, a, fd)) return;
  // The difference in d reaches backwards, from d - h to d.
  for (int i = 0; i < 2; ++i) J[i] = (f0[i] - fd[i]) / h;
  if (!art(d, a + h, fa1)) return;
  if (zentral_a) {
    if (!art(d, a - h, fa2)) return;
  } else {
    // The one-sided difference in a reuses the value at the point itself and saves one
    // integration.
    fa2[0] = f0[0], fa2[1] = f0[1];
  }
  const double breite = zentral_a ? 2.0 * h : h;
  for (int i = 0; i < 2; ++i) J[i + ld] = (fa1[i] - fa2[i]) / breite;
}

}  // namespace

// Keeps a step inside an ellipse with half-axes s in d and 0.35 in the angle. Near the ends of 0
// .. 33 s shrinks to half the distance, within 0.5 .. 2: d = 31 gives 1, d = 0.4 gives 0.5. Both
// parts are divided by the same w, so the direction survives: at d = 16 the step (4, 0) has q = 4
// and becomes (2, 0).
void Begrenze_Bruchschritt(double d, double* schritt) {
  double s = 2.0;
  if (d <= 3.0) s = std::fabs(d) / 2.0;
  else if (d >= 30.0) s = std::fabs(33.0 - d) / 2.0;
  s = std::fmin(std::fmax(s, 0.5), 2.0);
  const double q = (schritt[0] / s) * (schritt[0] / s) + (schritt[1] * (20.0 / 7.0)) * (schritt[1] * (20.0 / 7.0));
  if (q > 1.0) {
    const double w = std::sqrt(q);
    schritt[0] /= w;
    schritt[1] /= w;
  }
}

void Residuum_Bruchparameter(int, double* x, double* f, double* J, int ld, int& iflag) {
  // Forward difference in d (0.001), central in a.
  Residuum_Paar(x, f, J, ld, iflag, Projektion, true, 0.001, true);
}
void Residuum_Bruchparameter_Winkel(int, double* x, double* f, double* J, int ld, int& iflag) {
  Residuum_Paar(x, f, J, ld, iflag, Winkel, false, 0.0001, false);
}

// The basis must have been built for the current target before this is called. Both values are
// zero when the moved resultants are parallel to it; T is not looked at.
void Calc_Projektion_Residuum(double d, const Querschnitt_Schnittgroessen* R, double out[2]) {
  const Loeser_Zustand& z = Solver_Zustand();
  double r[4];
  Loeser_Verschieben(R->N, R->My, R->Mz, R->T, r);
  const double l = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
  // Used when the resultants vanish: the N axis, negative on the side d < 16.
  double rh[3] = {d < 16.0 ? -1.0 : 1.0, 0.0, 0.0};
  if (l > 0.0)
    for (int i = 0; i < 3; ++i) rh[i] = r[i] / l;
  for (int k = 0; k < 2; ++k) out[k] = z.basis[k][0] * rh[0] + z.basis[k][1] * rh[1] + z.basis[k][2] * rh[2];
}

// R is an output as well: it comes back moved and scaled, even with a null out.
void Calc_Winkel_Residuum(Querschnitt_Schnittgroessen* R, double* out) {
  if (!R) return;
  const Loeser_Zustand& z = Solver_Zustand();
  double r[4];
  Loeser_Verschieben(R->N, R->My, R->Mz, R->T, r);
  *R = Querschnitt_Schnittgroessen{r[0] * z.S[0], r[1] * z.S[1], r[2] * z.S[2], r[3] * z.S[3]};
  if (!out) return;
  const double m = std::hypot(R->My, R->Mz), ms = z.momentenlaenge;
  const double T0 = z.ziel.N, T1 = z.ziel.My, T2 = z.ziel.Mz;
  // Each atan2 forms the difference of two angles without subtracting them, which avoids a jump at
  // pi. The first compares the ratio of N to moment, the second the moment directions. Target N =
  // 0, ms = 1 against R with N = 1, m = 1 gives atan2(1, 1) = pi/4.
  out[0] = std::atan2(ms * R->N - m * T0, R->N * T0 + ms * m) * z.winkelgewicht[0];
  out[1] = std::atan2(T1 * R->Mz - R->My * T2, T2 * R->Mz + R->My * T1) * z.winkelgewicht[1];
}

int Solve_Bruchzustand_Parameter(Querschnitt* qs, const Querschnitt_Schnittgroessen* ziel,
                                 const Iterations_Vorgaben* vorgaben, double bewehrungsfaktor,
                                 const Querschnitt_Schnittgroessen*, double ys, double zs,
                                 Bruchparameter_Ergebnis* ergebnis, int flags) {
  if (!qs || !ziel || !ergebnis) return 0;
  Loeser_Zustand& z = Solver_Zustand();
  const double tol = vorgaben ? vorgaben->toleranz : 1e-4;
  int limit = vorgaben ? vorgaben->max_auswertungen : 100;
  z.bewehrungsfaktor = bewehrungsfaktor;
  z.toleranz2 = tol * tol;
  z.qs = qs;
  z.ys = ys;
  z.zs = zs;
  z.winkelgewicht[0] = z.winkelgewicht[1] = 1.0;
  if (!(flags & EBENE_START_GEGEBEN))
    Find_Bruchzustand_Start(qs, ziel, &ergebnis->zustand, bewehrungsfaktor, ys, zs);
  for (double& s : z.S) s = 1.0;
  double v[4];
  Loeser_Verschieben(ziel->N, ziel->My, ziel->Mz, ziel->T, v);
  z.ziel = Querschnitt_Schnittgroessen{v[0], v[1], v[2], v[3]};
  z.momentenlaenge = std::hypot(v[1], v[2]);
  // The target has changed, so the basis must be rebuilt on the first residual call.
  z.basis_gebaut = 0;

  // The unknowns run d, alpha, while Bruchzustand holds alpha first.
  double x[2] = {ergebnis->zustand.d, ergebnis->zustand.alpha}, f[2] = {}, J[4], wa[15];
  int info = 0, iter = 0;
  Solve_Hybrid_Jacobian(Residuum_Bruchparameter, 2, x, f, J, 2, tol * 0.001, limit, info, wa, 15, iter);
  ergebnis->status = info + 1;
  ergebnis->residuum = std::hypot(f[0], f[1]);
  // The solver may leave the angle outside one turn: -0.5 becomes 5.78.
  double a = std::fmod(x[1], 2.0 * PI);
  if (a < 0.0) a += 2.0 * PI;
  ergebnis->zustand = Bruchzustand{a, x[0]};
  ergebnis->R = Querschnitt_Schnittgroessen{};
  Calc_Bruchzustand_Resultants(qs, &ergebnis->zustand, bewehrungsfaktor, &ergebnis->R);
  // Three components, because the two unknowns are fitted to the direction of N, My and Mz alone.
  ergebnis->lambda = Lastfaktor(ergebnis->R, *ziel, 3);
  ergebnis->auswertungen = iter;
  z.qs = nullptr;
  z.ziel = Querschnitt_Schnittgroessen{};
  return ergebnis->status == 0;
}

void Prepare_Bruch_Ziel(Querschnitt* qs, const Querschnitt_Schnittgroessen* ziel, double bewehrungsfaktor,
                        Ziel_Vorbereitung* out) {
  const Querschnitt_Schnittgroessen T = *ziel;
  double ys = 0.0, zs = 0.0;
  Querschnitt_Schnittgroessen g{std::fabs(T.N), 0.0, 0.0, std::fabs(T.T)};
  // The resultant of the uniform limit state gives the reference point.
  const Bruchzustand rand{0.0, T.N > 0.0 ? 33.0 : 0.0};
  Querschnitt_Schnittgroessen R0{};
  if (Calc_Bruchzustand_Resultants(qs, &rand, bewehrungsfaktor, &R0)) {
    // A nearly vanishing N would push the reference point far away, so it then stays at the
    // origin. Otherwise the point is where the moments of this state vanish: N = -1000 and My =
    // -50 give zs = 0.05.
    if (std::fabs(R0.N) > 1e-6 * std::hypot(R0.My, R0.Mz)) {
      ys = -R0.Mz / R0.N;
      zs = R0.My / R0.N;
    }
    g.N = std::fmax(g.N, std::fabs(R0.N));
    g.T = std::fmax(g.T, std::fabs(R0.T));
  }
  if (Has_Gruppen_Vordehnung(qs)) {
    Dehnungsebene p{0.0, 0.0, 0.0, T.T < 0.0 ? 10.0 : -10.0};
    double u = 0.0;
    // Scales the plane to a utilisation of about 1 to estimate the T the section can reach.
    if (Ausnutzung_Von(qs, p, &u) && u > 0.0) p.t /= u;
    Querschnitt_Schnittgroessen Rp{};
    Calc_Querschnitt_Resultants(qs, &p, bewehrungsfaktor, &Rp);
    g.T = std::fmax(g.T, std::fabs(Rp.T));
  }
  const double My0 = T.My - zs * T.N, Mz0 = T.Mz + ys * T.N;
  g.My = std::fabs(My0);
  g.Mz = std::fabs(Mz0);
  Querschnitt_Schnittgroessen R{};
  // Trial states that bend in the sense of the target moments; their moments raise the magnitudes
  // where they are larger.
  const Bruchzustand by{My0 < 0.0 ? -PI / 2 : PI / 2, 12.0}, bz{Mz0 < 0.0 ? 0.0 : PI, 12.0};
  if (Calc_Bruchzustand_Resultants(qs, &by, bewehrungsfaktor, &R)) g.My = std::fmax(g.My, std::fabs(R.My - zs * R.N));
  if (Calc_Bruchzustand_Resultants(qs, &bz, bewehrungsfaktor, &R)) g.Mz = std::fmax(g.Mz, std::fabs(R.Mz + ys * R.N));
  const double L = std::sqrt(T.N * T.N + T.My * T.My + T.Mz * T.Mz + T.T * T.T);
  const double C = 0.001 * std::sqrt(g.N * g.N + g.My * g.My + g.Mz * g.Mz + g.T * g.T);
  double F = 1.0;
  // A target shorter than a thousandth of the magnitudes is enlarged to that length: L = 0.1 and C
  // = 1 give F = 10. The cap 1e6 also covers L = 0 without dividing, and a zero target remains
  // zero.
  if (C > L) F = C >= 1e6 * L ? 1e6 : C / L;
  *out = Ziel_Vorbereitung{ys, zs, g, F, Querschnitt_Schnittgroessen{T.N * F, T.My * F, T.Mz * F, T.T * F}};
}

int Solve_Bruchzustand_Parameter_Auto(Querschnitt* qs, const Querschnitt_Schnittgroessen* ziel, double bewehrungsfaktor,
                                      const Iterations_Vorgaben* vorgaben, Bruchparameter_Ergebnis* ergebnis,
                                      int flags) {
  if (!qs || !ziel || !ergebnis) return 0;
  Ziel_Vorbereitung v{};
  Prepare_Bruch_Ziel(qs, ziel, bewehrungsfaktor, &v);
  ergebnis->status = 1;
  const int ok = Solve_Bruchzustand_Parameter(qs, &v.ziel, vorgaben, bewehrungsfaktor, &v.groessen, v.ys, v.zs,
                                              ergebnis, flags);
  // lambda refers to the enlarged target, so the factor is multiplied back in. LAST_UNBEGRENZT
  // grows with it; test for it with >=, not for equality.
  ergebnis->lambda *= v.faktor;
  return ok;
}
