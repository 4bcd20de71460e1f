// Design of the variable reinforcement (see xmasque_bemessung.h).
#include "stelvo/zelkextr/xmasque_bemessung.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "stelvo/zelkextr/xmasque_hybrid.h"
#include "stelvo/zelkextr/xmasque_operationen.h"
#include "stelvo/zelkextr/xmasque_traglast.h"

namespace {

// Both routes of Calc_Modus_Bemessung, the scaling step and the search, run with these settings.
const Iterations_Vorgaben MODUS_VORGABEN{1e-6, 100};
// The bracket shrinks on every round; this only guards against a stall.
constexpr int MAX_RUNDEN = 1000;

double Gamma(Querschnitt* qs, const Dehnungsebene& e, double gamma0) {
  return gamma0 > 0.0 ? gamma0 : Gamma_Aus_Stahldehnung(qs, &e);
}

// Writes the design answer into the mode record: resultants with the factor
// divided by lambda.
int Ergebnis_Schreiben(Querschnitt* qs, const Bruchzustand_Ergebnis& b, double omega, Querschnitt_Ergebnis* out) {
  out->lambda = b.lambda;
  out->omega = omega;
  Querschnitt_Schnittgroessen R{};
  if (!Calc_Querschnitt_Resultants(qs, &b.ebene, omega, &R)) return 0;
  return Modus_Schluss(qs, &b.ebene, omega, &R, b.lambda, out);
}

// The scaling step: 1 when it wrote the record.
int Skalierung(Querschnitt* qs, const Querschnitt_Schnittgroessen& ziel, const Bemessung_Vorgaben& v, double Ac,
               Querschnitt_Ergebnis* out) {
  // Ac and As are divisors below, so a zero area has to stop here. The negated condition also
  // turns NaN away.
  if (!(v.q >= 0.0001 && v.As > 0.0 && Ac >= 0.0001)) return 0;
  Bruchzustand_Ergebnis b{};
  if (!Solve_Traglast_Einfach(qs, &ziel, v.q, &MODUS_VORGABEN, &b, 0)) return 0;
  const double gamma = v.gamma0 >= 0.0001 ? v.gamma0 : Gamma_Aus_Stahldehnung(qs, &b.ebene);
  // Only a surplus of load factor is handled here, by dividing q by r: q = 0.5, lambda = 4.2 and
  // gamma = 2.1 give r = 2 and the factor 0.25. With r at or below 1 the 0 sends
  // Calc_Modus_Bemessung on to the search.
  const double r = b.lambda / gamma;
  if (!(r > 1.0)) return 0;
  // Written as the percentage form the factor stands for; equal to q*gamma/lambda.
  const double q2 = Ac / v.As * 0.01 * (v.q * 100.0 * (v.As / Ac)) / r;
  // A second solve is needed because the plane and lambda in the record must belong to q2, not to
  // q.
  Bruchzustand_Ergebnis b2{};
  if (!Solve_Traglast_Einfach(qs, &ziel, q2, &MODUS_VORGABEN, &b2, 0)) return 0;
  return Ergebnis_Schreiben(qs, b2, q2, out);
}

// One evaluated point of the search: f is lambda / gamma - 1 at omega, negative where the factor
// is too small. The state b is kept because its plane feeds the interpolation of the next start
// plane.
struct Stuetzstelle {
  double omega, f;
  Bruchzustand_Ergebnis b;
};

// Ultimate solve at omega from the given plane, then without start plane.
bool Traglast_Bei(Querschnitt* qs, const Querschnitt_Schnittgroessen* ziel, double omega, const Dehnungsebene& start,
                  const Iterations_Vorgaben* vorgaben, Bruchzustand_Ergebnis* b, int* zaehler) {
  // The start plane travels in through the result record, so it must be set before the call. The
  // counter takes in both attempts, also a failed one.
  b->ebene = start;
  int ok = Solve_Traglast(qs, ziel, omega, vorgaben, b, 1, 1.0);
  *zaehler += b->auswertungen;
  if (ok) return true;
  *b = Bruchzustand_Ergebnis{};
  ok = Solve_Traglast(qs, ziel, omega, vorgaben, b, 0, 1.0);
  *zaehler += b->auswertungen;
  return ok != 0;
}

struct Bereich {
  double omin, omax;
};

// The simultaneous solve of plane and factor (in and out) from the secant
// point; 1 when it converged.
int Simultan(Querschnitt* qs, const Querschnitt_Schnittgroessen* ziel, const Bemessung_Vorgaben& v,
             const Iterations_Vorgaben* vorgaben, const Bereich& w, const Dehnungsebene& e, double* omega,
             Bruchzustand_Ergebnis* b) {
  const Iterations_Vorgaben eigen{1e-4, 100};
  if (!vorgaben) vorgaben = &eigen;
  // Residuum_Bemessung reads its whole input from this shared state, so it must be complete before
  // the solver runs. The bounds for omega are not set here; Solve_Bemessung has to have stored
  // them already.
  Loeser_Zustand& z = Solver_Zustand();
  z.qs = qs;
  z.bewehrungsfaktor = 1.0;
  z.gammaB = v.gamma0;
  z.toleranz2 = vorgaben->toleranz * vorgaben->toleranz;
  Querschnittswerte qw{};
  Calc_Querschnittswerte(qs, QS_ALLE, 1, &qw);
  z.ys = qw.ys;
  z.zs = qw.zs;
  // The order matters: the reference point must be in place before the target is moved, and the
  // factors S before it is scaled. The residual subtracts this target from resultants moved and
  // scaled the same way.
  Calc_Skalierung(ziel);
  double m[4];
  Loeser_Verschieben(ziel->N, ziel->My, ziel->Mz, ziel->T, m);
  z.ziel = Querschnitt_Schnittgroessen{m[0] * z.S[0], m[1] * z.S[1], m[2] * z.S[2], m[3] * z.S[3]};
  // The first unknown is the negated eps0. The factor enters as its logarithm, which keeps it
  // positive while the solver steps freely; the floor 1e-10 avoids the logarithm of zero.
  double x[4] = {-e.eps0, e.kappa * std::cos(e.alpha), e.kappa * std::sin(e.alpha),
                 std::log(std::clamp(*omega, std::max(w.omin, 1e-10), std::max(w.omax, 1e-10)))};
  double f[4] = {}, J[16] = {}, wa[34];
  int info = 0, iter = 0, limit = vorgaben->max_auswertungen;
  Solve_Hybrid_Jacobian(Residuum_Bemessung, 4, x, f, J, 4, vorgaben->toleranz * 0.001, limit, info, wa, 34, iter);
  // Status 0 means info is -1, the value Residuum_Bemessung puts into iflag once the squared
  // residual is within toleranz2.
  b->status = info + 1;
  b->residuum = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2] + f[3] * f[3]);
  b->auswertungen = iter;
  // The same clamp as in Residuum_Bemessung, so the factor handed back is the one the residual was
  // evaluated with.
  const double om = std::exp(std::clamp(x[3], z.ln_omega_min, z.ln_omega_max));
  *omega = om;
  Dehnungsebene ebene = Ebene_Aus_Unbekannten(3, x);
  if (ebene.alpha < 0.0) ebene.alpha += 2.0 * std::numbers::pi;
  b->ebene = ebene;
  b->R = Querschnitt_Schnittgroessen{};
  Calc_Querschnitt_Resultants(qs, &ebene, om, &b->R);
  const double nn = ziel->N * ziel->N + ziel->My * ziel->My + ziel->Mz * ziel->Mz;
  // Projection of the resultants on the target: target (-100, 50, 0) and resultants (-210, 105, 0)
  // give 26250 / 12500 = 2.1. A zero target gives 0 here, unlike Lastfaktor.
  b->lambda = nn > 0.0 ? (ziel->N * b->R.N + ziel->My * b->R.My + ziel->Mz * b->R.Mz) / nn : nn;
  z.qs = nullptr;
  z.ziel = Querschnitt_Schnittgroessen{};
  return b->status == 0 ? 1 : 0;
}

}  // namespace

double Gamma_Aus_Stahldehnung(Querschnitt* qs, const Dehnungsebene* e) {
  double g = 2.1;
  Calc_Sicherheitsbeiwert(qs, e, 0.0, &g, nullptr);
  return g;
}

int Bemessung_Aus_Anfrage(Querschnitt* qs, const double a[6], Bemessung_Vorgaben* out) {
  if (!qs || !a || !out) return 0;
  Querschnittswerte c{}, s{};
  if (!Calc_Querschnittswerte(qs, QS_BETON, 0, &c)) return 0;
  Calc_Querschnittswerte(qs, QS_BEWEHRUNG_VARIABEL, 0, &s);
  // a[4] is a percentage of the concrete area: concrete 0.2, variable steel 0.001 and a[4] = 0.5
  // give 200 * 0.01 * 0.5 = 1. Without variable steel q is 0, and the zero As makes Skalierung
  // decline.
  out->q = s.A > 0.0 ? c.A / s.A * 0.01 * a[4] : 0.0;
  out->obergrenze = a[5] * 100.0 * c.A;
  out->As = s.A;
  out->gamma0 = a[3];
  return 1;
}

int Calc_Bemessung_Direkt(Querschnitt* qs, const double k[3], const Bemessung_Vorgaben* v, const double werte[3],
                          Querschnitt_Ergebnis* out) {
  if (!qs || !k || !v || !werte || !out) return 0;
  const Querschnitt_Schnittgroessen ziel{k[0], k[1], k[2], 0.0};
  return Skalierung(qs, ziel, *v, werte[0], out);
}

int Calc_Modus_Bemessung(Querschnitt* qs, double kraefte[3], const Bemessung_Vorgaben* v,
                         Querschnitt_Ergebnis* out) {
  if (!qs || !kraefte || !v || !out) return 0;
  Querschnittswerte w;
  if (!Modus_Bezugspunkt(qs, &w)) return 0;
  out->ys = w.ys;
  out->zs = w.zs;
  const Querschnitt_Schnittgroessen ziel = Modus_Zum_Ursprung(kraefte, w.ys, w.zs);
  // The caller's moments are replaced even if the design fails later, so passing the same array
  // again would move them twice.
  kraefte[1] = ziel.My;
  kraefte[2] = ziel.Mz;
  if (Skalierung(qs, ziel, *v, w.A, out)) return 1;
  Bemessung_Ergebnis e{};
  // Ending at either bound is accepted with status 0; the caller then sees from lambda whether the
  // required safety factor was reached.
  if (!Solve_Bemessung(qs, &ziel, v, &MODUS_VORGABEN, &e, 0) || (e.art & BEMESSUNG_FEHLER)) return 0;
  return Ergebnis_Schreiben(qs, e.b, e.omega, out);
}

// A regula falsi on f = lambda / gamma - 1, where each round first tries the faster simultaneous
// solve if f has settled enough. H is the newest point and L the older one with the opposite sign
// of f.
int Solve_Bemessung(Querschnitt* qs, const Querschnitt_Schnittgroessen* ziel, const Bemessung_Vorgaben* v,
                    const Iterations_Vorgaben* vorgaben, Bemessung_Ergebnis* out, int) {
  if (!out) return 0;
  out->b.status = 1;
  if (!qs || !ziel || !v) return 0;
  // Keeps omin <= omax: q = 1.5 with an upper bound of 1 makes both 1.5.
  const Bereich w{std::max(v->q, 0.0), std::max(v->obergrenze, std::max(v->q, 0.0))};
  Loeser_Zustand& z = Solver_Zustand();
  z.omega_min = w.omin;
  z.omega_max = w.omax;
  z.ln_omega_min = std::log(std::max(w.omin, 1e-10));
  z.ln_omega_max = std::log(std::max(w.omax, 1e-10));
  int zaehler = 0;
  auto Ende = [&](const Bruchzustand_Ergebnis& b, double omega, int art) {
    out->b = b;
    out->b.auswertungen = zaehler;
    out->omega = omega;
    out->art = art;
    return out->b.status == 0 ? 1 : 0;
  };

  Bruchzustand_Ergebnis oben{};
  const int ok = Solve_Traglast(qs, ziel, w.omax, vorgaben, &oben, 0, 1.0);
  zaehler += oben.auswertungen;
  if (!ok) return Ende(oben, w.omax, BEMESSUNG_FEHLER);
  const double r = oben.lambda / Gamma(qs, oben.ebene, v->gamma0);
  if (r < 0.999) return Ende(oben, w.omax, BEMESSUNG_OBERGRENZE);
  if (r <= 1.001) return Ende(oben, w.omax, BEMESSUNG_GEFUNDEN);

  Stuetzstelle H{w.omax, r - 1.0, oben};
  // This point is assumed, not computed: no load factor at omega 0. With eps0 and kappa zero, the
  // first interpolated plane is a scaled-down copy of the one at omax.
  Stuetzstelle L{0.0, -1.0, oben};
  L.b.ebene.eps0 = 0.0;
  L.b.ebene.kappa = 0.0;
  // fp starts at -1, so the first comparison below equals r: the simultaneous solve is tried at
  // once only for r < 3. Each failure halves the threshold.
  double s = 3.0, fp = -1.0;
  for (int runde = 0; runde < MAX_RUNDEN; ++runde) {
    const Stuetzstelle& klein = L.omega <= H.omega ? L : H;
    const Stuetzstelle& gross = L.omega <= H.omega ? H : L;
    const double tau = (klein.omega + 1.0) * 0.001;
    if (gross.omega - klein.omega <= tau) break;
    // The whole bracket lies at or below the lowest allowed factor, so the search ends there. If
    // the larger end is clearly below omin, the state is solved again at omin; should that fail,
    // the larger end stands.
    if (gross.omega <= w.omin + tau) {
      Bruchzustand_Ergebnis b = gross.b;
      double omega = gross.omega;
      if (gross.omega < w.omin - tau) {
        Bruchzustand_Ergebnis c{};
        if (Traglast_Bei(qs, ziel, w.omin, gross.b.ebene, vorgaben, &c, &zaehler)) {
          b = c;
          omega = w.omin;
        }
      }
      return Ende(b, omega, BEMESSUNG_UNTERGRENZE);
    }
    // Secant point between the brackets, plane parameters alike.
    const double t = H.f / (H.f - L.f);
    const double omega = t * L.omega + (1.0 - t) * H.omega;
    const Dehnungsebene &eL = L.b.ebene, &eH = H.b.ebene;
    // Curvatures are mixed by components because angles wrap: the mean of 0.1 and 6.2 would be
    // 3.15, nearly the opposite direction.
    const double gy = t * eL.kappa * std::cos(eL.alpha) + (1.0 - t) * eH.kappa * std::cos(eH.alpha);
    const double gz = t * eL.kappa * std::sin(eL.alpha) + (1.0 - t) * eH.kappa * std::sin(eH.alpha);
    const Dehnungsebene sek{gy == 0.0 && gz == 0.0 ? 0.0 : std::atan2(gz, gy), t * eL.eps0 + (1.0 - t) * eH.eps0,
                            std::hypot(gy, gz), 0.0};
    if (std::fabs(H.f - fp) < s) {
      Bruchzustand_Ergebnis b{};
      // Simultan overwrites its factor even when it fails, so it gets a copy and the secant value
      // survives.
      double om = omega;
      const int konvergiert = Simultan(qs, ziel, *v, vorgaben, w, sek, &om, &b);
      zaehler += b.auswertungen;
      if (konvergiert) return Ende(b, om, BEMESSUNG_GEFUNDEN);
      s *= 0.5;
    }
    Bruchzustand_Ergebnis b{};
    if (!Traglast_Bei(qs, ziel, omega, sek, vorgaben, &b, &zaehler)) return Ende(b, omega, BEMESSUNG_FEHLER);
    const double f = b.lambda / Gamma(qs, b.ebene, v->gamma0) - 1.0;
    if (std::fabs(f) <= 0.001) return Ende(b, omega, BEMESSUNG_GEFUNDEN);
    if ((f < 0.0) != (H.f < 0.0)) {
      L = H;
      fp = H.f;
    } else {
      // Anderson-Björck step: the end that stays has its f reduced, which pulls the next point
      // towards it. With H.f = 0.5 and f = 0.2, L.f = -1 becomes -0.6; the weight of L is then 0.2
      // / 0.8 = 0.25 instead of 0.17.
      L.f *= f / H.f >= 1.0 ? 0.5 : 1.0 - f / H.f;
    }
    // Must come after both branches, which still need the old H.
    H = Stuetzstelle{omega, f, b};
  }
  const Stuetzstelle& gross = L.omega <= H.omega ? H : L;
  return Ende(gross.b, gross.omega, BEMESSUNG_GEFUNDEN);
}
