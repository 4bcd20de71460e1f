/*
 * Finds the strain plane whose resultants point along a target at a wanted utilisation, and
 * supplies the residuals for that search and for the reinforcement design.
 * Solve_Bruchzustand_Richtung fills the shared solver state, takes a start plane from
 * Find_Bruchzustand_Start unless one is given, and lets the hybrid solver drive Residuum_Bruch to
 * zero. The residual functions get only the unknowns as arguments and read section, target,
 * reference point and tolerance from that state, so it must be filled before each solve.
 * Build_Ziel_Basis turns the direction condition into equations by projecting on axes
 * perpendicular to the target.
 */
#include "stelvo/zelkextr/xmasque_bruch.h"

#include <cmath>
#include <numbers>

#include "stelvo/zelkextr/xmasque_hybrid.h"
#include "stelvo/zelkextr/xmasque_operationen.h"
#include "stelvo/zelkextr/xmasque_resultanten.h"

namespace {

constexpr double PI = std::numbers::pi;

double Komponente(const Querschnitt_Schnittgroessen& s, int i) {
  return i == 0 ? s.N : i == 1 ? s.My : i == 2 ? s.Mz : s.T;
}

double Skalar(const double* a, const double* b, int k) {
  double s = 0.0;
  for (int i = 0; i < k; ++i) s += a[i] * b[i];
  return s;
}

// Cosine between the (N, My, Mz) of two sets; 0 for a zero vector.
double Uebereinstimmung(const Querschnitt_Schnittgroessen& a, const Querschnitt_Schnittgroessen& b) {
  // T is left out of the comparison. The result lies between -1 and 1, and the 0 for a zero vector
  // counts as a poor match in Find_Bruchzustand_Start.
  const double x[3] = {a.N, a.My, a.Mz}, y[3] = {b.N, b.My, b.Mz};
  const double nx = std::sqrt(Skalar(x, x, 3)), ny = std::sqrt(Skalar(y, y, 3));
  return nx > 0.0 && ny > 0.0 ? Skalar(x, y, 3) / (nx * ny) : 0.0;
}

}  // namespace

Dehnungsebene Skaliere_Ebene(const Dehnungsebene& e, double s) {
  return Dehnungsebene{e.alpha, e.eps0 * s, e.kappa * s, e.t * s};
}

// On failure u keeps its old value. Callers rely on this and preset u with the value that makes
// their residual or difference vanish.
bool Ausnutzung_Von(Querschnitt* qs, const Dehnungsebene& e, double* u) {
  Querschnitt_Ausnutzung a{};
  if (!Calc_Querschnitt_Ausnutzung(qs, &e, &a)) return false;
  *u = a.ausnutzung2;
  return true;
}

double Lastfaktor(const Querschnitt_Schnittgroessen& R, const Querschnitt_Schnittgroessen& T, int k) {
  double rt = 0.0, tt = 0.0;
  for (int i = 0; i < k; ++i) {
    rt += Komponente(R, i) * Komponente(T, i);
    tt += Komponente(T, i) * Komponente(T, i);
  }
  // Written without a division first, so a zero target (tt = 0) satisfies the comparison and is
  // never divided by. R = (-200, 100, 0) and T = (-100, 50, 0) give 25000 / 12500 = 2; opposed
  // directions give a negative factor.
  return std::fabs(rt) >= LAST_UNBEGRENZT * tt ? LAST_UNBEGRENZT : rt / tt;
}

void Build_Ziel_Basis(const double* ziel) {
  Loeser_Zustand& z = Solver_Zustand();
  double t[4] = {z.ziel.N, z.ziel.My, z.ziel.Mz, z.ziel.T};
  if (ziel)
    for (int i = 0; i < 4; ++i) t[i] = ziel[i];
  const double l = std::sqrt(Skalar(t, t, 4));
  // A zero target is replaced by the N axis, so the basis is defined in that case too.
  for (int i = 0; i < 4; ++i) z.einheitsziel[i] = l > 0.0 ? t[i] / l : (i == 0 ? 1.0 : 0.0);
  const double* e = z.einheitsziel;
  // The axis closest to the target is left out; on a tie the later axis.
  int m = 3;
  for (int i = 2; i >= 0; --i)
    if (std::fabs(1.0 - e[i] * e[i]) < std::fabs(1.0 - e[m] * e[m])) m = i;
  // Gram-Schmidt over the three remaining axes. For the unit target (0.6, 0.8, 0, 0) My is left
  // out; the N axis becomes (0.64, -0.48, 0, 0) and, normalised, (0.8, -0.6, 0, 0). When the
  // target has no T, the T axis comes last, so the first two vectors lie in N, My, Mz. The solve
  // with three unknowns depends on that, since it uses just those two.
  int k = 0;
  for (int j = 0; j < 4; ++j) {
    if (j == m) continue;
    double* b = z.basis[k];
    for (int i = 0; i < 4; ++i) b[i] = (i == j ? 1.0 : 0.0) - e[j] * e[i];
    for (int p = 0; p < k; ++p) {
      const double c = Skalar(z.basis[p], b, 4);
      for (int i = 0; i < 4; ++i) b[i] -= c * z.basis[p][i];
    }
    const double n = std::sqrt(Skalar(b, b, 4));
    for (int i = 0; i < 4; ++i) b[i] = n > 0.0 ? b[i] / n : (i == j ? 1.0 : 0.0);
    ++k;
  }
  // The residual functions build the basis on their first call. A solver that stores a new target
  // must therefore reset this flag, or the old directions stay in use.
  z.basis_gebaut = 1;
}

int Find_Bruchzustand_Start(Querschnitt* qs, const Querschnitt_Schnittgroessen* ziel, Bruchzustand* out,
                            double bewehrungsfaktor, double ys, double zs) {
  if (!qs || !out) return 0;
  const Querschnitt_Schnittgroessen T = ziel ? *ziel : Querschnitt_Schnittgroessen{};
  // Moments about the point (ys, zs), where the secant stiffnesses below are measured as well.
  const double My = T.My - zs * T.N, Mz = T.Mz + ys * T.N, m = std::hypot(My, Mz);
  double d0 = 16.0;
  if (T.N != 0.0 || m != 0.0) {
    // Maps the ratio of N to moment onto -15 .. 15: N = -m gives atan2 = -pi/4, w = -7.5 and d0 =
    // 8.5. Pure negative N ends at d0 = 1, while w above 4 is held at 20.
    const double w = 30.0 / PI * std::atan2(T.N, m);
    d0 = w > 4.0 ? 20.0 : (w < -15.0 ? 1.0 : 16.0 + w);
  }
  // Secant stiffnesses of two failure states, bending about each axis.
  auto sekante = [&](double a, double& p, double& q, bool cos_achse) {
    const Bruchzustand b{a, d0};
    Querschnitt_Schnittgroessen R{};
    Dehnungsebene e{};
    if (!Calc_Bruchzustand_Resultants(qs, &b, bewehrungsfaktor, &R) || !Calc_Bruchzustand_Dehnungsebene(qs, &b, &e) ||
        e.kappa == 0.0)
      return false;
    // The angles used are 0 or pi with the cosine and plus or minus pi/2 with the sine, so the
    // trigonometric factor is 1 or -1 and cannot vanish; kappa = 0 was excluded above.
    const double c = 1.0 / ((cos_achse ? std::cos(a) : std::sin(a)) * e.kappa);
    p = (R.My - zs * R.N) * c;
    q = (R.Mz + ys * R.N) * c;
    return true;
  };
  double p1 = 1.0, q1 = 0.0, p2 = 0.0, q2 = 1.0;
  // The sign of each moment picks the bending sense of its trial state. If a state yields nothing,
  // a unit column takes its place and the system stays solvable.
  if (!sekante(Mz < 0.0 ? 0.0 : PI, p1, q1, true)) p1 = 1.0, q1 = 0.0;
  if (!sekante(My < 0.0 ? -PI / 2 : PI / 2, p2, q2, false)) p2 = 0.0, q2 = 1.0;
  const double D = p1 * q2 - q1 * p2;
  double a = 0.0;
  if (D == 0.0) {
    if (m != 0.0) a = std::atan2(Mz, My) + PI / 2;
  } else {
    // Cramer's rule for the curvature components that would produce My and Mz with these
    // stiffnesses; their direction is the angle of the start state.
    const double ky = (q2 * My - p2 * Mz) / D, kz = (p1 * Mz - q1 * My) / D;
    if (ky != 0.0 || kz != 0.0) a = std::atan2(kz, ky);
  }
  auto guete = [&](double d) {
    const Bruchzustand b{a, d};
    Querschnitt_Schnittgroessen R{};
    Calc_Bruchzustand_Resultants(qs, &b, bewehrungsfaktor, &R);
    return Uebereinstimmung(R, T);
  };
  const double c0 = guete(d0);
  *out = Bruchzustand{a, d0};
  // A cosine of 0.5 means the directions differ by at most 60 degrees, which is close enough for
  // the solver to start from.
  if (c0 >= 0.5) return 1;
  // Otherwise d is searched in steps of 0.5, first towards the side given by the sign of N. The
  // other side wins only if it is strictly better.
  const double s = T.N > 0.0 ? 0.5 : -0.5;
  auto im_bereich = [](double d) { return d >= 0.0 && d <= 33.0; };
  double schritt = 0.0, beste = -2.0;
  if (im_bereich(d0 + s)) schritt = s, beste = guete(d0 + s);
  if (im_bereich(d0 - s)) {
    const double g = guete(d0 - s);
    if (g > beste) schritt = -s, beste = g;
  }
  if (schritt == 0.0 || beste <= c0) return 1;
  double d = d0 + schritt;
  // Walks on while the match improves. It ends at the latest when d would leave 0 .. 33.
  for (;;) {
    const double weiter = d + schritt;
    if (!im_bereich(weiter)) break;
    const double g = guete(weiter);
    if (g <= beste) break;
    beste = g;
    d = weiter;
  }
  out->d = d;
  return 1;
}

namespace {

double Ausnutzung_Oder_Ziel(int n, const double* x) {
  Loeser_Zustand& z = Solver_Zustand();
  double u = z.ziel_ausnutzung;
  // A failed evaluation counts as exactly the target utilisation, so it adds nothing to the
  // residual.
  if (!Ausnutzung_Von(z.qs, Ebene_Aus_Unbekannten(n, x), &u)) u = z.ziel_ausnutzung;
  return u;
}

// Row of the utilisation residual U* - u by central differences in each
// unknown; the first k unknowns take part.
void Ausnutzung_Zeile(int n, const double* x, int k, double* J, int ld, int zeile) {
  double y[4];
  for (int j = 0; j < k; ++j) {
    for (int i = 0; i < n; ++i) y[i] = x[i];
    y[j] = x[j] - 0.001;
    const double unten = Ausnutzung_Oder_Ziel(n, y);
    y[j] = x[j] + 0.001;
    // 500 is 1 / (2 * 0.001). The lower value comes first because the residual is U* - u, whose
    // slope is the negative of that of u.
    J[zeile + ld * j] = (unten - Ausnutzung_Oder_Ziel(n, y)) * 500.0;
  }
}

// The solver asks for the residual with iflag 1 and for the Jacobian with iflag 2. The first n - 1
// equations state that the unit resultant has no part perpendicular to the target, the last one
// that the utilisation is reached. Opposed resultants meet the first group too, which is why the
// start state should already point along the target.
void Residuum_Bruch(int n, double* x, double* f, double* J, int ld, int& iflag) {
  Loeser_Zustand& z = Solver_Zustand();
  if (!z.basis_gebaut) Build_Ziel_Basis(nullptr);
  const Dehnungsebene e = Ebene_Aus_Unbekannten(n, x);
  const double fu = z.ziel_ausnutzung - Ausnutzung_Oder_Ziel(n, x);
  if (z.zaehlung) ++z.residuen;
  Querschnitt_Schnittgroessen R{};
  Calc_Querschnitt_Resultants(z.qs, &e, z.bewehrungsfaktor, &R);
  double r[4];
  Loeser_Verschieben(R.N, R.My, R.Mz, R.T, r);
  // With three unknowns T takes no part in the direction.
  const int k = n;  // components of r that take part
  const double rr = Skalar(r, r, k);
  double rh[4] = {}, w = 1.0;
  if (rr > 0.0) {
    w = 1.0 / std::sqrt(rr);
    for (int i = 0; i < k; ++i) rh[i] = r[i] * w;
  } else {
    // Without resultants there is no direction to normalise; the N axis with the sign of eps0
    // stands in, and w stays 1.
    rh[0] = e.eps0 >= 0.0 ? 1.0 : -1.0;
  }
  double g[4];
  for (int i = 0; i < n - 1; ++i) g[i] = Skalar(z.basis[i], rh, k);
  g[n - 1] = fu;
  if (iflag == 1) {
    for (int i = 0; i < n; ++i) f[i] = g[i];
    // The -1 ends the solve and becomes status 0 in the calling solver.
    if (Skalar(g, g, n) <= z.toleranz2) iflag = -1;
    return;
  }
  if (iflag != 2) return;
  if (z.zaehlung) ++z.jacobi;
  Querschnitt_Tangente T{};
  if (!Calc_Querschnitt_Tangente(z.qs, &e, z.bewehrungsfaktor, &T)) {
    for (int i = 0; i < n * ld; ++i) J[i] = 0.0;
    return;
  }
  for (int j = 0; j < n; ++j) {
    double dr[4];
    Loeser_Verschieben(T.D[j][0], T.D[j][1], T.D[j][2], T.D[j][3], dr);
    // Derivative of a normalised vector: the change along the resultant itself is taken off, and w
    // divides by its length. The sign flips for j = 0 because the unknown is -eps0.
    const double rdr = Skalar(rh, dr, k), vz = j == 0 ? -1.0 : 1.0;
    for (int i = 0; i < n - 1; ++i) J[i + ld * j] = vz * (Skalar(z.basis[i], dr, k) - g[i] * rdr) * w;
  }
  Ausnutzung_Zeile(n, x, n, J, ld, n - 1);
}

}  // namespace

void Residuum_Bruchzustand_3(int n, double* x, double* f, double* J, int ld, int& iflag) {
  Residuum_Bruch(n, x, f, J, ld, iflag);
}
void Residuum_Bruchzustand_4(int n, double* x, double* f, double* J, int ld, int& iflag) {
  Residuum_Bruch(n, x, f, J, ld, iflag);
}

namespace {

// The scaled, moved resultants of the plane with the reinforcement factor
// omega, less gamma times the target; false when the integration failed.
bool Bemessung_Kraefte(const Dehnungsebene& e, double omega, double gamma, double out[3]) {
  Loeser_Zustand& z = Solver_Zustand();
  Querschnitt_Schnittgroessen R{};
  if (z.zaehlung) ++z.residuen;
  const int ok = Calc_Querschnitt_Resultants(z.qs, &e, omega, &R);
  double r[4];
  Loeser_Verschieben(R.N, R.My, R.Mz, R.T, r);
  const double ziel[3] = {z.ziel.N, z.ziel.My, z.ziel.Mz};
  // The target was moved and scaled when it was stored, the resultants are treated here; gamma
  // multiplies just the target.
  for (int i = 0; i < 3; ++i) out[i] = r[i] * z.S[i] - gamma * ziel[i];
  return ok != 0;
}

}  // namespace

// Three equations ask for resultants equal to gamma times the target, the fourth for a utilisation
// of 1, whatever ziel_ausnutzung holds.
void Residuum_Bemessung(int, double* x, double* f, double* J, int ld, int& iflag) {
  if (iflag != 1 && iflag != 2) return;
  Loeser_Zustand& z = Solver_Zustand();
  const Dehnungsebene e = Ebene_Aus_Unbekannten(3, x);
  const double x4 = std::fmin(std::fmax(x[3], z.ln_omega_min), z.ln_omega_max);
  const double omega = std::exp(x4);
  double gamma = z.gammaB;
  // Without a fixed factor gamma follows the strain of the current plane. The Jacobian holds it
  // constant.
  if (gamma <= 0.0) Calc_Sicherheitsbeiwert(z.qs, &e, 0.0, &gamma, nullptr);
  double u = 1.0;
  const double fu = Ausnutzung_Von(z.qs, e, &u) ? 1.0 - u : 0.0;
  double g[4];
  Bemessung_Kraefte(e, omega, gamma, g);
  g[3] = fu;
  if (iflag == 1) {
    for (int i = 0; i < 4; ++i) f[i] = g[i];
    if (Skalar(g, g, 4) <= z.toleranz2) iflag = -1;
    return;
  }
  if (z.zaehlung) ++z.jacobi;
  Querschnitt_Tangente T{};
  if (!Calc_Querschnitt_Tangente(z.qs, &e, omega, &T)) {
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 4; ++i) J[i + ld * j] = 0.0;
    return;
  }
  for (int j = 0; j < 3; ++j) {
    double d[4];
    Loeser_Verschieben(T.D[j][0], T.D[j][1], T.D[j][2], T.D[j][3], d);
    const double vz = j == 0 ? -1.0 : 1.0;
    for (int i = 0; i < 3; ++i) J[i + ld * j] = vz * z.S[i] * d[i];
  }
  // The reinforcement column by a forward difference; divided by
  // 0.1*omega*omega_c as the design search expects.
  double h[3];
  Bemessung_Kraefte(e, 1.1 * omega, gamma, h);
  const double omega_c = std::fmin(std::fmax(omega, z.omega_min), z.omega_max);
  for (int i = 0; i < 3; ++i) J[i + ld * 3] = (h[i] - g[i]) / (0.1 * omega * omega_c);
  // The utilisation is computed from the plane alone, so the reinforcement factor does not change
  // it.
  J[3 + ld * 3] = 0.0;
  // The utilisation row: 1 - u, differenced in the three plane unknowns.
  double y[4];
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 4; ++i) y[i] = x[i];
    // Equal presets make the difference zero if both evaluations fail.
    double uu = 1.0, uo = 1.0;
    y[j] = x[j] - 0.001;
    Ausnutzung_Von(z.qs, Ebene_Aus_Unbekannten(3, y), &uu);
    y[j] = x[j] + 0.001;
    Ausnutzung_Von(z.qs, Ebene_Aus_Unbekannten(3, y), &uo);
    J[3 + ld * j] = (uu - uo) * 500.0;
  }
}

namespace {

// Fits the fourth parameter of the start plane C to a target with T: C is
// rescaled to the target utilisation and combined with the previous plane P
// by least squares against the target.
void Vierten_Parameter_Anpassen(Querschnitt* qs, const Querschnitt_Schnittgroessen& ziel, Dehnungsebene& C) {
  Loeser_Zustand& z = Solver_Zustand();
  const double U = z.ziel_ausnutzung;
  const double T[4] = {ziel.N, ziel.My, ziel.Mz, ziel.T};
  Dehnungsebene P{0.0, 0.0, 0.0, ziel.T > 0.0 ? -10.0 : 10.0};
  double u = 0.0;
  // P starts as a plane with t alone and is scaled once to about the target utilisation, as if
  // utilisation grew in proportion to t.
  if (Ausnutzung_Von(qs, P, &u) && u > 0.0) P.t *= U / u;
  auto resultanten = [&](const Dehnungsebene& e, double out[4]) {
    Querschnitt_Schnittgroessen R{};
    Calc_Querschnitt_Resultants(qs, &e, z.bewehrungsfaktor, &R);
    out[0] = R.N, out[1] = R.My, out[2] = R.Mz, out[3] = R.T;
  };
  double RP[4];
  resultanten(P, RP);
  for (int runde = 0; runde < 11; ++runde) {
    if (!Ausnutzung_Von(qs, C, &u) || u <= 0.0) break;
    const Dehnungsebene Q = Skaliere_Ebene(C, U / u);
    if (runde == 10) break;
    double RQ[4];
    resultanten(Q, RQ);
    const double qq = Skalar(RQ, RQ, 4), pp = Skalar(RP, RP, 4), pq = Skalar(RP, RQ, 4);
    // The Gram determinant is zero when both resultant vectors are parallel. The two weights are
    // then not unique, and C stays as it is.
    const double G = qq * pp - pq * pq;
    if (G == 0.0) break;
    const double tq = Skalar(T, RQ, 4), tp = Skalar(T, RP, 4);
    // Solution of the normal equations for the smallest |T - alpha * RQ - beta * RP|. With
    // perpendicular RQ and RP of length 1 they reduce to alpha = tq and beta = tp.
    const double alpha = (pp * tq - pq * tp) / G, beta = (qq * tp - pq * tq) / G;
    const Dehnungsebene a = Skaliere_Ebene(P, beta), b = Skaliere_Ebene(Q, alpha);
    Add_Dehnungsebenen(&a, &b, &C);
    // The rescaled plane becomes the partner of the next round, and its resultants are reused
    // instead of integrated again.
    P = Q;
    for (int i = 0; i < 4; ++i) RP[i] = RQ[i];
  }
}

}  // namespace

int Solve_Bruchzustand_Richtung(Querschnitt* qs, const Querschnitt_Schnittgroessen* ziel,
                                const Iterations_Vorgaben* vorgaben, double bewehrungsfaktor,
                                const Querschnitt_Schnittgroessen*, double ys, double zs,
                                Bruchzustand_Ergebnis* ergebnis, int flags, double ziel_ausnutzung) {
  if (ergebnis) ergebnis->status = 1;
  if (!qs || !ergebnis || !ziel) return 0;
  Loeser_Zustand& z = Solver_Zustand();
  // The target utilisation is shared state that outlives this solve, so the old value is put back
  // at the end. A return added in between would have to restore it too.
  const double U_vorher = z.ziel_ausnutzung;
  z.ziel_ausnutzung = ziel_ausnutzung;
  const int n = Has_Gruppen_Vordehnung(qs) ? 4 : 3;
  const double tol = vorgaben ? vorgaben->toleranz : 1e-4;
  int limit = vorgaben ? vorgaben->max_auswertungen : 100;
  z.bewehrungsfaktor = bewehrungsfaktor;
  z.qs = qs;
  z.toleranz2 = tol * tol;
  z.ys = ys;
  z.zs = zs;
  z.basis_gebaut = 0;
  // A copy, so that lambda is still formed with the target if ziel points at ergebnis->R, which is
  // overwritten before.
  const Querschnitt_Schnittgroessen gegeben = *ziel;

  if (!(flags & EBENE_START_GEGEBEN)) {
    // If no start plane can be derived from the failure state, the solve begins at the zero plane.
    ergebnis->ebene = Dehnungsebene{};
    Bruchzustand b{};
    Find_Bruchzustand_Start(qs, ziel, &b, bewehrungsfaktor, ys, zs);
    Dehnungsebene e{};
    if (Calc_Bruchzustand_Dehnungsebene(qs, &b, &e)) {
      e.t = 0.0;
      ergebnis->ebene = e;
      if (n == 4 && ziel->T != 0.0) Vierten_Parameter_Anpassen(qs, gegeben, ergebnis->ebene);
    }
  }
  // Resets scale factors an earlier solve may have left in the shared state; a direction needs
  // none.
  for (double& s : z.S) s = 1.0;
  double v[4];
  Loeser_Verschieben(gegeben.N, gegeben.My, gegeben.Mz, gegeben.T, v);
  z.ziel = Querschnitt_Schnittgroessen{v[0], v[1], v[2], v[3]};

  const Dehnungsebene& s = ergebnis->ebene;
  double x[4] = {-s.eps0, s.kappa * std::cos(s.alpha), s.kappa * std::sin(s.alpha), s.t};
  // The work array is sized for four unknowns; three use its front part.
  double f[4] = {}, J[16] = {}, wa[34];
  int info = 0, iter = 0;
  Solve_Hybrid_Jacobian(n == 4 ? Residuum_Bruchzustand_4 : Residuum_Bruchzustand_3, n, x, f, J, n, tol * 0.001,
                        limit, info, wa, Hybrid_Arbeitslaenge_Jacobian(n), iter);

  Dehnungsebene e = Ebene_Aus_Unbekannten(n, x);
  // Brings the angle into 0 .. 2 pi.
  if (e.alpha < 0.0) e.alpha += 2.0 * PI;
  ergebnis->ebene = e;
  ergebnis->R = Querschnitt_Schnittgroessen{};
  Calc_Querschnitt_Resultants(qs, &e, bewehrungsfaktor, &ergebnis->R);
  ergebnis->residuum = std::sqrt(Skalar(f, f, n));
  ergebnis->auswertungen = iter;
  ergebnis->status = info + 1;
  ergebnis->lambda = Lastfaktor(ergebnis->R, gegeben, 4);
  ergebnis->ausnutzung = ziel_ausnutzung;
  // The shared state must not keep a pointer to the caller's section after the solve.
  z.qs = nullptr;
  z.ziel = Querschnitt_Schnittgroessen{};
  z.ziel_ausnutzung = U_vorher;
  return ergebnis->status == 0;
}
