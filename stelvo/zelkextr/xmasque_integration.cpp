// Integration of the stresses of one group (see xmasque_integration.h).
#include "stelvo/zelkextr/xmasque_integration.h"

#include <algorithm>
#include <cmath>

#include "stelvo/zelkextr/xmasque_gesetz.h"

namespace {

// Three-point Gauss-Legendre rule on [0, 1]: exact for polynomials up to degree 5.
constexpr double GAUSS3_X[3] = {0.11270166537926, 0.5, 0.88729833462074};
// The weights add up to 1, so the integral over a piece is its length times the weighted sum of
// the values at the three points.
constexpr double GAUSS3_W[3] = {5.0 / 18.0, 4.0 / 9.0, 5.0 / 18.0};
// Five-point rule on [0, 1] for the circle's angle.
constexpr double GAUSS5_X[5] = {0.04691007703066802, 0.2307653449471585, 0.5, 0.7692346550528415,
                                0.9530899229693319};
constexpr double GAUSS5_W[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445, 0.239314335249683,
                                0.1184634425280945};

// A position in the section's reference system. The strain depends on v alone; w serves as a lever
// arm or as the upper limit of a strip.
struct Punkt {
  double v, w;
};

Punkt Lage(const Querschnittsknoten* k) { return Punkt{k->yT, k->zT}; }

// Walks the segments of a law over a run whose strain rises from e_lo at the
// parameter p_lo to e_hi at p_hi. schnitt(p, e, eb) gives the parameter where
// the strain reaches the bound eb; stueck(segment, p1, p2) integrates one piece
// within a non-empty segment. Strains above the last bound contribute nothing.
template <class Schnitt, class Stueck>
void Segmente_Ablaufen(const Spannungsdehnungslinie* l, double e_lo, double e_hi, double p_lo, double p_hi,
                       Schnitt schnitt, Stueck stueck) {
  // The cap keeps the index below GESETZ_MAX_ABSCHNITTE even when segmentzahl is larger.
  const int n = std::min(l->segmentzahl, GESETZ_MAX_ABSCHNITTE);
  double e = e_lo, p = p_lo;
  for (int i = 0; i < n; ++i) {
    const Gesetzabschnitt& s = l->segmente[i];
    // Passes over segments that end at or below the current strain, zero-width ones included. A
    // run that starts exactly on a bound therefore begins in the following segment. The walk
    // relies on bounds that rise through the table.
    if (!(e < s.eps_bis)) continue;
    // When the run ends in this segment, p_hi is taken as it stands. So schnitt is called only
    // with e < eb < e_hi, which keeps its divisor away from zero; at constant strain (k = 0) it is
    // not called and the whole run forms one piece.
    const bool ende = e_hi <= s.eps_bis;
    const double q = ende ? p_hi : schnitt(p, e, s.eps_bis);
    // A negative form marks an empty segment: it adds nothing, but p and e still move on past it.
    if (s.form >= 0) stueck(s, p, q);
    if (ende) return;
    p = q;
    e = s.eps_bis;
  }
}

// The segment of a strain: the first whose bound is not below it, or null.
const Gesetzabschnitt* Abschnitt_Von(const Spannungsdehnungslinie* l, double eps) {
  // With bounds -2, 0 and 5, a strain of 0 gives the second segment and 0.1 the third; 5.1 lies
  // past the last bound and gives null, which the caller takes as no stress.
  const int n = std::min(l->segmentzahl, GESETZ_MAX_ABSCHNITTE);
  for (int i = 0; i < n; ++i)
    if (l->segmente[i].eps_bis >= eps) return &l->segmente[i];
  return nullptr;
}

// Adds the column of T and the row of t from the integrals of Et*g (the
// column) for a pre-strain plane g = c0 + cy*v + cz*w.
void T_Ableitungen(Querschnitt_Tangente* out, const Vordehnungsebene& g, double eg, double evg, double ewg) {
  // The first index of D is the unknown (e0, the v and w slopes, t), the second the resultant (N,
  // My, Mz, T). The signs of row 3 follow from a strain that falls by t*g, while T grows with
  // sigma*g. The last term is -int Et*g*g, put together from the three integrals passed in.
  out->D[0][3] += eg;
  out->D[1][3] += evg;
  out->D[2][3] += ewg;
  out->D[3][0] -= eg;
  out->D[3][1] -= ewg;
  out->D[3][2] += evg;
  out->D[3][3] -= g.eps0 * eg + g.ky * evg + g.kz * ewg;
}

}  // namespace

// Each bar acts as a point: the strain at its node picks the segment, and the stress there times
// the bar's area goes into the sums. A missing law or output adds nothing and still returns 1.
int Integrate_Punktgruppe(const Vordehnungsebene* vordehnung, const Spannungsdehnungslinie* gesetz,
                          const Ptr_Array* glieder, double faktor, Querschnitt_Tangente* out, unsigned mask) {
  if (!gesetz || !out) return 1;
  const bool mit_g = Is_Vordehnung_Aktiv(vordehnung);
  const double e0 = gesetz->arbeitsebene.eps0, k = gesetz->arbeitsebene.kappa;
  for (int i = 0; i < Ptr_Array_Count(glieder); ++i) {
    const auto* eintrag = static_cast<const Gruppeneintrag*>(glieder->items[i]);
    if (!eintrag || !eintrag->knoten) continue;
    const Punkt p = Lage(eintrag->knoten);
    const double eps = e0 + k * p.v;
    const Gesetzabschnitt* s = Abschnitt_Von(gesetz, eps);
    if (!s || s->form < 0) continue;
    double sigma, et;
    Calc_Abschnitt_Spannung(s, eps, &sigma, &et);
    const double W = faktor * eintrag->wert;
    const double g = mit_g ? vordehnung->eps0 + vordehnung->ky * p.v + vordehnung->kz * p.w : 0.0;
    // Sign rule of all integrators: My = int sigma*w and Mz = -int sigma*v. A stress of 100 on W =
    // 2 at v = 3, w = 1 adds 200 to N and 200 to My and takes 600 from Mz.
    if (mask & INTEGRATION_RESULTANTEN) {
      out->R.N += sigma * W;
      out->R.My += sigma * W * p.w;
      out->R.Mz -= sigma * W * p.v;
      if (mit_g) out->R.T += sigma * W * g;
    }
    // Form 0 is constant stress, whose slope is zero, so it has no share in the derivatives.
    if ((mask & INTEGRATION_ABLEITUNGEN) && s->form != 0) {
      const double E = et * W;
      // Et*W times the derivative of the strain by e0, by the v slope and by the w slope. The loop
      // then applies the lever arms 1, w and -v of N, My and Mz to each row.
      const double zeilen[3] = {E, E * p.v, E * p.w};
      for (int r = 0; r < 3; ++r) {
        out->D[r][0] += zeilen[r];
        out->D[r][1] += zeilen[r] * p.w;
        out->D[r][2] -= zeilen[r] * p.v;
      }
      if (mit_g) T_Ableitungen(out, *vordehnung, E * g, E * p.v * g, E * p.w * g);
    }
  }
  return 1;
}

// Turns the area integral into a sum over edges. As the stress does not vary with w, integrating
// over w from 0 to the edge is exact and leaves powers of w along the edge. For a unit square at
// the origin with stress 1 and faktor 1, the bottom edge gives 0, the vertical ones are skipped,
// and the top edge, run backwards, gives -1 times -1 = 1, the area.
int Integrate_Flaeche(const Vordehnungsebene* vordehnung, const Spannungsdehnungslinie* gesetz,
                      const Ptr_Array* kanten, double faktor, Querschnitt_Tangente* out, unsigned mask) {
  if (!gesetz || !out) return 1;
  const bool mit_g = Is_Vordehnung_Aktiv(vordehnung);
  const bool ableiten = mask & INTEGRATION_ABLEITUNGEN;
  const double e0 = gesetz->arbeitsebene.eps0, k = gesetz->arbeitsebene.kappa;
  for (int i = 0; i < Ptr_Array_Count(kanten); ++i) {
    const auto* kante = static_cast<const Querschnittskante*>(kanten->items[i]);
    if (!kante || !kante->anf || !kante->end) continue;
    Punkt a = Lage(kante->anf), b = Lage(kante->end);
    // An edge at constant v has no strip below it and contributes nothing.
    if (a.v == b.v) continue;
    double s = faktor;
    // Segmente_Ablaufen needs a strain that rises along the run, so the ends are swapped where
    // necessary and the edge's direction lives on in the sign of s.
    if (b.v < a.v) {
      std::swap(a, b);
      s = -faktor;
    }
    // Boundary sums of the strip below the edge (see the header for their meaning).
    double P0 = 0, P1 = 0, P2 = 0, Q0 = 0, Qw = 0, Qv = 0, Qvw = 0, Qvv = 0, Qww = 0;
    // P0, P1 and P2 gather -int sigma*w dv, weighted with 1, v and w; the Q sums do the same for
    // Et, their suffix naming the extra factor. The factors 1/2 and 1/3 from integrating w and w*w
    // over the strip are applied after the walk.
    auto stueck = [&](const Gesetzabschnitt& seg, double t1, double t2) {
      const double vs = a.v + t1 * (b.v - a.v), ws = a.w + t1 * (b.w - a.w);
      const double ve = a.v + t2 * (b.v - a.v), we = a.w + t2 * (b.w - a.w);
      const double dv = ve - vs, dw = we - ws;
      // Closed forms for w and v linear along the piece. With ws = 1 and we = 2, int w is 3/2 and
      // int w*w is (9 - 2)/3 = 7/3, each times dv.
      if (seg.form == 0) {
        const double B = seg.sigma0, c = ws + we;
        P0 -= dv * B * c / 2.0;
        P2 -= dv * B * (c * c - ws * we) / 3.0;
        P1 -= dv * B * ((vs + ve) * c + ve * we + vs * ws) / 6.0;
        return;
      }
      // The highest products are sigma times two coordinates and Et times three, so the rule is
      // exact while the stress within the segment is a polynomial of degree 3 or less.
      for (int j = 0; j < 3; ++j) {
        const double v = vs + GAUSS3_X[j] * dv, w = ws + GAUSS3_X[j] * dw;
        double sigma, et;
        // Without derivatives et is not requested and stays unset, so it may be read only after
        // the test on ableiten below.
        Calc_Abschnitt_Spannung(&seg, e0 + k * v, &sigma, ableiten ? &et : nullptr);
        const double g = -dv * GAUSS3_W[j] * w;
        P0 += g * sigma;
        P2 += g * sigma * w;
        P1 += g * sigma * v;
        if (!ableiten) continue;
        const double ge = g * et;
        Q0 += ge;
        Qw += ge * w;
        Qv += ge * v;
        Qvw += ge * w * v;
        Qvv += ge * v * v;
        Qww += ge * w * w;
      }
    };
    // The cut is a linear share of the remaining run. From strain 0 to 4, a bound at 1 gives 0.25,
    // and a bound at 3 then gives 0.25 + 0.75 * 2/3 = 0.75.
    Segmente_Ablaufen(
        gesetz, e0 + k * a.v, e0 + k * b.v, 0.0, 1.0,
        [&](double p, double e, double eb) { return p + (1.0 - p) * (eb - e) / (e0 + k * b.v - e); }, stueck);
    if (mask & INTEGRATION_RESULTANTEN) {
      out->R.N += s * P0;
      out->R.My += s * 0.5 * P2;
      out->R.Mz -= s * P1;
      if (mit_g) out->R.T += s * (vordehnung->eps0 * P0 + vordehnung->ky * P1 + vordehnung->kz * 0.5 * P2);
    }
    if (ableiten) {
      // One array per unknown: e0, the v slope and the w slope, each holding the derivatives of N,
      // My and Mz.
      const double z0[3] = {Q0, 0.5 * Qw, -Qv}, z1[3] = {Qv, 0.5 * Qvw, -Qvv},
                   z2[3] = {0.5 * Qw, Qww / 3.0, -0.5 * Qvw};
      for (int r = 0; r < 3; ++r) {
        out->D[0][r] += s * z0[r];
        out->D[1][r] += s * z1[r];
        out->D[2][r] += s * z2[r];
      }
      if (mit_g) {
        const Vordehnungsebene& g = *vordehnung;
        // Integrals of Et*g, Et*v*g and Et*w*g from the same sums.
        const double eg = g.eps0 * Q0 + g.ky * Qv + g.kz * 0.5 * Qw;
        const double evg = g.eps0 * Qv + g.ky * Qvv + g.kz * 0.5 * Qvw;
        const double ewg = g.eps0 * 0.5 * Qw + g.ky * 0.5 * Qvw + g.kz * Qww / 3.0;
        // T_Ableitungen knows no factor, so the signed s has to be multiplied in here.
        T_Ableitungen(out, g, s * eg, s * evg, s * ewg);
      }
    }
  }
  return 1;
}

// Integrates along the wall's centre line, with the thickness as a plain factor. Pre-strain is not
// handled here: T and the fourth row and column of D stay as they are.
int Integrate_Liniengruppe(const Spannungsdehnungslinie* gesetz, const Ptr_Array* glieder, double faktor,
                           Querschnitt_Tangente* out, unsigned mask) {
  if (!gesetz || !out) return 1;
  const bool ableiten = mask & INTEGRATION_ABLEITUNGEN;
  const double e0 = gesetz->arbeitsebene.eps0, k = gesetz->arbeitsebene.kappa;
  for (int i = 0; i < Ptr_Array_Count(glieder); ++i) {
    const auto* eintrag = static_cast<const Gruppeneintrag*>(glieder->items[i]);
    const Querschnittskante* kante = eintrag ? eintrag->kante : nullptr;
    if (!kante || !kante->anf || !kante->end) continue;
    Punkt a = Lage(kante->anf), b = Lage(kante->end);
    // The swap makes the strain rise along the run. Unlike in Integrate_Flaeche no sign goes with
    // it, since a wall's length does not depend on its direction; walls at constant v count too.
    if (b.v < a.v) std::swap(a, b);
    // Integrals of sigma*(1, w, v) and Et*(1, w, v, v*w, v*v, w*w) along the line.
    double S[3] = {}, E[6] = {};
    auto stueck = [&](const Gesetzabschnitt& seg, double t1, double t2) {
      const double vs = a.v + t1 * (b.v - a.v), ws = a.w + t1 * (b.w - a.w);
      const double dv = (t2 - t1) * (b.v - a.v), dw = (t2 - t1) * (b.w - a.w);
      const double L = std::sqrt(dv * dv + dw * dw);
      // With constant stress the integrals of v and w along a straight piece are the length times
      // the midpoint values.
      if (seg.form == 0) {
        const double BL = seg.sigma0 * L;
        S[0] += BL;
        S[1] += BL * (ws + 0.5 * dw);
        S[2] += BL * (vs + 0.5 * dv);
        return;
      }
      for (int j = 0; j < 3; ++j) {
        const double v = vs + GAUSS3_X[j] * dv, w = ws + GAUSS3_X[j] * dw;
        double sigma, et;
        Calc_Abschnitt_Spannung(&seg, e0 + k * v, &sigma, ableiten ? &et : nullptr);
        const double gs = L * GAUSS3_W[j] * sigma;
        S[0] += gs;
        S[1] += gs * w;
        S[2] += gs * v;
        if (!ableiten) continue;
        const double ge = L * GAUSS3_W[j] * et;
        E[0] += ge;
        E[1] += ge * w;
        E[2] += ge * v;
        E[3] += ge * v * w;
        E[4] += ge * v * v;
        E[5] += ge * w * w;
      }
    };
    Segmente_Ablaufen(
        gesetz, e0 + k * a.v, e0 + k * b.v, 0.0, 1.0,
        [&](double p, double e, double eb) { return p + (1.0 - p) * (eb - e) / (e0 + k * b.v - e); }, stueck);
    const double f = faktor * eintrag->wert;
    if (mask & INTEGRATION_RESULTANTEN) {
      out->R.N += f * S[0];
      out->R.My += f * S[1];
      out->R.Mz -= f * S[2];
    }
    if (ableiten) {
      // The w integrals carry no 1/2 or 1/3 here, because w is a point on the line and not the
      // limit of a strip.
      const double z0[3] = {E[0], E[1], -E[2]}, z1[3] = {E[2], E[3], -E[4]}, z2[3] = {E[1], E[5], -E[3]};
      for (int r = 0; r < 3; ++r) {
        out->D[0][r] += f * z0[r];
        out->D[1][r] += f * z1[r];
        out->D[2][r] += f * z2[r];
      }
    }
  }
  return 1;
}

namespace {

// Closed-form integrals over the circle's angle from t1 to t2, with
// v = vc - r cos t and the chord half-width h = r sin t (dA = 2 h^2 dt):
// A0 = int 2 sin^2, Av = int 2 sin^2 v, Avv = int 2 sin^2 v^2, A4 = int 2 sin^4.
struct Kreis_Integrale {
  double A0, Av, Avv, A4;
};

// Over the full circle (0 to pi) A0 is pi, so r*r*A0 is the area, and A4 is 3*pi/4, so r^4*A4/3
// gives the familiar pi*r^4/4.
Kreis_Integrale Kreis_Exakt(double t1, double t2, double vc, double r) {
  const double dt = t2 - t1;
  const double s1 = std::sin(t1), s2 = std::sin(t2);
  const double A0 = dt - std::sin(dt) * std::cos(t1 + t2);
  const double Ac = 2.0 / 3.0 * (s2 * s2 * s2 - s1 * s1 * s1);  // int 2 sin^2 cos
  // int 2 sin^2 cos^2 = (t - sin(4t)/4)/4
  const double Acc = (dt - (std::sin(4.0 * t2) - std::sin(4.0 * t1)) / 4.0) / 4.0;
  // int 2 sin^4 = 3t/4 - sin(2t)/2 + sin(4t)/16
  const double A4 = 0.75 * dt - (std::sin(2.0 * t2) - std::sin(2.0 * t1)) / 2.0 +
                    (std::sin(4.0 * t2) - std::sin(4.0 * t1)) / 16.0;
  return Kreis_Integrale{A0, vc * A0 - r * Ac, vc * vc * A0 - 2.0 * vc * r * Ac + r * r * Acc, A4};
}

}  // namespace

// Slices the circle into strips of constant v and runs over the angle t, from 0 at v = vc - r to
// pi at v = vc + r. In t the strip area has no square root, which keeps the integrand smooth at
// both ends.
int Integrate_Kreis(const Spannungsdehnungslinie* gesetz, const Querschnittsknoten* mitte, double radius,
                    double faktor, Querschnitt_Tangente* out, unsigned mask) {
  if (!gesetz || !mitte || !out || radius == 0.0) return 1;
  if (radius < 0.0) {  // a hole
    radius = -radius;
    faktor = -faktor;
  }
  const double r = radius, vc = mitte->yT, wc = mitte->zT;
  const bool ableiten = mask & INTEGRATION_ABLEITUNGEN;
  const double e0 = gesetz->arbeitsebene.eps0, k = gesetz->arbeitsebene.kappa;
  // S0 and S1 are the integrals of sigma and sigma*v over the area, T0 to T2 those of Et times 1,
  // v and v*v. T3 is that of Et*h*h, three times the strips' own second moment about the centre.
  double S0 = 0, S1 = 0, T0 = 0, T1 = 0, T2 = 0, T3 = 0;
  auto stueck = [&](const Gesetzabschnitt& seg, double t1, double t2) {
    const double dt = t2 - t1;
    if (seg.form == 0 || seg.form == 1) {
      // Constant and linear stress, sigma = alpha + beta*v, in closed form.
      const Kreis_Integrale I = Kreis_Exakt(t1, t2, vc, r);
      const double r2 = r * r;
      if (seg.form == 0) {
        S0 += r2 * seg.sigma0 * I.A0;
        S1 += r2 * seg.sigma0 * I.Av;
        return;
      }
      const double et = seg.skala * seg.dehnfaktor;
      // Rewrites sigma0 + et*(eps - eps_bezug) with eps = e0 + k*v as a straight line in v.
      const double alpha = seg.sigma0 + et * (e0 - seg.eps_bezug), beta = et * k;
      S0 += r2 * (alpha * I.A0 + beta * I.Av);
      S1 += r2 * (alpha * I.Av + beta * I.Avv);
      T0 += r2 * et * I.A0;
      T1 += r2 * et * I.Av;
      T2 += r2 * et * I.Avv;
      T3 += r2 * r2 * et * I.A4;
      return;
    }
    double s0 = 0, s1 = 0, u0 = 0, u1 = 0, u2 = 0, u3 = 0;
    for (int j = 0; j < 5; ++j) {
      const double t = t1 + GAUSS5_X[j] * dt;
      const double v = vc - r * std::cos(t);
      // The squared half-width r*r - (v - vc)^2, written as a product of the distances to both
      // ends.
      const double h2 = (v - (vc - r)) * ((vc + r) - v);
      double sigma, et;
      Calc_Abschnitt_Spannung(&seg, e0 + k * v, &sigma, ableiten ? &et : nullptr);
      const double g = GAUSS5_W[j] * h2;
      s0 += sigma * g;
      s1 += sigma * g * v;
      if (!ableiten) continue;
      u0 += et * g;
      u1 += et * g * v;
      u2 += et * g * v * v;
      u3 += et * g * h2;
    }
    S0 += 2.0 * dt * s0;
    S1 += 2.0 * dt * s1;
    T0 += 2.0 * dt * u0;
    T1 += 2.0 * dt * u1;
    T2 += 2.0 * dt * u2;
    T3 += 2.0 * dt * u3;
  };
  const double pi = std::acos(-1.0);
  Segmente_Ablaufen(
      gesetz, e0 + k * (vc - r), e0 + k * (vc + r), 0.0, pi,
      [&](double, double, double eb) {
        // Gives the angle straight from the bound, with c = r*cos t. For vc = 0, r = 2 and a bound
        // reached at v = 1, c is -1, q is 3 and the angle 2*pi/3. A q pushed below zero by
        // rounding yields 0 or pi.
        const double c = vc - (eb - e0) * (1.0 / k);
        const double q = r * r - c * c;
        return std::atan2(q > 0.0 ? std::sqrt(q) : 0.0, c);
      },
      stueck);
  if (mask & INTEGRATION_RESULTANTEN) {
    out->R.N += faktor * S0;
    // The strips are symmetric about wc, so the centre's w is the lever arm of the whole force.
    out->R.My += faktor * wc * S0;
    out->R.Mz -= faktor * S1;
  }
  if (ableiten) {
    const double z0[3] = {T0, wc * T0, -T1}, z1[3] = {T1, wc * T1, -T2},
                 z2[3] = {wc * T0, T3 / 3.0 + wc * wc * T0, -wc * T1};
    for (int r2 = 0; r2 < 3; ++r2) {
      out->D[0][r2] += faktor * z0[r2];
      out->D[1][r2] += faktor * z1[r2];
      out->D[2][r2] += faktor * z2[r2];
    }
  }
  return 1;
}
