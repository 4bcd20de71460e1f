// Strain extremes, utilisation and ultimate strain planes (see xmasque_dehnung.h).
#include "stelvo/zelkextr/xmasque_dehnung.h"

#include <cmath>
#include <numbers>

#include "stelvo/zelkextr/xmasque_huelle.h"
#include "stelvo/zelkextr/xmasque_prepare.h"
#include "stelvo/zelkextr/xmasque_resultanten.h"

namespace {

// The smallest and largest strain of one group (typ 1 or 2) under its
// effective plane, with the yT where they occur; false for other groups and
// for groups without range.
struct Gruppen_Dehnung {
  int typ;
  double emin, ymin, emax, ymax;
};

// Forms the group's effective plane, takes the group's range along yT and evaluates the plane at
// both ends. The strain is linear in yT, so its extremes lie at the ends of the range. Both
// callers first turn the section to the plane's angle.
bool Gruppe_Dehnungen(Querschnitt* qs, const Dehnungsebene& ebene, const Querschnittsgruppe* g,
                      Gruppen_Dehnung* out) {
  if (!g) return false;
  const int typ = Linie_Typ(g->werkstoff);
  if (typ != 1 && typ != 2) return false;
  Gruppen_Ebene ge;
  Gruppen_Ebene_Bilden(qs, g->werkstoff, g, ebene, ebene.alpha, qs->zustand & QS_HUELLE_MIT_VORDEHNUNG, &ge);
  double lo, hi;
  const bool bereich = Calc_Gruppe_Bereich(g, &lo, &hi);
  // Comes before the test of bereich, so that a group without range also passes through it after
  // Gruppen_Ebene_Bilden.
  Gruppen_Ebene_Zurueck(qs, ge);
  if (!bereich) return false;
  // With negative kappa the low end carries the larger strain, so the ends swap: eps0 0.001, kappa
  // -0.002, lo -1 and hi 1 give a = 0.003 and b = -0.001, hence emin at hi and emax at lo.
  const double a = ge.eps0 + ge.kappa * lo, b = ge.eps0 + ge.kappa * hi;
  *out = a <= b ? Gruppen_Dehnung{typ, a, lo, b, hi} : Gruppen_Dehnung{typ, b, hi, a, lo};
  return true;
}

// The domain-value rule: strains e at the fibre h and f at a second fibre g.
Dehnungsebene Bruch_Ebene(const Dehnungsgrenzen& gr, double alpha, double d, double h, double gc, double gs) {
  // Four ranges of d choose the two strains and the second fibre, and neighbouring ranges agree at
  // 5, 6 and 16, so the plane changes without a jump. Solvers that difference over d depend on
  // this.
  const double cu = gr.eps_cu, c2 = gr.eps_c2, su = gr.eps_su;
  double e, f, g;
  if (d <= 5.0) {
    if (d < 0.0) d = 0.0;
    // At d = 0 both fibres have c2, a uniform strain; at d = 5 the fibre h has reached cu and the
    // fibre gc has come to zero.
    e = c2 + d * 0.2 * (cu - c2);
    f = (5.0 - d) * c2 * 0.2;
    g = gc;
  } else if (d <= 6.0) {
    e = cu;
    f = 0.0;
    // The strains stay at cu and 0 while the zero fibre moves from gc to gs; d = 5.25 puts it a
    // quarter of the way.
    g = (d - 5.0) * gs + (6.0 - d) * gc;
  } else if (d <= 16.0) {
    e = cu;
    f = (d - 6.0) * 0.1 * su;
    g = gs;
  } else {
    if (d > 33.0) d = 33.0;
    // The constant is 1/17, the length of the range 16 to 33. At d = 33 e equals su as well, and
    // the plane is uniform again.
    e = cu + (su - cu) * (d - 16.0) * 0.058823529411764705;
    f = su;
    g = gs;
  }
  // The second fibre must lie above h, or the quotients below would divide by zero or reverse the
  // direction; otherwise the zero plane is returned.
  if (!(g > h)) return Dehnungsebene{alpha, 0.0, 0.0, 0.0};
  return Dehnungsebene{alpha, (f * h - e * g) / (h - g), (e - f) / (h - g), 0.0};
}

}  // namespace

// Widens the record only, so the caller must seed it with minima above and maxima below any real
// strain. A group that yields no strains leaves it untouched and still returns 1. On equal strains
// the earlier group keeps its place.
int Calc_Gruppe_Dehnungsextreme(Querschnitt* qs, const Dehnungsebene* ebene, const Querschnittsgruppe* g,
                                Dehnungsextreme* out) {
  if (!qs || !ebene || !out) return 0;
  Gruppen_Dehnung gd;
  if (!Gruppe_Dehnungen(qs, *ebene, g, &gd)) return 1;
  const bool beton = gd.typ == 1;
  double& min = beton ? out->beton_min : out->stahl_min;
  double& max = beton ? out->beton_max : out->stahl_max;
  if (gd.emin < min) {
    min = gd.emin;
    (beton ? out->y_beton_min : out->y_stahl_min) = gd.ymin;
  }
  if (gd.emax > max) {
    max = gd.emax;
    (beton ? out->y_beton_max : out->y_stahl_max) = gd.ymax;
  }
  return 1;
}

int Calc_Querschnitt_Dehnungsextreme(Querschnitt* qs, const Dehnungsebene* ebene, Dehnungsextreme* out) {
  if (!qs || !ebene || !out) return 0;
  // Each minimum starts at the largest and each maximum at the smallest value, so the first group
  // found replaces them, and a kind without groups stays recognisable by min > max.
  Dehnungsextreme x{ebene->alpha, XMASQUE_FLTMAX, -XMASQUE_FLTMAX, XMASQUE_FLTMAX, -XMASQUE_FLTMAX, 0, 0, 0, 0};
  {
    Bezugsdrehung dreh(qs, ebene->alpha, false);
    for (int i = 0; i < Ptr_Array_Count(qs->gruppen); ++i)
      Calc_Gruppe_Dehnungsextreme(qs, ebene, static_cast<Querschnittsgruppe*>(qs->gruppen->items[i]), &x);
  }
  const bool beton = !(x.beton_min > x.beton_max), stahl = !(x.stahl_max < x.stahl_min);
  // A missing kind takes the values of the other one, so that later users such as Bruch_Ebene get
  // a usable fibre for both. If both are missing, all strains become zero.
  if (!beton && stahl) {
    x.beton_min = x.stahl_min;
    x.beton_max = x.stahl_max;
    x.y_beton_min = x.y_stahl_min;
    x.y_beton_max = x.y_stahl_max;
  } else if (!beton) {
    x.beton_min = x.beton_max = x.stahl_min = x.stahl_max = 0.0;
  } else if (!stahl) {
    x.stahl_min = x.beton_min;
    x.stahl_max = x.beton_max;
    x.y_stahl_min = x.y_beton_min;
    x.y_stahl_max = x.y_beton_max;
  }
  *out = x;
  return 1;
}

// Relates the strain extremes of each group to the limits for its type and keeps the governing
// ratios. Groups that yield no strains are passed over.
int Calc_Querschnitt_Ausnutzung(Querschnitt* qs, const Dehnungsebene* ebene, Querschnitt_Ausnutzung* out) {
  if (!qs || !ebene || !out) return 0;
  Dehnungsextreme x;
  Calc_Querschnitt_Dehnungsextreme(qs, ebene, &x);
  // Largest concrete strain of the whole section, not of one group. It is found before the block
  // below because the call sets up a rotation of its own.
  const double M = x.beton_max;
  Querschnitt_Ausnutzung a{0.0, 0.0, 0.0};
  // Positive ratios compete for the utilisation, negative ones for negativ; a ratio of zero
  // changes neither.
  auto quote = [&a](double q) {
    if (q > 0.0 && q > a.ausnutzung) a.ausnutzung = q;
    if (q < 0.0 && q < a.negativ) a.negativ = q;
  };
  {
    Bezugsdrehung dreh(qs, ebene->alpha, false);
    const Dehnungsgrenzen& gr = qs->grenzen;
    for (int i = 0; i < Ptr_Array_Count(qs->gruppen); ++i) {
      Gruppen_Dehnung gd;
      if (!Gruppe_Dehnungen(qs, *ebene, static_cast<Querschnittsgruppe*>(qs->gruppen->items[i]), &gd)) continue;
      const double emin = gd.emin, emax = gd.emax;
      if (gd.typ == 2) {
        // The sign tests leave out a limit that is zero or has the other sign, which also avoids a
        // division by zero.
        if (gr.eps_su > 0.0) quote(emin / gr.eps_su), quote(emax / gr.eps_su);
        if (gr.eps_su_druck < 0.0) quote(emin / gr.eps_su_druck), quote(emax / gr.eps_su_druck);
      } else if (gr.eps_c2 < 0.0 && emax <= 0.0 && M <= 0.0) {
        // Fully compressed: the limit strain runs from cu at the edge to c2
        // under uniform compression; x is the factor that brings the plane to it.
        const double cu = gr.eps_cu, c2 = gr.eps_c2;
        const double am = M * (cu - c2) / c2;
        double q;
        // Catches am = 0, for instance with M = 0, before the division by 2 * am further down.
        if (am >= 0.0) {
          q = emin / cu;
        } else {
          // am and emin are both not positive here, so their product can outweigh cu * cu and
          // leave no real root. With cu -0.0035, c2 -0.002 and emin = M = -0.01, am is -0.0075, D
          // is negative and q = emin / c2 = 5.
          const double D = cu * cu - 4.0 * am * emin;
          if (D < 0.0) {
            q = emin / c2;
          } else {
            const double r = (std::sqrt(D) + cu) / (2.0 * am);
            if (emin > c2 * r) q = emin / c2;
            else if (emin < r * cu) q = emin / cu;
            else q = r;
          }
        }
        if (q > a.ausnutzung) a.ausnutzung = q;
      } else {
        if (gr.eps_c2 > 0.0) quote(emin / gr.eps_c2), quote(emax / gr.eps_c2);
        if (gr.eps_cu < 0.0) quote(emin / gr.eps_cu), quote(emax / gr.eps_cu);
      }
      a.ausnutzung2 = a.ausnutzung;
    }
  }
  *out = a;
  return 1;
}

// Without hull limits the fibres come from the extremes routine itself, run on a plane of slope 1:
// the smallest concrete coordinate is the fibre h, the largest concrete and steel ones are gc and
// gs.
int Calc_Bruchzustand_Dehnungsebene(Querschnitt* qs, const Bruchzustand* b, Dehnungsebene* out) {
  if (!qs || !b || !out) return 0;
  if (qs->zustand & QS_HUELLGRENZEN) return Calc_Bruchzustand_Dehnungsebene_Hull(qs, b, out);
  Dehnungsextreme x;
  const Dehnungsebene lage{b->alpha, 0.0, 1.0, 0.0};  // strains = coordinates along the direction
  if (!Calc_Querschnitt_Dehnungsextreme(qs, &lage, &x)) return 0;
  *out = Bruch_Ebene(qs->grenzen, b->alpha, b->d, x.beton_min, x.beton_max, x.stahl_max);
  return 1;
}

int Calc_Bruchzustand_Extreme(Querschnitt* qs, const Bruchzustand* b, Dehnungsextreme* out) {
  if (!out) return 0;
  Dehnungsebene e;
  if (!Calc_Bruchzustand_Dehnungsebene(qs, b, &e)) return 0;
  return Calc_Querschnitt_Dehnungsextreme(qs, &e, out);
}

int Calc_Bruchzustand_Gradient(Querschnitt* qs, const Bruchzustand* b, double delta, double out[4]) {
  if (!qs || !b || !out) return 0;
  if (delta <= 0.0) delta = 0.0001;
  // Both steps are the same fraction of their range, a full turn and 33; delta 0.0001 gives hd =
  // 0.0033.
  const double ha = delta * 2.0 * std::numbers::pi, hd = delta * 33.0;
  const Bruchzustand z[4] = {{b->alpha - ha, b->d}, {b->alpha + ha, b->d}, {b->alpha, b->d - hd}, {b->alpha, b->d + hd}};
  Dehnungsebene e[4];
  for (int i = 0; i < 4; ++i)
    if (!Calc_Bruchzustand_Dehnungsebene(qs, &z[i], &e[i])) return 0;
  const double e0_a = (e[1].eps0 - e[0].eps0) / (2.0 * ha), k_a = (e[1].kappa - e[0].kappa) / (2.0 * ha);
  const double e0_d = (e[3].eps0 - e[2].eps0) / (2.0 * hd), k_d = (e[3].kappa - e[2].kappa) / (2.0 * hd);
  for (int i = 0; i < 4; ++i) out[i] = 0.0;
  // Inverts the 2x2 matrix of the derivatives of eps0 and kappa by alpha and d; only the row for d
  // is stored, and out[0] and out[3] stay zero.
  const double det = k_a * e0_d - e0_a * k_d;
  if (det != 0.0) {
    out[1] = k_a / det;
    out[2] = -e0_a / det;
  } else {
    // Without an inverse, a component that does not change with alpha still gives a plain
    // reciprocal slope in d.
    if (e0_a == 0.0 && e0_d != 0.0) out[1] = 1.0 / e0_d;
    if (k_a == 0.0 && k_d != 0.0) out[2] = 1.0 / k_d;
  }
  return 1;
}

int Calc_Dehnungsebene_Zwei_Dehnungen(Querschnitt* qs, const Zwei_Dehnungen* vorgabe, int auswahl,
                                      Dehnungsebene* out) {
  if (!qs || !vorgabe || !out) return 0;
  *out = Dehnungsebene{vorgabe->alpha, 0.0, 0.0, 0.0};
  // The strain at a fibre is linear in eps0 and kappa, so a unit plane for each of them delivers
  // the coefficients of two equations, which are solved below by determinants.
  const Dehnungsebene eins{vorgabe->alpha, 1.0, 0.0, 0.0}, lage{vorgabe->alpha, 0.0, 1.0, 0.0};
  Dehnungsextreme x1, x2;
  Calc_Querschnitt_Dehnungsextreme(qs, &eins, &x1);
  Calc_Querschnitt_Dehnungsextreme(qs, &lage, &x2);
  auto unten = [auswahl](const Dehnungsextreme& x) { return (auswahl & ZWEI_UNTEN_STAHL) ? x.stahl_min : x.beton_min; };
  auto oben = [auswahl](const Dehnungsextreme& x) { return (auswahl & ZWEI_OBEN_BETON) ? x.beton_max : x.stahl_max; };
  const double A1 = unten(x1), B1 = oben(x1), A2 = unten(x2), B2 = oben(x2);
  const double det = A1 * B2 - B1 * A2;
  // Happens when both fibres have the same coordinate, or without any usable group. out then
  // already holds the direction with zero strains.
  if (det == 0.0) return 0;
  // With A1 = B1 = 1, A2 = -0.25, B2 = 0.2 and the strains -0.002 and 0.0025, det is 0.45, eps0
  // 0.0005 and kappa 0.01; the fibres return -0.002 and 0.0025.
  out->eps0 = (B2 * vorgabe->eps_unten - A2 * vorgabe->eps_oben) / det;
  out->kappa = (A1 * vorgabe->eps_oben - B1 * vorgabe->eps_unten) / det;
  return 1;
}
